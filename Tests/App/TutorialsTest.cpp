/*
 * Checks the tutorials as a player meets them: every text fits its page in every language, the
 * boards show the digits expected of each page, and paging stops at both ends. The `Tutorials`
 * fixture adds helpers to the game harness that open a tutorial, tap through it and read the
 * digits off its board. Whether a digit is visible is judged by the sprites in the scene, not by
 * the board's own state. A test launches the game first, and leaves one tutorial before it opens
 * the next.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Pages/SudokuSelectLayerModern.h"
#include "ModernUI/Pages/TutorialLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using enum SudokuType;
using testing::ElementsAre;

constexpr std::array CollectionTypes{Sudoku17, Hardest, CollectionEasy, CollectionLockCandidates};
constexpr double FadeTime = 1.3;

const StringMgr& texts() {
    return *StringMgr::getInstance();
}

class Tutorials : public testing::Test, public test::GameHarness {
protected:
    // The reference is good only while the page is open, so callers take what they need from it
    // before they press back. The wait needs a page that really creates an `ITutorial`.
    ITutorial& open(SudokuType type) {
        LayerMgr& pages = *LayerMgr::getInstance();
        pages.openPage(TutorialLayerModern::createLayer(pages.getPageSize(), type));
        return waitFor<ITutorial>();
    }

    /// The top bar's right button: the chooser's tutorial, the game's menu.
    void tapTopRight() {
        // World coordinates grow to the right and upwards, so the largest sum lies nearest the top
        // right corner. A button at (700, 1300) scores 2000 and beats one at (60, 1300) with 1360.
        // At least one button must be present, as `std::ranges::max` has no answer for an empty
        // range.
        const auto cornerwards = [](const Node* node) { return centerOf(*node).x + centerOf(*node).y; };
        tap(std::ranges::max(findAll<Button>(), {}, cornerwards));
        settle();
    }

    // Anything that starts during the first step still has a whole `FadeTime` to run in the
    // second.
    void finishFading() {
        stepBy(FadeTime);
        stepBy(FadeTime);
    }

    /// Taps through the tutorial on show and out of it, and checks the text of every page.
    void readToTheEnd(const std::string& name) {
        // The tutorial must be on its first page, as the counter is checked from 1 upwards. The
        // count is read once, because the last tap closes the page: with 5 pages, Next is tapped
        // four times and Back once.
        const int pageCount = waitFor<ITutorial>().getPageCount();
        for (int number = 1; number <= pageCount; ++number) {
            SCOPED_TRACE(name + ", page " + std::to_string(number));
            EXPECT_TRUE(showsText("--  " + std::to_string(number) + "/" + std::to_string(pageCount) + "  --"));
            const auto* text = dynamic_cast<Label*>(findByName("Text_page"));
            // A failed assertion leaves just this helper, and the calling test goes on.
            ASSERT_TRUE(text);
            EXPECT_NE(text->getText(), "");
            EXPECT_LE(text->getTextSize().height, text->getContentSize().height) << text->getText();
            EXPECT_LE(text->getTextSize().width, text->getContentSize().width) << text->getText();
            // A text with 2 breaks must take exactly 3 lines; a fourth would mean that one of them
            // wrapped. Texts without breaks may wrap as they like.
            if (const auto breaks = std::ranges::count(text->getText(), '\n'); breaks > 0) {
                EXPECT_EQ(text->getLineCount(), breaks + 1) << "A line broken by hand wraps: " << text->getText();
            }
            // Drawing is slow, and there are hundreds of pages.
            if (std::getenv("TILVARO_SCREENSHOTS")) {
                // Only pictures need the fade to end, since the checks above read the label and
                // not its pixels.
                finishFading();
                saveScreenshot("tutorial-" + name + "-" + std::to_string(number));
            }
            tap(findByText(number < pageCount ? texts().getTextOfNext() : texts().getTextOfBack()));
        }
        settle();
        EXPECT_FALSE(page<TutorialLayerModern>());
    }

    /// The digits that can be seen on a board of plain cells, in the order of its layout.
    std::vector<int> shownDigits(const ISudokuLayer& shown) {
        // A sprite still fading has an opacity below 255 and would be missed, so the fades have to
        // end first.
        finishFading();
        std::vector<Vec2> places;
        for (const Sprite* sprite : findAll<Sprite>())
            if (sprite->getOpacity() == 255 && sprite->getColor() == ColorMgrModern::Given)
                places.push_back(centerOf(*sprite));
        std::vector<int> digits;
        for (const ISudokuItem* item : shown.getAllSudokuItem())
            if (std::ranges::any_of(places, [&](Vec2 place) {
                    // Matches a sprite to its cell by the sum of both offsets: 3 across and 4 up
                    // makes 7 and counts, 6 and 5 makes 11 and does not. A cell is listed once
                    // however many sprites lie on it.
                    return std::abs(place.x - centerOf(*item).x) + std::abs(place.y - centerOf(*item).y) < 10;
                }))
                digits.push_back(item->getNumber());
        return digits;
    }

    std::vector<int> digitsOnPage(ITutorial& tutorial, int number) {
        // Pages are numbered from 1 here, as in the counter on show, while `showPage` counts from
        // 0.
        tutorial.showPage(number - 1);
        return shownDigits(tutorial.board());
    }
};

class TutorialsIn : public Tutorials, public testing::WithParamInterface<Language> {};

// The key name becomes part of the test's name, so each must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TutorialsIn, testing::ValuesIn(ConfigStringMgr::getLanguageList()),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

TEST_P(TutorialsIn, PageToTheEndWithTextsThatFit) {
    launch(GetParam());
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
        chooseVariant(type);
        tapTopRight();
        readToTheEnd(language + "-" + ConfigStringMgr::getSudokuID(type));
        // The next round picks its variant from this chooser, so there is no point in going on if
        // Back led elsewhere.
        ASSERT_TRUE(page<SudokuSelectLayerModern>());
    }
    for (const SudokuType type : CollectionTypes) {
        open(type);
        readToTheEnd(language + "-" + ConfigStringMgr::getSudokuID(type));
    }
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(Tutorials, ShowAsManyDigitsAsTheirTextsSpeakOf) {
    // Entry 0 belongs to page 1. Standard, for instance, shows 81 digits on its first and last
    // pages and 9 on each of the three between.
    const std::map<SudokuType, std::vector<size_t>> digitsByPage{
        {Standard, {81, 9, 9, 9, 81}},
        {Sudoku8, {72, 8, 8, 8, 72}},
        {WindMill, {108, 9, 9, 9, 108}},
        {X, {81, 9, 9, 9, 9, 9, 81}},
        {Window, {81, 9, 9, 9, 9, 9, 9, 9, 81}},
        {Percent, {81, 9, 9, 9, 9, 9, 9, 81}},
        {Pyramid, {81, 9, 9, 9, 9, 9, 9, 9, 81}},
        {XBend, {81, 9, 9, 9, 9, 9, 9, 9, 81}},
        {Jigsaw, {81, 9, 9, 9, 81}},
        {AntiKnight, {81, 9, 9, 9, 2, 2, 2, 2, 2, 2, 2, 2, 81}},
        {Multi2, {126, 81, 81, 126}},
    };
    launch();
    for (const auto& [type, counts] : digitsByPage) {
        ITutorial& tutorial = open(type);
        // Also keeps `counts[number - 1]` below within its range.
        ASSERT_EQ(tutorial.getPageCount(), std::ssize(counts));
        // Backwards, as a page must not depend on the one before it.
        for (int number = tutorial.getPageCount(); number > 0; --number) {
            SCOPED_TRACE(ConfigStringMgr::getSudokuID(type) + ", page " + std::to_string(number));
            const std::vector<int> digits = digitsOnPage(tutorial, number);
            EXPECT_EQ(digits.size(), counts[number - 1]);
            // Digits may repeat only once all values are used: two digits must differ, while 81
            // must include `GridSize` different ones.
            EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), std::min<size_t>(digits.size(), GridSize));
        }
        pressBack();
    }
}

TEST_F(Tutorials, ShowTheExamplesThatTheirTextsDescribe) {
    // Opens the tutorial afresh for each call, and copies the digits out before the back press
    // closes it.
    const auto digitsOf = [this](SudokuType type, int number) {
        const std::vector<int> digits = digitsOnPage(open(type), number);
        pressBack();
        return digits;
    };
    const auto allAmong = [](std::initializer_list<int> digits) {
        // `Each` holds for an empty list too, so a page without digits has to be ruled out
        // separately.
        return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::AnyOfArray(digits)));
    };
    // Gives 0 unless there are exactly two digits, which fails both checks below. A pair of 5 and
    // 8 gives 3.
    const auto gap = [](const std::vector<int>& pair) { return pair.size() == 2 ? std::abs(pair[0] - pair[1]) : 0; };

    launch();
    EXPECT_THAT(digitsOf(Killer, 5), ElementsAre(3, 5, 1));
    EXPECT_THAT(digitsOf(NonConsecutive, 5), ElementsAre(5, 8));
    EXPECT_EQ(gap(digitsOf(Consecutive, 5)), 1);
    EXPECT_GT(gap(digitsOf(Consecutive, 6)), 1);
    EXPECT_THAT(digitsOf(Odd, 5), allAmong({1, 3, 5, 7, 9}));
    EXPECT_THAT(digitsOf(Even, 5), allAmong({2, 4, 6, 8}));
    EXPECT_THAT(digitsOf(OddEven, 5), allAmong({1, 3, 5, 7, 9}));
    EXPECT_THAT(digitsOf(OddEven, 6), allAmong({2, 4, 6, 8}));
}

TEST_F(Tutorials, StayWithinTheirPagesAndTakeNoTouches) {
    launch();
    ITutorial& tutorial = open(Standard);
    int completions = 0;
    tutorial.setCompletedCallback([&completions](Node*) { ++completions; });

    tap(tutorial.board().getSudokuItem({4, 4}));
    EXPECT_EQ(tutorial.board().getSelectedCell(), NoCell);
    // Standard has five pages, with indices 0 to 4, so both calls ask for a page outside the range
    // and must change nothing.
    tutorial.prevPage();
    tutorial.showPage(5);
    EXPECT_EQ(tutorial.getCurPageIndex(), 0);

    for (int turn = 0; turn < 7; ++turn)
        tutorial.nextPage();
    EXPECT_EQ(tutorial.getCurPageIndex(), 4);
    // Four of the seven turns reach index 4, and each of the other three reports completion again.
    EXPECT_EQ(completions, 3);
}

TEST_F(Tutorials, WithoutASampleOrAClassShowNothingAndCanBeLeft) {
    launch();
    // This tutorial exists but its board is never completed, so Next must leave it on its first
    // page.
    ITutorial& unready = open(Multi3);
    tapText(texts().getTextOfNext());
    EXPECT_FALSE(unready.isCreateSudokuCompleted());
    EXPECT_EQ(unready.getCurPageIndex(), 0);
    pressBack();

    LayerMgr& pages = *LayerMgr::getInstance();
    // `open` would wait here for an `ITutorial` that does not come, so the page is opened by hand.
    pages.openPage(TutorialLayerModern::createLayer(pages.getPageSize(), Inequality));
    settle();
    tapText(texts().getTextOfNext());
    EXPECT_TRUE(page<TutorialLayerModern>());
    EXPECT_FALSE(find<ITutorial>());
    pressBack();
    EXPECT_FALSE(page<TutorialLayerModern>());
}

TEST_F(Tutorials, OpenFromAGameByItsMenuAndItsTitleAndLeadBackToIt) {
    launch();
    LayerMgr::getInstance()->startSudoku(CollectionLockCandidates, SudokuDifficulty::Easy, 1,
                                         SudokuGameMode::Collection);
    waitForGame();
    // Kept to prove that leaving the tutorial returns to the very same page object, not to a game
    // started anew.
    const IGamePage* game = &gamePage();

    tapTopRight();
    tapText(texts().getTextOfTutorial());
    EXPECT_EQ(waitFor<ITutorial>().getSudokuType(), CollectionLockCandidates);
    tapText(texts().getTextOfNext());
    // Back on the first page, where `readToTheEnd` has to begin.
    tapText(texts().getTextOfPrev());
    readToTheEnd("from-game");
    EXPECT_EQ(page<GameLayerModern>(), game);

    // The game's title is the second way in, and this time the tutorial is left by a back press
    // from its first page.
    tapText(texts().getSudokuName(CollectionLockCandidates));
    waitFor<ITutorial>();
    pressBack();
    EXPECT_EQ(page<GameLayerModern>(), game);
}

} // namespace
} // namespace tilvaro
