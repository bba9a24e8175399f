/*
 * Uses the scratch paper over a running game or a tool as a player would: drawing, rubbing out,
 * undoing, choosing pens, closing the paper and sharing its picture. The fixture starts a game and
 * opens the paper by tapping buttons, which are found by their image names. The tests then judge
 * by the screen: `redSpots` tells which of the places A, B and C carry red ink, and whole
 * screenshots are compared. Ink outlives closing and reopening the paper within a game, but a
 * newly opened tool starts with a blank one.
 */
#include "ModernUI/Drawing/ScratchPaper.h"

#include "Core/Texts/StringMgr.h"
#include "ModernUI/Drawing/DrawingBoardShareLayer.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/Tools/SudokuLabLayer.h"
#include "ModernUI/Tools/ToolPage.h"
#include "ModernUI/Widgets/LoadingUIModern.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "Tests/Support/Game/ScratchPaperTest.h"
#include "XUI/Drawing/DrawingBoard.h"
#include "XUI/Drawing/Magnifier.h"
#include "XUI/Drawing/ToolPickers.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

constexpr std::string_view Pen = "icon-pen-with-shadow.png";
constexpr std::string_view Eraser = "icon-erase-with-shadow.png";
constexpr std::string_view Undo = "icon-undo-with-shadow.png";
constexpr std::string_view Clear = "icon-clear-with-shadow.png";
constexpr std::string_view Exit = "icon-exit-with-shadow.png";
constexpr std::string_view Share = "btn-share-3.png";

int countPixels(const Image& picture, const std::function<bool(Color)>& matches) {
    return static_cast<int>(std::ranges::count_if(picture.pixels(), matches));
}

class Scratch : public test::ScratchPaperTest {
protected:
    // A failed ASSERT returns from this helper alone, so the test that called it still runs on.
    void openPaper() {
        tapName("icon-drawingboard.png");
        ASSERT_TRUE(find<ScratchPaper>());
    }

    void openPaperInGame(SudokuType type = SudokuType::Standard, Language language = Language::English) {
        launch(language);
        startGame(type);
        openPaper();
    }

    /// Hidden ones too.
    int papersInScene() {
        // Looks at the scene's direct children only; a paper nested deeper would not be counted.
        return static_cast<int>(
            std::ranges::count_if(scene().getChildren(), [](Node* node) { return dynamic_cast<ScratchPaper*>(node); }));
    }

    /// The picture that the device gets when that button of a share page is tapped.
    Image deliveredBy(std::string_view button) {
        // Deletes the last picture and clears its path before the tap, so that an old picture
        // cannot pass for the new one.
        std::filesystem::remove(std::exchange(device().picture, {}));
        tapName(button);
        return Image::load(device().picture).value();
    }
};

TEST_F(Scratch, UndoTakesBackStrokesAndClearingOneByOne) {
    openPaperInGame();
    tapName(Clear); // With nothing to clear or undo, these leave no trace.
    tapName(Undo);
    strokeThrough(A);
    strokeThrough(B);
    const Image twoStrokes = screenshot();
    EXPECT_EQ(redSpots(), "AB");

    tapName(Clear);
    // The second clearing finds an empty paper and must leave no step. The steps are then A, B,
    // clear, C: one undo takes away C, and the next brings back A and B together.
    tapName(Clear);
    EXPECT_EQ(redSpots(), "");
    strokeThrough(C);
    EXPECT_EQ(redSpots(), "C");

    tapName(Undo);
    EXPECT_EQ(redSpots(), "");
    tapName(Undo);
    EXPECT_TRUE(same(screenshot(), twoStrokes));

    drag(centerOf(*findByName(Undo)), {375, 40});
    EXPECT_TRUE(same(screenshot(), twoStrokes)) << "a press that slides off undoes nothing, and its button goes dark";
    tapName(Undo);
    EXPECT_EQ(redSpots(), "A");
}

TEST_F(Scratch, TheEraserSparesTheBoardAndCanBeUndone) {
    openPaperInGame();
    const Image untouched = screenshot();
    strokeThrough(A);

    tapName(Eraser);
    choose(0, 2);
    saveScreenshot("scratch-eraser");
    strokeThrough(A);
    strokeThrough(B);
    // The first tap swaps the eraser's picker for the pen's and the second hides that one, so that
    // the screen can match `untouched` again.
    tapName(Pen);
    tapName(Pen);
    EXPECT_TRUE(same(screenshot(), untouched));

    // The rubbing at B met no ink, yet it takes an undo of its own, unlike a clearing of an empty
    // paper. Only the second undo brings back the stroke at A.
    tapName(Undo);
    EXPECT_EQ(redSpots(), "") << "the first rubbing still holds";
    tapName(Undo);
    EXPECT_EQ(redSpots(), "A");
}

TEST_F(Scratch, ThePickersTakeTurnsAndSetColourAndWidth) {
    openPaperInGame();
    tapName(Eraser);
    EXPECT_TRUE(find<EraserSelectLayer>());
    tapName(Pen);
    EXPECT_FALSE(find<EraserSelectLayer>());
    const Node* picker = find<BrushSelectLayer>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->convertToWorldSpace({}).x, 0) << "it is pushed onto the screen";

    strokeThrough(A);
    choose(0, 1);
    choose(1, 2);
    strokeThrough(B);
    // Six units off the middle of the stroke tell the widths apart: the first stroke does not
    // reach that far, the one drawn after both choices does, and in blue.
    EXPECT_EQ(pixelAt(A), colors::Red);
    EXPECT_NE(pixelAt(A + Vec2{0, 6}), colors::Red);
    EXPECT_EQ(pixelAt(B + Vec2{0, 6}), colors::Blue);
    saveScreenshot("scratch-pen");

    drag(centerOf(*picker), C);
    EXPECT_NE(pixelAt(C), colors::Blue) << "no stroke starts on a picker";
    tapName(Pen);
    // The same drag as before, from where the picker was. It uses `picker` after hiding, so the
    // node has to outlive being hidden.
    drag(centerOf(*picker), C);
    EXPECT_EQ(pixelAt(C), colors::Blue) << "unless it is hidden";
}

TEST_F(Scratch, TheMagnifierShowsTheInkUnderTheFingerWhileItDraws) {
    openPaperInGame();
    press(C - Vec2{0, 50});
    moveTo(C);
    const Node* magnifier = find<Magnifier>();
    ASSERT_TRUE(magnifier);
    const Vec2 middle = centerOf(*magnifier);
    // The middle lies 100 units below the magnifier's upper edge, which keeps a gap of 8 to the
    // top of the screen.
    EXPECT_FLOAT_EQ(middle.y + 100, stage().getVisibleSize().height - 8);
    // The stroke runs from 50 units below the finger up to it. In the magnifier it still shows 70
    // units below the middle but no longer at 85, so it is enlarged, by less than 85 / 50 = 1.7.
    // Above the finger there is no ink yet.
    EXPECT_EQ(pixelAt(middle - Vec2{0, 70}), colors::Red);
    EXPECT_NE(pixelAt(middle - Vec2{0, 85}), colors::Red);
    EXPECT_NE(pixelAt(middle + Vec2{0, 20}), colors::Red);
    saveScreenshot("scratch-magnifier");
    release();
    EXPECT_FALSE(find<Magnifier>());
}

TEST_F(Scratch, EveryWayOutKeepsTheInkAndFreesTheGame) {
    openPaperInGame();
    strokeThrough(A);
    // A point 60 units below the top of the screen, by which the paper is dragged down. A pull of
    // 400 units springs back; the one of 500 below closes it.
    const Vec2 grip{300, stage().getVisibleSize().height - 60};
    drag(grip, grip - Vec2{0, 400});
    settle();
    EXPECT_EQ(redSpots(), "A") << "a short drag springs back";

    const std::array<std::function<void()>, 3> waysOut{
        [&] { tapName(Exit); },
        [&] { back(); },
        [&] {
            drag(grip, grip - Vec2{0, 500});
        },
    };
    for (const auto& leave : waysOut) {
        const Image before = screenshot();
        leave();
        settle();
        ASSERT_FALSE(find<ScratchPaper>());
        const size_t unsolved = unsolvedCells().size();
        // `solve` takes the number of cells to leave open: with 50 open, solve(49) fills one. That
        // it works at all shows that the closed paper no longer holds back touches to the game.
        solve(unsolved - 1);
        EXPECT_EQ(unsolvedCells().size(), unsolved - 1);

        openPaper();
        EXPECT_EQ(redSpots(), "A");
        EXPECT_FALSE(same(screenshot(), before)) << "the picture shows the new digit";
        // Hidden papers count too, so reopening must not pile up a new one on each round.
        EXPECT_EQ(papersInScene(), 1);
    }

    pressBack();
    leaveGame();
    EXPECT_EQ(papersInScene(), 0);
}

TEST_F(Scratch, NoToolLeavesItsPaperInTheScene) {
    launch();
    LayerMgr::getInstance()->openPage(make<SudokuLabLayer>(LayerMgr::getInstance()->getPageSize(), true));
    settle();
    // The captions to tap in turn from the lab page to each tool. The calculator asks for a type
    // of sudoku as well.
    const std::vector<std::vector<std::string>> routes{
        {texts().getTextOfGenerator()},
        {"数独编辑器"},
        {texts().getTextOfCalculator(), texts().getSudokuName(SudokuType::Standard)},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.front());
        for (const std::string& text : route)
            tapText(text);
        // A tool may need many frames to load, so this waits until its page is there and the
        // loading sign is gone.
        ASSERT_TRUE(runUntil([this] { return page<ToolPage>() && !find<LoadingUIModern>(); }));
        settle();

        find<IGameInfoLayer>()->showDrawBoardButton(true); // The calculator hides it.
        openPaper();
        // Each round leaves a stroke at A, so this also proves that the ink of the tool before has
        // not come along.
        EXPECT_EQ(redSpots(), "");
        strokeThrough(A);
        EXPECT_EQ(redSpots(), "A");
        // The first press closes the paper and leaves the tool open; the second leaves the tool,
        // which must take its paper out of the scene and show the lab again for the next route.
        pressBack();
        ASSERT_TRUE(page<ToolPage>());
        pressBack();
        EXPECT_EQ(papersInScene(), 0);
    }
}

TEST_F(Scratch, SavingAndSharingDeliverTheBoardWithItsInk) {
    openPaperInGame(SudokuType::Ring, Language::German);
    strokeThrough(A);
    saveScreenshot("scratch-ring");
    tapName(Share);
    ASSERT_TRUE(find<DrawingBoardShareLayer>());
    EXPECT_TRUE(showsText(texts().getSudokuName(SudokuType::Ring)));
    saveScreenshot("scratch-share-german");

    for (const std::string_view button : {"btn-save.png", "btn-share-2.png"}) {
        const Image card = deliveredBy(button);
        // Fatal, because the pixel looked up below is only meaningful on a card of this width: 598
        // is half of 1196.
        ASSERT_EQ(card.width(), 1196);
        EXPECT_NEAR(card.height(), 1670, 2);
        const Color ink = card.at(598, 513);
        EXPECT_TRUE(ink.r > 200 && ink.g < 60 && ink.b < 60) << "the stroke, upright and in its place";
        EXPECT_GT(countPixels(card, [](Color pixel) { return pixel.r < 170; }), 10'000) << "the board's digits";
    }

    pressBack();
    EXPECT_FALSE(find<DrawingBoardShareLayer>());
    EXPECT_EQ(redSpots(), "A") << "the back key closes one page at a time";
}

TEST_F(Scratch, TheGamePageSharesItsBoardAsItStands) {
    launch(Language::Chinese);
    startGame();
    // Returns to the game page after each picture, so that it can be called again. The check
    // inside is an EXPECT since ASSERT only works in functions that return nothing.
    const auto sharedCard = [this] {
        tapName(Share);
        EXPECT_TRUE(find<ShareLayerModern>());
        const Image card = deliveredBy("btn-share-2.png");
        saveScreenshot("game-share-chinese");
        pressBack();
        return card;
    };
    // Blue has to exceed red by more than 60, which leaves out greys, black and white, whose
    // channels are equal.
    const auto isPlayerBlue = [](Color pixel) { return pixel.b > pixel.r + 60; };

    const Image fresh = sharedCard();
    EXPECT_EQ(Size(fresh.width(), fresh.height()), Size(1196, 1660));
    solve(unsolvedCells().size() - 5);
    // Five more digits must add over 500 blue pixels. Only the growth is compared, as the fresh
    // card may hold some blue already.
    EXPECT_GT(countPixels(sharedCard(), isPlayerBlue), countPixels(fresh, isPlayerBlue) + 500);
}

} // namespace
} // namespace tilvaro
