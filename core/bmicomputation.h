#pragma once
// What the calculator's button computes: the texts of the weight and height boxes and the
// locale's decimal separator in, a message or the text of the result box out. The window
// only moves texts in and out and shows the message.
//
// Pipeline: the checks on each text in turn (present, numeric, not zero, not negative);
// then both texts get the locale's separator, are read as exact decimals, and
// weight / (height × height) is written as plain text and cut to the result box's length.
//
// Plain C++ on purpose: tested as a table and fuzzed without Qt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class BmiBox { Weight, Height };

// The failed checks, in the order they are made: the weight's four before the height's.
enum class BmiFailure {
    WeightEmpty,
    WeightNotNumeric,
    WeightZero,
    WeightNegative,
    HeightEmpty,
    HeightNotNumeric,
    HeightZero,
    HeightNegative,
};

// The message box text, UTF-8.
const char *failureMessage(BmiFailure failure);
// The box that gets the focus after the message.
BmiBox failureFocus(BmiFailure failure);

struct BmiOutcome {
    std::optional<BmiFailure> failure;
    // Empty on a failure, and also without one when the locale's separator is neither "."
    // nor "," or the numbers leave the decimal range.
    std::string result;
};

constexpr std::size_t bmiResultLength = 5; // the result box holds five characters

// `weight` and `height` are the boxes' texts in UTF-8; `decimalSeparator` is the locale's.
// A text is numeric when it is: blanks (spaces, tabs), an optional sign, digits with at most
// one decimal mark, "." or ",", at least one digit, blanks. No grouping, no exponent.
BmiOutcome computeBmi(std::string_view weight, std::string_view height, char32_t decimalSeparator);
