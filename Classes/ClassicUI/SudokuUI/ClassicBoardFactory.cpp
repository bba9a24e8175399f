#include "ClassicUI/SudokuUI/SudokuLED/SudokuLayerLED.h"
#include "ClassicUI/SudokuUI/SudokuLayer.h"
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingLayer.h"
#include "ClassicUI/SudokuUI/Variants/MarkBoardsClassic.h"
#include "ClassicUI/SudokuUI/Variants/RegionBoardsClassic.h"
#include "ClassicUI/SudokuUI/Variants/SudokuGT9Layer.h"
#include "ClassicUI/SudokuUI/Variants/SudokuKillerLayer.h"
#include "ClassicUI/SudokuUI/Variants/WideBoardsClassic.h"
#include "SudokuUI/Variants/BoardFamily.h"

namespace tilvaro {

namespace {

/// Every classic board but the non-consecutive one draws something of its own: marks, outlines, frames, a disc or
/// seven-segment cells.
struct ClassicBoards : BoardFamily<ISudokuLayerClassic> {
    using Standard = SudokuLayer;
    using X = SudokuXLayer;
    using Window = SudokuWindowLayer;
    using Percent = SudokuPercentLayer;
    using Pyramid = SudokuPyramidLayer;
    using XBend = SudokuXBendLayer;
    using Multi = ISudokuMultiLayer;
    using Killer = SudokuKillerLayer;
    using Jigsaw = SudokuJigsawLayer;
    using LED = SudokuLayerLED;
    using Ring = SudokuRingLayer;
    using Odd = SudokuOddLayer;
    using Even = SudokuEvenLayer;
    using OddEven = SudokuOddEvenLayer;
    using Consecutive = SudokuConsecutiveLayer;
    using WindMill = SudokuWindMillLayer;
    using AntiKnight = SudokuAntiKnightLayer;
    using NonConsecutive = SudokuNonConsecutiveLayer;
    using Sudoku8 = Sudoku8Layer;

    // Beyond the variants that a menu offers: the greater-than signs, and every layout of overlapping grids.
    using Inequality = SudokuGT9Layer;
    static constexpr bool hasMulti(SudokuType /*type*/) { return true; }
};

} // namespace

ISudokuLayerClassic* createClassicBoard(SudokuType type) {
    return static_cast<ISudokuLayerClassic*>(createBoard<ClassicBoards>(type));
}

} // namespace tilvaro
