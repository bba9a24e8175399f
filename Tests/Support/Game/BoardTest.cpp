/*
 * Builds boards of a look on the harness's screen and names the parameterised tests. The members
 * come up in the order look, harness, installation, and then the constructor sets up the theme
 * resources. makeBoard replaces the board and runs frames until the new one is complete.
 */
#include "Tests/Support/Game/BoardTest.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"

namespace tilvaro::test {

using namespace engine;

BoardTest::BoardTest(TestLook kind) : BoardSteps(harness), look(kind) {
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Modern);
    stage().setClearColor({253, 248, 230});
}

ISudokuLayer& BoardTest::makeBoard(SudokuType type) {
    if (board)
        board->removeFromParent();
    board = ISudokuLayer::createSudokuLayer(type, Look::Modern);
    harness.scene().addChild(board);
    // Leaves equal space on both sides: a board 700 wide in a space of 750 starts at 25.
    board->setPosition((stage().getVisibleSize() - board->getContentSize()).center());
    board->setCallbackInterface({}, [this](Node*) { ++completions; });
    board->createLayerLaszy({});
    // The board is finished in later frames, so it is handed out once they have run.
    EXPECT_TRUE(harness.runUntil([this] { return board->isSudokuLayerCreateCompleted(); }));
    return *board;
}

bool BoardTest::restore(const GameRecord& save) {
    // Needs a board from makeBoard first, of the type that was saved.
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
    // The qualifier is needed, as the member nameOf hides the free function.
    return test::nameOf(std::get<TestLook>(info.param)) + "_" +
           ConfigStringMgr::getSudokuID(std::get<SudokuType>(info.param));
}

} // namespace tilvaro::test
