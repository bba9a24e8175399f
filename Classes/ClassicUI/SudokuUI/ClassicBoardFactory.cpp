#include "ClassicUI/SudokuUI/SudokuLayer.h"
#include "SudokuUI/Variants/BoardFamily.h"

namespace tilvaro {

namespace {

/// The classic boards that draw something of their own: marks, outlines, frames, a disc or seven-segment cells.
struct ClassicBoards : BoardFamily<ISudokuLayerClassic> {
    using Standard = SudokuLayer;
    using Multi = void;
    using LED = void;
};

} // namespace

ISudokuLayerClassic* createClassicBoard(SudokuType type) {
    return static_cast<ISudokuLayerClassic*>(createBoard<ClassicBoards>(type));
}

} // namespace tilvaro
