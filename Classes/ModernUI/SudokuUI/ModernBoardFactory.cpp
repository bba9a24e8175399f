#include "ModernUI/SudokuUI/SudokuLED/SudokuLayerLEDModern.h"
#include "ModernUI/SudokuUI/SudokuLayerModern.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingLayerModern.h"
#include "ModernUI/SudokuUI/Variants/MarkBoardsModern.h"
#include "ModernUI/SudokuUI/Variants/RegionBoardsModern.h"
#include "ModernUI/SudokuUI/Variants/SudokuKillerLayerModern.h"
#include "ModernUI/SudokuUI/Variants/WideBoardsModern.h"

namespace tilvaro {

namespace {

ISudokuLayerModern* createBoard(SudokuType type) {
    using engine::create;
    switch (type) {
    case SudokuType::X: return create<SudokuXLayerModern>();
    case SudokuType::Window: return create<SudokuWindowLayerModern>();
    case SudokuType::Percent: return create<SudokuPercentLayerModern>();
    case SudokuType::Pyramid: return create<SudokuPyramidLayerModern>();
    case SudokuType::XBend: return create<SudokuXBendLayerModern>();
    case SudokuType::Multi2: return create<ISudokuMultiLayerModern>();
    case SudokuType::Killer: return create<SudokuKillerLayerModern>();
    case SudokuType::Jigsaw: return create<SudokuJigsawLayerModern>();
    case SudokuType::LED: return create<SudokuLayerLEDModern>();
    case SudokuType::Ring: return create<SudokuRingLayerModern>();
    case SudokuType::Odd: return create<SudokuOddLayerModern>();
    case SudokuType::Even: return create<SudokuEvenLayerModern>();
    case SudokuType::OddEven: return create<SudokuOddEvenLayerModern>();
    case SudokuType::Consecutive: return create<SudokuConsecutiveLayerModern>();
    case SudokuType::WindMill: return create<SudokuWindMillLayerModern>();
    case SudokuType::AntiKnight: return create<SudokuAntiKnightLayerModern>();
    case SudokuType::NonConsecutive: return create<SudokuNonConsecutiveLayerModern>();
    case SudokuType::Sudoku8: return create<Sudoku8LayerModern>();
    default: return create<SudokuLayerModern>();
    }
}

} // namespace

ISudokuLayerModern* ISudokuLayerModern::createSudokuLayer(SudokuType type) {
    ISudokuLayerModern* board = createBoard(type);
    if (board)
        board->setSudokuType(type);
    return board;
}

} // namespace tilvaro
