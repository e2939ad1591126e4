#pragma once
// An exact decimal number: an unsigned integer mantissa of at most 96 bits, a sign and a
// power-of-ten scale from 0 to 28, so the value is ±mantissa / 10^scale. This is the
// classic 96-bit decimal type; the BMI is computed in it so that 48 / 1.6² is exactly 18.75.
//
// Rounding: wherever a result has more digits than the mantissa or the 28 places hold, it
// is rounded at its last kept place, half to even (banker's rounding), as the classic type
// does. An integer part beyond 2^96 - 1 cannot be held at all: such operations give nullopt.
//
// Plain C++ on purpose: the calculator's logic is tested and fuzzed without Qt.

#include <optional>
#include <string>
#include <string_view>

class Decimal final {
public:
    using Mantissa = unsigned __int128; // only the low 96 bits are ever set
    static constexpr int maxScale = 28;
    static constexpr Mantissa maxMantissa = (Mantissa(1) << 96) - 1;

    constexpr Decimal() = default; // zero

    // nullopt when the mantissa has more than 96 bits or the scale is outside 0..28.
    static std::optional<Decimal> fromParts(Mantissa mantissa, int scale, bool negative);

    // Reads blanks, an optional sign, digits with at most one `decimalMark`, blanks; at least
    // one digit. Digits beyond what the type holds are rounded away (see above); nullopt for
    // any other text or an integer part too large for 96 bits.
    static std::optional<Decimal> fromText(std::string_view text, char decimalMark);

    // Plain text: "-" for a negative value, the digits, `decimalMark` before the last
    // `scale` digits, a "0" before the mark for a value below one; no grouping, no exponent.
    // The scale is kept as it is, trailing zeros included (20.00 stays "20.00").
    std::string toText(char decimalMark) const;

    Mantissa mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }
    bool isNegative() const { return m_negative; }
    bool isZero() const { return m_mantissa == 0; }

private:
    constexpr Decimal(Mantissa mantissa, int scale, bool negative)
        : m_mantissa(mantissa)
        , m_scale(scale)
        , m_negative(negative && mantissa != 0)
    {
    }

    friend std::optional<Decimal> multiply(const Decimal &a, const Decimal &b);
    friend std::optional<Decimal> divide(const Decimal &dividend, const Decimal &divisor);

    Mantissa m_mantissa = 0;
    int m_scale = 0;
    bool m_negative = false; // never set for zero: there is no "-0"
};

// The exact product, with all the decimals of both factors (scale a + b), rounded to 28
// places or to 96 bits where it holds more; nullopt when the integer part does not fit.
std::optional<Decimal> multiply(const Decimal &a, const Decimal &b);

// The quotient, exact where it ends within 28 places and 96 bits, otherwise carried on
// until either limit and rounded at the last place. Its scale is never below
// dividend.scale() - divisor.scale(), so 80.00 / 4 gives 20.00, except that a quotient that
// rounds to zero is plain 0. nullopt for a zero divisor or an integer part that does not fit.
std::optional<Decimal> divide(const Decimal &dividend, const Decimal &divisor);
