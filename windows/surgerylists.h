#pragma once
// The example procedures of the three grades of surgery, one list per grade. Every item
// but the first of a list begins with a space, as the lists have always been shown.

#include <span>
#include <string>

std::span<const char *const> minorItems();
std::span<const char *const> intermediateItems();
std::span<const char *const> majorItems();

// The items of a list as one text: CR LF between two items, nothing after the last.
std::string listText(std::span<const char *const> items);
