#include "pages/frmonderzoeken.h"

#include "core/adviesasa1.h"
#include "core/adviesasa23.h"
#include "core/codes.h"
#include "kit/fonts.h"
#include "kit/optiongroup.h"
#include "kit/twips.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/printing.h"
#include "pages/registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleHints>

#include <utility>

FrmOnderzoeken::FrmOnderzoeken(PageSet &pages)
    : PageFrame(pages, Page::Onderzoeken, QString(), QStringLiteral("Management recommandé:"),
                Arrows::None)
{
    LblOnderzoeken = new QLabel(Frame1);
    LblOnderzoeken->setObjectName(QStringLiteral("LblOnderzoeken"));
    LblOnderzoeken->setGeometry(twipsRect(600, 1200, 7050, 3735));
    LblOnderzoeken->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblOnderzoeken->setWordWrap(true);
    LblOnderzoeken->setTextFormat(Qt::PlainText);
    LblOnderzoeken->setFont(msSansSerif(9.75));
    // Its text can be gone through line by line with the keys once clicked into; the Tab
    // chain stays that of the two buttons. A screen reader reads it in its review.
    LblOnderzoeken->setTextInteractionFlags(Qt::TextSelectableByKeyboard);

    CmdStart = new QPushButton(QStringLiteral("DEBUT"), Frame1);
    CmdStart->setObjectName(QStringLiteral("CmdStart"));
    CmdStart->setGeometry(twipsRect(6480, 5040, 1215, 615));
    CmdStart->setFont(msSansSerif(9.75, true));
    connect(CmdStart, &QPushButton::pressed, this, &FrmOnderzoeken::cmdStartPressed);
    connect(CmdStart, &QPushButton::clicked, this, &FrmOnderzoeken::cmdStartClicked);

    // On the page itself, over the frame, left of "DEBUT" and level with it.
    CmdPrint =
        pictureButton(this, Picture::Printer, QSize(51, 38), twipsRect(5520, 5160, 855, 615));
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setAccessibleName(QStringLiteral("Imprimer"));
    connect(CmdPrint, &QPushButton::clicked, this, &FrmOnderzoeken::cmdPrintClicked);
    m_printQueue = new PrintQueue(this);

    QWidget::setTabOrder(CmdStart, CmdPrint);
    CmdStart->setFocus();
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
    if (!event->spontaneous())
        m_shownSince.start();
    buildRecommendation();
}

void FrmOnderzoeken::buildRecommendation()
{
    showRecommendation({}); // no rule set for this class: nothing of an earlier one stays
    const Code asa = registry().asa().asa;
    if (asa == codes::asa1)
        AdviesAsa1();
    else if (asa == codes::asa2 || asa == codes::asa3)
        AdviesAsa23();
}

void FrmOnderzoeken::AdviesAsa1()
{
    Registry &pages = registry();
    showRecommendation(
        adviesAsa1(pages.leeftijd(), pages.heelkunde(), pages.obees(), pages.anemie()));
}

void FrmOnderzoeken::AdviesAsa23()
{
    Registry &pages = registry();
    showRecommendation(
        adviesAsa23({pages.leeftijd(), pages.heelkunde(), pages.asa(), pages.obees(),
                     pages.comorbiditeit(), pages.geneesmiddelen(), pages.anesthesie()}));
}

void FrmOnderzoeken::showRecommendation(const std::string &text)
{
    onderzoeken = QString::fromStdString(text);
    LblOnderzoeken->setText(onderzoeken);
    // The focus lands on "DEBUT" when the page opens: a screen reader tells the result with it.
    CmdStart->setAccessibleDescription(onderzoeken);
}

// "DEBUT" sits where Next was and takes the focus: the second click of a double click on
// Next, or a second Enter, would throw the result away before anyone read it. A press so
// soon after the showing is ignored, by mouse and by key alike.
void FrmOnderzoeken::cmdStartPressed()
{
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    m_startTooSoon = m_shownSince.isValid() && m_shownSince.elapsed() < doubleClick;
}

void FrmOnderzoeken::cmdStartClicked()
{
    if (std::exchange(m_startTooSoon, false))
        return;
    rememberWindowState();
    WisAntwoorden();
    // The next patient's page never shows, nor tells, this one's result, even for a moment.
    showRecommendation({});
    goTo(Page::Leeftijd);
}

// Every question page back to its start state, controls before fields, each page from
// its own controls. A box unticked here runs its own handling at once; the groups and
// fields are cleared again after, so the end state does not depend on it.
void FrmOnderzoeken::WisAntwoorden()
{
    Registry &pages = registry();
    const auto clear = [](QButtonGroup *group, Code &field) {
        deselectAll(*group);
        field = 0;
    };
    const auto untick = [](const QList<QCheckBox *> &boxes) {
        for (QCheckBox *box : boxes)
            box->setChecked(false);
    };
    clear(pages.leeftijd().OptLeeftijd, pages.leeftijd().leeftijd);
    clear(pages.heelkunde().OptHeelkunde, pages.heelkunde().heelkunde);
    clear(pages.asa().OptAsa, pages.asa().asa);
    clear(pages.obees().OptObees, pages.obees().obees);
    clear(pages.anemie().OptAnemie, pages.anemie().anemie);

    FrmComorbiditeit &comorbiditeit = pages.comorbiditeit();
    untick(comorbiditeit.checkBoxes());
    for (QButtonGroup *group : comorbiditeit.subOptionGroups())
        deselectAll(*group);
    static_cast<ComorbiditeitAnswers &>(comorbiditeit) = ComorbiditeitAnswers{};

    FrmGeneesmiddelen &geneesmiddelen = pages.geneesmiddelen();
    untick(geneesmiddelen.checkBoxes());
    static_cast<GeneesmiddelenAnswers &>(geneesmiddelen) = GeneesmiddelenAnswers{};

    clear(pages.anesthesie().OptAnesthesie, pages.anesthesie().anesthesie);
}

void FrmOnderzoeken::cmdPrintClicked()
{
    buildRecommendation(); // the answers as they are now
    if (m_printer)
        printRecommendation(*m_printer, onderzoeken);
    else
        m_printQueue->print(onderzoeken); // returns at once; the job runs on the queue's thread
}
