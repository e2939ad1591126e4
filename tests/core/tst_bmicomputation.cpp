// The calculator's computation as a table: the two texts and the locale's separator in;
// the message, the box that gets the focus and the result text out.

#include "core/bmicomputation.h"

#include <QTest>

namespace {

const QString dot = QStringLiteral(".");
const QString comma = QStringLiteral(",");
const QString arabic = QStringLiteral("\u066B"); // neither "." nor ","

const QString noMessage;
const QString weightBox = QStringLiteral("TxtGewicht");
const QString heightBox = QStringLiteral("TxtLengte");

// Turns the enum into the text the table uses, so a failing comparison shows readable names on
// both sides. Any value but Weight counts as the height box.
QString boxName(BmiBox box)
{
    return box == BmiBox::Weight ? weightBox : heightBox;
}

} // namespace

class TstBmiComputation final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcome_data();
    void outcome();
};

void TstBmiComputation::outcome_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("result");

    const auto row = [](const char *name, const QString &w, const QString &h,
                        const QString &separator, const QString &message, const QString &focus,
                        const QString &result) {
        // All six columns are QString, so swapping two of them raises no type error: the order in
        // this line must follow the addColumn() calls above.
        QTest::newRow(name) << w << h << separator << message << focus << result;
    };
    const auto ok = [&row](const char *name, const QString &w, const QString &h,
                           const QString &separator, const QString &result) {
        row(name, w, h, separator, noMessage, QString(), result);
    };

    // Results: exact decimals, cut to five characters and not rounded.
    // clang-format off
    ok("cut, not rounded", "70", "1.75", dot, "22.85");
    // 70 / (1.75 × 1.75) = 22.857..., cut after five characters with the mark included: "22,85",
    // where rounding would give 22,86.
    ok("comma locale", "70", "1,75", comma, "22,85");
    ok("exact where doubles give 18.7499", "48", "1.6", dot, "18.75");
    ok("whole result", "80", "2", dot, "20");
    ok("weight's trailing zeros kept", "80.00", "2", dot, "20.00");
    // 1e-9 / 9999999999²: below the last of 28 places, the quotient is plain 0, not "0.000".
    ok("rounds to zero", ".000000001", "9999999999", dot, "0");
    ok("rounds to zero, comma locale", ",000000001", "9999999999", comma, "0");
    // 2e-28 / 2² is 0.5 units of the 28th place, halfway between 0 and 1.
    ok("tie at the 28th place goes to the even 0", ".0000000000000000000000000002", "2", dot, "0");
    // 1e-28 / 1.44 is about 0.69 units, which rounds to 1. The result is then not zero, keeps its
    // 28 places and is cut to "0.000".
    ok("past the 28th place, rounded up to one unit", ".0000000000000000000000000001", "1.2", dot, "0.000");
    ok("three digits before the mark", "150", "1.2", dot, "104.1");
    ok("comma typed in a dot locale", "70", "1,75", dot, "22.85");
    ok("dot typed in a comma locale", "70.5", "1.75", comma, "23,02");
    // Below one the other mark must still be replaced: read as far as the mark, "0,95"
    // would be zero.
    ok("comma below one in a dot locale", "70", "0,95", dot, "77.56");
    ok("dot below one in a comma locale", "0.7", "0.95", comma, "0,775");
    ok("signs", "+70", "+1.75", dot, "22.85");
    ok("blanks around", " 70 ", "\t1.75  ", dot, "22.85");
    ok("one blank after a single digit", "80", "2 ", dot, "20");
    ok("no digit before or after the mark", ".5", "5.", dot, "0.02");
    // 9999999999 / 1e-16 is just under 1e26, a whole number of 26 digits; the cut keeps the first
    // five and leaves no hint of the size.
    ok("highest value ten characters allow", "9999999999", "0.00000001", dot, "99999");
    // 1e-8 / 9999999999² is just over 1e-28, so one unit remains and the text is "0.000"; a tenth
    // of that, in "rounds to zero", leaves plain "0".
    ok("lowest value ten characters allow", "0.00000001", "9999999999", dot, "0.000");
    // 5000.5 / 4 = 1250.125; the fifth character is the mark, and it stays.
    ok("result ending in the mark", "5000.5", "2", dot, "1250.");
    ok("foreign separator: empty result, no message", "70", "1.75", arabic, "");

    // The weight's checks, all before the height's.
    const QString weightEmpty = "Aucune donnée de poids";
    const QString weightNotNumeric = "Le poids n'est pas en chiffres";
    const QString weightZero = "Le poids ne peut pas être 0";
    const QString weightNegative = "Le poids ne peut pas être négatif";
    row("both empty", "", "", dot, weightEmpty, weightBox, "");
    row("weight empty, foreign separator", "", "1.75", arabic, weightEmpty, weightBox, "");
    // Blanks count as text that is not a number, not as an empty box, so the message differs from
    // the one for "".
    row("weight of blanks only", "   ", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight not a number, height empty", "abc", "", dot, weightNotNumeric, weightBox, "");
    row("weight with two marks", "1,5.0", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with an exponent", "1e2", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with digit grouping", "1 000", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with a sign only", "-", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with a mark only", ",", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with two signs", "+-70", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight with a blank after the sign", "- 70", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight in full-width digits", "\uFF17\uFF10", "1.75", dot, weightNotNumeric, weightBox, "");
    row("weight zero", "0", "1.75", dot, weightZero, weightBox, "");
    row("weight 0.0", "0.0", "1.75", dot, weightZero, weightBox, "");
    // Zero takes precedence over the sign: "-0,00" gets the zero message, not the negative one.
    row("weight minus zero, comma", "-0,00", "1.75", comma, weightZero, weightBox, "");
    row("weight negative", "-70", "1.75", dot, weightNegative, weightBox, "");
    row("lowest weight ten characters allow", "-999999999", "1.75", dot, weightNegative, weightBox, "");

    // The height's checks.
    row("height empty", "70", "", dot, "Aucune donnée de taille", heightBox, "");
    row("height of blanks only", "70", " ", dot, "La taille n'est pas en chiffres", heightBox, "");
    row("height with two marks", "70", "1.7.5", dot, "La taille n'est pas en chiffres", heightBox, "");
    row("height zero", "70", "0", dot, "La taille ne peut pas être 0", heightBox, "");
    row("height zero with comma", "70", "+0,0", dot, "La taille ne peut pas être 0", heightBox, "");
    row("height negative", "70", "-1.75", dot, "La taille ne peut pas être négative", heightBox, "");
    // The foreign separator gives its silent empty result only once both numbers have passed; a
    // refused number is still reported.
    row("height negative, foreign separator", "70", "-1.75", arabic, "La taille ne peut pas être négative", heightBox, "");
    // clang-format on
}

void TstBmiComputation::outcome()
{
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, separator);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, result);

    // at(0) needs a non-empty separator in every row. The separator goes in as a single UTF-16
    // unit but the texts as UTF-8, so each full-width digit arrives as several bytes.
    const BmiOutcome outcome =
        computeBmi(weight.toStdString(), height.toStdString(), separator.at(0).unicode());
    // An absent failure is compared as an empty text, so a success must leave both message and
    // focus empty, and an unexpected failure shows up in the report as its message.
    QCOMPARE(outcome.failure ? QString::fromUtf8(failureMessage(*outcome.failure)) : QString(),
             message);
    QCOMPARE(outcome.failure ? boxName(failureFocus(*outcome.failure)) : QString(), focus);
    // Checked after a failure too: every row with a message expects an empty result beside it.
    QCOMPARE(QString::fromStdString(outcome.result), result);
}

QTEST_APPLESS_MAIN(TstBmiComputation)
#include "tst_bmicomputation.moc"
