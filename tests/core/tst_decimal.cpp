// The decimal type on its own: reading, writing, products and quotients against exact
// results worked out by hand, with the rounding at the 28th place and at the 96-bit limit.

#include "core/decimal.h"

#include <QTest>

namespace {

// The largest mantissa, 2^96 - 1, and the same digits with the point at various places.
constexpr char maxDigits[] = "79228162514264337593543950335";

// Writes an empty optional as "none", which no decimal text can be, so one column can expect
// either a value or a refusal. Comparing the text instead of the value also checks the number of
// places: 20 and 20.00 differ.
QByteArray shown(const std::optional<Decimal> &value, char mark = '.')
{
    return value ? QByteArray::fromStdString(value->toText(mark)) : QByteArray("none");
}

std::optional<Decimal> read(const QByteArray &text)
{
    return Decimal::fromText(text.toStdString(), '.');
}

} // namespace

class TstDecimal final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromText_data();
    void fromText();
    void toTextOfParts_data();
    void toTextOfParts();
    void rejectsPartsOutOfRange();
    void multiply_data();
    void multiply();
    void divide_data();
    void divide();
};

void TstDecimal::fromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("expected"); // written back with the same mark
    const auto row = [](const char *name, const char *text, const char *mark,
                        const char *expected) {
        QTest::newRow(name) << QByteArray(text) << QString::fromLatin1(mark)
                            << QByteArray(expected);
    };

    // clang-format off
    row("integer", "70", ".", "70");
    row("decimals kept with trailing zeros", "80.00", ".", "80.00");
    row("comma as the mark", "1,75", ",", "1,75");
    row("the other mark is not a mark", "1.75", ",", "none");
    row("blanks and plus sign", " \t+1.5  ", ".", "1.5");
    row("minus sign", "-1.5", ".", "-1.5");
    // The sign goes but the decimal place stays: a zero that is read keeps its scale.
    row("minus zero has no sign", "-0.0", ".", "0.0");
    row("no digit before the mark", ".5", ".", "0.5");
    row("no digit after the mark", "5.", ".", "5");
    // Leading zeros take up none of the 29 digits a mantissa can have.
    row("leading zeros beyond 29 digits", "0000000000000000000000000000000001.5", ".", "1.5");
    row("empty", "", ".", "none");
    row("blanks only", "   ", ".", "none");
    row("mark only", ".", ".", "none");
    row("sign only", "-", ".", "none");
    row("two marks", "1.2.3", ".", "none");
    row("two signs", "--1", ".", "none");
    row("blank after sign", "- 1", ".", "none");
    row("digit grouping", "1 000", ".", "none");
    row("exponent", "1e3", ".", "none");

    row("largest mantissa", maxDigits, ".", maxDigits);
    row("largest mantissa plus one", "79228162514264337593543950336", ".", "none");
    row("largest negative", "-79228162514264337593543950335", ".", "-79228162514264337593543950335");
    row("largest mantissa, decimals below half cut", "79228162514264337593543950335.4999", ".", maxDigits);
    // 2^96 - 1 is odd, so the tie goes up to 2^96, which does not fit; with no decimal place left
    // to give up, the reading fails.
    row("largest mantissa, half rounds to even and overflows", "79228162514264337593543950335.5", ".", "none");
    row("largest mantissa at one place", "7922816251426433759354395033.5", ".", "7922816251426433759354395033.5");
    // At one place the mantissa would be 79228162514264337593543950335.5, which rounds to 2^96 and
    // does not fit. With one place fewer, ...033.55 rounds to ...034.
    row("round-up to 2^96 goes one place higher", "7922816251426433759354395033.55", ".", "7922816251426433759354395034");

    row("28 places", "0.0000000000000000000000000001", ".", "0.0000000000000000000000000001");
    row("29th place half, tie to even (down)", "0.00000000000000000000000000025", ".", "0.0000000000000000000000000002");
    row("29th place half, tie to even (up)", "0.00000000000000000000000000015", ".", "0.0000000000000000000000000002");
    // Slightly more than 2.5 units: the digits after the 5 have to count, since the 5 alone would
    // make it a tie and give 2.
    row("29th place just over half", "0.000000000000000000000000000250000001", ".", "0.0000000000000000000000000003");
    row("29th place just below half", "0.000000000000000000000000000249999", ".", "0.0000000000000000000000000002");
    // The tie goes to the even 0, which still shows all 28 places.
    row("half of the smallest step is zero", "0.00000000000000000000000000005", ".", "0.0000000000000000000000000000");
    // clang-format on
}

void TstDecimal::fromText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, mark);
    QFETCH(QByteArray, expected);
    const char m = mark.at(0).toLatin1();
    QCOMPARE(shown(Decimal::fromText(text.toStdString(), m), m), expected);
}

void TstDecimal::toTextOfParts_data()
{
    // A 64-bit column keeps these mantissas below 2^64; larger ones are tried in
    // rejectsPartsOutOfRange().
    QTest::addColumn<qulonglong>("mantissa");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, qulonglong mantissa, int scale, bool negative,
                        const char *mark, const char *expected) {
        QTest::newRow(name) << mantissa << scale << negative << QString::fromLatin1(mark)
                            << QByteArray(expected);
    };

    // clang-format off
    row("zero", 0, 0, false, ".", "0");
    row("zero with places, no sign", 0, 2, true, ".", "0.00");
    row("below one gets a leading zero", 5, 3, false, ".", "0.005");
    row("negative below one", 25, 2, true, ",", "-0,25");
    row("no grouping", 1234567, 0, false, ".", "1234567");
    row("comma mark", 2285, 2, false, ",", "22,85");
    // clang-format on
}

void TstDecimal::toTextOfParts()
{
    QFETCH(qulonglong, mantissa);
    QFETCH(int, scale);
    QFETCH(bool, negative);
    QFETCH(QString, mark);
    QFETCH(QByteArray, expected);
    QCOMPARE(shown(Decimal::fromParts(mantissa, scale, negative), mark.at(0).toLatin1()), expected);
}

void TstDecimal::rejectsPartsOutOfRange()
{
    // Both limits are allowed at once: 2^96 - 1 is a valid mantissa at scale 28. The next check
    // spells out the digits and the 28 by hand, so a changed constant would not go unnoticed.
    QVERIFY(Decimal::fromParts(Decimal::maxMantissa, Decimal::maxScale, false));
    QCOMPARE(shown(Decimal::fromParts(Decimal::maxMantissa, 28, false)),
             QByteArray("7.9228162514264337593543950335"));
    // The sum must not wrap at 96 bits: wrapped to 0 it would be a valid mantissa, and this check
    // would fail.
    QVERIFY(!Decimal::fromParts(Decimal::maxMantissa + 1, 0, false));
    QVERIFY(!Decimal::fromParts(1, 29, false));
    QVERIFY(!Decimal::fromParts(1, -1, false));
}

void TstDecimal::multiply_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("product");
    const auto row = [](const char *name, const char *a, const char *b, const char *product) {
        QTest::newRow(name) << QByteArray(a) << QByteArray(b) << QByteArray(product);
    };

    // clang-format off
    row("a square keeps all places", "1.75", "1.75", "3.0625");
    // The scales add up: 120 at 2 places times 12 at 1 place gives 1440 at 3 places, and the
    // trailing zero stays.
    row("places of both factors", "1.20", "1.2", "1.440");
    row("signs", "-2", "3", "-6");
    row("two minus signs", "-2", "-3", "6");
    row("minus times zero is plain zero", "-0.5", "0", "0.0");
    row("exactly 28 places", "0.00000000000001", "0.00000000000001", "0.0000000000000000000000000001");
    row("30 places rounded to 28", "0.000000000000015", "0.000000000000015", "0.0000000000000000000000000002"); // 2.25 units
    row("tie at the 28th place to even, down", "0.00000000000005", "0.000000000000005", "0.0000000000000000000000000002"); // 2.5 units
    row("tie at the 28th place to even, up", "0.00000000000005", "0.000000000000007", "0.0000000000000000000000000004"); // 3.5 units
    row("square that vanishes at 28 places", "0.000000000000001", "0.000000000000001", "0.0000000000000000000000000000");
    row("largest mantissa times one", maxDigits, "1", maxDigits);
    // 2 × (2^96 - 1) is a whole number with no decimal places to give up, so it cannot be made to
    // fit.
    row("largest mantissa times two", maxDigits, "2", "none");
    // The exact product has mantissa 792281625142643375935439503350 at one place, which is too
    // large; dropping that place leaves exactly 2^96 - 1.
    row("places given up to fit 96 bits", "7922816251426433759354395033.5", "10", maxDigits);
    // The doubled mantissa is one more than the largest allowed, so a place is given up: ...0336
    // at 28 places becomes ...034 at 27.
    row("2^95 at 28 places doubled reaches 2^96", "3.9614081257132168796771975168", "2", "7.922816251426433759354395034");
    // clang-format on
}

void TstDecimal::multiply()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, product);
    const auto x = read(a);
    const auto y = read(b);
    // Both operands are dereferenced below, so an unreadable one has to end the test at this
    // point.
    QVERIFY(x && y);
    // The leading :: is needed: inside the class, multiply names the test slot, which takes no
    // arguments.
    QCOMPARE(shown(::multiply(*x, *y)), product);
    // The factors are swapped as well, since neither rounding, sign nor scale may depend on their
    // order.
    QCOMPARE(shown(::multiply(*y, *x)), product);
}

void TstDecimal::divide_data()
{
    QTest::addColumn<QByteArray>("dividend");
    QTest::addColumn<QByteArray>("divisor");
    QTest::addColumn<QByteArray>("quotient");
    const auto row = [](const char *name, const char *dividend, const char *divisor,
                        const char *quotient) {
        QTest::newRow(name) << QByteArray(dividend) << QByteArray(divisor) << QByteArray(quotient);
    };

    // clang-format off
    row("exact, where doubles are not", "48", "2.56", "18.75");
    // At 27 places the mantissa already has 29 digits; a 28th place would need about 2.29e29,
    // beyond the limit of about 7.92e28.
    row("ends at the 96-bit limit", "70", "3.0625", "22.857142857142857142857142857"); // the next digit, 1, rounds down
    row("ends at 28 places, down", "1", "3", "0.3333333333333333333333333333");
    row("ends at 28 places, up", "2", "3", "0.6666666666666666666666666667");
    row("dividend's trailing zeros kept", "80.00", "4", "20.00");
    // The mantissas give 80 / 400 = 0.2; the divisor's two places multiply that by 100, so the
    // text is 20 without decimals.
    row("divisor's places give integer digits", "80", "4.00", "20");
    row("negative dividend", "-1", "4", "-0.25");
    row("negative divisor", "1", "-4", "-0.25");
    row("both negative", "-1", "-4", "0.25");
    row("zero dividend", "0.0", "-3", "0.0");
    row("by zero", "1", "0", "none");
    row("by zero at 28 places", "1", "0.0000000000000000000000000000", "none");
    row("tie at the 28th place to even, down", "0.000000000000000000000000001", "4", "0.0000000000000000000000000002"); // 2.5 units
    row("tie at the 28th place to even, up", "0.000000000000000000000000003", "4", "0.0000000000000000000000000008"); // 7.5 units
    // A quotient that rounds to nothing shows no places at all, unlike a product: "square that
    // vanishes at 28 places" keeps all 28.
    row("below the smallest step is plain zero", "0.0000000000000000000000000001", "3", "0");
    // The divisor is 9999999999², so these are the figures of "rounds to zero" in the BMI table:
    // about 0.1 units of the 28th place.
    row("rounded to zero drops the dividend's places too", "0.000000001", "99999999980000000001", "0");
    row("negative rounded to zero has no sign", "-0.0000000000000000000000000001", "3", "0");
    row("largest mantissa, exact", maxDigits, "3", "26409387504754779197847983445");
    row("tie at the 96-bit limit to even", maxDigits, "2", "39614081257132168796771975168"); // from ...167.5
    // At one place the mantissa 79228162514264337593543950335.714... would round up to 2^96, which
    // does not fit. Without decimals, ...033.5714 rounds to ...034.
    row("round-up to 2^96 goes one place higher", "11091942751997007263096153047", "1.4", "7922816251426433759354395034"); // from ...033.5714...
    row("integer part too large", maxDigits, "0.1", "none");
    // One decimal place would need a mantissa of 30 digits, so only the whole number is kept and
    // .154 is rounded away.
    row("no room for places near the limit", "39614081257132168796771975168", "0.5000000000000000000000000001", "79228162514264337593543950320"); // from ...320.154...
    // clang-format on
}

void TstDecimal::divide()
{
    QFETCH(QByteArray, dividend);
    QFETCH(QByteArray, divisor);
    QFETCH(QByteArray, quotient);
    const auto x = read(dividend);
    const auto y = read(divisor);
    QVERIFY(x && y);
    QCOMPARE(shown(::divide(*x, *y)), quotient);
}

QTEST_APPLESS_MAIN(TstDecimal)
#include "tst_decimal.moc"
