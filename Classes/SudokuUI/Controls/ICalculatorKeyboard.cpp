/*
 * Holds what the calculator keypads share: the last size made, the four callbacks, and the lookup
 * of a type's digit count.
 */
#include "SudokuUI/Controls/ICalculatorKeyboard.h"

#include "Rules/VariantTraits.h"

namespace tilvaro {

ICalculatorKeyboard::ICalculatorKeyboard(engine::Size size) {
    Layer::setContentSize(size);
    _layerWidth = size.width;
    _layerHeight = size.height;
}

std::optional<int> ICalculatorKeyboard::getMaxKeyNumCount(SudokuType type) {
    // A type without traits and one whose traits have no calculator both give nothing, not 0, so a
    // caller must check the result before using it.
    const std::optional traits = traitsOf(type);
    return traits && traits->calculator ? std::optional(traits->digitCount) : std::nullopt;
}

void ICalculatorKeyboard::setCallbackInterface(KeyCallback key, engine::NodeCallback solve, engine::NodeCallback undo,
                                               engine::NodeCallback clear) {
    _keyCallback = std::move(key);
    _solveCallback = std::move(solve);
    _undoCallback = std::move(undo);
    _clearCallback = std::move(clear);
}

} // namespace tilvaro
