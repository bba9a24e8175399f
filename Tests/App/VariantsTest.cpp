#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameHarness.h"
#include "XUI/Interface/IXHintLayer.h"
#include "XUI/Interface/IXResultLayer.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

/// Each variant in each look.
class EveryVariant : public testing::TestWithParam<std::tuple<test::TestLook, SudokuType>>, public test::GameHarness {
protected:
    EveryVariant() : GameHarness(std::get<test::TestLook>(GetParam())) {}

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

    /// The modern look's pictures keep their names; the others' are named after their look.
    std::string screenshotName(const std::string& kind, SudokuType type) const {
        const std::string variant = ConfigStringMgr::getSudokuID(type);
        return look.drawsModern() ? kind + variant : kind + test::nameOf(look.look()) + "-" + variant;
    }

    /// Plain boards explain a hint, which is read to its end and applied. The others reveal the selected cell.
    void takeHint() {
        tapTool(StringMgr::getInstance()->getTextOfHint());
        settle();
        if (!find<IXHintLayer>())
            return;
        for (int step = 0; step < 20; ++step)
            tap({200, 200});
        settle();
        tapText(StringMgr::getInstance()->getTextOfHintExecute());
        ASSERT_TRUE(runUntil([this] { return !find<IXHintLayer>(); }));
    }
};

TEST_P(EveryVariant, IsPlayedByTapsFromLaunchToResult) {
    const SudokuType type = std::get<SudokuType>(GetParam());
    launch();
    startGame(type);

    const auto [cell, rival] = findRivals();
    const int digit = board().getAnswer(cell);
    enterNumber(cell, digit);
    enterNote(rival, board().getAnswer(rival));
    const std::vector<CellState> withNote = board().getCellStates();
    enterNumber(rival, digit);
    EXPECT_TRUE(isMarkedWrong(rival));
    if (look.drawsModern()) {
        EXPECT_TRUE(showsRedIn(rival));
    }
    saveScreenshot(screenshotName("game-", type));

    tapTool(StringMgr::getInstance()->getTextOfUndo());
    EXPECT_EQ(board().getCellStates(), withNote);
    EXPECT_FALSE(isMarkedWrong(cell));
    if (look.drawsModern()) {
        EXPECT_FALSE(showsRedIn(rival));
    }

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
    tapTool(StringMgr::getInstance()->getTextOfUndo());
    EXPECT_NE(board().getCellStates(), hinted);

    solve();
    waitFor<IXResultLayer>();
    saveScreenshot(screenshotName("result-", type));
    EXPECT_FALSE(gamePage().getSudokuGame()->getSudokuImageWithAnswer().empty());
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(type, SudokuDifficulty::Easy), 1);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, EveryVariant,
                         testing::Combine(testing::ValuesIn(test::testLooks()),
                                          testing::ValuesIn(ConfigStringMgr::getFullGameList())),
                         [](const auto& variant) {
                             return test::nameOf(std::get<test::TestLook>(variant.param)) + "_" +
                                    ConfigStringMgr::getSudokuID(std::get<SudokuType>(variant.param));
                         });

} // namespace
} // namespace tilvaro
