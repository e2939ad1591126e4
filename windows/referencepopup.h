#pragma once
// What the four reference popups share: a borderless window without a task-bar entry,
// centred at its opening, whose labels form one grid; and the rule by which a popup goes
// away. A popup owns itself: it has no owner window, and it closes and is destroyed as soon
// as another window of this program becomes the active one, so every opening is fresh.
// Leaving for another program is no activation, so it leaves a popup open.

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QWidget>

#include <span>

class ActivationTracker;
class QLabel;

// The fixed colours of the popups' cells and buttons: a light grey, and the black of their
// texts and lines on it.
QColor fixedBackground();
QColor fixedForeground();

// One cell of a popup's grid, as the layout tables give it.
struct Cell {
    enum class Weight { Normal, Bold };
    enum class Alignment { Centred, Left };

    const char *name;
    const char *text;             // UTF-8; empty for a bordered cell without text
    int left, top, width, height; // twips, in the window's client area
    double points;
    Weight weight;
    Alignment alignment;
    bool spokenList = false; // a SpokenListLabel: told to a screen reader as a list
};

// A cell of a popup's grid and the cells that head it, its row's first, then its column's;
// the unused places are null.
struct HeadedCell {
    const char *name;
    const char *headings[3];
};

class ReferencePopup : public QWidget {
    Q_OBJECT
public:
    // Shows the popup modeless and makes it the active window, centred on the screen of
    // `opener` (the window whose button opened it).
    void showFor(QWidget &opener);
    // The same within `available`, the available area of the screen it is on.
    void showWithin(const QRect &available);

protected:
    // `activation` dismisses the popup when another window of the program becomes active;
    // `page` is the page that opened it (directly or through another popup), which gets the
    // focus back when the user puts the popup away. `cells` are the labels of its grid.
    ReferencePopup(ActivationTracker &activation, QWidget &page, const QString &name,
                   QSize clientTwips, std::span<const Cell> cells);

    ActivationTracker &activation() const { return m_activation; }
    QWidget &page() const { return *m_page; }

    // The cell of the grid named `name`.
    QLabel *cell(const char *name) const;
    // Gives each cell of `table` the accessible name of its headings and its text: a screen
    // reader's reading of a dialog skips labels of one or two words, the headings among them.
    void nameAfterHeadings(std::span<const HeadedCell> table);
    // `CmdUitgebreid`: the light-grey button that opens the detailed window; it holds the focus.
    QPushButton *detailsButton(const QString &text, int left, int top, int width, int height);

    void keyPressEvent(QKeyEvent *event) override;

private:
    // The labels of the grid, flat with a single-line border on light grey; in table order,
    // so that a later cell draws its border over the shared line of an earlier one.
    void addCells(std::span<const Cell> table);

    ActivationTracker &m_activation;
    QPointer<QWidget> m_page;
};

// Opens a fresh popup of the kind `Popup` for `page`, on the screen of `opener` (the page
// itself, or the popup whose button opened this one). The popup is a top-level window
// without parent (it has no owner) and deletes itself when it closes.
template <typename Popup>
void openPopup(ActivationTracker &activation, QWidget &page, QWidget &opener)
{
    (new Popup(activation, page))->showFor(opener);
}
template <typename Popup> void openPopup(ActivationTracker &activation, QWidget &page)
{
    openPopup<Popup>(activation, page, page);
}
