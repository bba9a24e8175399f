// Picks the look's keypad for the calculator. A look that is not built gets none.

#include "Core/Looks/ThemeMgr.h"
#include "ModernUI/Tools/CalculatorKeyboardLayerModern.h"

namespace tilvaro {

ICalculatorKeyboard* ICalculatorKeyboard::createKeyboard(SudokuType type) {
    return ThemeMgr::getInstance()->getCurTheme() == AppTheme::Modern ? createKeyboardModern(type) : nullptr;
}

ICalculatorKeyboard* ICalculatorKeyboard::createKeyboardModern(SudokuType type) {
    const std::optional maximum = getMaxKeyNumCount(type);
    // Segments are typed on a keypad of the classic look.
    if (!maximum || type == SudokuType::LED)
        return nullptr;
    ICalculatorKeyboard* keyboard = CalculatorKeyboardLayerModern::create();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

} // namespace tilvaro
