#pragma once

#include "Core/Names.h"
#include "Core/SudokuSkillType.h"

// The board side of the paper look's game screen: what its game kit hands out.

namespace tilvaro {

class ISudokuKeyboard;
class ISudokuLayer;

/// The paper board for a type, still without cells; null for a type that the paper look has no board for.
ISudokuLayer* createPaperBoard(SudokuType type);
/// A paper board for training a technique on a board of that type.
ISudokuLayer* createPaperTrainingBoard(SudokuType type, SudokuSkillType skill);
/// The paper keypad for a type; null for a type that cannot be played.
ISudokuKeyboard* createPaperKeyboard(SudokuType type);

} // namespace tilvaro
