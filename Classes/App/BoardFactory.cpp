#include "ModernUI/SudokuUI/ISudokuLayerModern.h"

namespace tilvaro {

ISudokuLayer* ISudokuLayer::createSudokuLayer(SudokuType type, AppTheme theme, SudokuPadTheme pad) {
    // The classic and the paper look have no boards yet.
    if (theme != AppTheme::Modern || pad == SudokuPadTheme::Paper)
        return nullptr;
    return ISudokuLayerModern::createSudokuLayer(type);
}

} // namespace tilvaro
