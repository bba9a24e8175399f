#include "SudokuUI/Controls/ICalculatorKeyboard.h"

namespace tilvaro {

ICalculatorKeyboard::ICalculatorKeyboard(engine::Size size) {
    Layer::setContentSize(size);
    _layerWidth = size.width;
    _layerHeight = size.height;
}

std::optional<int> ICalculatorKeyboard::getMaxKeyNumCount(SudokuType type) {
    using enum SudokuType;
    if (type == Killer || type == Jigsaw || type == Consecutive || type == WindMill || type > AntiKnight)
        return std::nullopt;
    const bool threeGridLayout = type >= Multi3Layout1 && type <= Multi3Layout4;
    return ISudokuKeyboard::getMaxKeyNumCount(threeGridLayout ? Multi2 : type);
}

void ICalculatorKeyboard::setCallbackInterface(KeyCallback key, engine::NodeCallback solve, engine::NodeCallback undo,
                                               engine::NodeCallback clear) {
    _keyCallback = std::move(key);
    _solveCallback = std::move(solve);
    _undoCallback = std::move(undo);
    _clearCallback = std::move(clear);
}

} // namespace tilvaro
