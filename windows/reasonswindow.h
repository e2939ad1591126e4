#pragma once

#include <QPointer>
#include <QWidget>

class ActivationTracker;
class QPlainTextEdit;

// Why the result page recommends what it does: every line with its reasons, read-only. It
// goes away as the popups do, with Escape and as soon as another window of the program
// becomes the active one, and is destroyed when it closes; it keeps and writes nothing.
class ReasonsWindow final : public QWidget {
    Q_OBJECT
public:
    // `page` is the result page, which gets the focus back when the window is put away.
    ReasonsWindow(ActivationTracker &activation, QWidget &page, const QString &reasons);

    // Shows the window beside nothing: centred on the screen of the page, and active.
    void showForPage();

    QPlainTextEdit *text() const { return m_text; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_page;
    QPlainTextEdit *m_text = nullptr;
    bool m_beenActive = false;
};
