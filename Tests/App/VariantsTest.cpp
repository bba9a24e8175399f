#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/SudokuUI/Controls/ToolButtonModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/SudokuUI/HintLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

class EveryVariant : public testing::TestWithParam<SudokuType>, public test::GameHarness {
protected:
    /// Two open cells of one row, close enough to lie in the same grid.
    std::pair<Cell, Cell> findRivals() {
        const std::vector<Cell> open = unsolvedCells();
        for (const Cell first : open)
            for (const Cell second : open)
                if (second != first && second.y == first.y && second.x / 3 == first.x / 3)
                    return {first, second};
        throw std::runtime_error("No row has two open cells");
    }

    bool isMarkedWrong(Cell cell) {
        return board().getSudokuItem(cell)->getSudokuItemState() == SudokuItemState::Error;
    }

    /// Whether something is drawn in the colour of errors near the middle of the cell, as a wrong digit is.
    bool showsRedIn(Cell cell) {
        constexpr int Reach = 9;
        constexpr int Tolerance = 12;
        settle();
        const Node& item = *board().getSudokuItem(cell);
        const Vec2 middle = item.convertToWorldSpace(item.getContentSize().center()) * stage().getPixelScale() +
                            stage().viewport().origin;
        const Image picture = screenshot();
        const auto isRed = [](Color pixel) {
            const Color red = ColorMgrModern::Error;
            return std::abs(pixel.r - red.r) + std::abs(pixel.g - red.g) + std::abs(pixel.b - red.b) <= Tolerance;
        };
        for (int dx = -Reach; dx <= Reach; ++dx)
            for (int dy = -Reach; dy <= Reach; ++dy)
                if (isRed(picture.at(static_cast<int>(middle.x) + dx,
                                     picture.height() - static_cast<int>(middle.y) + dy)))
                    return true;
        return false;
    }

    /// Plain boards explain a hint, which is read to its end and applied. The others reveal the selected cell.
    void takeHint() {
        tap(find<HintButtonModern>());
        settle();
        if (!find<HintLayer>())
            return;
        for (int step = 0; step < 20; ++step)
            tap({200, 200});
        settle();
        tapText(StringMgr::getInstance()->getTextOfHintExecute());
        ASSERT_TRUE(runUntil([this] { return !find<HintLayer>(); }));
    }
};

TEST_P(EveryVariant, IsPlayedByTapsFromLaunchToResult) {
    const SudokuType type = GetParam();
    launch();
    startGame(type);

    const auto [cell, rival] = findRivals();
    const int digit = board().getAnswer(cell);
    enterNumber(cell, digit);
    enterNote(rival, board().getAnswer(rival));
    const std::vector<CellState> withNote = board().getCellStates();
    enterNumber(rival, digit);
    EXPECT_TRUE(isMarkedWrong(rival));
    EXPECT_TRUE(showsRedIn(rival));
    saveScreenshot("game-" + ConfigStringMgr::getSudokuID(type));

    tap(find<UndoButtonModern>());
    EXPECT_EQ(board().getCellStates(), withNote);
    EXPECT_FALSE(isMarkedWrong(cell));
    EXPECT_FALSE(showsRedIn(rival));

    tapCell(unsolvedCells().back() == rival ? unsolvedCells().front() : unsolvedCells().back());
    takeHint();
    advance(2);
    const std::vector<CellState> hinted = board().getCellStates();
    const int time = gamePage().getSpentTime();
    EXPECT_NE(hinted, withNote);

    relaunch();
    waitForGame();
    EXPECT_EQ(board().getCellStates(), hinted);
    EXPECT_GE(gamePage().getSpentTime(), time);
    EXPECT_EQ(gamePage().getUseHint(), 1);
    tap(find<UndoButtonModern>());
    EXPECT_NE(board().getCellStates(), hinted);

    solve();
    waitFor<ResultLayerModern>();
    saveScreenshot("result-" + ConfigStringMgr::getSudokuID(type));
    EXPECT_FALSE(gamePage().getSudokuGame()->getSudokuImageWithAnswer().empty());
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(type, SudokuDifficulty::Easy), 1);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, EveryVariant, testing::ValuesIn(ConfigStringMgr::getFullGameList()),
                         [](const auto& variant) { return ConfigStringMgr::getSudokuID(variant.param); });

} // namespace
} // namespace tilvaro
