/*
 * Puts classic boards and the classic game screen on the test stage and brings them to a state in
 * which taps make sense. A lone board goes through startBoard, which only begins the build, and
 * makeBoard, which waits for its end. A whole game goes through startGame, then playGame or
 * playPuzzle loads a level and resumes play. Both paths empty the scene first and leave `board`
 * pointing at the new board, while `game` is null after a lone board. Builds and loads finish in
 * later frames, so the helpers run the stage until a flag reports them.
 */
#include "Tests/ClassicUI/ClassicBoard.h"

#include "ClassicUI/ClassicGameKit.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Grid/Grid.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

namespace tilvaro::test {

using namespace engine;

// ClassicLook is the earlier base of ClassicBoardTest, so the theme is already in force when this
// kit is created.
ClassicKit::ClassicKit() : _replacement(Look::Classic, std::make_shared<ClassicGameKit>(), nullptr) {}

ISudokuLayer& ClassicBoardTest::startBoard(SudokuType type) {
    scene().removeAllChildren();
    // The old game screen has just left the scene, so nothing may reach it through this pointer
    // any more.
    game = nullptr;
    board = ISudokuLayer::createSudokuLayer(type, Look::Classic);
    EXPECT_NE(board, nullptr);
    scene().addChild(board);
    // Half of the space left over goes on each side: a board 300 wide on a stage 400 wide gets an
    // offset of 50.
    board->setPosition((stage().getVisibleSize() - board->getContentSize()).center());
    // Counting instead of setting a flag lets a test notice a completion that is reported twice.
    board->setCallbackInterface({}, [this](Node*) { ++completions; });
    board->createLayerLaszy({});
    return *board;
}

ISudokuLayer& ClassicBoardTest::makeBoard(SudokuType type) {
    startBoard(type);
    EXPECT_TRUE(runUntil([this] { return board->isSudokuLayerCreateCompleted(); }));
    return *board;
}

ISudokuGame& ClassicBoardTest::startGame(SudokuType type, SudokuDifficulty difficulty) {
    scene().removeAllChildren();
    auto* page = scene().add<Node>();
    // The page needs its size before the game is built inside it.
    page->setContentSize(stage().getVisibleSize());
    game = kits::game(Look::Classic)->createGame();
    page->addChild(game);
    bool built = false;
    game->createLayerLaszy(type, difficulty, SudokuGameMode::Practise, 0, Look::Classic,
                           [&built](Node*) { built = true; });
    EXPECT_TRUE(runUntil([&built] { return built; }));
    // The board is fetched after the build has reported its end, since the game screen creates it
    // during that build.
    board = game->getSudokuLayer();
    return *game;
}

ISudokuGame& ClassicBoardTest::playGame(SudokuType type, SudokuDifficulty difficulty) {
    startGame(type, difficulty);
    bool loaded = false;
    game->loadLevel(0, [&loaded](Node*) { loaded = true; });
    EXPECT_TRUE(runUntil([&loaded] { return loaded; }));
    game->resumeGame();
    step();
    return *game;
}

ISudokuGame& ClassicBoardTest::playPuzzle(std::string_view givens) {
    startGame(SudokuType::Standard, SudokuDifficulty::Easy);
    // Givens that do not parse throw here, before any level is loaded.
    const Grid grid = parseGrid(givens).value();
    bool loaded = false;
    // Joins the rows of the grid into one run of digits and packs each as a 32-bit value, the form
    // in which the level takes both puzzle and answer.
    const auto block = [](const Grid& digits) { return packValues<std::int32_t>(digits | std::views::join); };
    // The caller gives no answer; the reference solver works it out, and givens that it cannot
    // solve throw at value().
    game->loadLevelByInput(block(grid), block(reference::solve(grid).value()), [&loaded](Node*) { loaded = true; });
    EXPECT_TRUE(runUntil([&loaded] { return loaded; }));
    game->resumeGame();
    step();
    return *game;
}

void ClassicBoardTest::tapKey(int code) {
    // Needs a game from playGame or playPuzzle. The cast to a reference throws if the keyboard is
    // not a PanelKeyboard, so a wrong keypad ends the test at once.
    tap(dynamic_cast<PanelKeyboard&>(*game->getKeyboard()).getKeyItem(code));
}

std::vector<SudokuType> classicVariants() {
    std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
    // Filtering in place keeps the order of the full game list.
    std::erase_if(types, [](SudokuType type) { return !isOfferedIn(type, Look::Classic); });
    return types;
}

std::string nameOfVariant(const testing::TestParamInfo<SudokuType>& info) {
    // GoogleTest puts this into the test's name, so the ids have to be unique and made of
    // characters that it accepts there.
    return ConfigStringMgr::getSudokuID(info.param);
}

} // namespace tilvaro::test
