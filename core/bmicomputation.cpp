/*
 * Turns two typed texts into a body mass index, or into the first reason why that cannot be done.
 * computeBmi checks the weight completely before the height, and only texts that passed reach the
 * decimal arithmetic in quotientText. The helpers lean on that order: readsAsZero and isNegative
 * look at the first character and need a text that isNumeric has accepted. The functions keep no
 * state between calls.
 */
#include "core/bmicomputation.h"

#include "core/characters.h"
#include "core/decimal.h"

#include <algorithm>
#include <charconv>

namespace {

bool isDecimalMark(char c)
{
    return c == '.' || c == ',';
}

// The result is a view into the caller's text and must not outlive it. A text of blanks alone
// comes out empty.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isNumeric(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    // Counting is enough, since marks and digits must together make up the whole text. "+1,75"
    // leaves "1,75" after the sign: 1 mark + 3 digits = 4 characters, numeric. "1 75" has 3 digits
    // in 4 characters and fails, as does a second sign; "," fails for want of a digit, while ",5"
    // passes.
    const auto marks = std::count_if(text.begin(), text.end(), isDecimalMark);
    const auto digits = std::count_if(text.begin(), text.end(), isDigit);
    return marks <= 1 && digits >= 1 && std::size_t(marks + digits) == text.size();
}

// The zero test reads the same numeric text as a double-precision number, either mark
// standing for the decimal point. from_chars, unlike strtod, does not depend on the C
// locale that the toolkit sets from the environment.
bool readsAsZero(std::string_view numericText)
{
    std::string copy(trimmed(numericText));
    if (copy.front() == '+')
        copy.erase(0, 1); // from_chars takes "-" but not "+"
    std::replace(copy.begin(), copy.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // Out of range means a magnitude beyond a double's reach either way: not zero.
    return error == std::errc() && value == 0;
}

bool isNegative(std::string_view numericText)
{
    return trimmed(numericText).front() == '-';
}

// Filled by position in computeBmi, so the order of the members matters.
struct BoxChecks {
    BmiFailure empty, notNumeric, zero, negative;
};

// The order decides the message. Blanks alone pass the first test and fail as not numeric; "-0"
// reads as zero and is reported so, not as negative.
std::optional<BmiFailure> check(std::string_view text, const BoxChecks &failures)
{
    if (text.empty()) // blanks count as text
        return failures.empty;
    if (!isNumeric(text))
        return failures.notNumeric;
    if (readsAsZero(text))
        return failures.zero;
    if (isNegative(text))
        return failures.negative;
    return std::nullopt;
}

// Both marks become the locale's separator, in a copy; any other separator leaves nothing
// to compute with.
std::optional<char> separatorAsMark(char32_t separator)
{
    if (separator == U'.' || separator == U',')
        return static_cast<char>(separator);
    return std::nullopt;
}

// Either mark is accepted whatever the locale, so "1,75" and "1.75" become the same text here.
// Blanks and sign stay in.
std::string withMark(std::string_view text, char mark)
{
    std::string copy(text);
    std::replace_if(copy.begin(), copy.end(), isDecimalMark, mark);
    return copy;
}

std::optional<std::string> quotientText(std::string_view weight, std::string_view height, char mark)
{
    const auto w = Decimal::fromText(withMark(weight, mark), mark);
    const auto h = Decimal::fromText(withMark(height, mark), mark);
    if (!w || !h)
        return std::nullopt;
    const auto squared = multiply(*h, *h);
    if (!squared)
        return std::nullopt;
    const auto bmi = divide(*w, *squared); // nullopt too when the square rounded to zero
    if (!bmi)
        return std::nullopt;
    return bmi->toText(mark);
}

} // namespace

const char *failureMessage(BmiFailure failure)
{
    switch (failure) {
    case BmiFailure::WeightEmpty:
        return "Aucune donnée de poids";
    case BmiFailure::WeightNotNumeric:
        return "Le poids n'est pas en chiffres";
    case BmiFailure::WeightZero:
        return "Le poids ne peut pas être 0";
    case BmiFailure::WeightNegative:
        return "Le poids ne peut pas être négatif";
    case BmiFailure::HeightEmpty:
        return "Aucune donnée de taille";
    case BmiFailure::HeightNotNumeric:
        return "La taille n'est pas en chiffres";
    case BmiFailure::HeightZero:
        return "La taille ne peut pas être 0";
    case BmiFailure::HeightNegative:
        return "La taille ne peut pas être négative";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "";
}

BmiBox failureFocus(BmiFailure failure)
{
    switch (failure) {
    case BmiFailure::WeightEmpty:
    case BmiFailure::WeightNotNumeric:
    case BmiFailure::WeightZero:
    case BmiFailure::WeightNegative:
        return BmiBox::Weight;
    case BmiFailure::HeightEmpty:
    case BmiFailure::HeightNotNumeric:
    case BmiFailure::HeightZero:
    case BmiFailure::HeightNegative:
        return BmiBox::Height;
    }
    return BmiBox::Weight;
}

BmiOutcome computeBmi(std::string_view weight, std::string_view height, char32_t decimalSeparator)
{
    constexpr BoxChecks weightChecks{BmiFailure::WeightEmpty, BmiFailure::WeightNotNumeric,
                                     BmiFailure::WeightZero, BmiFailure::WeightNegative};
    constexpr BoxChecks heightChecks{BmiFailure::HeightEmpty, BmiFailure::HeightNotNumeric,
                                     BmiFailure::HeightZero, BmiFailure::HeightNegative};
    if (const auto failure = check(weight, weightChecks))
        return {failure, {}};
    if (const auto failure = check(height, heightChecks))
        return {failure, {}};

    // Looked at after the checks, so a faulty text still gets its message under a locale with
    // another separator.
    const auto mark = separatorAsMark(decimalSeparator);
    if (!mark)
        return {};
    auto text = quotientText(weight, height, *mark);
    if (!text)
        return {};
    // Cuts without rounding: 70 / (1.75 × 1.75) = 22.857... becomes "22.85", not "22.86". The min
    // matters for short results, because resize() to a greater length would append null
    // characters.
    text->resize(std::min(text->size(), bmiResultLength));
    return {std::nullopt, *text};
}
