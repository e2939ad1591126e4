#include "core/decimal.h"

#include "core/characters.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Mantissa = Decimal::Mantissa;

// An unsigned integer wide enough for the product of two 96-bit mantissas, in 32-bit
// words, least significant first.
struct Wide {
    std::array<std::uint32_t, 6> words{};

    static Wide from(Mantissa value)
    {
        Wide wide;
        for (std::size_t i = 0; i < 4; ++i)
            wide.words[i] = static_cast<std::uint32_t>(value >> (32 * i));
        return wide;
    }

    bool fits96() const { return words[3] == 0 && words[4] == 0 && words[5] == 0; }

    Mantissa low96() const
    {
        return Mantissa(words[0]) | Mantissa(words[1]) << 32 | Mantissa(words[2]) << 64;
    }

    bool isOdd() const { return (words[0] & 1u) != 0; }

    // Divides by ten in place and returns the remainder, the digit that goes.
    int divideByTen()
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = words.size(); i-- > 0;) {
            const std::uint64_t current = remainder << 32 | words[i];
            words[i] = static_cast<std::uint32_t>(current / 10);
            remainder = current % 10;
        }
        return static_cast<int>(remainder);
    }

    void increment()
    {
        for (auto &word : words) {
            if (++word != 0)
                return;
        }
    }
};

Wide multiplyWide(Mantissa a, Mantissa b)
{
    const Wide x = Wide::from(a);
    const Wide y = Wide::from(b);
    Wide product;
    for (std::size_t i = 0; i < 3; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::uint64_t sum =
                std::uint64_t(x.words[i]) * y.words[j] + product.words[i + j] + carry;
            product.words[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        product.words[i + 3] = static_cast<std::uint32_t>(carry);
    }
    return product;
}

// What lies below the last kept digit of a value that is being rounded.
struct CutOff {
    int firstDigit = 0; // the first digit cut off
    bool below = false; // any non-zero digit after it
};

bool roundsUp(const CutOff &cut, bool lastKeptIsOdd)
{
    if (cut.firstDigit != 5)
        return cut.firstDigit > 5;
    return cut.below || lastKeptIsOdd; // a tie goes to the even neighbour
}

// Brings `value` / 10^scale into the type's range: drops digits while there are more than
// 28 places or more than 96 bits, then rounds half to even. A round-up that reaches 2^96
// goes round once more, one place higher; that second rounding never meets a tie.
std::optional<Decimal> roundIntoRange(Wide value, int scale, CutOff cut, bool negative)
{
    for (;;) {
        while (scale > Decimal::maxScale || !value.fits96()) {
            if (scale == 0)
                return std::nullopt; // the integer part alone needs more than 96 bits
            cut.below = cut.below || cut.firstDigit != 0;
            cut.firstDigit = value.divideByTen();
            --scale;
        }
        if (!roundsUp(cut, value.isOdd()))
            break;
        value.increment();
        cut = CutOff{};
        if (value.fits96())
            break;
    }
    return Decimal::fromParts(value.low96(), scale, negative);
}

} // namespace

std::optional<Decimal> Decimal::fromParts(Mantissa mantissa, int scale, bool negative)
{
    if (mantissa > maxMantissa || scale < 0 || scale > maxScale)
        return std::nullopt;
    return Decimal(mantissa, scale, negative);
}

std::optional<Decimal> Decimal::fromText(std::string_view text, char decimalMark)
{
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (isBlank(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-')
        negative = text[i++] == '-';

    Mantissa mantissa = 0;
    int scale = 0;
    CutOff cut;
    bool full = false; // no further fraction digit fits: the rest only decides the rounding
    bool anyDigit = false;
    bool overflow = false;
    bool inFraction = false;
    for (;; ++i) {
        const char c = at(i);
        if (c == decimalMark && !inFraction && i < text.size()) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        const int digit = c - '0';
        if (full) {
            cut.below = cut.below || digit != 0;
            continue;
        }
        const bool roomForDigit =
            mantissa <= (maxMantissa - digit) / 10 && (!inFraction || scale < maxScale);
        if (roomForDigit) {
            mantissa = mantissa * 10 + digit;
            if (inFraction)
                ++scale;
        } else if (inFraction) {
            full = true;
            cut.firstDigit = digit;
        } else {
            overflow = true; // keep reading: the text may still be malformed
        }
    }
    while (isBlank(at(i)))
        ++i;
    if (!anyDigit || i != text.size() || overflow)
        return std::nullopt;
    return roundIntoRange(Wide::from(mantissa), scale, cut, negative);
}

std::string Decimal::toText(char decimalMark) const
{
    std::string digits;
    for (Mantissa rest = m_mantissa; rest != 0; rest /= 10)
        digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
    // At least one digit before the mark: "0.5", "0".
    digits.resize(std::max<std::size_t>(digits.size(), std::size_t(m_scale) + 1), '0');
    std::reverse(digits.begin(), digits.end());
    if (m_scale > 0)
        digits.insert(digits.end() - m_scale, decimalMark);
    if (m_negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::optional<Decimal> multiply(const Decimal &a, const Decimal &b)
{
    return roundIntoRange(multiplyWide(a.m_mantissa, b.m_mantissa), a.m_scale + b.m_scale, CutOff{},
                          a.m_negative != b.m_negative);
}

std::optional<Decimal> divide(const Decimal &dividend, const Decimal &divisor)
{
    const Mantissa d = divisor.m_mantissa;
    if (d == 0)
        return std::nullopt;
    const bool negative = dividend.m_negative != divisor.m_negative;

    // Long division, one decimal digit at a time. Both the quotient and the remainder stay
    // below 10 · 2^96, well inside 128 bits.
    Mantissa quotient = dividend.m_mantissa / d;
    Mantissa remainder = dividend.m_mantissa % d;
    int scale = dividend.m_scale - divisor.m_scale;
    while (scale < 0 || (remainder != 0 && scale < Decimal::maxScale)) {
        const Mantissa next = quotient * 10 + remainder * 10 / d;
        if (next > Decimal::maxMantissa) {
            if (scale < 0)
                return std::nullopt; // an integer digit that does not fit
            break;                   // 96 bits reached: round here
        }
        quotient = next;
        remainder = remainder * 10 % d;
        ++scale;
    }

    // What remains is remainder / d of one unit in the last place.
    const bool up = remainder * 2 > d || (remainder * 2 == d && (quotient & 1) != 0);
    // A quotient rounded away entirely is plain 0, as the classic type gives it: the zeros
    // of the rounding are none of the dividend's own decimals.
    if (!up && quotient == 0 && dividend.m_mantissa != 0)
        return Decimal();
    if (!up)
        return Decimal::fromParts(quotient, scale, negative);
    Wide rounded = Wide::from(quotient);
    rounded.increment();
    return roundIntoRange(rounded, scale, CutOff{}, negative);
}
