// libFuzzer target over the whole BMI computation.
//
// Input: the first byte picks the locale's separator (".", "," or U+066B, which no text
// can match); the rest is the weight text, a line feed, the height text.
//
// It checks, against an oracle written apart from the computation:
// - the failed check, in the order weight then height, empty / numeric / zero / negative;
// - no result without a failure unless the separator is foreign or the range is left;
// - every result shown is the quotient weight / height², computed here with integer long
//   division and rounded as the decimal rounds it (half to even at the last place that the
//   28 places and the 96 bits allow), cut to five characters; no result exactly when its
//   integer part needs more than 96 bits.
// Any crash, sanitizer report or failed check aborts.

#include "core/bmicomputation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using U128 = unsigned __int128;
constexpr U128 max96 = (U128(1) << 96) - 1;

[[noreturn]] void fail(const char *what, std::string_view weight, std::string_view height,
                       const std::string &shown)
{
    std::fprintf(stderr, "%s\n  weight \"%.*s\"\n  height \"%.*s\"\n  shown \"%s\"\n", what,
                 int(weight.size()), weight.data(), int(height.size()), height.data(),
                 shown.c_str());
    std::abort();
}

// The numeric grammar, as a state machine.
struct Number {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
};

std::optional<Number> scan(std::string_view text)
{
    enum { Lead, Sign, Int, Frac, Trail } state = Lead;
    Number n;
    bool mark = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool blank = c == ' ' || c == '\t';
        if (blank && (state == Lead)) {
            continue;
        } else if (blank) {
            state = Trail;
        } else if (state == Trail) {
            return std::nullopt;
        } else if ((c == '+' || c == '-') && state == Lead) {
            n.negative = c == '-';
            state = Sign;
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
            state = Frac;
        } else if (digit && state != Frac) {
            n.intDigits.push_back(c);
            state = Int;
        } else if (digit) {
            n.fracDigits.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    if (n.intDigits.empty() && n.fracDigits.empty())
        return std::nullopt;
    return n;
}

bool allZero(const Number &n)
{
    return (n.intDigits + n.fracDigits).find_first_not_of('0') == std::string::npos;
}

std::optional<BmiFailure> expectedFailure(std::string_view text, const BmiFailure (&f)[4],
                                          std::optional<Number> &number)
{
    if (text.empty())
        return f[0];
    number = scan(text);
    if (!number)
        return f[1];
    if (allZero(*number))
        return f[2];
    if (number->negative)
        return f[3];
    return std::nullopt;
}

// An unscaled integer and its count of decimal places, when the decimal type holds it
// exactly: at most 96 bits and 28 places.
struct Exact {
    U128 value = 0;
    int places = 0;
};

std::optional<Exact> exact(const Number &n)
{
    Exact e{0, int(n.fracDigits.size())};
    if (e.places > 28)
        return std::nullopt;
    for (const char c : n.intDigits + n.fracDigits) {
        e.value = e.value * 10 + U128(c - '0');
        if (e.value > max96)
            return std::nullopt;
    }
    return e;
}

std::string digitsOf(U128 v)
{
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// The exact decimal expansion of w / p · 10^shift, with more places than the type has.
struct Expansion {
    std::string intDigits;  // no leading zeros, "0" at least
    std::string fracDigits; // at least 60
    bool inexact = false;   // a non-zero rest after the last of them
};

Expansion expand(U128 w, U128 p, int shift)
{
    std::string digits = digitsOf(w / p); // all digits, the point after `pointAt` of them
    int pointAt = int(digits.size());
    U128 r = w % p;
    for (int i = 0; i < 90; ++i) {
        r *= 10;
        digits.push_back(char('0' + int(r / p)));
        r %= p;
    }
    pointAt += shift;
    if (pointAt <= 0) {
        digits.insert(0, std::size_t(1 - pointAt), '0');
        pointAt = 1;
    }
    Expansion e{digits.substr(0, pointAt), digits.substr(pointAt), r != 0};
    const auto first = e.intDigits.find_first_not_of('0');
    e.intDigits = first == std::string::npos ? "0" : e.intDigits.substr(first);
    return e;
}

// Whether a string of digits, leading zeros allowed, is at most 2^96 - 1.
bool fits96(std::string_view digits)
{
    static const std::string maxDigits = digitsOf(max96);
    const auto first = digits.find_first_not_of('0');
    digits.remove_prefix(first == std::string_view::npos ? digits.size() : first);
    return digits.size() != maxDigits.size() ? digits.size() < maxDigits.size()
                                             : digits <= maxDigits;
}

// "0999" -> "1000", "99" -> "100".
std::string plusOne(std::string digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

// The quotient as the decimal holds it: rounded half to even at the last place that both
// the 28 places and the 96 bits allow, plain "0" when that rounds it away; nullopt when the
// integer part needs more than 96 bits.
std::optional<std::string> asHeld(const Expansion &e, char mark)
{
    int places = 28;
    while (places >= 0 && !fits96(e.intDigits + e.fracDigits.substr(0, places)))
        --places;
    if (places < 0)
        return std::nullopt;
    std::string digits = e.intDigits + e.fracDigits.substr(0, places);
    const char cut = e.fracDigits[std::size_t(places)];
    const bool below = e.inexact
        || e.fracDigits.find_first_not_of('0', std::size_t(places) + 1) != std::string::npos;
    const bool lastOdd = (digits.back() - '0') % 2 == 1;
    if (cut > '5' || (cut == '5' && (below || lastOdd))) {
        digits = plusOne(digits);
        if (!fits96(digits)) { // 2^96 itself, whose last digit, a 6, rounds up one place higher
            if (places == 0)
                return std::nullopt;
            digits.pop_back();
            --places;
            digits = plusOne(digits);
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos)
        return "0";
    const std::size_t intSize = digits.size() - std::size_t(places);
    const auto first = std::min(digits.find_first_not_of('0'), intSize - 1);
    const std::string intPart = digits.substr(first, intSize - first);
    return places == 0 ? intPart : intPart + mark + digits.substr(intSize);
}

// `shown` is `held` cut to five characters, or all of a shorter text whose value `held`
// has: the omitted rest is then nothing but zeros after the integer part.
bool agrees(const std::string &shown, const std::string &held, char mark)
{
    if (held.compare(0, shown.size(), shown) != 0)
        return false;
    if (shown.size() == bmiResultLength)
        return true;
    std::string_view rest = std::string_view(held).substr(shown.size());
    if (shown.find(mark) == std::string::npos) {
        if (!rest.empty() && rest.front() != mark)
            return false; // "2" for "20"
        if (!rest.empty())
            rest.remove_prefix(1);
    }
    return rest.find_first_not_of('0') == std::string_view::npos;
}

void checkResult(std::string_view weight, std::string_view height, const Number &w, const Number &h,
                 const std::string &shown, char mark)
{
    const auto ew = exact(w);
    const auto eh = exact(h);
    if (!ew || !eh || eh->places > 14 || eh->value > (U128(1) << 48))
        return; // the inputs or the square are rounded on reading: no exact reference
    const U128 square = eh->value * eh->value;
    if (square > max96)
        return;
    const auto held = asHeld(expand(ew->value, square, 2 * eh->places - ew->places), mark);
    if (!held && !shown.empty())
        fail("a result for a quotient out of range", weight, height, shown);
    if (held && shown.empty())
        fail("no result for a quotient in range", weight, height, shown);
    if (held && !agrees(shown, *held, mark))
        fail("result differs from the quotient as the decimal rounds it", weight, height, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr char32_t separators[] = {U'.', U',', U'\u066B'};
    const char32_t separator = separators[data[0] % 3];
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const auto lineFeed = input.find('\n');
    const std::string_view weight = input.substr(0, lineFeed);
    const std::string_view height =
        lineFeed == std::string_view::npos ? std::string_view() : input.substr(lineFeed + 1);

    const BmiOutcome outcome = computeBmi(weight, height, separator);

    static constexpr BmiFailure weightChecks[4] = {
        BmiFailure::WeightEmpty, BmiFailure::WeightNotNumeric, BmiFailure::WeightZero,
        BmiFailure::WeightNegative};
    static constexpr BmiFailure heightChecks[4] = {
        BmiFailure::HeightEmpty, BmiFailure::HeightNotNumeric, BmiFailure::HeightZero,
        BmiFailure::HeightNegative};
    std::optional<Number> w, h;
    auto expected = expectedFailure(weight, weightChecks, w);
    if (!expected)
        expected = expectedFailure(height, heightChecks, h);
    if (outcome.failure != expected)
        fail("wrong check failed", weight, height, outcome.result);
    if (outcome.failure && !outcome.result.empty())
        fail("a result beside a message", weight, height, outcome.result);
    if (outcome.result.size() > bmiResultLength)
        fail("result longer than the box", weight, height, outcome.result);
    if (outcome.failure)
        return 0;
    if (separator != U'.' && separator != U',') {
        if (!outcome.result.empty())
            fail("a result with a foreign separator", weight, height, outcome.result);
        return 0;
    }
    checkResult(weight, height, *w, *h, outcome.result, char(separator));
    return 0;
}
