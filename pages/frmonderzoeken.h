#pragma once

#include "core/rules.h"
#include "kit/pageframe.h"

#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class ReasonsWindow;
class SpokenNotice;
class Registry;
struct PatientAnswers;

// The result page: the recommendation for the patient whom the answers describe, rebuilt
// from the answers of all pages whenever the page is shown, every time it becomes the
// active window and at each print, so that it never shows or prints an earlier patient's.
// On demand it tells why: the reasons of a line as its tooltip, of every line in a window
// of their own ("Pourquoi ?") and as the result's description for a screen reader; and it
// copies the recommendation as plain text ("Copier", Ctrl+C), which a screen reader confirms
// (a copy the clipboard refused is said in a prompt).
class FrmOnderzoeken final : public PageFrame {
    Q_OBJECT
public:
    // The recommendation is made from the answers of every page of `registry`.
    explicit FrmOnderzoeken(Registry &registry);

    // The bold heading of the page, and of the printed page.
    static QString heading() { return QStringLiteral("Management recommandé:"); }

    QString onderzoeken; // the result text: each item as CR LF + its text

    QLabel *const LblOnderzoeken;
    QPushButton *const CmdStart;
    QPushButton *const CmdPrint;

    // What "Copier" puts on the clipboard: the heading, then one line shown a line, LF.
    QString copiedText() const;
    // The prompt shown when the clipboard refused the copy.
    static QString copyRefusedMessage()
    {
        return QStringLiteral("La recommandation n'a pas pu être copiée dans le presse-papiers. "
                              "Réessayez dans un instant.");
    }
    // The index in the result of the line that `point` (in LblOnderzoeken) lies on, with
    // the area of that line in `area`; -1 off every line.
    int lineAt(const QPoint &point, QRect *area = nullptr) const;
    // The reasons of the line `index`, as its tooltip shows them.
    QString reasonsOfLine(int index) const;

    // The answers the result is computed from, a page a line along the patient's path, as
    // the reasons window opens with them.
    QString answersText() const;

    QMenu *resultMenu() const { return m_menu; }
    ReasonsWindow *reasonsWindow() const; // the reasons window while it is open

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated() override;
    Decision decideNext() override { return Page::Onderzoeken; } // no arrow buttons
    // It holds no answer: its result is made afresh at its next showing.
    void clearAnswers() override { }

    void AdviesAsa1(const PatientAnswers &answers);
    void AdviesAsa23(const PatientAnswers &answers);
    void WisAntwoorden();
    void buildRecommendation();
    void showRecommendation(const Recommendation &recommendation);
    enum class MenuOpener { Pointer, Keyboard };
    void createResultMenu();
    void openResultMenu(const QPoint &globalPos, MenuOpener opener);
    void openResultMenuByKeyboard();
    void selectFirstItem();
    void copyRecommendation();
    void showReasons();
    void cmdStartClicked();
    void cmdPrintClicked();

    Registry &m_registry;
    Recommendation m_recommendation; // what LblOnderzoeken shows, with the reasons
    QMenu *m_menu = nullptr;
    QPointer<ReasonsWindow> m_reasonsWindow;
    SpokenNotice *m_copiedNotice = nullptr; // tells a screen reader that "Copier" copied
};
