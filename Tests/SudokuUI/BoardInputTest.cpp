/*
 * Drives a single Sudoku board with keys, taps, drags, loads and rule queries, and checks the cell
 * states, selection, highlights and drawn pixels that result. Most tests first let the fixture
 * build a board, which then sits in `board`, act on it through `enter` or the simulated touches of
 * `harness`, and read it back through `item`. Tests under BoardInput run once per look and branch
 * where the classic look behaves differently. The others run once, with small board classes that
 * spoil a load or record outlines, with newly made LED cells, or with a step queue alone.
 */
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "ModernUI/SudokuUI/SudokuLED/SudokuItemLEDModern.h"
#include "PaperUI/SudokuUI/SudokuLED/SudokuItemLEDPaper.h"
#include "SudokuUI/Variants/RuleInterfaces.h"
#include "SudokuUI/Variants/VariantBoard.h"
#include "Tests/Support/Game/BoardTest.h"
#include "Tests/Support/Wireframe/WireframeParts.h"

#include <gmock/gmock.h>

namespace tilvaro::test {
namespace {

using namespace engine;

using BoardInput = EachLook<BoardTest>;
/// What the modern look draws.
using ModernBoardInput = BoardTest;
using StepQueueTest = BoardTest;
/// The colours in which the shared layers have the looks draw.
using BoardColours = BoardTest;

constexpr Cell Given{0, 0}; // a 1
// Open shares row 0 with Given and column 4 with Other, while Given and Other have no row, column
// or box in common. The clash and note tests depend on this: a 1 in Open clashes with Given, and a
// 1 in Other clashes with Open alone.
constexpr Cell Open{4, 0};
constexpr Cell Other{4, 5};

TEST_P(BoardInput, KeysChangeTheSelectedCell) {
    // The keys are typed in order into one empty cell. Plain digits toggle: 5 then 7 gives the
    // notes 5 and 7, and a second 5 leaves a single digit, which becomes the number 7. Keys from
    // 11 set a number outright, so 15 then 17 gives 7. Keys from 21 toggle notes, so 15 then 25
    // turns the number 5 into a note.
    struct Case {
        std::vector<int> keys;
        CellState expected;
        InputResult lastResult = InputResult::Done;
    };
    // After {25, 25} the cell is empty but still in notes mode, which differs from an untouched
    // cell. Erasing it then reports NothingToErase and yet resets the mode, so {25, 25, 10} ends
    // in the plain empty state.
    const std::vector<Case> cases{
        {{5, 5}, {}},
        {{5, 7}, CellState::notes({5, 7})},
        {{5, 7, 5}, CellState::number(7)},
        {{15, 15}, {}},
        {{15, 17}, CellState::number(7)},
        {{15, 25}, CellState::notes({5})},
        {{25, 25}, CellState::notes({})},
        {{25, 26, 13}, CellState::number(3)},
        {{25, 26, 20}, {}},
        {{25, 25, 10}, {}, InputResult::NothingToErase},
        {{5, 40}, CellState::number(5), InputResult::Refused},
        {{5, 33}, CellState::number(5), InputResult::Refused},
        {{5, 50}, CellState::number(5), InputResult::Refused},
        {{-1}, {}, InputResult::Refused},
    };
    makeStandard();
    for (const auto& [keys, expected, lastResult] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        board->restartSudoku();
        board->selectItem(Open);
        InputResult result{};
        for (const int key : keys)
            result = board->inputKey(key);
        EXPECT_EQ(item(Open).getCellState(), expected);
        EXPECT_EQ(result, lastResult);
        EXPECT_EQ(board->isInputError(), result != InputResult::Done);
    }
}

TEST_P(BoardInput, OnAGivenAKeyOnlyHighlightsItsDigit) {
    makeStandard({Given, {6, 0}});
    enter(Given, {7});
    EXPECT_EQ(item(Given).getNumber(), 1);
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    EXPECT_TRUE(item({6, 0}).isItemHighLight());
    EXPECT_FALSE(item(Given).isItemHighLight());
}

TEST_P(BoardInput, AClashMarksThePlayersCellsUntilItIsGone) {
    makeStandard({Given});
    enter(Open, {1});
    EXPECT_TRUE(board->isInputError());
    EXPECT_EQ(item(Given).getSudokuItemState(), SudokuItemState::Normal);
    enter(Other, {1});
    EXPECT_EQ(item(Other).getSudokuItemState(), SudokuItemState::Error);
    // Other clashed with Open in column 4 only. Once Open is empty the mark on Other has to go,
    // although Other itself was not touched.
    enter(Open, {KeyCode::Erase});
    EXPECT_EQ(item(Other).getSudokuItemState(), SudokuItemState::Normal);
    EXPECT_FALSE(board->isInputError());
}

TEST_P(BoardInput, ARevealedCellStaysRevealed) {
    makeStandard({Given});
    EXPECT_EQ(board->hint(), InputResult::NoSelection);
    board->selectItem(Given);
    EXPECT_EQ(board->hint(), InputResult::GivenCell);

    enter(Other, {9});
    // Three steps are now on record: the 9 and two notes. The reveal makes the two notes of Open
    // void, so the first undo goes straight to the 9 and the second finds nothing left.
    enter(Open, {22, 23});
    EXPECT_EQ(board->hint(), InputResult::Done);
    EXPECT_EQ(board->hint(), InputResult::HintedCell);
    EXPECT_TRUE(board->undo());
    EXPECT_EQ(item(Open).getCellState(), CellState::number(5, CellOwner::Hinted));
    EXPECT_EQ(item(Other).getCellState(), CellState{});
    EXPECT_FALSE(board->undo());
}

TEST_P(BoardInput, AnUndoThatLeavesTheBoardSolvedCompletesIt) {
    makeStandard();
    // The right digit goes in first and is then replaced by 9, so one undo restores the solution.
    // For Open the pattern digit is 5, which makes the keys 15 and 19. The reveals that follow
    // must leave no undo step, or the undo would take back a hint and not the 9.
    enter(Open, {10 + patternDigit(Open), 19});
    for (const Cell cell : AllCells)
        if (cell != Open) {
            board->selectItem(cell);
            board->hint();
        }
    EXPECT_EQ(completions, 0);
    board->undo();
    EXPECT_EQ(completions, 1);
}

TEST_P(BoardInput, ANumberStrikesItsNoteFromRelatedCellsInOneUndoStep) {
    makeStandard({Given}).autoRemoveCandidates(true);
    board->showNote();
    const std::vector<CellState> noted = board->getCellStates();
    EXPECT_EQ(item(Open).getNumbers(), DigitSet::all().without(1));

    enter(Open, {11});
    EXPECT_TRUE(item(Other).isNoteShow(1)) << "a digit that clashes strikes nothing";
    // Other shares column 4 with Open and loses its 4. Cell {0, 5} is in neither the row, the
    // column nor the box of Open, so its 4 stays.
    enter(Open, {14});
    EXPECT_FALSE(item(Other).isNoteShow(4));
    EXPECT_TRUE(item({0, 5}).isNoteShow(4));

    board->undo();
    EXPECT_TRUE(item(Other).isNoteShow(4));
    EXPECT_EQ(item(Open).getSudokuItemState(), SudokuItemState::Error);
    board->undo();
    EXPECT_EQ(board->getCellStates(), noted);
    EXPECT_EQ(board->getSelectedCell(), Open);
}

TEST_P(BoardInput, CandidatesComeFromTheNotesOrFromTheNumbers) {
    makeStandard({Given});
    enter(Open, {21, 22});
    bool complete = true;
    // The candidates here are the player's own notes. A cell with a number counts as solved, and
    // one without notes counts as allowing all nine digits, even {1, 0}, where the given in its
    // row rules out a 1.
    const CandidateGrid own = board->getCurCandidates(complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(at(own, Given), solvedCell(1));
    EXPECT_EQ(at(own, {1, 0}), openCell(DigitSet::all()));

    const CellCandidates left = openCell(DigitSet::all().without(1));
    // The first fill computes candidates from the numbers just for cells without notes, and keeps
    // the 1 and 2 typed into Open. The second computes them for Open too. Neither writes to the
    // board, as Open still has its 1 and 2 after showNote.
    EXPECT_EQ(at(board->getAndFillEmptyUnitCandidates(), Open), openCell({1, 2}));
    EXPECT_EQ(at(board->getAndFillEmptyUnitCandidates(), {1, 0}), left);
    EXPECT_EQ(at(board->getAndFillAllCandidates(), Open), left);

    board->showNote();
    EXPECT_EQ(item(Open).getNumbers(), (DigitSet{1, 2}));
    board->setAutoHandleCandidates(true);
    enter(Other, {19});
    EXPECT_EQ(item(Open).getNumbers(), (DigitSet::all() - DigitSet{1, 9}));
    EXPECT_EQ(item(Other).getNumber(), 9);
}

TEST_P(BoardInput, TheCalculatorReadsTypedDigitsAndFillsTheRest) {
    makeStandard({Given});
    enter(Open, {9});
    enter(Other, {22});
    std::vector<int> typed(CellCount);
    typed[Open.bufferIndex()] = 9;
    EXPECT_EQ(board->getCalcData(), packValues<std::int32_t>(typed));

    // 320 bytes hold 80 values of four bytes, too few for the 81 cells of a standard grid, so the
    // answer is refused.
    EXPECT_FALSE(board->setCalcData(ByteView(puzzle.answer).first(320)));
    // Cells without a number take the answer as a given, which also replaces the note in Other. A
    // typed number stays, even the 9 in Open where the answer has 5.
    EXPECT_TRUE(board->setCalcData(puzzle.answer));
    EXPECT_EQ(item(Open).getCellState(), CellState::number(9));
    EXPECT_EQ(item(Other).getCellState(), CellState::number(patternDigit(Other), CellOwner::Given));
}

TEST_P(BoardInput, TouchesSelectAndDeselect) {
    std::vector<Cell> reported;
    makeStandard().setCallbackInterface([&](ISudokuItem*, Cell cell) { reported.push_back(cell); }, {});
    harness.tap(centerOf(Open));
    EXPECT_EQ(reported, (std::vector{NoCell, Open}));

    const Rect bounds = board->getBoundingBox();
    harness.tap({bounds.center().x, bounds.minY() - 30});
    EXPECT_EQ(board->getSelectedCell(), Open) << "the keys lie there";
    harness.tap({bounds.center().x, bounds.maxY() + 30});
    EXPECT_EQ(board->getSelectedCell(), NoCell);

    harness.drag(centerOf({1, 1}), centerOf({3, 1}));
    if (look.look() == TestLook::Classic) {
        // There a slide takes the selection along.
        EXPECT_EQ(board->getSelectedCell(), (Cell{3, 1}));
        return;
    }
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    EXPECT_EQ(std::ranges::count_if(board->getAllSudokuItem(), &ISudokuItem::isItemHighLight), 3);
}

TEST_P(BoardInput, ADragLightsTheSameCellsHoweverFewPointsOfItsWayArrive) {
    // Givens on the way, where a quick drag used to leave gaps between the points that reached the board.
    makeStandard({{1, 2}, {3, 3}, {5, 4}, {6, 4}});
    const Vec2 from = centerOf({0, 2}) + Vec2{-20, 10};
    const Vec2 to = centerOf({8, 5}) + Vec2{15, -25};
    // A drag of 60 points serves as the yardstick. The quick ones report as little as a single
    // point, so the board has to work out the cells between two points by itself.
    harness.drag(from, to, 60);
    const Region slow = litCells();
    const Cell end = board->getSelectedCell();
    for (const int steps : {1, 2, 3, 7, 60, 1}) {
        harness.tap(centerOf(Other));
        harness.drag(from, to, steps);
        EXPECT_EQ(litCells(), slow) << steps << " steps";
        EXPECT_EQ(board->getSelectedCell(), end) << steps << " steps";
    }
    if (look.look() == TestLook::Classic) {
        EXPECT_EQ(end, (Cell{8, 5})) << "there a slide takes the selection along";
        return;
    }
    EXPECT_EQ(end, NoCell);
    EXPECT_THAT(slow, testing::IsSupersetOf({Cell{0, 2}, Cell{1, 2}, Cell{3, 3}, Cell{5, 4}, Cell{6, 4}, Cell{8, 5}}));
}

TEST_P(BoardInput, ADisabledOrHiddenBoardIgnoresTouches) {
    makeStandard().enableTouch(false);
    harness.tap(centerOf(Open));
    harness.drag({100, 10}, centerOf(Open));
    board->enableTouch(true);
    board->setVisible(false);
    harness.tap(centerOf(Open));
    EXPECT_EQ(std::ranges::count_if(board->getAllSudokuItem(), &ISudokuItem::isItemHighLight), 0);

    board->setVisible(true);
    harness.tap(centerOf(Open));
    EXPECT_EQ(board->getSelectedCell(), Open);
}

/// The pixels of a cell on its board, once every fade has ended.
std::vector<Color> drawnCell(BoardSteps& steps, engine::test::Harness& harness, Cell cell) {
    harness.advance(0.5);
    const Image picture = capture(*steps.board);
    const Node& drawn = steps.item(cell);
    const Vec2 low = steps.board->convertToNodeSpace(drawn.convertToWorldSpace({}));
    const Size side = drawn.getContentSize();
    const Vec2 high = steps.board->convertToNodeSpace(drawn.convertToWorldSpace({side.width, side.height}));
    std::vector<Color> pixels;
    // Image rows count from the top and node coordinates from the bottom, so y is mirrored: in a
    // picture 100 high, y 0 reads row 99. Both loops leave out the upper bound.
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
            pixels.push_back(picture.at(x, picture.height() - 1 - y));
    return pixels;
}

// The classic look has no tags, and ignores both gestures.
TEST_P(BoardInput, ADoubleTapAddsAColourTagAndALongPressWipesThem) {
    const bool tagged = look.look() != TestLook::Classic;
    makeStandard();
    const auto drawn = [this] { return drawnCell(*this, harness, Open); };
    const auto doubleTap = [this] {
        // Waiting first keeps the opening tap from pairing with one made earlier, which would
        // count as a double tap of its own.
        harness.advance(ISudokuItem::DoubleTapTime);
        harness.tap(centerOf(Open));
        harness.tap(centerOf(Open));
    };
    harness.tap(centerOf(Open));
    const std::vector<Color> plain = drawn();
    harness.tap(centerOf(Open));
    EXPECT_EQ(item(Open).getColorTags(), 0) << "two taps far apart";

    std::vector<std::vector<Color>> pictures{plain};
    // The tags count up to three and the next double tap returns to none. Index n of `pictures` is
    // the cell with n tags, and the fifth entry shows it after they are gone.
    for (const int tags : {1, 2, 3, 0}) {
        doubleTap();
        SCOPED_TRACE(tags);
        EXPECT_EQ(item(Open).getColorTags(), tagged ? tags : 0);
        pictures.push_back(drawn());
    }
    EXPECT_EQ(pictures.back(), plain) << "a tap after the last tag takes them all off";
    for (int tags = 1; tagged && tags <= ISudokuItem::MaxColorTags; ++tags)
        for (int other = 0; other < tags; ++other)
            EXPECT_NE(pictures[tags], pictures[other]) << tags << " tags drawn as " << other;

    doubleTap();
    doubleTap();
    const std::vector<Color> twoTags = drawn();
    installation.device.takeCalls();
    harness.press(centerOf(Open));
    harness.advance(0.9);
    EXPECT_EQ(item(Open).getColorTags(), tagged ? 2 : 0);
    harness.advance(0.2);
    harness.release();
    EXPECT_EQ(item(Open).getColorTags(), 0);
    EXPECT_EQ(drawn(), plain);
    EXPECT_EQ(installation.device.takeCalls(), std::vector<std::string>(tagged ? 2 : 1, "vibrate"))
        << "the touch, and the wipe of the tags";

    harness.press(centerOf(Open));
    harness.advance(1.1);
    harness.release();
    EXPECT_EQ(installation.device.takeCalls(), std::vector<std::string>{"vibrate"}) << "nothing to wipe";
    EXPECT_EQ(twoTags == plain, !tagged);
}

// The cells of the area are the same in every look, as a snapshot to undo holds them; a look may light more.
TEST_P(BoardInput, TheAreaFollowsTheVariant) {
    // Builds a new game for each call, so `board` afterwards belongs to the variant just asked
    // about. The killer check relies on this: it reads the cage from the board that the call left
    // behind.
    const auto areaSize = [this](SudokuType type, Cell cell) {
        makeGame(type).selectItem(cell);
        board->highlightArea(true);
        return std::ranges::count_if(board->getAllSudokuItem(), &ISudokuItem::isItemSelected);
    };
    // A row and a column of nine share one cell: 9 + 9 - 1 = 17. The box does not count.
    EXPECT_EQ(areaSize(SudokuType::Standard, {4, 4}), 17);
    EXPECT_EQ(areaSize(SudokuType::Jigsaw, {4, 4}), 9) << "its piece";
    const auto killerArea = areaSize(SudokuType::Killer, {4, 4});
    EXPECT_EQ(killerArea, std::ssize(board->rules().region(board->rules().regionsAt({4, 4}).front()))) << "its cage";
    EXPECT_EQ(areaSize(SudokuType::Ring, {4, 4}), 21) << "its ring, its sector and its box";
    EXPECT_EQ(areaSize(SudokuType::WindMill, {4, 4}), 17);
    EXPECT_EQ(areaSize(SudokuType::Multi2, {17, 17}), 17);
    EXPECT_EQ(areaSize(SudokuType::Multi2, {4, 4}), 23) << "a shared cell has its lines in both grids";
    // Here the area is switched on before a cell is selected, the reverse of the calls above, and
    // has to be right all the same. With lines of eight it has 8 + 8 - 1 = 15 cells.
    makeGame(SudokuType::Sudoku8).highlightArea(true);
    board->selectItem(*std::ranges::find_if(AllCells, [this](Cell cell) { return !board->rules().isMasked(cell); }));
    EXPECT_EQ(std::ranges::count_if(board->getAllSudokuItem(), &ISudokuItem::isItemSelected), 15) << "none masked";
}

TEST_P(BoardInput, AMaskedCellCannotBeSelected) {
    makeGame(SudokuType::Sudoku8).selectItem(openCells().front());
    harness.tap(centerOf(*std::ranges::find_if(AllCells, [this](Cell cell) { return board->rules().isMasked(cell); })));
    EXPECT_EQ(board->getSelectedCell(), NoCell);
}

TEST_P(BoardInput, ATutorialFindsRegionsThroughTheRuleInterfaces) {
    const auto& percent = dynamic_cast<ISudokuPercentLayer&>(makeBoard(SudokuType::Percent));
    EXPECT_EQ(percent.getWindowPos(0).front(), (Cell{5, 1}));
    EXPECT_EQ(percent.getWindowPos(1).back(), (Cell{3, 7}));
    EXPECT_TRUE(percent.getWindowPos(-1).empty()) << "the diagonal is no window";
    EXPECT_TRUE(percent.getWindowPos(2).empty());

    const auto& killer = dynamic_cast<ISudokuKillerLayer&>(makeGame(SudokuType::Killer));
    EXPECT_EQ(killer.getCellPos(8), board->rules().regions()[8]);
    EXPECT_TRUE(killer.getCellPos(9).empty());
}

/// A look whose drawing of a load changes the cells, once it is told to.
class MeddlingBoard : public VariantBoard<WireBoard, SudokuType::Standard> {
public:
    std::function<void(ISudokuItem&)> meddle;

protected:
    void showSudokuData() override {
        VariantBoard::showSudokuData();
        // Taken out of the field before it runs, so one drawing is spoiled and those after it are
        // left alone until a test sets the function again.
        if (const auto change = std::exchange(meddle, {}))
            for (ISudokuItem* item : getAllSudokuItem())
                change(*item);
    }
};

TEST_F(ModernBoardInput, ALoadThatLeavesTheCellsWrongIsRefusedAndTheBoardKeepsWhatItHad) {
    struct Case {
        std::string_view what;
        std::function<void(ISudokuItem&)> meddle;
    };
    const std::vector<Case> cases{
        {"wipes a given",
         [](ISudokuItem& item) {
             if (item.getSudokuItemType() == SudokuItemType::Given) {
                 // A given refuses a new number, so it has to become a player's cell before it can
                 // be emptied.
                 item.setSudokuItemType(SudokuItemType::Player);
                 item.setNumber(0);
             }
         }},
        {"empties the player's cells",
         [](ISudokuItem& item) {
             if (item.getSudokuItemType() == SudokuItemType::Player)
                 item.setCellState({});
         }},
    };
    makeStandard({Given});
    auto* meddling = engine::create<MeddlingBoard>();
    meddling->setSudokuType(SudokuType::Standard);
    harness.scene().addChild(meddling);
    meddling->createLayerLaszy({});
    board = meddling;
    for (const auto& [what, meddle] : cases) {
        SCOPED_TRACE(what);
        // The first load runs unspoiled and sets up the game that must survive. Its own save is
        // then loaded into the same board with the spoiler in place, so nothing but the meddling
        // can cause the refusal.
        ASSERT_TRUE(board->setSudokuData(puzzle.puzzle, puzzle.answer));
        enter(Open, {KeyCode::Number + 3});
        enter(Other, {KeyCode::Note + 5});
        const std::vector<CellState> cells = board->getCellStates();
        const GameRecord save = board->getSaveData(0, 0, 0);

        meddling->meddle = meddle;
        EXPECT_FALSE(board->setSudokuData(puzzle.puzzle, puzzle.answer, {}, save.block(RecordBlock::User),
                                          save.block(RecordBlock::History)));
        EXPECT_EQ(board->getCellStates(), cells);
        EXPECT_EQ(board->history().records().size(), 2) << "and its history";
        EXPECT_TRUE(board->holdsInvariant());
        EXPECT_TRUE(board->undo());
        EXPECT_EQ(item(Other).getCellState(), CellState{});
    }
}

/// A look that notes the colour of each outline that it is asked to draw.
class FramingBoard : public VariantBoard<WireBoard, SudokuType::Standard> {
public:
    std::vector<Color> outlines;

protected:
    void drawAreaFrame(std::span<const Cell> /*cells*/, Color color) override { outlines.push_back(color); }
};

TEST_F(BoardColours, AnOutlineOfARoleIsInTheColourOfThatRolesDigits) {
    auto* framing = engine::create<FramingBoard>();
    framing->setSudokuType(SudokuType::Standard);
    harness.scene().addChild(framing);
    ASSERT_TRUE(framing->createLayerLaszy({}));
    const ISudokuItem& cell = *framing->getSudokuItem(Open);
    for (const ColorId role : {ColorId::Given, ColorId::Input, ColorId::Hint, ColorId::Error, ColorId::White}) {
        framing->showSelectAreaFrame(std::array{Open}, role);
        EXPECT_EQ(framing->outlines.back(), cell.colorOf(role)) << static_cast<int>(role);
    }
}

TEST_F(BoardColours, TheFaint8OfTheModernAndPaperLEDCellsStaysTheirOwnAfterAVisitToTheClassicLook) {
    // Makes two new cells on each call, so the comparison is between cells made before the change
    // of look and cells made after it.
    const auto faint8s = [] {
        return std::array{SudokuItemLEDModern::create()->underlay().getColor(),
                          make<IXSudokuItemLED>()->underlay().getColor()};
    };
    const auto before = faint8s();
    ThemeMgr::getInstance()->setLook(Look::Classic);
    ThemeMgr::getInstance()->setLook(Look::Modern);
    EXPECT_EQ(faint8s(), before);
}

TEST_F(StepQueueTest, StepsRunOneATickUntilEachIsDone) {
    StepQueue steps(harness.scene(), 0);
    std::string ran;
    steps.addLaszyFunc([&] { return (ran += 'a').size() == 2; });
    steps.addLaszyFunc([&] {
        // The step cancels the queue from inside itself and reports that it is not done. It must
        // not run again, and the step after it must not start.
        ran += 'b';
        steps.cancel();
        return false;
    });
    steps.addLaszyFunc([&] { return (ran += 'c').empty(); });
    steps.runLaszyFunc();
    harness.step(2);
    EXPECT_EQ(ran, "aa");
    harness.step(5);
    EXPECT_EQ(ran, "aab");
}

INSTANTIATE_TEST_SUITE_P(Looks, BoardInput, testing::ValuesIn(boardTestLooks()), lookName);

} // namespace
} // namespace tilvaro::test
