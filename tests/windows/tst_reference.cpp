// The reference popups opened from the real pages 2 and 3: what opens them, what closes
// them, their windows, lists and grids, and that they leave the answers alone.
#include "kit/twips.h"
#include "pages/frmasa.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/registry.h"
#include "support/recordingplatform.h"
#include "support/registryfixture.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
// What the user does, one step of a sequence.
enum class Stap {
    Info,           // clicks "?" on the page
    Uitgebreid,     // clicks the small popup's button
    Enter,          // presses Enter in the small popup
    KlikPagina,     // clicks the page's question text
    KlikOptie,      // clicks the page's third option
    AnderProgramma, // switches to another program
    TerugNaarPopup, // comes back from it to the popup
    AnderVenster,   // activates another window of this program, the calculator say
};

enum class HulpPagina { Heelkunde, Asa };

// A page with a "?" button and the names of its two popups.
struct InfoPagina {
    PageFrame *venster;
    QPushButton *cmdInfo;
    QButtonGroup *opties;
    const Code *antwoord;
    QString info;
    QString uitgebreid;
};

constexpr int voorafGekozen = 1; // the option chosen before the popups are used
constexpr int geklikteOptie = 2; // the option that KlikOptie clicks

QList<ReferencePopup *> openPopups()
{
    QList<ReferencePopup *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *const popup = qobject_cast<ReferencePopup *>(window); popup && popup->isVisible())
            open.append(popup);
    }
    return open;
}

QStringList namesOf(const QList<ReferencePopup *> &popups)
{
    QStringList names;
    for (const ReferencePopup *popup : popups)
        names.append(popup->objectName());
    names.sort();
    return names;
}

ReferencePopup *openPopup(const QString &name)
{
    const QList<ReferencePopup *> open = openPopups();
    for (ReferencePopup *popup : open) {
        if (popup->objectName() == name)
            return popup;
    }
    return nullptr;
}

// A click as the user makes it: the window manager activates the clicked window first.
void klik(QWidget *target, QPoint pos = {})
{
    QWidget *const window = target->window();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos.isNull() ? target->rect().center() : pos);
}

QList<QLabel *> cellsOf(const QWidget &popup)
{
    return popup.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}
} // namespace

Q_DECLARE_METATYPE(Stap)
Q_DECLARE_METATYPE(HulpPagina)

class TstReference final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void openAndClose_data();
    void openAndClose();
    void pageActivationWhenPopupCloses_data();
    void pageActivationWhenPopupCloses();
    void windows_data();
    void windows();
    void surgeryLists_data();
    void surgeryLists();
    void asaTableByRow_data();
    void asaTableByRow();
    void grids_data();
    void grids();

private:
    InfoPagina toonPagina(HulpPagina pagina);
    ReferencePopup *open(HulpPagina pagina, bool uitgebreid);
    void doe(Stap stap, const InfoPagina &pagina);

    std::unique_ptr<QWindow> m_anderProgramma;
    std::unique_ptr<QWidget> m_anderVenster;
    QList<QPointer<ReferencePopup>> m_gezien; // every popup that was open after a step
};

void TstReference::init()
{
    startPages();
    m_gezien.clear();
}

void TstReference::cleanup()
{
    m_anderVenster.reset();
    m_anderProgramma.reset();
    endPages(); // takes the popups with it
}

InfoPagina TstReference::toonPagina(HulpPagina pagina)
{
    const InfoPagina info = [&]() -> InfoPagina {
        if (pagina == HulpPagina::Heelkunde) {
            FrmHeelkunde &page = m_registry->heelkunde();
            return {&page,
                    page.CmdInfo,
                    page.OptHeelkunde,
                    &page.heelkunde,
                    QStringLiteral("FrmHeelkundeInfo"),
                    QStringLiteral("FrmHeelkundeUitgebreid")};
        }
        FrmAsa &page = m_registry->asa();
        return {&page,
                page.CmdInfo,
                page.OptAsa,
                &page.asa,
                QStringLiteral("FrmAsaInfo"),
                QStringLiteral("FrmAsaUitgebreid")};
    }();
    info.venster->showPage();
    return info;
}

// Opens the page's small popup, and its detailed window if `uitgebreid`.
ReferencePopup *TstReference::open(HulpPagina pagina, bool uitgebreid)
{
    const InfoPagina page = toonPagina(pagina);
    doe(Stap::Info, page);
    if (uitgebreid)
        doe(Stap::Uitgebreid, page);
    return openPopup(uitgebreid ? page.uitgebreid : page.info);
}

void TstReference::doe(Stap stap, const InfoPagina &pagina)
{
    switch (stap) {
    case Stap::Info:
        klik(pagina.cmdInfo);
        QTRY_VERIFY(openPopup(pagina.info)
                    && QApplication::activeWindow() == openPopup(pagina.info));
        break;
    case Stap::Uitgebreid: {
        auto *const info = openPopup(pagina.info);
        QVERIFY(info);
        auto *const knop = info->findChild<QPushButton *>(QStringLiteral("CmdUitgebreid"));
        QVERIFY(knop);
        klik(knop);
        QTRY_VERIFY(openPopup(pagina.uitgebreid)
                    && QApplication::activeWindow() == openPopup(pagina.uitgebreid));
        break;
    }
    case Stap::Enter:
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(openPopup(pagina.uitgebreid)
                    && QApplication::activeWindow() == openPopup(pagina.uitgebreid));
        break;
    case Stap::KlikPagina:
        klik(pagina.venster->Label1);
        break;
    case Stap::KlikOptie: {
        QAbstractButton *const optie = pagina.opties->button(geklikteOptie);
        klik(optie, QPoint(8, optie->height() / 2));
        break;
    }
    case Stap::AnderProgramma:
        // Stands for a window of another program: to the tracker it is none of this
        // program's windows, so the program's last active window stays as it was.
        if (!m_anderProgramma) {
            m_anderProgramma = std::make_unique<QWindow>();
            m_anderProgramma->resize(200, 100);
            m_anderProgramma->show();
        }
        m_anderProgramma->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_anderProgramma.get());
        QCOMPARE(QApplication::activeWindow(), nullptr);
        break;
    case Stap::TerugNaarPopup: {
        const QList<ReferencePopup *> open = openPopups();
        QCOMPARE(open.size(), 1);
        open.first()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), open.first());
        break;
    }
    case Stap::AnderVenster:
        if (!m_anderVenster) {
            m_anderVenster = std::make_unique<QWidget>();
            m_anderVenster->resize(200, 100);
            m_anderVenster->show();
        }
        m_anderVenster->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_anderVenster.get());
        break;
    }
    for (ReferencePopup *popup : openPopups()) {
        if (!m_gezien.contains(popup))
            m_gezien.append(popup);
    }
}

void TstReference::openAndClose_data()
{
    QTest::addColumn<HulpPagina>("pagina");
    QTest::addColumn<QList<Stap>>("stappen");
    QTest::addColumn<bool>("infoOpen");
    QTest::addColumn<bool>("uitgebreidOpen");
    QTest::addColumn<int>("optie"); // chosen on the page at the end

    using enum Stap;
    struct Reeks {
        const char *naam;
        QList<Stap> stappen;
        bool infoOpen, uitgebreidOpen;
        int optie;
    };
    const Reeks reeksen[] = {
        {"?", {Info}, true, false, voorafGekozen},
        {"?, click on the page", {Info, KlikPagina}, false, false, voorafGekozen},
        {"?, click on an option", {Info, KlikOptie}, false, false, geklikteOptie},
        {"?, detailed", {Info, Uitgebreid}, false, true, voorafGekozen},
        {"?, Enter on the button", {Info, Enter}, false, true, voorafGekozen},
        {"detailed, click on the page",
         {Info, Uitgebreid, KlikPagina},
         false,
         false,
         voorafGekozen},
        {"detailed, click on an option",
         {Info, Uitgebreid, KlikOptie},
         false,
         false,
         geklikteOptie},
        {"? twice", {Info, Info}, true, false, voorafGekozen},
        {"detailed, ? again", {Info, Uitgebreid, Info}, true, false, voorafGekozen},
        {"?, other program", {Info, AnderProgramma}, true, false, voorafGekozen},
        {"?, other program and back",
         {Info, AnderProgramma, TerugNaarPopup},
         true,
         false,
         voorafGekozen},
        {"?, other program, click on the page",
         {Info, AnderProgramma, KlikPagina},
         false,
         false,
         voorafGekozen},
        {"detailed, other program", {Info, Uitgebreid, AnderProgramma}, false, true, voorafGekozen},
        {"detailed, other program and back",
         {Info, Uitgebreid, AnderProgramma, TerugNaarPopup},
         false,
         true,
         voorafGekozen},
        {"detailed, other program, click on an option",
         {Info, Uitgebreid, AnderProgramma, KlikOptie},
         false,
         false,
         geklikteOptie},
        {"?, calculator", {Info, AnderVenster}, false, false, voorafGekozen},
        {"detailed, calculator", {Info, Uitgebreid, AnderVenster}, false, false, voorafGekozen},
    };
    for (const auto &[pagina, paginaNaam] :
         {std::pair{HulpPagina::Heelkunde, "surgery"}, std::pair{HulpPagina::Asa, "ASA"}}) {
        for (const Reeks &reeks : reeksen) {
            QTest::addRow("%s: %s", paginaNaam, reeks.naam)
                << pagina << reeks.stappen << reeks.infoOpen << reeks.uitgebreidOpen << reeks.optie;
        }
    }
}

void TstReference::openAndClose()
{
    QFETCH(HulpPagina, pagina);
    QFETCH(QList<Stap>, stappen);
    QFETCH(bool, infoOpen);
    QFETCH(bool, uitgebreidOpen);
    QFETCH(int, optie);

    const InfoPagina page = toonPagina(pagina);
    klik(page.opties->button(voorafGekozen), QPoint(8, 10));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(*page.antwoord, voorafGekozen + 1);

    for (const Stap stap : stappen) {
        doe(stap, page);
        if (QTest::currentTestFailed())
            return;
    }

    QStringList verwacht;
    if (infoOpen)
        verwacht.append(page.info);
    if (uitgebreidOpen)
        verwacht.append(page.uitgebreid);
    verwacht.sort();
    QCOMPARE(namesOf(openPopups()), verwacht);
    // Every popup that closed is gone, so the next opening is a fresh one.
    const QList<ReferencePopup *> open = openPopups();
    for (const QPointer<ReferencePopup> &popup : std::as_const(m_gezien)) {
        if (!open.contains(popup.data()))
            QTRY_VERIFY(popup.isNull());
    }
    // The popups never touch the answer; only a click on an option does.
    QCOMPARE(page.opties->checkedId(), optie);
    QCOMPARE(*page.antwoord, optie + 1);
}

void TstReference::pageActivationWhenPopupCloses_data()
{
    QTest::addColumn<HulpPagina>("pagina");
    QTest::addColumn<bool>("uitgebreid");
    QTest::newRow("surgery popup") << HulpPagina::Heelkunde << false;
    QTest::newRow("surgery list") << HulpPagina::Heelkunde << true;
    QTest::newRow("ASA popup") << HulpPagina::Asa << false;
    QTest::newRow("ASA table") << HulpPagina::Asa << true;
}

// The page's activation runs as usual when the click that closes a popup lands on it: a page
// maximised by hand returns to the state that `maximaal` holds.
void TstReference::pageActivationWhenPopupCloses()
{
    QFETCH(HulpPagina, pagina);
    QFETCH(bool, uitgebreid);

    const InfoPagina page = toonPagina(pagina);
    QTRY_COMPARE(QApplication::activeWindow(), page.venster);
    QVERIFY(!m_registry->leeftijd().maximaal);
    page.venster->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(page.venster->isMaximized());
    doe(Stap::Info, page);
    if (uitgebreid)
        doe(Stap::Uitgebreid, page);
    QVERIFY(page.venster->isMaximized());

    doe(Stap::KlikPagina, page);
    QTRY_COMPARE(page.venster->windowState(), Qt::WindowNoState);
    QVERIFY(openPopups().isEmpty());
}

void TstReference::windows_data()
{
    QTest::addColumn<HulpPagina>("pagina");
    QTest::addColumn<bool>("uitgebreid");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<QString>("focus"); // empty: the window itself holds the focus

    QTest::newRow("surgery popup")
        << HulpPagina::Heelkunde << false << QStringLiteral("FrmHeelkundeInfo") << QSize(5775, 2880)
        << QStringLiteral("CmdUitgebreid");
    QTest::newRow("surgery list") << HulpPagina::Heelkunde << true
                                  << QStringLiteral("FrmHeelkundeUitgebreid") << QSize(13110, 7935)
                                  << QString();
    QTest::newRow("ASA popup") << HulpPagina::Asa << false << QStringLiteral("FrmAsaInfo")
                               << QSize(5775, 3375) << QStringLiteral("CmdUitgebreid");
    QTest::newRow("ASA table") << HulpPagina::Asa << true << QStringLiteral("FrmAsaUitgebreid")
                               << QSize(11175, 4935) << QString();
}

void TstReference::windows()
{
    QFETCH(HulpPagina, pagina);
    QFETCH(bool, uitgebreid);
    QFETCH(QString, naam);
    QFETCH(QSize, clientTwips);
    QFETCH(QString, focus);

    ReferencePopup *const popup = open(pagina, uitgebreid);
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), naam);

    // Borderless, no task-bar entry, modeless and without owner.
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(popup->windowType(), Qt::Tool);
    QCOMPARE(popup->parentWidget(), nullptr);
    QCOMPARE(popup->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QCOMPARE(popup->size(), twipsSize(clientTwips.width(), clientTwips.height()));
    const QRect scherm = popup->screen()->availableGeometry();
    const QRect plaats = popup->geometry();
    for (const auto &[begin, lengte, schermBegin, schermLengte] :
         {std::tuple{plaats.left(), plaats.width(), scherm.left(), scherm.width()},
          std::tuple{plaats.top(), plaats.height(), scherm.top(), scherm.height()}}) {
        if (lengte <= schermLengte) // centred
            QVERIFY(qAbs(2 * (begin - schermBegin) + lengte - schermLengte) <= 1);
        else // too large for the screen: it starts at the screen's edge
            QCOMPARE(begin, schermBegin);
    }

    QCOMPARE(QApplication::activeWindow(), popup);
    if (focus.isEmpty()) {
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == popup);
        for (const QWidget *child : popup->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    } else {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(QApplication::focusWidget()->window(), popup);
    }

    // Every text whole within its cell, wrapped as it needs.
    for (const QLabel *cel : cellsOf(*popup)) {
        const int marge = cel->margin();
        const QRect binnen = cel->contentsRect().adjusted(marge, marge, -marge, -marge);
        const QRect tekst = cel->fontMetrics().boundingRect(
            binnen, int(cel->alignment()) | Qt::TextWordWrap, cel->text());
        QVERIFY2(binnen.contains(tekst), qPrintable(cel->objectName()));
    }
}

void TstReference::surgeryLists_data()
{
    QTest::addColumn<QString>("lijst");
    QTest::addColumn<int>("regels");
    QTest::addColumn<QString>("eerste");
    QTest::addColumn<QString>("laatste");

    QTest::newRow("minor") << QStringLiteral("LblMinor") << 18
                           << QStringLiteral("Release of entrapment of peripheral nerve at wrist")
                           << QStringLiteral(" Incision of skin or subcutaneous tissue");
    QTest::newRow("intermediate") << QStringLiteral("LblIntermediate") << 39
                                  << QStringLiteral("Extracranial extirpation of vagus nerve")
                                  << QStringLiteral(" Compensation for renal failure");
    QTest::newRow("major") << QStringLiteral("LblMajor") << 22
                           << QStringLiteral("Excision of thyroid gland")
                           << QStringLiteral(" Corrections of congenital deformity of limb");
}

void TstReference::surgeryLists()
{
    QFETCH(QString, lijst);
    QFETCH(int, regels);
    QFETCH(QString, eerste);
    QFETCH(QString, laatste);

    QPointer<ReferencePopup> vorige;
    QString vorigeTekst;
    for (int opening = 1; opening <= 2; ++opening) {
        ReferencePopup *const venster = open(HulpPagina::Heelkunde, true);
        QVERIFY(venster);
        QVERIFY(venster != vorige);
        const auto *const label = venster->findChild<QLabel *>(lijst);
        QVERIFY(label);
        const QString tekst = label->text();

        const QStringList items = tekst.split(QStringLiteral("\r\n"));
        QCOMPARE(items.size(), regels);
        QCOMPARE(items.first(), eerste);
        QCOMPARE(items.last(), laatste);
        for (const QString &item : items.sliced(1)) {
            QVERIFY2(item.startsWith(u' ') && !item.at(1).isSpace(), qPrintable(item));
            QVERIFY2(!item.contains(u'\r') && !item.contains(u'\n'), qPrintable(item));
        }
        if (opening == 2)
            QCOMPARE(tekst, vorigeTekst); // built anew: nothing grows or repeats

        vorige = venster;
        vorigeTekst = tekst;
        doe(Stap::KlikPagina, toonPagina(HulpPagina::Heelkunde));
        QTRY_VERIFY(vorige.isNull());
    }
}

void TstReference::asaTableByRow_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("kopNaam");
    QTest::addColumn<QString>("graad2Naam");
    QTest::addColumn<QString>("graad2");
    QTest::addColumn<QString>("graad3Naam");
    QTest::addColumn<QString>("graad3");

    const auto rij = [](const char *naam, const char *kop, const char *kopNaam,
                        const char *graad2Naam, const char *graad2, const char *graad3Naam,
                        const char *graad3) {
        QTest::newRow(naam) << QString::fromUtf8(kop) << QString::fromLatin1(kopNaam)
                            << QString::fromLatin1(graad2Naam) << QString::fromUtf8(graad2)
                            << QString::fromLatin1(graad3Naam) << QString::fromUtf8(graad3);
    };
    rij("headings", "", "Label1", "Label8", "ASA GRADE 2", "Label9", "ASA GRADE 3");
    rij("definition", "ASA definition", "Label2", "Label6", "A patient with mild systemic disease",
        "Label7", "A patient with severe systemic disease");
    rij("cardiovascular", "Cardiovascular (CVD):", "Label3", "Label10",
        "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does "
        "not include patients with unstable angina who would be ASA grade 3",
        "Label13", "Regular use of GTN spray (two or three times per week) or unstable angina");
    rij("current angina, the same cells", "Current angina", "Label4", "Label10",
        "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does "
        "not include patients with unstable angina who would be ASA grade 3",
        "Label13", "Regular use of GTN spray (two or three times per week) or unstable angina");
    rij("exercise tolerance", "Exercise tolerance", "Label5", "Label11", "Not limiting activity",
        "Label12", "Limiting activity");
    rij("hypertension", "Hypertension", "Label14", "Label18",
        "Well controlled using a single antihypertensive medication", "Label26",
        "Not well controlled, requiring multiple antihypertensive medications");
    rij("diabetes", "Diabetes", "Label15", "Label19",
        "Well controlled, no obvious diabetic complications", "Label27",
        "Not well controlled, diabetic complications, eg claudication, impaired renal function");
    rij("revascularisation, grade 3 empty", "Previous coronary revascularisation", "Label16",
        "Label20", "Not directly relevant - depends on current signs and symptoms", "Label28", "");
    rij("COPD", "COAD/COPD", "Label17", "Label21",
        "Productive cough, wheeze well controlled by inhalers, occasional episodes of acute "
        "chest infection",
        "Label29",
        "Breathlessness on minimal exertion, eg stair climbing, carrying shopping, distressingly "
        "wheezy much of the time, several episodes per year of acute chest infection");
    rij("asthma", "Asthma", "Label23", "Label25",
        "Well controlled by medications/inhalers, not limiting lifestyle", "Label30",
        "Poorly controlled, limiting lifestyle - on high dose of inhaler/oral steroids, frequent "
        "hospital admission on account of asthma exacerbation");
    rij("renal disease, two blanks", "Renal disease", "Label24", "Label22",
        "Elevated  creatinine (creatinine > 100 µmol/L and < 200 µmol/L), some dietary "
        "restrictions",
        "Label31",
        "Documented poor renal function (creatinine > 200 µmol/L), regular dialysis programme "
        "(peritoneal or haemodialysis)");
}

// Each row found by its heading in the first column, each cell where that row crosses the
// column of its grade.
void TstReference::asaTableByRow()
{
    QFETCH(QString, kop);
    QFETCH(QString, kopNaam);
    QFETCH(QString, graad2Naam);
    QFETCH(QString, graad2);
    QFETCH(QString, graad3Naam);
    QFETCH(QString, graad3);

    ReferencePopup *const tabel = open(HulpPagina::Asa, true);
    QVERIFY(tabel);
    QCOMPARE(tabel->objectName(), QStringLiteral("FrmAsaUitgebreid"));
    const QList<QLabel *> cellen = cellsOf(*tabel);
    const auto gevonden = [&](const QString &tekst, auto &&waar) -> const QLabel * {
        const QLabel *found = nullptr;
        for (const QLabel *cel : cellen) {
            if (cel->text() == tekst && waar(cel)) {
                if (found)
                    return nullptr; // not unique
                found = cel;
            }
        }
        return found;
    };
    const QLabel *const rijKop = gevonden(kop, [](const QLabel *cel) { return cel->x() == 0; });
    QVERIFY(rijKop);
    QCOMPARE(rijKop->objectName(), kopNaam);
    const auto bovenaan = [](const QLabel *cel) { return cel->y() == 0; };
    const QLabel *const kolom2 = gevonden(QStringLiteral("ASA GRADE 2"), bovenaan);
    const QLabel *const kolom3 = gevonden(QStringLiteral("ASA GRADE 3"), bovenaan);
    QVERIFY(kolom2 && kolom3);

    const int y = rijKop->geometry().center().y();
    for (const auto &[kolom, naam, tekst] :
         {std::tuple{kolom2, graad2Naam, graad2}, std::tuple{kolom3, graad3Naam, graad3}}) {
        const auto *const cel =
            qobject_cast<QLabel *>(tabel->childAt(kolom->geometry().center().x(), y));
        QVERIFY(cel);
        QCOMPARE(cel->objectName(), naam);
        QCOMPARE(cel->text(), tekst);
    }
}

void TstReference::grids_data()
{
    QTest::addColumn<HulpPagina>("pagina");
    QTest::addColumn<bool>("uitgebreid");
    QTest::addColumn<int>("cellen");
    QTest::addColumn<bool>("vultVenster"); // the grid is the whole window

    QTest::newRow("surgery popup") << HulpPagina::Heelkunde << false << 6 << false;
    // The columns of the surgery list end 15 twips short of the window's right edge.
    QTest::newRow("surgery list") << HulpPagina::Heelkunde << true << 6 << false;
    QTest::newRow("ASA popup") << HulpPagina::Asa << false << 6 << false;
    QTest::newRow("ASA table") << HulpPagina::Asa << true << 31 << true;
}

// The cells read as one grid: neighbours share their border line, nothing overlaps more,
// and no hole is left between them.
void TstReference::grids()
{
    QFETCH(HulpPagina, pagina);
    QFETCH(bool, uitgebreid);
    QFETCH(int, cellen);
    QFETCH(bool, vultVenster);

    ReferencePopup *const popup = open(pagina, uitgebreid);
    QVERIFY(popup);
    const QList<QLabel *> labels = cellsOf(*popup);
    QCOMPARE(labels.size(), cellen);

    QRegion grid;
    QRect omvang;
    for (const QLabel *cel : labels) {
        QCOMPARE(cel->frameShape(), QFrame::Box);
        QCOMPARE(cel->frameShadow(), QFrame::Plain);
        QCOMPARE(cel->lineWidth(), 1);
        QVERIFY(cel->autoFillBackground());
        QCOMPARE(cel->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(popup->rect().contains(cel->geometry()));
        for (const QLabel *ander : labels) {
            const QRect samen = cel->geometry() & ander->geometry();
            if (ander != cel && !samen.isEmpty()) {
                QVERIFY2(samen.width() == 1 || samen.height() == 1,
                         qPrintable(cel->objectName() + u' ' + ander->objectName()));
            }
        }
        grid += cel->geometry();
        omvang |= cel->geometry();
    }
    QCOMPARE(grid, QRegion(omvang));
    if (vultVenster)
        QCOMPARE(omvang, popup->rect());

    // As drawn: across the middle of each side of a cell, one dark pixel between light ones.
    const QImage beeld = popup->grab().toImage();
    const auto donker = [&](QPoint p) { return qGray(beeld.pixel(p)) < 128; };
    for (const QLabel *cel : labels) {
        const QRect r = cel->geometry();
        const QPoint midden = r.center();
        const struct {
            QPoint lijn, naarBinnen;
        } zijden[] = {{{r.left(), midden.y()}, {1, 0}},
                      {{r.right(), midden.y()}, {-1, 0}},
                      {{midden.x(), r.top()}, {0, 1}},
                      {{midden.x(), r.bottom()}, {0, -1}}};
        for (const auto &zijde : zijden) {
            const QString waar = cel->objectName()
                + QStringLiteral(" at %1,%2").arg(zijde.lijn.x()).arg(zijde.lijn.y());
            QVERIFY2(donker(zijde.lijn), qPrintable(waar));
            QVERIFY2(!donker(zijde.lijn + zijde.naarBinnen), qPrintable(waar));
            const QPoint buiten = zijde.lijn - zijde.naarBinnen;
            if (beeld.rect().contains(buiten))
                QVERIFY2(!donker(buiten), qPrintable(waar));
        }
    }
}

QTEST_MAIN(TstReference)
#include "tst_reference.moc"
