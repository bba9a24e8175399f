#include "PaperUI/SudokuUI/SudokuLED/SudokuLayerLEDPaper.h"
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingPaper.h"
#include "PaperUI/SudokuUI/Variants/MarkBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/RegionBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/SudokuKillerLayerPaper.h"
#include "PaperUI/SudokuUI/Variants/WideBoardsPaper.h"
#include "SudokuUI/Variants/BoardFamily.h"

namespace tilvaro {

namespace {

/// The paper boards that draw something of their own; the windmill, the non-consecutive and the standard board are
/// the page and its grid alone.
struct PaperBoards : BoardFamily<IXSudokuLayer> {
    using X = SudokuXLayerPaper;
    using Window = SudokuWindowLayerPaper;
    using Percent = SudokuPercentLayerPaper;
    using Pyramid = SudokuPyramidLayerPaper;
    using XBend = SudokuXBendLayerPaper;
    using Multi = SudokuMultiLayerPaper;
    using Killer = SudokuKillerLayerPaper;
    using Jigsaw = SudokuJigsawLayerPaper;
    using LED = SudokuLayerLEDPaper;
    using Ring = SudokuRingPaper;
    using Odd = SudokuOddLayerPaper;
    using Even = SudokuEvenLayerPaper;
    using OddEven = SudokuOddEvenLayerPaper;
    using Consecutive = SudokuConsecutiveLayerPaper;
    using WindMill = SudokuWindMillLayerPaper;
    using AntiKnight = SudokuAntiKnightLayerPaper;
    using Sudoku8 = Sudoku8LayerPaper;
};

} // namespace

IXSudokuLayer* IXSudokuLayer::createSudokuLayer(SudokuType type) {
    return static_cast<IXSudokuLayer*>(createBoard<PaperBoards>(type));
}

} // namespace tilvaro
