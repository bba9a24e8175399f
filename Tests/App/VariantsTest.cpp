#include "Core/ConfigStringMgr.h"
#include "Core/Looks/Palette.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "PaperUI/Pages/ResultLayerPaper.h"
#include "PaperUI/SudokuUI/IXSudokuGame.h"
#include "Rules/VariantTraits.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameHarness.h"
#include "XUI/Interface/IXHintLayer.h"
#include "XUI/Interface/IXResultLayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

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

    /// Whether something is drawn in the colour of errors within the cell, as a wrong digit is. The reach keeps
    /// clear of the cell's edges yet finds the segments of a figure such as 1 or 7, which miss the middle. Cells
    /// that draw themselves without a size, such as the ring's, are searched near their middle.
    bool showsRedIn(Cell cell) {
        constexpr int Tolerance = 12;
        settle();
        const Node& item = *board().getSudokuItem(cell);
        const Vec2 across =
            item.convertToWorldSpace({item.getContentSize().width, 0}) - item.convertToWorldSpace({0, 0});
        const float width = std::hypot(across.x, across.y);
        const int Reach = std::max(9, static_cast<int>(width * 0.3f * stage().getPixelScale()));
        const Vec2 middle = item.convertToWorldSpace(item.getContentSize().center()) * stage().getPixelScale() +
                            stage().viewport().origin;
        const Image picture = screenshot();
        const Look shown = look.look() == test::TestLook::Paper ? Look::Paper : Look::Modern;
        const auto isRed = [red = paletteOf(shown).error](Color pixel) {
            return std::abs(pixel.r - red.r) + std::abs(pixel.g - red.g) + std::abs(pixel.b - red.b) <= Tolerance;
        };
        for (int dx = -Reach; dx <= Reach; ++dx)
            for (int dy = -Reach; dy <= Reach; ++dy)
                if (isRed(picture.at(static_cast<int>(middle.x) + dx,
                                     picture.height() - static_cast<int>(middle.y) + dy)))
                    return true;
        return false;
    }

    /// Whether the look draws digits in their colours, unlike the wireframe one.
    bool drawsColours() const { return look.look() != test::TestLook::Wireframe; }

    /// Samples of the picture of the board on the result window.
    std::vector<Color> resultPicture() {
        const Node* window = find<IXResultLayer>();
        const std::vector<Sprite*> sprites = findAll<Sprite>();
        const auto onWindow = [window](const Sprite* sprite) {
            const Size size = sprite->getContentSize();
            bool within = false;
            for (const Node* node = sprite; node && !within; node = node->getParent())
                within = node == window;
            return within && size.width == size.height && size.width > 500;
        };
        const auto found = std::ranges::find_if(sprites, onWindow);
        if (found == sprites.end())
            return {};
        const Rect area = (*found)->toWorldTransform()((*found)->getBounds());
        const Image shot = screenshot();
        std::vector<Color> pixels;
        for (float x = area.minX() + 4; x < area.maxX(); x += 9)
            for (float y = area.minY() + 4; y < area.maxY(); y += 9) {
                const Vec2 pixel = Vec2{x, y} * stage().getPixelScale() + stage().viewport().origin;
                pixels.push_back(shot.at(static_cast<int>(pixel.x), shot.height() - 1 - static_cast<int>(pixel.y)));
            }
        return pixels;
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
    const bool paper = look.look() == test::TestLook::Paper;
    launch();
    if (paper)
        chooseLook(Look::Paper);
    startGame(type);
    EXPECT_EQ(dynamic_cast<IXSudokuGame*>(gamePage().getSudokuGame()) != nullptr, paper);

    const auto [cell, rival] = findRivals();
    const int digit = board().getAnswer(cell);
    enterNumber(cell, digit);
    enterNote(rival, board().getAnswer(rival));
    const std::vector<CellState> withNote = board().getCellStates();
    enterNumber(rival, digit);
    EXPECT_TRUE(isMarkedWrong(rival));
    if (drawsColours()) {
        EXPECT_TRUE(showsRedIn(rival));
    }
    // A colour tag is the player's own, and no part of the game: an undo leaves it, and no save holds it. The ring
    // board takes the touches of its cells, so they have none.
    const int tags = traitsOf(type)->cells == CellKind::Ring ? 0 : 1;
    advance(ISudokuItem::DoubleTapTime);
    tap(board().getSudokuItem(rival));
    tap(board().getSudokuItem(rival));
    EXPECT_EQ(board().getSudokuItem(rival)->getColorTags(), tags);
    saveScreenshot(screenshotName("game-", type));

    tapTool(StringMgr::getInstance()->getTextOfUndo());
    EXPECT_EQ(board().getCellStates(), withNote);
    EXPECT_EQ(board().getSudokuItem(rival)->getColorTags(), tags);
    EXPECT_FALSE(isMarkedWrong(cell));
    if (drawsColours()) {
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
    EXPECT_EQ(dynamic_cast<IXSudokuGame*>(gamePage().getSudokuGame()) != nullptr, paper) << "the look stays";
    EXPECT_EQ(board().getCellStates(), hinted);
    EXPECT_EQ(board().getSudokuItem(rival)->getColorTags(), 0);
    EXPECT_GE(gamePage().getSpentTime(), time);
    EXPECT_EQ(gamePage().getUseHint(), 1);
    tapTool(StringMgr::getInstance()->getTextOfUndo());
    EXPECT_NE(board().getCellStates(), hinted);

    solve();
    const IXResultLayer& result = waitFor<IXResultLayer>();
    EXPECT_EQ(dynamic_cast<const ResultLayerPaper*>(&result) != nullptr, paper);
    saveScreenshot(screenshotName("result-", type));
    const std::vector<Color> answered = resultPicture();
    ASSERT_FALSE(answered.empty());
    tapText(StringMgr::getInstance()->getTextOfHideAnswer());
    EXPECT_NE(resultPicture(), answered);
    tapText(StringMgr::getInstance()->getTextOfHideAnswer());
    EXPECT_EQ(resultPicture(), answered);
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
