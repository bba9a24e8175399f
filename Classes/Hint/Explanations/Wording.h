#pragma once

#include "Core/Texts/HintString.h"
#include "Solver/Records.h"

namespace tilvaro {

// The pieces that the lines of an explanation are made of. Columns count from the left, rows from the top, and boxes
// and the places in a box (N) in reading order.

inline const std::string Bullet = "● ";
inline const std::string Indent = "   ";

/// The sentences of the current language.
const HintString& texts();

std::string skillName(SudokuSkillType skill);

/// "C1R9".
std::string cellName(Cell cell);

/// "R5", "C3" or "B7".
std::string unitName(Unit unit);

/// Those of `cells` that lie in the unit, as the player counts them: "137".
std::string placeNumbers(Unit unit, CellSet cells);

/// The same with the unit: "C137R5", "C3R258" or "B7N57".
std::string placesName(Unit unit, CellSet cells);

/// "C1R9 = 7".
std::string equation(Candidate candidate);

/// "subject: sentence", with the language's own colon.
std::string about(const std::string& subject, const std::string& sentence);
/// "● R5: sentence".
std::string aboutUnit(Unit unit, const std::string& sentence);

/// The sentence with the digit in its placeholder; empty when it has none.
std::string withDigit(const std::string& sentence, int digit);

/// That a digit cannot be twice in a unit of this kind.
const std::string& noRepeatSentence(SUDOKU_AREA area);

} // namespace tilvaro
