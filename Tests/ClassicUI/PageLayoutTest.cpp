// The layouts and small rules of the classic pages, each page on its own.

#include "ClassicUI/Pages/AboutLayer.h"
#include "ClassicUI/Pages/AppearanceLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/Settings/SettingLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Pages/TutorialLayer.h"
#include "ClassicUI/Pages/TutorialLayerInGame.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The pages here are all 640 wide and differ only in height, so many of the expected numbers show
// how a page shares out its height. They are written out in points instead of being read from the
// layout code, so a changed gap or row height has to be changed here as well.
class ClassicPageLayout : public testing::Test, public test::ClassicLook {
protected:
    // Puts the page into the scene and runs one step before the test reads it. The page stays
    // there until the test takes it out, which is why the loops over several heights remove each
    // page before they show the next.
    template <class Page>
    Page& show(Page* page) {
        scene().addChild(page);
        step();
        return *page;
    }
};

TEST_F(ClassicPageLayout, TheMainMenuFillsThreeColumnsWithOneWideTile) {
    // Three columns of 200 and four gaps of 10 make up the width, 3 * 200 + 4 * 10 = 640, so the
    // column centres lie at 110, 320 and 530.
    MainMenu& menu = show(MainMenu::createMenu({640, 1000}));
    EXPECT_FLOAT_EQ(menu.getGap(), 10);
    // The wide tile takes two cells, so the twelve tiles fill thirteen: four full rows and one
    // tile in a fifth, which makes the grid taller than the page. The wide tile reaches from 10 to
    // 420, hence its centre at 215.
    for (int tile = 0; tile < 12; ++tile)
        if (tile == 3)
            menu.addWideMenuItem("Sudoku", "", {});
        else
            menu.addMenuItem(std::to_string(tile), "", {});
    std::vector<Vec2> centres;
    for (const IMainMenuItem* item : menu.getItems())
        centres.push_back(item->getPosition());
    // Rows of 200 and gaps of 10 from the top; the wide tile starts the second row and spans two columns.
    EXPECT_THAT(centres, ElementsAre(Vec2{110, 890}, Vec2{320, 890}, Vec2{530, 890}, Vec2{215, 680}, Vec2{530, 680},
                                     Vec2{110, 470}, Vec2{320, 470}, Vec2{530, 470}, Vec2{110, 260}, Vec2{320, 260},
                                     Vec2{530, 260}, Vec2{110, 50}));

    // The grid is 50 taller than the page: it scrolls that far and 10 more, and springs back from beyond.
    drag({320, 500}, {320, 1100});
    // The drag of 600 goes far past the limit, so the container has to come back by itself within
    // this time. The limit is 60 because the last tile's lower edge lies at 50 - 100 = -50 and the
    // gap of 10 is added.
    advance(0.3);
    EXPECT_FLOAT_EQ(menu.getItemContainer()->getPosition().y, 60);
    // The way back overshoots as well, 700 down against 60 of scroll, and has to end at the
    // resting position 0.
    drag({320, 900}, {320, 200});
    advance(0.3);
    EXPECT_FLOAT_EQ(menu.getItemContainer()->getPosition().y, 0);
}

TEST_F(ClassicPageLayout, TheWideTileRollsAnotherNameInAndCountsTheSolvedGames) {
    MainMenu& menu = show(MainMenu::createMenu({640, 1000}));
    SudokuGameItem& tile = *menu.addWideMenuItem("Sudoku", "", {});
    tile.setCompletedCount(7);
    EXPECT_EQ(tile.getCountText(), StringMgr::getInstance()->getTextOfSolveCount() + "7");
    for (const char* name : {"Classic", "Killer", "Jigsaw"})
        tile.addSubTitle(name);
    // A roll may land on the name already shown, so one interval is not enough. The loop ends at
    // the first other name and gives up after twenty intervals.
    for (int tick = 0; tick < 20 && tile.getSubTitleIndex() == 0; ++tick)
        advance(SudokuGameItem::SwitchInterval);
    // Without a roll the comparison below would look at the first name again and say nothing about
    // rolling, so the test stops here.
    ASSERT_NE(tile.getSubTitleIndex(), 0);
    EXPECT_EQ(tile.getShownTitle(), tile.getSubTitles()[static_cast<std::size_t>(tile.getSubTitleIndex())]);
}

TEST_F(ClassicPageLayout, AFrameOfTheRollingNameRedrawsOnlyItsTile) {
    MainMenu& menu = show(MainMenu::createMenu({640, 1000}));
    menu.addMenuItem("History", "", {});
    SudokuGameItem& tile = *menu.addWideMenuItem("Sudoku", "", {});
    menu.addMenuItem("Settings", "", {});
    menu.addMenuItem("About", "", {});
    // Their letters are new to the glyph page that the other titles are drawn from.
    for (const char* name : {"Killer", "Jigsaw", "Windmill"})
        tile.addSubTitle(name);
    // This drawing paints the whole menu and is not judged. The frames after it should owe their
    // damage to the rolling name alone.
    draw();
    // Damage is counted in pixels of the window, the tile's bounds in the tile's own points. The
    // bounds go to world coordinates first and are then multiplied by the pixel scale and shifted
    // by the viewport's origin.
    const Rect area = tile.toWorldTransform()(tile.getBounds());
    const Vec2 low = stage().viewport().origin + area.origin * stage().getPixelScale();
    const Vec2 high = low + Vec2{area.size.width, area.size.height} * stage().getPixelScale();
    // A pixel of slack on each side, for the rounding of the edges.
    const PixelBox tileBox{static_cast<int>(low.x) - 2, static_cast<int>(low.y) - 2, static_cast<int>(high.x) + 2,
                           static_cast<int>(high.y) + 2};
    // Each roll picks a name at random and may pick the one shown, so the menu is watched until the name has rolled.
    long drawn = 0;
    // Counts changes of the shown index, not elapsed intervals. Two changes end the watch early;
    // twenty intervals end it in any case, and the check after the loop then fails.
    int rolls = 0;
    int shown = tile.getSubTitleIndex();
    for (double time = 0; time < 20 * SudokuGameItem::SwitchInterval && rolls < 2; time += FrameTime) {
        step();
        if (tile.getSubTitleIndex() != shown) {
            shown = tile.getSubTitleIndex();
            ++rolls;
        }
        // Steps that ask for no drawing are passed over, so the boxes read below belong to a frame
        // drawn in this very step.
        if (!stage().needsDrawing())
            continue;
        draw();
        // A box equals its intersection with the tile's box exactly when it lies wholly inside it,
        // so one stray pixel of another tile is enough to fail.
        for (const PixelBox& box : renderer().frameDamage()) {
            EXPECT_EQ(box.intersection(tileBox), box) << "at " << time << " s";
            drawn += box.area();
        }
    }
    EXPECT_EQ(rolls, 2);
    // If no frame had reported any damage, the loop would have compared nothing and passed; the
    // summed area rules that out.
    EXPECT_GT(drawn, 0);
}

TEST_F(ClassicPageLayout, ACornerFlagIsShownOnce) {
    MainMenu& menu = show(MainMenu::createMenu({640, 1000}));
    CommonItem& tile = *menu.addMenuItem("More", "", {});
    // The flag is a child node of the tile, so the child count shows whether a second call stacks
    // another one on top. Hiding it has to bring the count back to this starting value.
    const std::size_t children = tile.getChildren().size();
    tile.showAdFlag(true);
    tile.showAdFlag(true);
    EXPECT_EQ(tile.getChildren().size(), children + 1);
    tile.showAdFlag(false);
    EXPECT_FALSE(tile.isAdFlagShown());
    EXPECT_EQ(tile.getChildren().size(), children);
}

TEST_F(ClassicPageLayout, TheSelectionPageFitsItsPreviewAboveTheDifficulties) {
    // At 1000 there are 20 points to spare: four sixths go below the difficulties (13.33) and one
    // sixth between them and the preview, which stands at 13.33 + 500 + 3.33 = 516.67. At 900
    // nothing is spare, so the difficulties sit on the bottom edge, the preview follows at 500 and
    // shrinks to 0.875.
    const struct {
        float height;
        float difficultyY;
        float previewY;
        float previewScale;
    } cases[] = {{1000, 20.F * 4 / 6, 20.F * 4 / 6 + 500 + 20.F / 6, 1}, {900, 0, 500, 0.875F}};
    for (const auto& [height, difficultyY, previewY, previewScale] : cases) {
        SudokuSelectLayer& page = show(SudokuSelectLayer::create({640, height}));
        EXPECT_NEAR(page.getDifficultyMenu()->getPosition().y, difficultyY, 0.01) << height;
        EXPECT_NEAR(page.getPreviewContainer()->getPosition().y, previewY, 0.01) << height;
        EXPECT_FLOAT_EQ(page.getPreviewContainer()->getScale(), previewScale) << height;
        page.removeFromParent();
    }
}

TEST_F(ClassicPageLayout, TheSelectionPageBuildsEachPreviewOnceAndStartsAtLevelZero) {
    SudokuSelectLayer& page = show(SudokuSelectLayer::create({640, 1000}));
    std::vector<std::string> started;
    // Each start is kept as type/difficulty/level, so that one list shows both the order of the
    // taps and their arguments.
    page.setCallbackInterface(report("back"), [&](SudokuType type, SudokuDifficulty difficulty, int level) {
        started.push_back(std::to_string(static_cast<int>(type)) + "/" + std::to_string(static_cast<int>(difficulty)) +
                          "/" + std::to_string(level));
    });
    EXPECT_STREQ(page.getCurTopbarTitle(), "TILVARO");
    const std::vector<SudokuType> variants = SudokuSelectLayer::getSudokuList();
    ASSERT_FALSE(variants.empty());
    EXPECT_EQ(variants.front(), SudokuType::Standard);
    EXPECT_EQ(std::ranges::find(variants, SudokuType::Sudoku8), variants.end());
    // The page has a preview before anything is chosen. Choosing the same variant has to keep that
    // very object, hence the comparison of pointers, though the title changes from the program's
    // name to the variant's.
    ISudokuLayer* standard = page.getPreview();
    page.onSudokuSelected(SudokuType::Standard);
    EXPECT_EQ(page.getPreview(), standard);
    EXPECT_THAT(page.getPreviews(), testing::SizeIs(1));
    EXPECT_EQ(page.getCurTopbarTitle(), StringMgr::getInstance()->getSudokuName(SudokuType::Standard));

    advance(1); // The rows slide in.
    const auto& rows = page.getDifficultyMenu()->getItems();
    // Four of the rows start a game, one for each difficulty and all at level 0, and one calls the
    // back callback instead. That is why the two lists are checked apart.
    for (const IMenuItemEx* row : rows)
        tap(row);
    EXPECT_THAT(started, ElementsAre("0/0/0", "0/1/0", "0/2/0", "0/3/0"));
    EXPECT_THAT(takeReports(), ElementsAre("back"));
}

TEST_F(ClassicPageLayout, TheResultPageShowsTheItemsOfItsGameMode) {
    // Asks for each of the seven items in the order of the enum and keeps those that have a label.
    // The lists expected below therefore follow the enum's order, not the places on the page.
    const auto itemsOf = [](const ResultLayer& page) {
        std::vector<ResultLayer::Item> shown;
        for (int item = 0; item < 7; ++item)
            if (page.getValueLabel(ResultLayer::Item{item}))
                shown.push_back(ResultLayer::Item{item});
        return shown;
    };
    using enum ResultLayer::Item;
    ResultLayer& practise = show(ResultLayer::create(SudokuGameMode::Practise, SudokuType::Standard, {640, 1000}));
    EXPECT_THAT(itemsOf(practise), ElementsAre(Variant, GameMode, Time, Difficulty, Hints));
    // The hints go to the left of the bottom row.
    EXPECT_EQ(practise.getValueLabel(Hints)->getParent()->getPosition(), Vec2(140, 0));
    // A practise page has no label for the level, so setting one has to work without it.
    practise.setLevel(4);
    // 3725 s are 1 h, 2 min and 5 s. The 360000 s below are 100 h, which shows that the hours may
    // grow past two digits and do not wrap after a day.
    practise.setTime(3725);
    EXPECT_EQ(practise.getValueLabel(Time)->getText(), "01:02:05");
    practise.setTime(360000);
    EXPECT_EQ(practise.getValueLabel(Time)->getText(), "100:00:00");

    // A collection names the level where practice names the difficulty. The Hardest variant has
    // neither, so its page is one item shorter.
    ResultLayer& levels = show(ResultLayer::create(SudokuGameMode::Collection, SudokuType::Sudoku17, {640, 800}));
    EXPECT_THAT(itemsOf(levels), ElementsAre(Variant, GameMode, Time, Level, Hints));
    ResultLayer& hardest = show(ResultLayer::create(SudokuGameMode::Collection, SudokuType::Hardest, {640, 800}));
    EXPECT_THAT(itemsOf(hardest), ElementsAre(Variant, GameMode, Time, Hints));
    // With four items the hints are the second of the second row, so they move to the right
    // column, 420 instead of 140, and stay at 50, above the bottom row at 0.
    EXPECT_EQ(hardest.getValueLabel(Hints)->getParent()->getPosition(), Vec2(420, 50));
}

TEST_F(ClassicPageLayout, TheResultPageSwitchesBetweenItsPictures) {
    ResultLayer& page = show(ResultLayer::create(SudokuGameMode::Practise, SudokuType::Standard, {640, 1000}));
    // Without pictures the call has to leave the state alone, so that the page still counts as
    // showing the answer when the pictures arrive.
    page.onShowAnswer(); // Nothing to switch between yet.
    EXPECT_TRUE(page.isShowingAnswer());
    page.setSudokuImageWithAnswer(Image(20, 20, colors::Red));
    page.setSudokuImageWithoutAnswer(Image(20, 20, colors::Blue));
    // The picture is shown at a fixed size whatever the image measures; here 20 pixels become 552
    // points.
    EXPECT_EQ(page.getPicture()->getContentSize(), Size(552, 552));
    page.onShowAnswer();
    EXPECT_FALSE(page.isShowingAnswer());
    page.onShowAnswer();
    EXPECT_TRUE(page.isShowingAnswer());
    // The button names what a tap would do next, so it offers to hide the answer while the answer
    // is shown.
    EXPECT_EQ(page.getAnswerButton()->getString(), StringMgr::getInstance()->getText("Text_hide_answer"));
}

TEST_F(ClassicPageLayout, TheShareCardStaysOnThePageAndWaitsForItsPicture) {
    // The card's centre goes to six tenths of the height, 0.6 * 1136 = 681.6. At 800 that would be
    // 480, too high for the card to stay on the page, so it is held at 451.
    for (const auto& [height, centre] : {std::pair{1136.F, 681.6F}, {800.F, 451.F}}) {
        ShareLayer& card = show(ShareLayer::create({640, height}));
        EXPECT_NEAR(card.getCard()->getPosition().y, centre, 0.01) << height;
        card.removeFromParent();
    }
    ShareLayer& card = show(ShareLayer::create({640, 1000}));
    card._exitCallback = report("exit");
    // Before the picture is set a tap on the back button does nothing. The same tap further down
    // reports the exit once the card has its texture.
    tap(card.getBackButton());
    EXPECT_THAT(takeReports(), IsEmpty());
    card.setSudokuTexture(make<Texture>(Image(10, 10, colors::Red)));
    EXPECT_EQ(card.getPicture()->getContentSize(), ShareLayer::PictureSize);
    tap(card.getShareButton());
    tap(card.getBackButton());
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

TEST_F(ClassicPageLayout, TheTutorialOverlayKeepsItsTutorialBelowTheTop) {
    // The tutorial is at most 900 high and keeps 20 free above it where it can: 1000 - 900 - 20 =
    // 80. At 910 only 10 are left over, so it touches the top and stands at 10; at 880 it takes
    // the page's height and starts at 0.
    for (const auto& [height, tutorialHeight, y] :
         {std::tuple{1000.F, 900.F, 80.F}, {910.F, 900.F, 10.F}, {880.F, 880.F, 0.F}}) {
        TutorialLayerInGame& overlay = show(TutorialLayerInGame::createLayer({640, height}, SudokuType::Standard));
        ASSERT_NE(overlay.getTutorial(), nullptr);
        EXPECT_FLOAT_EQ(overlay.getTutorial()->getContentSize().height, tutorialHeight) << height;
        EXPECT_FLOAT_EQ(overlay.getTutorial()->getPosition().y, y) << height;
        overlay.removeFromParent();
    }
}

TEST_F(ClassicPageLayout, TheTutorialPageSharesItsHeightBetweenListTutorialAndButtons) {
    // The rest of the page needs 146, so 896 is the smallest height that leaves the full 750. At
    // 800 only 654 remain and the tutorial shrinks to 654 / 750 = 0.872. The list hangs 8 + 60
    // below the top, and 20 lower still on the page of 1136.
    const struct {
        float height;
        float tutorialHeight;
        float scale;
        float listY;
    } cases[] = {{1136, 750, 1, 1136 - 8 - 20 - 60}, {896, 750, 1, 896 - 8 - 60}, {800, 654, 0.872F, 800 - 8 - 60}};
    for (const auto& [height, tutorialHeight, scale, listY] : cases) {
        TutorialLayer& page = show(TutorialLayer::create({640, height}));
        EXPECT_FLOAT_EQ(page.getTutorialContainer()->getContentSize().height, tutorialHeight) << height;
        EXPECT_NEAR(page.getTutorial(page.getSudokuType())->getScale(), scale, 0.0001) << height;
        EXPECT_FLOAT_EQ(page.getListView()->getParent()->getPosition().y, listY) << height;
        page.removeFromParent();
    }
    TutorialLayer& page = show(TutorialLayer::create({640, 1136}));
    // The buttons stand 202.5 apart, a width of 170 and a gap of 32.5. Three widths and four such
    // gaps fill the 640.
    EXPECT_FLOAT_EQ(page.getPrevButton()->getPosition().x, 32.5F);
    EXPECT_FLOAT_EQ(page.getBackButton()->getPosition().x, 235);
    EXPECT_FLOAT_EQ(page.getNextButton()->getPosition().x, 437.5F);
}

TEST_F(ClassicPageLayout, TheSettingsPageHangsItsBackButtonUnderTheKeypadChoice) {
    // The button keeps its distance from the top, not from the bottom: its lower edge is 970 below
    // the top, which leaves 166 under it at 1136 but only 30 at 1000.
    for (const float height : {1136.F, 1000.F}) {
        SettingLayer& page = show(SettingLayer::create({640, height}));
        const Rect button = page.getBackButton()->getBoundingBox();
        EXPECT_FLOAT_EQ(button.origin.y, height - 970) << height;
        EXPECT_FLOAT_EQ(button.center().x, 320) << height;
        page.removeFromParent();
    }
}

TEST_F(ClassicPageLayout, TheTutorialPageKeepsEachVariantAtItsPage) {
    // The tutorials show the samples that the puzzle manager makes first.
    ASSERT_TRUE(runUntil([] { return SudokuMgr::getInstance()->isSudokuMgrReady(); }));
    TutorialLayer& page = show(TutorialLayer::create({640, 1136}));
    const std::vector<SudokuType> variants = SudokuSelectLayer::getSudokuList();
    ASSERT_GE(variants.size(), 2U);
    page.onSudokuSelected(variants[0]);
    EXPECT_THAT(page.getTutorials(), testing::SizeIs(1));
    ITutorial& first = *page.getTutorial(variants[0]);
    // The tutorial gets its puzzle some time after it is made, so the test waits for that before
    // it turns the pages.
    ASSERT_TRUE(runUntil([&] { return first.isCreateSudokuCompleted(); }));
    tap(page.getNextButton());
    tap(page.getNextButton());
    EXPECT_EQ(first.getCurPageIndex(), 2);

    // Choosing another variant only hides the first tutorial. It keeps its page index that way,
    // and coming back shows the same object at page 2 instead of building a third.
    page.onSudokuSelected(variants[1]);
    EXPECT_FALSE(first.isVisible());
    page.onSudokuSelected(variants[0]);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.getCurPageIndex(), 2);
    EXPECT_THAT(page.getTutorials(), testing::SizeIs(2));
}

TEST_F(ClassicPageLayout, TheAboutPageCopiesTheAddressItShows) {
    // Set before the page is made, because the tap below looks for a label that holds this exact
    // address.
    BuildSettings::current().contactEmail = "puzzles@example.org";
    AboutLayer& page = show(AboutLayer::create({640, 1000}));
    page.setExitCallback(report("exit"));
    tap(findByText("Email: puzzles@example.org"));
    EXPECT_NE(find<TipsLayer>(), nullptr);
    tap(page.getBackButton());
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

TEST_F(ClassicPageLayout, TheAppearancePageRepaintsOnlyForAChange) {
    ThemeMgr& theme = *ThemeMgr::getInstance();
    AppearanceLayer& page = show(AppearanceLayer::createLayer({640, 1000}));
    page.setCallbackInterface(report("exit"), report("changed"));
    // The accent marks the section that was used last. It starts on the mode and moves to the
    // colour below, while the other underline goes back to its plain colour.
    const Color accent = ColorMgr::getInstance()->getColorByIndex(theme.getDefaultColorIndex());
    EXPECT_EQ(page.getModeUnderline()->getColor(), accent);

    // Both calls choose what is already in force, so neither may report a change.
    page.onModeSelected(theme.getCurThemeMode());
    page.onColorSelected(theme.getDefaultColorIndex());
    EXPECT_THAT(takeReports(), IsEmpty());
    // The same colour marks its section all the same.
    EXPECT_EQ(page.getColorUnderline()->getColor(), accent);
    EXPECT_EQ(page.getModeUnderline()->getColor(), theme.getColorOfUnderLine());

    // The remainder keeps the index within the first three colours, and it differs from the
    // default whichever that is: 0 gives 1, 1 gives 2 and 2 gives 0.
    page.onColorSelected((theme.getDefaultColorIndex() + 1) % 3);
    EXPECT_THAT(takeReports(), ElementsAre("changed"));
    bool handled = false;
    page.onTopMenu(handled);
    EXPECT_THAT(takeReports(), ElementsAre("exit"));
}

} // namespace
} // namespace tilvaro
