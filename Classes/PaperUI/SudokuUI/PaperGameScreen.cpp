/*
 * Makes the paper look's boards and keypads for a puzzle type. Ordinary boards come from the paper
 * board factory; training boards are one class for all types and are told type and technique after
 * creation.
 */
#include "PaperUI/SudokuUI/PaperGameScreen.h"

#include "PaperUI/SudokuUI/Controls/SudokuKeyboardPaper.h"
#include "PaperUI/SudokuUI/IXSudokuSkillLayer.h"

namespace tilvaro {

ISudokuLayer* createPaperBoard(SudokuType type) {
    return IXSudokuLayer::createSudokuLayer(type);
}

ISudokuLayer* createPaperTrainingBoard(SudokuType type, SudokuSkillType skill) {
    auto* board = engine::create<IXSudokuSkillLayer<IXSudokuLayer>>();
    if (board) {
        board->setSudokuType(type);
        board->setSudokuSkillType(skill);
    }
    return board;
}

ISudokuKeyboard* createPaperKeyboard(SudokuType type) {
    // No key count means no keypad, so this is settled before anything is made.
    const std::optional maximum = ISudokuKeyboard::getMaxKeyNumCount(type);
    if (!maximum)
        return nullptr;
    ISudokuKeyboard* keyboard = type == SudokuType::LED
                                    ? static_cast<ISudokuKeyboard*>(engine::make<SudokuKeyboardLEDPaper>())
                                    : engine::make<SudokuKeyboardPaper>();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

} // namespace tilvaro
