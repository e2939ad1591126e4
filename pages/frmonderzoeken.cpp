#include "pages/frmonderzoeken.h"

#include "core/adviesasa1.h"
#include "core/adviesasa23.h"
#include "core/codes.h"
#include "kit/fonts.h"
#include "kit/platform.h"
#include "kit/twips.h"
#include "pages/reasons.h"
#include "pages/registry.h"
#include "windows/reasonswindow.h"
#include "windows/spokennotice.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

FrmOnderzoeken::FrmOnderzoeken(Registry &registry)
    : PageFrame(registry, Page::Onderzoeken, QString(), heading(), Arrows::None)
    , LblOnderzoeken(new QLabel(Frame1))
    , CmdStart(new QPushButton(QStringLiteral("DEBUT"), Frame1))
    // On the page itself, over the frame, left of "DEBUT" and level with it.
    , CmdPrint(
          pictureButton(this, Picture::Printer, QSize(51, 38), twipsRect(5520, 5160, 855, 615)))
    , m_registry(registry)
{
    LblOnderzoeken->setObjectName(QStringLiteral("LblOnderzoeken"));
    LblOnderzoeken->setGeometry(twipsRect(600, 1200, 7050, 3735));
    LblOnderzoeken->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblOnderzoeken->setWordWrap(true);
    LblOnderzoeken->setTextFormat(Qt::PlainText);
    LblOnderzoeken->setFont(msSansSerif(9.75));
    // Its text can be gone through line by line with the keys once clicked into; the Tab
    // chain stays that of the two buttons. A screen reader reads it in its review.
    LblOnderzoeken->setTextInteractionFlags(Qt::TextSelectableByKeyboard);

    CmdStart->setObjectName(QStringLiteral("CmdStart"));
    CmdStart->setGeometry(twipsRect(6480, 5040, 1215, 615));
    CmdStart->setFont(msSansSerif(9.75, true));
    connect(CmdStart, &QPushButton::clicked, this, &FrmOnderzoeken::cmdStartClicked);
    // It sits where Next was and takes the focus: a double click there would throw the
    // result away before anyone read it.
    ignoreSecondHalfOfDoubleClick(*CmdStart);

    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setAccessibleName(QStringLiteral("Imprimer"));
    connect(CmdPrint, &QPushButton::clicked, this, &FrmOnderzoeken::cmdPrintClicked);

    QWidget::setTabOrder(CmdStart, CmdPrint);
    CmdStart->setFocus();

    createResultMenu();
    // A right click on the result opens its menu; the pointer resting on a line, its reasons.
    LblOnderzoeken->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LblOnderzoeken, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openResultMenu(LblOnderzoeken->mapToGlobal(pos), MenuOpener::Pointer);
    });
    LblOnderzoeken->installEventFilter(this);
}

// "Copier" and "Pourquoi ?". Ctrl+C copies wherever the focus is on the page; Shift+F10
// and the menu key open the menu from the keyboard, which reaches the result without a
// tab stop of its own.
void FrmOnderzoeken::createResultMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ResultMenu"));
    QAction *const copy = m_menu->addAction(QStringLiteral("Copier"));
    copy->setObjectName(QStringLiteral("ActionCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &FrmOnderzoeken::copyRecommendation);

    QAction *const why = m_menu->addAction(QStringLiteral("Pourquoi ?"));
    why->setObjectName(QStringLiteral("ActionWhy"));
    // Once the menu has gone and the page has the focus back, so that the page's own
    // activation does not dismiss the new window at once.
    connect(why, &QAction::triggered, this, &FrmOnderzoeken::showReasons, Qt::QueuedConnection);

    auto *const openMenu = new QAction(this);
    openMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    openMenu->setShortcutContext(Qt::WindowShortcut);
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, &FrmOnderzoeken::openResultMenuByKeyboard);

    m_copiedNotice = new SpokenNotice(*this);
}

void FrmOnderzoeken::openResultMenu(const QPoint &globalPos, MenuOpener opener)
{
    // The platform may send its own context-menu event for the menu key as well.
    if (m_menu->isVisible())
        return;
    m_menu->popup(globalPos);
    if (opener == MenuOpener::Keyboard)
        selectFirstItem();
}

// Opened by the keys, the menu has its first item selected, which a screen reader speaks.
// Where the menu's own window takes the focus (X11), Qt tells Orca of the page's activation
// only then, after that selection, and Orca speaks the page's name after "Copier"; selected
// again at that moment, "Copier" is the last Orca hears of, and what it says.
void FrmOnderzoeken::selectFirstItem()
{
    QAction *const first = m_menu->actions().constFirst();
    m_menu->setActiveAction(first);
    connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, m_menu,
        [this, first](QWindow *window) {
            if (window == m_menu->windowHandle() && m_menu->activeAction() == first)
                m_menu->setActiveAction(first);
        },
        Qt::SingleShotConnection);
}

void FrmOnderzoeken::openResultMenuByKeyboard()
{
    openResultMenu(LblOnderzoeken->mapToGlobal(LblOnderzoeken->contentsRect().topLeft()),
                   MenuOpener::Keyboard);
}

// The menu key as the platform reports it, from whichever control has the focus.
void FrmOnderzoeken::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        PageFrame::contextMenuEvent(event);
        return;
    }
    openResultMenuByKeyboard();
}

bool FrmOnderzoeken::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != LblOnderzoeken)
        return PageFrame::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Not the label's own copy of a selection: Ctrl+C copies the recommendation.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto *const help = static_cast<QHelpEvent *>(event);
        QRect area;
        const int index = lineAt(help->pos(), &area);
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Plain text, one line a line: its first line is the line of the result, which
        // holds nothing that could be taken for a tag.
        QToolTip::showText(help->globalPos(), reasonsOfLine(index), LblOnderzoeken, area);
        return true;
    }
    return PageFrame::eventFilter(watched, event);
}

// The result laid out as the label lays it out: its font and width, its word wrap, no
// margin. Its first block is the empty first line; block i is the line i - 1.
int FrmOnderzoeken::lineAt(const QPoint &point, QRect *area) const
{
    QTextDocument document;
    document.setDefaultFont(LblOnderzoeken->font());
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(LblOnderzoeken->text());
    const QRect contents = LblOnderzoeken->contentsRect();
    document.setTextWidth(contents.width());

    const auto lineCount = int(m_recommendation.lines.size());
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        const int index = block.blockNumber() - 1;
        const QRect band =
            document.documentLayout()->blockBoundingRect(block).toAlignedRect().translated(
                contents.topLeft());
        if (index < lineCount && band.contains(point)) {
            if (area)
                *area = band;
            return index;
        }
    }
    return -1;
}

QString FrmOnderzoeken::reasonsOfLine(int index) const
{
    if (index < 0 || index >= int(m_recommendation.lines.size()))
        return {};
    return lineWithReasons(m_recommendation.lines[std::size_t(index)]);
}

QString FrmOnderzoeken::copiedText() const
{
    return Label1->text()
        + QString(onderzoeken).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void FrmOnderzoeken::copyRecommendation()
{
    const CopyLasts lasts = pages().platform().copy(copiedText(), *this);
    if (lasts == CopyLasts::NotAtAll) {
        // A paste would give what was copied before, maybe another patient's: said aloud and
        // on the screen.
        showPrompt(pages().platform(), copyRefusedMessage());
        return;
    }
    // Where nothing keeps the copy once the program has ended, the clinician is told so.
    m_copiedNotice->say(lasts == CopyLasts::BeyondTheProgram
                            ? QStringLiteral("Recommandation copiée dans le presse-papiers")
                            : QStringLiteral("Recommandation copiée dans le presse-papiers ; "
                                             "elle y reste tant que le programme est ouvert"));
}

ReasonsWindow *FrmOnderzoeken::reasonsWindow() const
{
    return m_reasonsWindow;
}

QString FrmOnderzoeken::answersText() const
{
    QStringList lines;
    for (const Page page : answeredPages(m_registry.answers().asa.asa))
        lines << m_registry.page(page).answerWords();
    return lines.join(u'\n');
}

void FrmOnderzoeken::showReasons()
{
    if (m_reasonsWindow)
        m_reasonsWindow->close();
    // A page skipped unseen shows here, before anything is printed.
    const QString text = answersText() + QStringLiteral("\n\n") + reasonsText(m_recommendation);
    m_reasonsWindow = new ReasonsWindow(m_registry.activation(), *this, text);
    m_reasonsWindow->showForPage();
}

void FrmOnderzoeken::activated()
{
    PageFrame::activated();
    buildRecommendation();
}

// A page can be shown without ever becoming active (a window manager that does not focus
// new windows): it shows the current answers' result all the same.
void FrmOnderzoeken::showEvent(QShowEvent *event)
{
    PageFrame::showEvent(event);
    buildRecommendation();
}

void FrmOnderzoeken::buildRecommendation()
{
    showRecommendation({}); // no rule set for this class: nothing of an earlier one stays
    const PatientAnswers answers = m_registry.answers();
    const Code asa = answers.asa.asa;
    if (asa == codes::asa1)
        AdviesAsa1(answers);
    else if (asa == codes::asa2 || asa == codes::asa3)
        AdviesAsa23(answers);
}

void FrmOnderzoeken::AdviesAsa1(const PatientAnswers &answers)
{
    showRecommendation(
        recommendationAsa1(answers.leeftijd, answers.heelkunde, answers.obees, answers.anemie));
}

void FrmOnderzoeken::AdviesAsa23(const PatientAnswers &answers)
{
    showRecommendation(recommendationAsa23(answers));
}

void FrmOnderzoeken::showRecommendation(const Recommendation &recommendation)
{
    m_recommendation = recommendation;
    onderzoeken = QString::fromStdString(recommendation.text());
    LblOnderzoeken->setText(onderzoeken);
    // The focus lands on "DEBUT" when the page opens: a screen reader tells the result with it.
    CmdStart->setAccessibleDescription(onderzoeken);
    // And, asked for, why.
    LblOnderzoeken->setAccessibleDescription(reasonsText(recommendation));
}

void FrmOnderzoeken::cmdStartClicked()
{
    rememberWindowState();
    WisAntwoorden();
    // The next patient's page never shows, nor tells, this one's result, even for a moment.
    showRecommendation({});
    goTo(Page::Leeftijd);
}

// Every question page back to its start state, each page by its own hand, in the pages'
// order; a page not made yet is made, in its start state.
void FrmOnderzoeken::WisAntwoorden()
{
    for (const Page page : allQuestionPages)
        m_registry.page(page).clearAnswers();
}

void FrmOnderzoeken::cmdPrintClicked()
{
    buildRecommendation(); // the answers as they are now
    pages().platform().print(heading() + QStringLiteral("\r\n") + onderzoeken);
}
