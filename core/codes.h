#pragma once
// The codes of the coded answers. A code follows the index of the option button, not its
// place on the page: index + 1 for the groups of three or more buttons; for the yes/no
// questions "non" (index 0, the upper button) is 2 and "oui" (index 1) is 1.

#include "core/answers.h"

#include <optional>

namespace codes {

inline constexpr Code leeftijdUnder16 = 1;
inline constexpr Code leeftijd16_50 = 2;
inline constexpr Code leeftijd51_60 = 3;
inline constexpr Code leeftijd61_70 = 4;
inline constexpr Code leeftijdOver70 = 5;

inline constexpr Code cardiothoracique = 1;
inline constexpr Code mineure = 2;
inline constexpr Code intermediaire = 3;
inline constexpr Code majeure = 4;
inline constexpr Code urogenitale = 5;

inline constexpr Code asa1 = 1;
inline constexpr Code asa2 = 2;
inline constexpr Code asa3 = 3;
inline constexpr Code asa4 = 4;

inline constexpr Code oui = 1;
inline constexpr Code non = 2;

inline constexpr Code generale = 1;
inline constexpr Code locoregionale = 2;
inline constexpr Code nonConnue = 3;

} // namespace codes

// The indexed option groups that record a coded answer.
enum class CodedGroup { Leeftijd, Heelkunde, Asa, Obees, Anemie, Anesthesie };

// Number of buttons of a group.
int optionCount(CodedGroup group);

// The code that choosing the button `index` records; none for an index outside the group.
std::optional<Code> codeForIndex(CodedGroup group, int index);
