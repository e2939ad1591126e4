// Every caption lies whole in its control, its ink a pixel clear of the control's right
// edge, drawn and measured with the control's own font, whatever faces the desktop has.
// The suite runs this program three times: with the system's faces (Liberation), with
// DejaVu only, and with narrow faces only (CAPTION_FACES names the set).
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
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace {
// The captions laid out on two lines; every other caption of a check box or option button
// stands on one line (a narrower face may need fewer lines, never more).
const QStringList twoLineCaptions{
    QStringLiteral("antécédent d'anémie ou perte de sang récente"),
    QStringLiteral("BPCO modéré, asthme, syndrome pulmonaire restrictif"),
    QStringLiteral("antécédents de chimiothérapie (adriamycine, bléomycine)"),
};

struct Measure {
    QRect box;  // where the control draws its caption
    QRect text; // the caption laid out there
    int lines;  // its lines
};

Measure measure(const QWidget &control, const QRect &box, int flags, const QString &text)
{
    const QFontMetrics metrics(control.font());
    const QRect laidOut = metrics.boundingRect(box, flags, text);
    const int lineHeight = metrics.boundingRect(box, flags & ~Qt::TextWordWrap, text).height();
    return {box, laidOut, (laidOut.height() + lineHeight / 2) / lineHeight};
}

// The last pixel column that the control's caption inks at `font`: the control drawn with
// its caption and without it, compared.
int inkedRight(QWidget &control, const QFont &font)
{
    const QFont own = control.font();
    const QVariant text = control.property("text");
    control.setFont(font);
    const QImage with = control.grab().toImage();
    control.setProperty("text", QString());
    const QImage without = control.grab().toImage();
    control.setProperty("text", text);
    control.setFont(own);
    for (int x = with.width() - 1; x >= 0; --x) {
        for (int y = 0; y < with.height(); ++y) {
            if (with.pixel(x, y) != without.pixel(x, y))
                return x;
        }
    }
    return -1;
}

// The glyphs end in the caption's box and leave the control's last pixel column clear.
void checkInk(QWidget &control, const QRect &box, const QString &who)
{
    const int right = inkedRight(control, control.font());
    QVERIFY2(right <= std::min(box.right(), control.width() - 2),
             qPrintable(who
                        + QStringLiteral(": ink to column %1 of a box to %2, %3 wide")
                              .arg(right)
                              .arg(box.right())
                              .arg(control.width())));
}

// Fails with the control's name and caption when the caption is cut or broken.
void checkCaption(QWidget &control)
{
    const QString who = QStringLiteral("%1 \"%2\" (%3)")
                            .arg(control.objectName(), control.property("text").toString(),
                                 QFontInfo(control.font()).family());
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<const QPushButton *>(button)) {
            const QRect box =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            checkInk(control, box, who);
            return;
        }
        const bool isCheckBox = qobject_cast<const QCheckBox *>(button) != nullptr;
        const QRect box = button->style()->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
            button);
        const Measure measured =
            measure(control, box,
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                    button->text());
        const int expectedLines = twoLineCaptions.contains(button->text()) ? 2 : 1;
        checkInk(control, box, who);
        QVERIFY2(measured.lines <= expectedLines,
                 qPrintable(who + QStringLiteral(": %1 lines").arg(measured.lines)));
        QVERIFY2(expectedLines == 1 || measured.text.height() <= box.height(), qPrintable(who));
        return;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return;
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const Measure measured = measure(
            control, box, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        checkInk(control, box, who);
        QVERIFY2(
            measured.lines == 1 || measured.text.height() <= box.height(),
            qPrintable(
                who
                + QStringLiteral(": %1 lines in %2 pixels").arg(measured.lines).arg(box.height())));
    }
}

// Every check box and option button is set in this size before any condensing.
constexpr double optionPoints = 9.75;

// A condensed option's caption is condensed just enough: one step less, it would not fit.
void checkCondensedJustEnough(const QWidget &control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(&control);
    if (!button
        || (!qobject_cast<const QCheckBox *>(button)
            && !qobject_cast<const QRadioButton *>(button)))
        return;
    const QFont font = button->font();
    const bool narrower = font.stretch() != QFont::AnyStretch && font.stretch() != 100;
    if (!narrower && font.pointSizeF() == optionPoints)
        return;
    QFont wider = font;
    if (font.pointSizeF() < optionPoints)
        wider.setPointSizeF(font.pointSizeF() + 0.25);
    else
        wider.setStretch(font.stretch() + 1);
    QVERIFY2(!captionFits(*button, wider),
             qPrintable(QStringLiteral("%1 at %2 %, %3 points fits at %4 %, %5 points")
                            .arg(button->objectName())
                            .arg(font.stretch())
                            .arg(font.pointSizeF())
                            .arg(wider.stretch())
                            .arg(wider.pointSizeF())));
}

template <typename Popup> QWidget *popupOf(Registry &pages, QWidget &opener)
{
    openPopup<Popup>(pages.activation(), opener);
    return openWindow<Popup>();
}

QWidget *calculatorOf(FrmObees &page)
{
    page.showPage();
    QTest::mouseClick(page.CmdCalc, Qt::LeftButton);
    return openWindow<FrmCalc>();
}

using OpenWindow = std::function<QWidget *(Registry &)>;
} // namespace
Q_DECLARE_METATYPE(OpenWindow)

class TstCaptions final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void captionsFit_data();
    void captionsFit();
    void condensedSteps_data();
    void condensedSteps();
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
        const QString word = QStringLiteral("cardiopathie");
        QVERIFY(QFontMetrics(franklinGothicMedium(9.75)).horizontalAdvance(word)
                < QFontMetrics(msSansSerif(9.75)).horizontalAdvance(word));
    }
    if (faces == QStringLiteral("narrow-only")) {
        // Narrower than Liberation Sans, which sets "cardiopathie" at 9.75 points in
        // 71 pixels.
        const QFont font = msSansSerif(9.75);
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("cardiopathie"));
        QVERIFY2(width < 65, qPrintable(QFontInfo(font).family()));
    }
}

void TstCaptions::captionsFit_data()
{
    QTest::addColumn<OpenWindow>("showWindow");
    const auto page = [](auto get) {
        return OpenWindow([get](Registry &pages) -> QWidget * { return &(pages.*get)(); });
    };
    // clang-format off
    QTest::newRow("1 age") << page(&Registry::leeftijd);
    QTest::newRow("2 surgery") << page(&Registry::heelkunde);
    QTest::newRow("3 ASA") << page(&Registry::asa);
    QTest::newRow("4 obesity") << page(&Registry::obees);
    QTest::newRow("5 anaemia") << page(&Registry::anemie);
    QTest::newRow("5 comorbidities") << page(&Registry::comorbiditeit);
    QTest::newRow("6 medications") << page(&Registry::geneesmiddelen);
    QTest::newRow("7 anaesthesia") << page(&Registry::anesthesie);
    QTest::newRow("result") << page(&Registry::onderzoeken);
    QTest::newRow("calculator") << OpenWindow([](Registry &pages) { return calculatorOf(pages.obees()); });
    QTest::newRow("surgery popup") << OpenWindow([](Registry &pages) { return popupOf<FrmHeelkundeInfo>(pages, pages.heelkunde()); });
    QTest::newRow("surgery list") << OpenWindow([](Registry &pages) { return popupOf<FrmHeelkundeUitgebreid>(pages, pages.heelkunde()); });
    QTest::newRow("ASA popup") << OpenWindow([](Registry &pages) { return popupOf<FrmAsaInfo>(pages, pages.asa()); });
    QTest::newRow("ASA table") << OpenWindow([](Registry &pages) { return popupOf<FrmAsaUitgebreid>(pages, pages.asa()); });
    // clang-format on
}

void TstCaptions::captionsFit()
{
    QFETCH(OpenWindow, showWindow);
    RecordingPlatform platform;
    Registry pages(platform);
    QWidget *const window = showWindow(pages);
    QVERIFY(window);
    const auto controls = window->findChildren<QWidget *>();
    int captioned = 0;
    for (QWidget *control : controls) {
        checkCaption(*control);
        checkCondensedJustEnough(*control);
        if (QTest::currentTestFailed())
            return;
        captioned += control->property("text").toString().isEmpty() ? 0 : 1;
    }
    QVERIFY(captioned >= 2);
    // A popup's grid keeps one look: where its texts are condensed, every cell is, alike.
    if (qobject_cast<ReferencePopup *>(window)) {
        const auto cells = window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (const QLabel *cell : cells)
            QVERIFY2(cell->font().stretch() == cells.first()->font().stretch(),
                     qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                    .arg(cell->objectName())
                                    .arg(cell->font().stretch())
                                    .arg(cells.first()->objectName())
                                    .arg(cells.first()->font().stretch())));
    }
}

void TstCaptions::condensedSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stretch"); // 0: no such step
    QTest::addColumn<double>("points");
    // clang-format off
    QTest::newRow("first step") << 1 << 99 << 9.75;
    QTest::newRow("narrowest width") << 15 << 85 << 9.75;
    QTest::newRow("first quarter point off") << 16 << 85 << 9.5;
    QTest::newRow("smallest size") << 30 << 85 << 6.0;
    QTest::newRow("beyond the smallest size") << 31 << 0 << 0.0;
    // clang-format on
}

// Condensed down to 85 % of the face's width, then set smaller by a quarter point a step,
// never below 6 points: a caption narrower than that no longer reads as the face.
void TstCaptions::condensedSteps()
{
    QFETCH(int, step);
    QFETCH(int, stretch);
    QFETCH(double, points);
    const std::optional<QFont> font = condensed(msSansSerif(9.75, true), step);
    QCOMPARE(font.has_value(), stretch != 0);
    if (!font)
        return;
    QCOMPARE(font->stretch(), stretch);
    QCOMPARE(font->pointSizeF(), points);
    QVERIFY(font->bold());
    QCOMPARE(font->families(), msSansSerif(9.75).families());
}

QTEST_MAIN(TstCaptions)
#include "tst_captions.moc"
