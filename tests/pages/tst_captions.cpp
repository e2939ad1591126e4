// Every caption lies whole in its control, measured with the control's own font, whatever
// faces the desktop has. The suite runs this program three times: with the system's faces
// (Liberation), with DejaVu only, and with narrow faces only (CAPTION_FACES names the set).
#include "app/look.h"
#include "kit/fonts.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"
#include "windows/referencepopup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace {
// The captions laid out on two lines; every other caption of a check box or option button
// stands on one line (a narrower face may need fewer lines, never more).
const QStringList tweeRegels{
    QStringLiteral("antécédent d'anémie ou perte de sang récente"),
    QStringLiteral("BPCO modéré, asthme, syndrome pulmonaire restrictif"),
    QStringLiteral("antécédents de chimiothérapie (adriamycine, bléomycine)"),
};

struct Maat {
    QRect vak;   // where the control draws its caption
    QRect tekst; // the caption laid out there
    int regels;  // its lines
};

Maat maatVan(const QWidget &control, const QRect &vak, int vlaggen, const QString &tekst)
{
    const QFontMetrics metrics(control.font());
    const QRect gezet = metrics.boundingRect(vak, vlaggen, tekst);
    const int regel = metrics.boundingRect(vak, vlaggen & ~Qt::TextWordWrap, tekst).height();
    return {vak, gezet, (gezet.height() + regel / 2) / regel};
}

// Fails with the control's name and caption when the caption is cut or broken.
void controleer(const QWidget &control)
{
    const QString wie = QStringLiteral("%1 \"%2\" (%3)")
                            .arg(control.objectName(), control.property("text").toString(),
                                 QFontInfo(control.font()).family());
    if (const auto *knop = qobject_cast<const QAbstractButton *>(&control)) {
        if (knop->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(knop);
        option.text = knop->text();
        if (qobject_cast<const QPushButton *>(knop)) {
            const QRect vak =
                knop->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knop);
            const Maat maat =
                maatVan(control, vak, Qt::AlignCenter | Qt::TextShowMnemonic, knop->text());
            QVERIFY2(maat.tekst.width() <= vak.width(), qPrintable(wie));
            return;
        }
        const bool isCheckBox = qobject_cast<const QCheckBox *>(knop) != nullptr;
        const QRect vak = knop->style()->subElementRect(isCheckBox ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_RadioButtonContents,
                                                        &option, knop);
        const Maat maat =
            maatVan(control, vak,
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                    knop->text());
        const int verwacht = tweeRegels.contains(knop->text()) ? 2 : 1;
        QVERIFY2(maat.tekst.width() <= vak.width(), qPrintable(wie));
        QVERIFY2(maat.regels <= verwacht,
                 qPrintable(wie + QStringLiteral(": %1 lines").arg(maat.regels)));
        QVERIFY2(verwacht == 1 || maat.tekst.height() <= vak.height(), qPrintable(wie));
        return;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return;
        const int marge = label->margin();
        const QRect vak = label->contentsRect().adjusted(marge, marge, -marge, -marge);
        const Maat maat = maatVan(
            control, vak, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        QVERIFY2(maat.tekst.width() <= vak.width(), qPrintable(wie));
        QVERIFY2(
            maat.regels == 1 || maat.tekst.height() <= vak.height(),
            qPrintable(
                wie
                + QStringLiteral(": %1 lines in %2 pixels").arg(maat.regels).arg(vak.height())));
    }
}

template <typename Popup> QWidget *popupVan(QWidget &opener)
{
    openPopup<Popup>(registry().activation(), opener);
    return openWindow<Popup>();
}

QWidget *calculatorVan(FrmObees &page)
{
    page.showPage();
    QTest::mouseClick(page.CmdCalc, Qt::LeftButton);
    return openWindow<FrmCalc>();
}

using Venster = std::function<QWidget *(Registry &)>;
} // namespace
Q_DECLARE_METATYPE(Venster)

class TstCaptions final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void captionsFit_data();
    void captionsFit();
};

void TstCaptions::initTestCase()
{
    setUpLook();
    // The faces really are the ones this run is meant for.
    const QString faces = qEnvironmentVariable("CAPTION_FACES", QStringLiteral("liberation"));
    if (faces == QStringLiteral("liberation"))
        QCOMPARE(QFontInfo(msSansSerif(9.75)).family(), QStringLiteral("Liberation Sans"));
    else
        QVERIFY2(QFontInfo(msSansSerif(9.75)).family() != QStringLiteral("Liberation Sans"),
                 qPrintable(faces));
    if (faces == QStringLiteral("dejavu-only")) {
        QCOMPARE(QFontInfo(msSansSerif(9.75)).family(), QStringLiteral("DejaVu Sans"));
        // The condensed captions take DejaVu's condensed cut, not its normal one.
        const QString woord = QStringLiteral("cardiopathie");
        QVERIFY(QFontMetrics(franklinGothicMedium(9.75)).horizontalAdvance(woord)
                < QFontMetrics(msSansSerif(9.75)).horizontalAdvance(woord));
    }
    if (faces == QStringLiteral("narrow-only")) {
        // Narrower than Liberation Sans, which sets "cardiopathie" at 9.75 points in
        // 71 pixels.
        const QFont font = msSansSerif(9.75);
        const int breedte = QFontMetrics(font).horizontalAdvance(QStringLiteral("cardiopathie"));
        QVERIFY2(breedte < 65, qPrintable(QFontInfo(font).family()));
    }
}

void TstCaptions::captionsFit_data()
{
    QTest::addColumn<Venster>("venster");
    const auto pagina = [](auto get) {
        return Venster([get](Registry &pages) -> QWidget * { return &(pages.*get)(); });
    };
    QTest::newRow("1 age") << pagina(&Registry::leeftijd);
    QTest::newRow("2 surgery") << pagina(&Registry::heelkunde);
    QTest::newRow("3 ASA") << pagina(&Registry::asa);
    QTest::newRow("4 obesity") << pagina(&Registry::obees);
    QTest::newRow("5 anaemia") << pagina(&Registry::anemie);
    QTest::newRow("5 comorbidities") << pagina(&Registry::comorbiditeit);
    QTest::newRow("6 medications") << pagina(&Registry::geneesmiddelen);
    QTest::newRow("7 anaesthesia") << pagina(&Registry::anesthesie);
    QTest::newRow("result") << pagina(&Registry::onderzoeken);
    QTest::newRow("calculator") << Venster(
        [](Registry &pages) { return calculatorVan(pages.obees()); });
    QTest::newRow("surgery popup")
        << Venster([](Registry &pages) { return popupVan<FrmHeelkundeInfo>(pages.heelkunde()); });
    QTest::newRow("surgery list") << Venster(
        [](Registry &pages) { return popupVan<FrmHeelkundeUitgebreid>(pages.heelkunde()); });
    QTest::newRow("ASA popup") << Venster(
        [](Registry &pages) { return popupVan<FrmAsaInfo>(pages.asa()); });
    QTest::newRow("ASA table") << Venster(
        [](Registry &pages) { return popupVan<FrmAsaUitgebreid>(pages.asa()); });
}

void TstCaptions::captionsFit()
{
    QFETCH(Venster, venster);
    RecordingPlatform platform;
    Registry pages(platform);
    QWidget *const window = venster(pages);
    QVERIFY(window);
    const auto controls = window->findChildren<QWidget *>();
    int gemeten = 0;
    for (const QWidget *control : controls) {
        controleer(*control);
        if (QTest::currentTestFailed())
            return;
        gemeten += control->property("text").toString().isEmpty() ? 0 : 1;
    }
    QVERIFY(gemeten >= 2);
    // A popup's grid keeps one look: where its texts are condensed, every cell is, alike.
    if (qobject_cast<ReferencePopup *>(window)) {
        const auto cellen = window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (const QLabel *cel : cellen)
            QVERIFY2(cel->font().stretch() == cellen.first()->font().stretch(),
                     qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                    .arg(cel->objectName())
                                    .arg(cel->font().stretch())
                                    .arg(cellen.first()->objectName())
                                    .arg(cellen.first()->font().stretch())));
    }
}

QTEST_MAIN(TstCaptions)
#include "tst_captions.moc"
