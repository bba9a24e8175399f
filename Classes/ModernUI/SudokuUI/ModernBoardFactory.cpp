/*
 * Picks the modern board class for a puzzle type. ModernBoards holds no data: it is a table of
 * aliases that createBoard takes as a template argument, while the type to build arrives at run
 * time. Callers get the result as an ISudokuLayerModern and need not know the concrete class.
 */
#include "ModernUI/SudokuUI/SudokuLED/SudokuLayerLEDModern.h"
#include "ModernUI/SudokuUI/SudokuLayerModern.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingLayerModern.h"
#include "ModernUI/SudokuUI/Variants/MarkBoardsModern.h"
#include "ModernUI/SudokuUI/Variants/RegionBoardsModern.h"
#include "ModernUI/SudokuUI/Variants/SudokuKillerLayerModern.h"
#include "ModernUI/SudokuUI/Variants/WideBoardsModern.h"
#include "SudokuUI/Variants/BoardFamily.h"

namespace tilvaro {

namespace {

/// Every modern board draws something of its own: tiles of region colours, bars, frames or a disc.
struct ModernBoards : BoardFamily<ISudokuLayerModern> {
    using Standard = SudokuLayerModern;
    using X = SudokuXLayerModern;
    using Window = SudokuWindowLayerModern;
    using Percent = SudokuPercentLayerModern;
    using Pyramid = SudokuPyramidLayerModern;
    using XBend = SudokuXBendLayerModern;
    using Multi = ISudokuMultiLayerModern;
    using Killer = SudokuKillerLayerModern;
    using Jigsaw = SudokuJigsawLayerModern;
    using LED = SudokuLayerLEDModern;
    using Ring = SudokuRingLayerModern;
    using Odd = SudokuOddLayerModern;
    using Even = SudokuEvenLayerModern;
    using OddEven = SudokuOddEvenLayerModern;
    using Consecutive = SudokuConsecutiveLayerModern;
    using WindMill = SudokuWindMillLayerModern;
    using AntiKnight = SudokuAntiKnightLayerModern;
    using NonConsecutive = SudokuNonConsecutiveLayerModern;
    using Sudoku8 = Sudoku8LayerModern;
};

} // namespace

ISudokuLayerModern* ISudokuLayerModern::createSudokuLayer(SudokuType type) {
    // The downcast is unchecked. It holds because every alias in ModernBoards names a class built
    // on ISudokuLayerModern, and a new entry must be too. A null pointer stays null through the
    // cast.
    return static_cast<ISudokuLayerModern*>(createBoard<ModernBoards>(type));
}

} // namespace tilvaro
