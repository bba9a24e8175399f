#include "Tests/Support/Game/BoardTest.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Generator/SudokuMgr.h"

namespace tilvaro::test {

using namespace engine;

BoardTest::BoardTest(TestLook kind) : look(kind) {
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Modern);
    stage().setClearColor({253, 248, 230});
}

ISudokuLayer& BoardTest::makeBoard(SudokuType type) {
    if (board)
        board->removeFromParent();
    board = ISudokuLayer::createSudokuLayer(type, AppTheme::Modern, SudokuPadTheme::Modern);
    harness.scene().addChild(board);
    board->setPosition((stage().getVisibleSize() - board->getContentSize()).center());
    board->setCallbackInterface({}, [this](Node*) { ++completions; });
    board->createLayerLaszy({});
    EXPECT_TRUE(harness.runUntil([this] { return board->isSudokuLayerCreateCompleted(); }));
    return *board;
}

ISudokuLayer& BoardTest::makeGame(SudokuType type, SudokuDifficulty difficulty) {
    puzzle = {};
    const GenerationTicket ticket =
        SudokuMgr::getInstance()->generateSudoku({type, difficulty}, [this](const PuzzleData& made) { puzzle = made; });
    EXPECT_TRUE(harness.runUntil([this] { return !puzzle.empty(); }));
    EXPECT_TRUE(makeBoard(type).setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra));
    return *board;
}

ISudokuLayer& BoardTest::makeStandard(std::initializer_list<Cell> givens) {
    std::vector<int> clues(CellCount);
    for (const Cell cell : givens)
        clues[cell.bufferIndex()] = patternDigit(cell);
    puzzle = {
        packValues<std::int32_t>(clues), packValues<std::int32_t>(AllCells | std::views::transform(patternDigit)), {}};
    EXPECT_TRUE(makeBoard(SudokuType::Standard).setSudokuData(puzzle.puzzle, puzzle.answer));
    return *board;
}

std::vector<Cell> BoardTest::openCells() const {
    std::vector<Cell> cells = board->layout().cells();
    std::erase_if(cells, [this](Cell cell) { return item(cell).getSudokuItemType() != SudokuItemType::Player; });
    return cells;
}

void BoardTest::enter(Cell cell, std::initializer_list<int> keys) {
    board->selectItem(cell);
    for (const int key : keys)
        board->inputKey(key);
}

bool BoardTest::restore(const GameRecord& save) {
    return board->setSudokuData(save.block(RecordBlock::Puzzle), save.block(RecordBlock::Answer),
                                save.block(RecordBlock::Extra), save.block(RecordBlock::User),
                                save.block(RecordBlock::History));
}

std::vector<SudokuType> EveryBoardTest::types() {
    return ConfigStringMgr::getFullGameList();
}

std::string EveryBoardTest::nameOf(const testing::TestParamInfo<SudokuType>& info) {
    return ConfigStringMgr::getSudokuID(info.param);
}

std::string EveryBoardInEachLook::nameOf(const testing::TestParamInfo<std::tuple<TestLook, SudokuType>>& info) {
    return test::nameOf(std::get<TestLook>(info.param)) + "_" +
           ConfigStringMgr::getSudokuID(std::get<SudokuType>(info.param));
}

} // namespace tilvaro::test
