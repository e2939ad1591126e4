// The decimal type on its own: reading, writing, products and quotients against exact
// results worked out by hand, with the rounding at the 28th place and at the 96-bit limit.

#include "core/decimal.h"

#include <QTest>

namespace {

// The largest mantissa, 2^96 - 1, and the same digits with the point at various places.
constexpr char maxDigits[] = "79228162514264337593543950335";

QByteArray shown(const std::optional<Decimal> &value, char mark = '.')
{
    return value ? QByteArray::fromStdString(value->toText(mark)) : QByteArray("none");
}

std::optional<Decimal> read(const QByteArray &text)
{
    return Decimal::fromText(text.toStdString(), '.');
}

} // namespace

class TestDecimal final : public QObject {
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

void TestDecimal::fromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("expected"); // written back with the same mark

    QTest::newRow("integer") << QByteArray("70") << "." << QByteArray("70");
    QTest::newRow("decimals kept with trailing zeros")
        << QByteArray("80.00") << "." << QByteArray("80.00");
    QTest::newRow("comma as the mark") << QByteArray("1,75") << "," << QByteArray("1,75");
    QTest::newRow("the other mark is not a mark")
        << QByteArray("1.75") << "," << QByteArray("none");
    QTest::newRow("blanks and plus sign") << QByteArray(" \t+1.5  ") << "." << QByteArray("1.5");
    QTest::newRow("minus sign") << QByteArray("-1.5") << "." << QByteArray("-1.5");
    QTest::newRow("minus zero has no sign") << QByteArray("-0.0") << "." << QByteArray("0.0");
    QTest::newRow("no digit before the mark") << QByteArray(".5") << "." << QByteArray("0.5");
    QTest::newRow("no digit after the mark") << QByteArray("5.") << "." << QByteArray("5");
    QTest::newRow("leading zeros beyond 29 digits")
        << QByteArray("0000000000000000000000000000000001.5") << "." << QByteArray("1.5");
    QTest::newRow("empty") << QByteArray("") << "." << QByteArray("none");
    QTest::newRow("blanks only") << QByteArray("   ") << "." << QByteArray("none");
    QTest::newRow("mark only") << QByteArray(".") << "." << QByteArray("none");
    QTest::newRow("sign only") << QByteArray("-") << "." << QByteArray("none");
    QTest::newRow("two marks") << QByteArray("1.2.3") << "." << QByteArray("none");
    QTest::newRow("two signs") << QByteArray("--1") << "." << QByteArray("none");
    QTest::newRow("blank after sign") << QByteArray("- 1") << "." << QByteArray("none");
    QTest::newRow("digit grouping") << QByteArray("1 000") << "." << QByteArray("none");
    QTest::newRow("exponent") << QByteArray("1e3") << "." << QByteArray("none");

    QTest::newRow("largest mantissa") << QByteArray(maxDigits) << "." << QByteArray(maxDigits);
    QTest::newRow("largest mantissa plus one")
        << QByteArray("79228162514264337593543950336") << "." << QByteArray("none");
    QTest::newRow("largest negative") << QByteArray("-79228162514264337593543950335") << "."
                                      << QByteArray("-79228162514264337593543950335");
    QTest::newRow("largest mantissa, decimals below half cut")
        << QByteArray("79228162514264337593543950335.4999") << "." << QByteArray(maxDigits);
    QTest::newRow("largest mantissa, half rounds to even and overflows")
        << QByteArray("79228162514264337593543950335.5") << "." << QByteArray("none");
    QTest::newRow("largest mantissa at one place")
        << QByteArray("7922816251426433759354395033.5") << "."
        << QByteArray("7922816251426433759354395033.5");
    QTest::newRow("round-up to 2^96 goes one place higher")
        << QByteArray("7922816251426433759354395033.55") << "."
        << QByteArray("7922816251426433759354395034");

    QTest::newRow("28 places") << QByteArray("0.0000000000000000000000000001") << "."
                               << QByteArray("0.0000000000000000000000000001");
    QTest::newRow("29th place half, tie to even (down)")
        << QByteArray("0.00000000000000000000000000025") << "."
        << QByteArray("0.0000000000000000000000000002");
    QTest::newRow("29th place half, tie to even (up)")
        << QByteArray("0.00000000000000000000000000015") << "."
        << QByteArray("0.0000000000000000000000000002");
    QTest::newRow("29th place just over half")
        << QByteArray("0.000000000000000000000000000250000001") << "."
        << QByteArray("0.0000000000000000000000000003");
    QTest::newRow("29th place just below half")
        << QByteArray("0.000000000000000000000000000249999") << "."
        << QByteArray("0.0000000000000000000000000002");
    QTest::newRow("half of the smallest step is zero")
        << QByteArray("0.00000000000000000000000000005") << "."
        << QByteArray("0.0000000000000000000000000000");
}

void TestDecimal::fromText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, mark);
    QFETCH(QByteArray, expected);
    const char m = mark.at(0).toLatin1();
    QCOMPARE(shown(Decimal::fromText(text.toStdString(), m), m), expected);
}

void TestDecimal::toTextOfParts_data()
{
    QTest::addColumn<qulonglong>("mantissa");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << 0ull << 0 << false << "." << QByteArray("0");
    QTest::newRow("zero with places, no sign") << 0ull << 2 << true << "." << QByteArray("0.00");
    QTest::newRow("below one gets a leading zero")
        << 5ull << 3 << false << "." << QByteArray("0.005");
    QTest::newRow("negative below one") << 25ull << 2 << true << "," << QByteArray("-0,25");
    QTest::newRow("no grouping") << 1234567ull << 0 << false << "." << QByteArray("1234567");
    QTest::newRow("comma mark") << 2285ull << 2 << false << "," << QByteArray("22,85");
}

void TestDecimal::toTextOfParts()
{
    QFETCH(qulonglong, mantissa);
    QFETCH(int, scale);
    QFETCH(bool, negative);
    QFETCH(QString, mark);
    QFETCH(QByteArray, expected);
    QCOMPARE(shown(Decimal::fromParts(mantissa, scale, negative), mark.at(0).toLatin1()), expected);
}

void TestDecimal::rejectsPartsOutOfRange()
{
    QVERIFY(Decimal::fromParts(Decimal::maxMantissa, Decimal::maxScale, false));
    QCOMPARE(shown(Decimal::fromParts(Decimal::maxMantissa, 28, false)),
             QByteArray("7.9228162514264337593543950335"));
    QVERIFY(!Decimal::fromParts(Decimal::maxMantissa + 1, 0, false));
    QVERIFY(!Decimal::fromParts(1, 29, false));
    QVERIFY(!Decimal::fromParts(1, -1, false));
}

void TestDecimal::multiply_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("product");

    QTest::newRow("a square keeps all places")
        << QByteArray("1.75") << QByteArray("1.75") << QByteArray("3.0625");
    QTest::newRow("places of both factors")
        << QByteArray("1.20") << QByteArray("1.2") << QByteArray("1.440");
    QTest::newRow("signs") << QByteArray("-2") << QByteArray("3") << QByteArray("-6");
    QTest::newRow("two minus signs") << QByteArray("-2") << QByteArray("-3") << QByteArray("6");
    QTest::newRow("minus times zero is plain zero")
        << QByteArray("-0.5") << QByteArray("0") << QByteArray("0.0");
    QTest::newRow("exactly 28 places")
        << QByteArray("0.00000000000001") << QByteArray("0.00000000000001")
        << QByteArray("0.0000000000000000000000000001");
    QTest::newRow("30 places rounded to 28")
        << QByteArray("0.000000000000015") << QByteArray("0.000000000000015")
        << QByteArray("0.0000000000000000000000000002"); // 2.25 units
    QTest::newRow("tie at the 28th place to even, down")
        << QByteArray("0.00000000000005") << QByteArray("0.000000000000005")
        << QByteArray("0.0000000000000000000000000002"); // 2.5 units
    QTest::newRow("tie at the 28th place to even, up")
        << QByteArray("0.00000000000005") << QByteArray("0.000000000000007")
        << QByteArray("0.0000000000000000000000000004"); // 3.5 units
    QTest::newRow("square that vanishes at 28 places")
        << QByteArray("0.000000000000001") << QByteArray("0.000000000000001")
        << QByteArray("0.0000000000000000000000000000");
    QTest::newRow("largest mantissa times one")
        << QByteArray(maxDigits) << QByteArray("1") << QByteArray(maxDigits);
    QTest::newRow("largest mantissa times two")
        << QByteArray(maxDigits) << QByteArray("2") << QByteArray("none");
    QTest::newRow("places given up to fit 96 bits") << QByteArray("7922816251426433759354395033.5")
                                                    << QByteArray("10") << QByteArray(maxDigits);
    QTest::newRow("2^95 at 28 places doubled reaches 2^96")
        << QByteArray("3.9614081257132168796771975168") << QByteArray("2")
        << QByteArray("7.922816251426433759354395034");
}

void TestDecimal::multiply()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, product);
    const auto x = read(a);
    const auto y = read(b);
    QVERIFY(x && y);
    QCOMPARE(shown(::multiply(*x, *y)), product);
    QCOMPARE(shown(::multiply(*y, *x)), product);
}

void TestDecimal::divide_data()
{
    QTest::addColumn<QByteArray>("dividend");
    QTest::addColumn<QByteArray>("divisor");
    QTest::addColumn<QByteArray>("quotient");

    QTest::newRow("exact, where doubles are not")
        << QByteArray("48") << QByteArray("2.56") << QByteArray("18.75");
    QTest::newRow("ends at the 96-bit limit")
        << QByteArray("70") << QByteArray("3.0625")
        << QByteArray("22.857142857142857142857142857"); // the next digit, 1, rounds down
    QTest::newRow("ends at 28 places, down")
        << QByteArray("1") << QByteArray("3") << QByteArray("0.3333333333333333333333333333");
    QTest::newRow("ends at 28 places, up")
        << QByteArray("2") << QByteArray("3") << QByteArray("0.6666666666666666666666666667");
    QTest::newRow("dividend's trailing zeros kept")
        << QByteArray("80.00") << QByteArray("4") << QByteArray("20.00");
    QTest::newRow("divisor's places give integer digits")
        << QByteArray("80") << QByteArray("4.00") << QByteArray("20");
    QTest::newRow("negative dividend")
        << QByteArray("-1") << QByteArray("4") << QByteArray("-0.25");
    QTest::newRow("negative divisor") << QByteArray("1") << QByteArray("-4") << QByteArray("-0.25");
    QTest::newRow("both negative") << QByteArray("-1") << QByteArray("-4") << QByteArray("0.25");
    QTest::newRow("zero dividend") << QByteArray("0.0") << QByteArray("-3") << QByteArray("0.0");
    QTest::newRow("by zero") << QByteArray("1") << QByteArray("0") << QByteArray("none");
    QTest::newRow("by zero at 28 places")
        << QByteArray("1") << QByteArray("0.0000000000000000000000000000") << QByteArray("none");
    QTest::newRow("tie at the 28th place to even, down")
        << QByteArray("0.000000000000000000000000001") << QByteArray("4")
        << QByteArray("0.0000000000000000000000000002"); // 2.5 units
    QTest::newRow("tie at the 28th place to even, up")
        << QByteArray("0.000000000000000000000000003") << QByteArray("4")
        << QByteArray("0.0000000000000000000000000008"); // 7.5 units
    QTest::newRow("below the smallest step is plain zero")
        << QByteArray("0.0000000000000000000000000001") << QByteArray("3") << QByteArray("0");
    QTest::newRow("rounded to zero drops the dividend's places too")
        << QByteArray("0.000000001") << QByteArray("99999999980000000001") << QByteArray("0");
    QTest::newRow("negative rounded to zero has no sign")
        << QByteArray("-0.0000000000000000000000000001") << QByteArray("3") << QByteArray("0");
    QTest::newRow("largest mantissa, exact")
        << QByteArray(maxDigits) << QByteArray("3") << QByteArray("26409387504754779197847983445");
    QTest::newRow("tie at the 96-bit limit to even")
        << QByteArray(maxDigits) << QByteArray("2")
        << QByteArray("39614081257132168796771975168"); // from ...167.5
    QTest::newRow("round-up to 2^96 goes one place higher")
        << QByteArray("11091942751997007263096153047") << QByteArray("1.4")
        << QByteArray("7922816251426433759354395034"); // from ...033.5714...
    QTest::newRow("integer part too large")
        << QByteArray(maxDigits) << QByteArray("0.1") << QByteArray("none");
    QTest::newRow("no room for places near the limit")
        << QByteArray("39614081257132168796771975168")
        << QByteArray("0.5000000000000000000000000001")
        << QByteArray("79228162514264337593543950320"); // from ...320.154...
}

void TestDecimal::divide()
{
    QFETCH(QByteArray, dividend);
    QFETCH(QByteArray, divisor);
    QFETCH(QByteArray, quotient);
    const auto x = read(dividend);
    const auto y = read(divisor);
    QVERIFY(x && y);
    QCOMPARE(shown(::divide(*x, *y)), quotient);
}

QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
