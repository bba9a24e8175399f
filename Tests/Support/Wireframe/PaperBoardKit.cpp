/*
 * Passes requests for boards, training boards and keypads on to the paper look's own functions;
 * whatever is not overridden comes from ModernGameKit.
 */
#include "Tests/Support/Wireframe/PaperBoardKit.h"

#include "PaperUI/SudokuUI/PaperGameScreen.h"

namespace tilvaro::test {

ISudokuLayer* PaperBoardKit::createBoard(SudokuType type) {
    return createPaperBoard(type);
}

ISudokuLayer* PaperBoardKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    return createPaperTrainingBoard(type, skill);
}

ISudokuKeyboard* PaperBoardKit::createKeyboard(SudokuType type) {
    return createPaperKeyboard(type);
}

} // namespace tilvaro::test
