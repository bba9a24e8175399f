#pragma once

#include "ModernUI/ModernKits.h"

namespace tilvaro::test {

/// The paper look's boards, training boards and keypads with the rest of the modern look's game, for the tests of
/// boards and games in the paper look while its own kits are not installed.
class PaperBoardKit : public ModernGameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override;
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override;
    ISudokuKeyboard* createKeyboard(SudokuType type) override;
};

} // namespace tilvaro::test
