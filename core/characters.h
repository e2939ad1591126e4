#pragma once
// The characters that the calculator's texts are read by, one definition for the check of
// a text and for the reading of its number.

// A blank around a number: a space or a tab.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// An ASCII digit; the locale's other digits are not numbers here.
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
