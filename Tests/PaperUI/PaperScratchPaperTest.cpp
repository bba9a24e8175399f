/*
 * Opens the scratch paper and the share card over a paper game and judges them mostly by what is
 * on the screen. Strokes go through the named spots A, B and C, and `redSpots` tells which of them
 * still show ink; whole screenshots are compared where nothing else may have changed either. The
 * paper's tests cover undoing, erasing, the pickers, the magnifier and the ways out. The card's
 * tests look at the picture handed to the device and at the message that follows.
 */
#include "Core/Texts/StringMgr.h"
#include "PaperUI/Drawing/IXDrawboardKeyboard.h"
#include "PaperUI/Drawing/ScratchPaperPaper.h"
#include "PaperUI/Windows/IXShareLayer.h"
#include "PaperUI/Windows/IXTipLayer.h"
#include "Tests/Support/Game/ScratchPaperTest.h"
#include "XUI/Drawing/DrawingBoard.h"
#include "XUI/Drawing/Magnifier.h"
#include "XUI/Drawing/ToolPickers.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

// The icon paths double as the names by which the buttons are found in the scene.
constexpr std::string_view Draw = "UI/paper/icon-draw.png";
constexpr std::string_view Share = "UI/paper/icon-share.png";
constexpr std::string_view Pen = "UI/paper/icon-pen.png";
constexpr std::string_view Eraser = "UI/paper/icon-erase-2.png";
constexpr std::string_view Undo = "UI/paper/icon-undo-2.png";
constexpr std::string_view Clear = "UI/paper/icon-clear.png";
constexpr std::string_view Exit = "UI/paper/icon-exit.png";

// The limit is on the sum of the three channels: a grey of 133 gives 399 and is dark, one of 134
// gives 402 and is not. Full red, at 255, counts as dark too.
bool isDark(Color pixel) {
    return pixel.r + pixel.g + pixel.b < 400;
}

// Wants nearly pure red, so pale, blended pixels at the edge of a stroke do not count as ink.
bool isRed(Color pixel) {
    return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
}

class PaperScratch : public test::ScratchPaperTest {
protected:
    void startPaperGame(Language language = Language::English) {
        launch(language);
        chooseLook(Look::Paper);
        startGame();
    }

    // Throws if the paper did not open, as there would be nothing to return a reference to.
    ScratchPaperPaper& openPaper() {
        tapName(Draw);
        auto* paper = find<ScratchPaperPaper>();
        check(paper != nullptr, "opening the scratch paper");
        return *paper;
    }

    // Looks at the scene's direct children whether they show or not, so a paper left behind out of
    // sight is counted as well.
    int papersInScene() {
        return static_cast<int>(std::ranges::count_if(
            scene().getChildren(), [](Node* node) { return dynamic_cast<ScratchPaperPaper*>(node); }));
    }

    /// The picture that the device gets when a button of the share page is tapped.
    Image deliveredBy(const std::string& caption) {
        // Empties the device's path and deletes the file it named, so a path found after the tap
        // must come from this delivery. On the first call the path may be empty, and removing that
        // does nothing.
        std::filesystem::remove(std::exchange(device().picture, {}));
        tapText(caption);
        check(!device().picture.empty(), "delivering the card");
        return Image::load(device().picture).value();
    }

    // Google Test's fatal assertions need a function that returns void, so helpers with a result
    // throw instead; the framework reports the exception as a failure of the test.
    void check(bool condition, const std::string& what) {
        if (!condition)
            throw std::runtime_error("Failed at: " + what);
    }
};

TEST_F(PaperScratch, OpensOverAPictureOfTheBoardAndTakesBackStrokesAndClearingOneByOne) {
    startPaperGame();
    ScratchPaperPaper& paper = openPaper();
    EXPECT_TRUE(paper.isShown());
    const Node& canvas = *find<DrawingBoard>();
    // The picture of the board lies at the top of the canvas, with its givens in ink.
    const Rect top = canvas.toWorldTransform()({{0, canvas.getContentSize().height - 702}, {750, 702}});
    const Image untouched = screenshot();
    int inked = 0;
    // Samples every third pixel both ways. World y counts up from the bottom and image rows count
    // down from the top, so in an image 1000 high y = 0 reads row 999.
    for (int y = static_cast<int>(top.minY()); y < static_cast<int>(top.maxY()); y += 3)
        for (int x = 30; x < 720; x += 3)
            inked += isDark(untouched.at(x, untouched.height() - 1 - y)) ? 1 : 0;
    EXPECT_GT(inked, 500) << "the givens of the board";
    saveScreenshot("paper-scratch");

    tapName(Clear); // With nothing to clear or undo, these leave no trace.
    tapName(Undo);
    strokeThrough(A);
    strokeThrough(B);
    // Kept to prove that undoing the clearing brings back both strokes exactly.
    const Image twoStrokes = screenshot();
    EXPECT_EQ(redSpots(), "AB");

    tapName(Clear);
    EXPECT_EQ(redSpots(), "");
    EXPECT_TRUE(same(screenshot(), untouched)) << "the board stays";
    strokeThrough(C);
    EXPECT_EQ(redSpots(), "C");
    tapName(Undo);
    EXPECT_EQ(redSpots(), "");
    // The steps so far are A, B, clear and C. The undo before took C away; this one takes back the
    // clearing, which is one step however many strokes it removed.
    tapName(Undo);
    EXPECT_TRUE(same(screenshot(), twoStrokes));

    tap(C); // A stroke that does not move is a step too.
    tapName(Undo);
    EXPECT_EQ(redSpots(), "AB");
    tapName(Undo);
    EXPECT_EQ(redSpots(), "A");
}

TEST_F(PaperScratch, TheEraserRubsOutInkAndSparesTheBoard) {
    startPaperGame();
    openPaper();
    const Image untouched = screenshot();
    strokeThrough(A);
    strokeThrough(B);

    tapName(Eraser);
    ASSERT_TRUE(find<EraserSelectLayer>());
    choose(0, 2);
    saveScreenshot("paper-scratch-eraser");
    tapName(Eraser); // Hides its picker.
    EXPECT_FALSE(find<EraserSelectLayer>());
    strokeThrough(A);
    EXPECT_EQ(redSpots(), "B");
    strokeThrough(B);
    // The first tap takes up the pen and opens its picker, the second hides it. Only then can the
    // whole screen match the first picture, which was taken with the pen in hand.
    tapName(Pen);
    tapName(Pen);
    EXPECT_TRUE(same(screenshot(), untouched));

    // Rubbing out is a step as well: the last one went through B, so only B returns.
    tapName(Undo);
    EXPECT_EQ(redSpots(), "B");
    strokeThrough(C);
    EXPECT_EQ(redSpots(), "BC") << "the pen is back in hand";
}

TEST_F(PaperScratch, ThePenPickerOffersRedBlueAndGreenInThreeWidths) {
    startPaperGame();
    openPaper();
    const auto& bar = *find<IXDrawboardKeyboard>();
    const Node& highlight = bar.highlight();
    EXPECT_FLOAT_EQ(centerOf(highlight).x, centerOf(*findByName(Pen)).x);

    tapName(Pen);
    const Node* picker = find<BrushSelectLayer>();
    ASSERT_TRUE(picker);
    // Centred over the pen, the picker would stick out at the left, so it is moved until its edge
    // lies at 0.
    EXPECT_EQ(picker->convertToWorldSpace({}).x, 0) << "it is pushed onto the screen";
    EXPECT_EQ(picker->getContentSize(), Size(277, 160));
    saveScreenshot("paper-scratch-pen");

    const std::array<Color, 3> inks{colors::Red, colors::Blue, colors::Green};
    // Runs from the last ink to the first, so that red, column 0, is the one in hand for the light
    // stroke after the loop.
    for (int column = 2; column >= 0; --column) {
        choose(0, column);
        choose(1, 2);
        // The spots lie 90 units apart, so one heavy stroke does not cover the next: column 2 is
        // drawn 180 above C.
        const Vec2 spot = C + Vec2{0, 90.F * static_cast<float>(column)};
        tapName(Pen);
        strokeThrough(spot);
        // Six units off the stroke's middle is still ink at the heavy width; at the light width
        // the same offset is checked below to be bare.
        EXPECT_EQ(pixelAt(spot + Vec2{0, 6}), inks[column]) << "heavy, in ink " << column;
        tapName(Pen);
    }
    choose(1, 0);
    tapName(Pen);
    strokeThrough(A);
    EXPECT_EQ(pixelAt(A), colors::Red);
    EXPECT_NE(pixelAt(A + Vec2{0, 6}), colors::Red) << "light again";

    tapName(Eraser);
    EXPECT_FALSE(find<BrushSelectLayer>());
    EXPECT_FLOAT_EQ(centerOf(highlight).x, centerOf(*findByName(Eraser)).x) << "the glow follows the tool";
    const Node* eraserPicker = find<EraserSelectLayer>();
    ASSERT_TRUE(eraserPicker);
    EXPECT_FLOAT_EQ(centerOf(*eraserPicker).x, centerOf(*findByName(Eraser)).x) << "it fits above its tool";
    tapName(Pen);
    EXPECT_FALSE(find<EraserSelectLayer>());
    EXPECT_TRUE(find<BrushSelectLayer>());
}

TEST_F(PaperScratch, TheMagnifierFollowsThePen) {
    startPaperGame();
    openPaper();
    press(C);
    moveTo(C + Vec2{100, 0});
    const Node* magnifier = find<Magnifier>();
    ASSERT_TRUE(magnifier);
    const Vec2 middle = centerOf(*magnifier);
    // The middle is 100 below the glass's upper edge, which hangs 8 units under the top of the
    // screen.
    EXPECT_FLOAT_EQ(middle.y + 100, stage().getVisibleSize().height - 8);
    // The finger went right, so the ink reaches the middle of the glass from the left and ends
    // there.
    EXPECT_TRUE(isRed(pixelAt(middle - Vec2{30, 0}))) << "the ink behind the finger";
    EXPECT_FALSE(isRed(pixelAt(middle + Vec2{30, 0})));
    saveScreenshot("paper-scratch-magnifier");

    // The finger goes straight down, so the latest ink lies above it. `middle` is used again,
    // which holds only while the glass keeps its place.
    moveTo(C + Vec2{100, -100});
    EXPECT_TRUE(isRed(pixelAt(middle + Vec2{0, 30}))) << "now it comes from above";
    EXPECT_FALSE(isRed(pixelAt(middle - Vec2{30, 0})));
    release();
    EXPECT_FALSE(find<Magnifier>());
}

TEST_F(PaperScratch, InkSurvivesEveryWayOutAndThePaperGoesWithItsGame) {
    startPaperGame();
    ScratchPaperPaper& paper = openPaper();
    strokeThrough(A);
    const Vec2 strip{300, paper.getContentSize().height - 30};
    // The last way reads the size of `paper` after three earlier exits, so the same paper has to
    // live on while it is out of sight.
    const std::array<std::function<void()>, 4> waysOut{
        [&] { tapName(Exit); },
        [&] { pressBack(); },
        [&] {
            drag(strip, strip - Vec2{0, 600});
        },
        [&] {
            tap(Vec2{375, paper.getContentSize().height + 10});
        },
    };
    for (const auto& leave : waysOut) {
        const Image before = screenshot();
        leave();
        settle();
        ASSERT_FALSE(find<ScratchPaperPaper>());
        const size_t unsolved = unsolvedCells().size();
        // The argument is the number of cells to leave open: with 40 open, one is filled and 39
        // remain. This gives each pass a new digit to show.
        solve(unsolved - 1);
        ASSERT_EQ(unsolvedCells().size(), unsolved - 1) << "the game takes input again";

        openPaper();
        EXPECT_EQ(redSpots(), "A");
        EXPECT_FALSE(same(screenshot(), before)) << "the picture shows the new digit";
        EXPECT_EQ(papersInScene(), 1);
        if (HasFailure())
            break;
    }

    // The back key while it slides out is taken by the paper, not by the game.
    back();
    pressBack();
    EXPECT_FALSE(find<ScratchPaperPaper>());
    EXPECT_FALSE(showsText(texts().getTextOfExitConfirmTitle()));
    leaveGame();
    settle();
    EXPECT_EQ(papersInScene(), 0);
}

TEST_F(PaperScratch, ClosedAtOnceThePaperLeavesTheGameAsItWas) {
    startPaperGame();
    // The back key follows the tap without settling in between, so it arrives while the paper is
    // still opening.
    tap(findByName(Draw));
    back();
    settle();
    EXPECT_FALSE(find<ScratchPaperPaper>());
    const size_t unsolved = unsolvedCells().size();
    solve(unsolved - 1);
    EXPECT_EQ(unsolvedCells().size(), unsolved - 1);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PaperScratch, TheShareCardIsSavedAndSharedAsItStandsAndSaysWhatHappened) {
    startPaperGame(Language::German);
    tapName(Share);
    ASSERT_TRUE(find<IXShareLayer>());
    EXPECT_TRUE(showsText(texts().getSudokuName(SudokuType::Standard)));
    saveScreenshot("paper-share-german");

    const Image card = deliveredBy(texts().getTextOfSave());
    EXPECT_EQ(device().picture.filename(), "sudoku.jpg");
    ASSERT_EQ(card.width(), 1196);
    // The height may differ by two pixels, while the width must be exact.
    EXPECT_NEAR(card.height(), 1640, 2);
    int inked = 0;
    for (const Color pixel : card.pixels())
        inked += isDark(pixel) ? 1 : 0;
    EXPECT_GT(inked, 10'000) << "the board's givens and the title";
    ASSERT_TRUE(find<IXTipLayer>());
    EXPECT_TRUE(showsText(texts().getTextOfSaveToAlbumSuccessed()));

    advance(1); // The buttons rest for a second.
    // The device still receives the picture but reports failure, so deliveredBy passes and only
    // the message changes.
    device().working = false;
    deliveredBy(texts().getTextOfShare());
    EXPECT_TRUE(showsText(texts().getTextOfShareCanceled())) << "a failure is told as one";
    advance(1);
    deliveredBy(texts().getTextOfSave());
    EXPECT_TRUE(showsText(texts().getTextOfSaveToAlbumFailed()));

    pressBack();
    EXPECT_FALSE(find<IXShareLayer>());
    EXPECT_TRUE(find<DrawingBoard>() == nullptr) << "the game, not another page";
}

TEST_F(PaperScratch, AShareCardClosedAtOnceLeavesNothingBehind) {
    startPaperGame();
    tap(findByName(Share));
    back();
    // A full second gives anything still pending from the opening time to run before the card's
    // absence is checked.
    advance(1);
    EXPECT_FALSE(find<IXShareLayer>());
    tap(findByName(Share));
    tap(Vec2{375, 20});
    EXPECT_TRUE(find<IXShareLayer>()) << "a tap in its first half second leaves it open";
    advance(0.5);
    tap(Vec2{375, 20});
    settle();
    EXPECT_FALSE(find<IXShareLayer>());
    EXPECT_TRUE(logLines().empty());
}

} // namespace
} // namespace tilvaro
