// libFuzzer target over the whole BMI computation.
//
// Input: the first byte picks the locale's separator (".", "," or U+066B, which no text
// can match); the rest is the weight text, a line feed, the height text.
//
// It checks, against an oracle written apart from the computation:
// - the failed check, in the order weight then height, empty / numeric / zero / negative;
// - no result without a failure unless the separator is foreign or the range is left;
// - every result shown is the exact quotient weight / height², computed here with integer
//   long division, cut to five characters. The decimal rounds at its last place, so a
//   result may also be the cut quotient plus one unit in its last shown place, but only
//   when every digit between that place and the rounding place is a 9.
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

// The exact decimal expansion of w / p · 10^shift, with far more places than the type has.
struct Expansion {
    std::string intDigits; // no leading zeros, "0" at least
    std::string fracDigits;

    char digitAt(int place) const // place 0 the units, 1 the tenths, -1 the tens
    {
        if (place >= 1)
            return std::size_t(place) <= fracDigits.size() ? fracDigits[place - 1] : '0';
        const int index = int(intDigits.size()) - 1 + place;
        return index >= 0 ? intDigits[index] : '0';
    }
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
    Expansion e{digits.substr(0, pointAt), digits.substr(pointAt, 60)};
    const auto first = e.intDigits.find_first_not_of('0');
    e.intDigits = first == std::string::npos ? "0" : e.intDigits.substr(first);
    return e;
}

std::string text(const Expansion &e, char mark)
{
    return e.intDigits + mark + e.fracDigits;
}

// Adds one unit in the last digit of a cut text: "22.84" -> "22.85", "99.99" -> "100.00".
std::string plusOneUnit(std::string s)
{
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] < '0' || s[i] > '9')
            continue;
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return '1' + s;
}

// `shown` is `full` cut to five characters, or all of a shorter text whose value `full`
// has: the omitted rest is then nothing but zeros after the integer part.
bool agrees(const std::string &shown, const std::string &full, char mark)
{
    if (full.compare(0, shown.size(), shown) != 0)
        return false;
    if (shown.size() == bmiResultLength)
        return true;
    std::string_view rest = std::string_view(full).substr(shown.size());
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
    const Expansion e = expand(ew->value, square, 2 * eh->places - ew->places);

    // Beyond 2^96 - 1 there is no result; just below it, rounding may or may not overflow.
    const std::string maxInt = digitsOf(max96);
    const int size = int(e.intDigits.size()) - int(maxInt.size());
    const int vsMax = size != 0 ? size : e.intDigits.compare(maxInt);
    const bool exactInt = e.fracDigits.find_first_not_of('0') == std::string::npos;
    if (shown.empty()) {
        if (vsMax < 0 || (vsMax == 0 && exactInt))
            fail("no result for a quotient in range", weight, height, shown);
        return;
    }
    if (vsMax > 0)
        fail("a result for a quotient out of range", weight, height, shown);

    const std::string full = text(e, mark);
    if (agrees(shown, full, mark))
        return;

    // A round-up carried into the shown digits. The decimal rounds at place s, and s is at
    // least the 28th place or the place of the 28th significant digit, whichever is first.
    const std::string cut = full.substr(0, bmiResultLength);
    const auto markAt = cut.find(mark);
    const int lastShown = markAt == std::string::npos ? -int(e.intDigits.size() - cut.size())
                                                      : int(cut.size() - markAt - 1);
    int firstSignificant = -int(e.intDigits.size()) + 1;
    if (e.intDigits == "0") {
        const auto nonZero = e.fracDigits.find_first_not_of('0');
        firstSignificant = nonZero == std::string::npos ? 61 : int(nonZero) + 1;
    }
    const int roundingPlace = std::min(28, firstSignificant + 27);
    for (int place = lastShown + 1; place <= roundingPlace; ++place) {
        if (e.digitAt(place) != '9')
            fail("result differs from the exact quotient", weight, height, shown);
    }
    if (!agrees(shown, plusOneUnit(cut) + std::string(60, '0'), mark))
        fail("result differs from the exact quotient rounded up", weight, height, shown);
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
