#pragma once
// The frame every question page and the result page share: the window with its caption
// and size, `Frame1` with the page's number, the bold question `Label1`, the arrow buttons,
// the carrying of the maximised state from page to page, activation and closing.

#include "core/flow.h"
#include "resources/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>

class PageFrame : public QWidget {
    Q_OBJECT
public:
    enum class Arrows { None, NextOnly, NextAndPrevious };

    // `page` is the page this frame is; `frameCaption` is empty on the result page.
    PageFrame(Pagina page, const QString &frameCaption, const QString &question, Arrows arrows);

    // Shows the page modeless and makes it the active window; centred on the screen the
    // first time, at the place the user left it afterwards.
    void toon();

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *CmdVolgende = nullptr;
    QPushButton *CmdVorige = nullptr;

protected:
    // Runs each time this page becomes the program's active window.
    virtual void activated();
    // Next, after the window state has been carried over.
    virtual Beslissing volgende() = 0;

    // maximaal := this page's window state is maximised.
    void onthoudVensterstand();
    // Shows `doel`, then hides this page.
    void gaNaar(Pagina doel);
    // The page's own controls, in their tab order after the frame's buttons.
    void setTabOrder(std::initializer_list<QWidget *> controls);

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void volgendeClicked();
    void vorigeClicked();
    void pasVensterstandToe();
    void voerUit(const Beslissing &beslissing);

    const Pagina m_page;
    bool m_getoond = false;
};

// The page window of `pagina`, from the registry.
PageFrame &paginaVenster(Pagina pagina);

// A push button that shows one of the program's pictures, centred, with no text.
QPushButton *pictureButton(QWidget *parent, Picture picture, QSize pictureSize,
                           const QRect &geometry);
