#pragma once
// The frame every question page and the result page share: the window with its caption
// and size (named for a screen reader by the page's number and question), `Frame1` with the
// page's number, the bold question `Label1`, the arrow buttons, the carrying of the maximised
// state from page to page, activation and closing.

#include "core/flow.h"
#include "resources/pictures.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <span>

class ActivationTracker;
class PageFrame;
class QAbstractButton;
class Platform;

// What a page frame needs of the set of pages it belongs to: the other pages, the shared
// maximised flag, the platform and the activation tracker. The registry of the pages hands
// itself in; the frame never reaches for it.
class PageSet {
public:
    virtual PageFrame &page(Page page) = 0;
    // `maximaal` of the first page: whether the pages show maximised.
    virtual bool &maximaal() = 0;
    virtual Platform &platform() = 0;
    virtual ActivationTracker &activation() = 0;

protected:
    ~PageSet() = default;
};

// A page's frame, `Frame1`, drawn as any group box; its own class so that the program's
// accessibility factory knows it whenever Qt first asks.
class PageBox final : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

class PageFrame : public QWidget {
    Q_OBJECT
public:
    enum class Arrows { None, NextOnly, NextAndPrevious };

    // `page` is the page this frame is; `frameCaption` is empty on the result page.
    PageFrame(PageSet &pages, Page page, const QString &frameCaption, const QString &question,
              Arrows arrows);

    // Shows the page modeless and makes it the active window; centred on the screen the
    // first time, at the place the user left it afterwards.
    void showPage();

    // What the page holds of the patient, in its own words: its question, then the captions
    // of what is chosen on it. Empty for the result page.
    virtual QString answerWords() const { return {}; }
    // Every answer of the page back to its start state, as "DEBUT" leaves it for the next
    // patient: the page's controls first, then its fields.
    virtual void clearAnswers() = 0;

    PageBox *const Frame1;
    QLabel *const Label1;
    QPushButton *const CmdVolgende; // null where the page has no arrows
    QPushButton *const CmdVorige;   // null where it has Next only

protected:
    PageSet &pages() const { return m_pages; }
    // Runs each time this page becomes the program's active window.
    virtual void activated();
    // The question, then each caption quoted on a line of its own, or "aucun" where
    // nothing is ticked; for a single choice, the question and its caption on one line.
    QString answeredAs(const QStringList &captions) const;
    QString answeredAs(const QString &caption) const;
    // Next, after the window state has been carried over.
    virtual Decision decideNext() = 0;

    // maximaal := this page's window state is maximised.
    void rememberWindowState();
    // Shows `target`, then hides this page.
    void goTo(Page target);
    // The page's own controls, in their tab order after the frame's buttons.
    void chainAfterArrows(std::span<QWidget *const> controls);
    void chainAfterArrows(std::initializer_list<QWidget *> controls);
    // A press of `button` within a double click of this page's showing is ignored when it is
    // the second half of the press that brought the page up, which lands where the first
    // did: a mouse press within the drag distance of that press, or after a key press, a key
    // press on the button that has held the focus since the showing. A press after the
    // pointer or the focus moved acts at once, and so does an assistive technology's press,
    // a deliberate act of its own.
    void ignoreSecondHalfOfDoubleClick(QAbstractButton &button);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A press of a guarded button as the guard compares it with the next page's presses.
    struct ButtonPress {
        enum class By { Nothing, Mouse, Keys } by = By::Nothing;
        QPointF globalPosition; // where a mouse press was
    };

    // showPage(), the page brought up by `press` on the page before.
    void showBroughtUpBy(const ButtonPress &press);
    void nextClicked();
    void previousClicked();
    void applyWindowState();
    void carryOut(const Decision &decision);
    // A press of a button by the mouse, or by the keys that press one; none for other events.
    static std::optional<ButtonPress> buttonPress(const QEvent &event);
    bool isSecondHalfOfDoubleClick(const QObject &button, const ButtonPress &press) const;

    PageSet &m_pages;
    const Page m_page;
    bool m_placed = false;
    QElapsedTimer m_shownSince;
    ButtonPress m_broughtUpBy;
    // The button that had the focus when the page showed, while it keeps it; else null.
    const QObject *m_focusSinceShown = nullptr;
    // The press event a guarded button is handling, until the button's pressed takes it.
    ButtonPress m_pressBeingHandled;
    // What made the latest pressed of a guarded button, until its click brings up a page:
    // nothing for an assistive technology's press, which makes no events. Every click
    // follows a pressed, so a press that ended in no click never reaches a page.
    ButtonPress m_lastPress;
    QList<const QObject *> m_guardedButtons;
};

// A caption as the reasons and answers quote it: « caption ».
QString quotedCaption(const QString &caption);

// A push button that shows one of the program's pictures, centred, with no text.
QPushButton *pictureButton(QWidget *parent, Picture picture, QSize pictureSize,
                           const QRect &geometry);
