/*
 * Drives the started game through its harness and checks what the menu pages show, open, save and
 * log. A test launches the app, taps nodes by name or text, lets time pass, and then looks at the
 * page in front, the visible texts, the calls that reached the device, or the files on disk. Tests
 * that relaunch or kill the app count on what it wrote earlier, so their order of launch, change
 * and restart matters. Waiting steps stand between actions because pages, messages and pictures
 * arrive over time.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/MoreSudokuLayer.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/Pages/SudokuSelectLayerModern.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SharedUI/PreviewBoard.h"
#include "Tests/Support/Game/GameHarness.h"
#include "Toolkit/UIBase.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class MenuPages : public testing::Test, public test::GameHarness {
protected:
    // Counts the cells of the preview board that hold a non-zero number, so 81 means a completely
    // filled board of nine by nine. A preview has to be on the page, since the result of the
    // search is used without a check.
    int previewDigits() {
        const std::vector<ISudokuItem*> items = find<PreviewBoard>()->board().getAllSudokuItem();
        return static_cast<int>(std::ranges::count_if(items, &ISudokuItem::getNumber));
    }

    // Gives the picture of this type once the manager has it, or null if 20 passes first. Callers
    // that need the picture therefore assert on the result.
    Texture* waitForThumbnail(SudokuType type) {
        const auto texture = [type] { return SudokuThumbnailMgr::getInstance()->getSudokuThumbnailTexture(type); };
        // Behind the pictures that the start asked for.
        runUntil([&] { return texture() != nullptr; }, 20);
        // Asks again rather than trusting the wait, so a wait that ran out shows up as null.
        return texture();
    }

    // Has to name the same file as the thumbnail manager does, because the tests read, replace and
    // spoil the file at this path.
    static std::filesystem::path thumbnailFile(SudokuType type) {
        return files::writableDirectory() / (ConfigStringMgr::getSudokuID(type) + ".png");
    }
};

/// A page with a title, which counts the clicks on it.
class TitledPage : public ILayer {
public:
    explicit TitledPage(std::string title) : _title(std::move(title)) {}
    std::string getTitle() const override { return _title; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    void onTopTitleClicked() override { ++titleClicks; }

    // Public so that a test can read it from the page that it still points to.
    int titleClicks = 0;

private:
    std::string _title;
};

TEST_F(MenuPages, ShowTheirSamplesInEveryLanguage) {
    for (const Language language : ConfigStringMgr::getLanguageList()) {
        const std::string name = ConfigStringMgr::getLanguageKeyName(language);
        launch(language);
        EXPECT_EQ(previewDigits(), 81) << name;
        saveScreenshot("menu-" + name);

        tapText(StringMgr::getInstance()->getTextOfStartGame());
        EXPECT_EQ(previewDigits(), 81) << name;
        // Nothing has been played yet, so there is no game to continue.
        EXPECT_FALSE(findByName("Button_continue"));
        saveScreenshot("chooser-" + name);
        // Each language gets its own run of the app, so the current one ends before the next
        // launch.
        quit();
    }
    // Stands after the loop, so a line logged under one language fails the test without telling
    // which language it was.
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(MenuPages, TheTopBarFollowsThePageInFront) {
    launch();
    LayerMgr& layers = *LayerMgr::getInstance();
    auto* lower = make<TitledPage>("Lower");
    layers.openPage(lower);
    layers.openPage(make<TitledPage>("Upper"));
    // The page named here is covered by the other one, so the bar must go on showing "Upper".
    layers.setTopTitle(lower, "Ignored");
    settle();
    EXPECT_TRUE(showsText("Upper"));
    EXPECT_FALSE(findByName("btn-history.png"));

    // The failing share comes first. After a successful one the message would already be on the
    // screen, and its absence could not be checked.
    device().working = false;
    tapName("btn-share.png");
    EXPECT_FALSE(showsText("Copied to clipboard."));
    device().working = true;
    tapName("btn-share.png");
    EXPECT_THAT(device().calls, testing::Contains(testing::StartsWith("shareApp Play sudoku together.")));
    EXPECT_TRUE(showsText("Copied to clipboard."));

    // Going back closes the upper page and leaves the lower one alive, so the tap on the title has
    // to reach that same object and count 1.
    tapName("btn-back.png");
    tapText("Lower");
    EXPECT_EQ(lower->titleClicks, 1);

    // One page is left above the menu but two exits follow at once. The second has no page of its
    // own to close, and the menu must still be in front and usable afterwards.
    layers.exitCurLayer();
    layers.exitCurLayer();
    settle();
    EXPECT_TRUE(page<SudokuMainMenu>());
    EXPECT_FALSE(find<TitledPage>());
    EXPECT_TRUE(findByName("btn-history.png"));
    tapName("Button_start");
    EXPECT_TRUE(page<SudokuSelectLayerModern>());
}

TEST_F(MenuPages, TheShareButtonOfEveryPageThatTheRootServesReachesThePlayer) {
    launch();
    const Size size = LayerMgr::getInstance()->getPageSize();
    // Plain function pointers, which a lambda without captures also converts to, so the last entry
    // fits in beside the others.
    const std::vector<std::pair<std::string, ILayer* (*)(Size)>> pagesWithShare = {
        {"settings", pages::createSettings},
        {"about", pages::createAbout},
        {"language", pages::createLanguage},
        {"keypad", pages::createKeyboard},
        {"appearance", pages::createAppearance},
        {"training", pages::createTrainingList},
        {"tools", pages::createTools},
        {"collections", pages::createCollections},
        {"more", [](Size area) -> ILayer* { return MoreSudokuLayer::createLayer(area); }},
    };
    for (const auto& [name, create] : pagesWithShare) {
        LayerMgr::getInstance()->openPage(create(size));
        settle();
        // Without this, the share call of the page before would satisfy the check for this one.
        device().calls.clear();
        tapName("btn-share.png");
        EXPECT_THAT(device().calls, testing::Contains(testing::StartsWith("shareApp Play sudoku together."))) << name;
        EXPECT_TRUE(showsText("Copied to clipboard.")) << name;
        // Lets the message disappear, or the next page could pass on the text left over from this
        // one.
        advance(3);
        pressBack();
        settle();
    }
}

TEST_F(MenuPages, TheLooseTilesAtTheEdgesAreTooFaintToReadAsContent) {
    // Lists and values reach the edges of a page, over the tiles; on the ground, at the most that a page shows them,
    // no pixel of a tile may stand out as much as the faintest text does.
    constexpr int MostContrast = 16;
    launch();
    for (const char* name : {"bg-block-1.webp", "bg-block-2.webp", "bg-block-3.webp", "bg-block-4.webp"}) {
        const std::optional<Image> picture = Image::load(name);
        ASSERT_TRUE(picture) << name;
        int most = 0;
        for (const Color pixel : picture->pixels())
            for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
                // Kept as a signed int so that a pixel darker than the ground gives a negative
                // difference for abs to turn round.
                const int ground = RootBackground::Ground.*channel;
                // The difference counts only as far as the pixel is opaque. A channel 40 away from
                // the ground at alpha 102 gives 40 * 102 / 255 = 16, which just passes; at alpha
                // 110 it gives 17 and fails. The division drops the fraction.
                most = std::max(most, std::abs(pixel.*channel - ground) * pixel.a / 255);
            }
        EXPECT_LE(most, MostContrast) << name;
    }
}

TEST_F(MenuPages, BackOnTheMenuAsksAndThenSavesAndQuits) {
    launch();
    SettingMgr::getInstance()->setHighlightArea(false);
    pressBack();
    saveScreenshot("exit-dialog");
    // With the dialog open, the second press only closes it. It must not count as a yes, so the
    // app keeps running.
    pressBack();
    EXPECT_FALSE(find<DialogLayerModern>());
    EXPECT_FALSE(stage().isQuitRequested());

    pressBack();
    confirm();
    EXPECT_TRUE(stage().isQuitRequested());
    // The setting changed at the start has to outlive this, which shows that the confirmed exit
    // saved it.
    kill();
    EXPECT_FALSE(SettingMgr::getInstance()->isHighlightArea());
}

TEST_F(MenuPages, ASwipeFromAnEdgeGoesBackWhenThatIsOn) {
    struct Case {
        bool enabled;
        float from;
        float to;
        bool goesBack;
    };
    launch();
    // The cases close in on both limits. From 10, a way of 120 is too short and 130 is enough;
    // from 25, even 175 does nothing, because the swipe starts too far from the edge. The last
    // case goes 140 leftwards from the other edge.
    for (const auto& [enabled, from, to, goesBack] : std::vector<Case>{
             {false, 10, 200, false},
             {true, 25, 200, false},
             {true, 10, 130, false},
             {true, 10, 140, true},
             {true, 740, 600, true},
         }) {
        // A case that goes back ends on the menu and the others do not, so each round picks the
        // variant anew.
        chooseVariant(SudokuType::Standard);
        SettingMgr::getInstance()->setGestureToBackEnable(enabled);
        drag({from, 20}, {to, 20});
        settle();
        EXPECT_EQ(page<SudokuMainMenu>() != nullptr, goesBack) << from << " to " << to;
    }
}

TEST_F(MenuPages, TheChooserTurnsInARingAndFollowsTheListOfCards) {
    launch();
    tapName("Button_start");
    const auto& chooser = *page<SudokuSelectLayerModern>();
    // One step back from the first card wraps round to the last one, and one step forward returns
    // to Standard.
    tapName("Button_prev");
    EXPECT_TRUE(showsText(StringMgr::getInstance()->getSudokuName(SudokuType::OddEven)));
    tapName("Button_next");
    EXPECT_EQ(chooser.getSudokuType(), SudokuType::Standard);

    tapName("Button_more_sudoku");
    advance(4);
    saveScreenshot("more-variants");
    // A drag over the cards must scroll them and not pick the one under the finger, so the list is
    // still in front.
    drag({200, 200}, {200, 500});
    ASSERT_TRUE(page<MoreSudokuLayer>());
    tapText(StringMgr::getInstance()->getSudokuName(SudokuType::Jigsaw));
    // Compares addresses: the pick returns to the chooser that was already open, so the reference
    // taken above stays usable. The next step then goes on from the picked card, Jigsaw, to
    // Killer.
    EXPECT_EQ(page<SudokuSelectLayerModern>(), &chooser);
    tapName("Button_next");
    EXPECT_EQ(chooser.getSudokuType(), SudokuType::Killer);
}

TEST_F(MenuPages, TheWheelLeavesAListAloneWhileADialogCoversIt) {
    launch();
    tapName("Button_sudoku_skill");
    const Node& rows = find<ScrollView>()->getInnerContainer();
    // Turns the wheel once over the list and tells whether its content has moved after everything
    // came to rest.
    const auto wheelScrolls = [&] {
        const Vec2 before = rows.getPosition();
        stage().wheel({375, 300}, -1);
        settle();
        return rows.getPosition() != before;
    };

    UIBase::showDialog("Title", "Question", {});
    EXPECT_FALSE(wheelScrolls());
    pressBack();
    ModernUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Practise, SudokuDifficulty::Easy);
    EXPECT_FALSE(wheelScrolls());
    pressBack();
    // The same turn has to scroll once no dialog is open. Otherwise the two checks above would
    // also pass with a list that cannot scroll at all.
    EXPECT_TRUE(wheelScrolls());
}

TEST_F(MenuPages, ASavedGameThatMakesNoSenseGivesWayToTheSample) {
    launch();
    GameRecord record;
    record.tag = RecordTag::Save;
    record.mode = SudokuGameMode::Practise;
    // Only the puzzle block is nonsense. The record around it is serialized in the normal way, so
    // the data gets as far as the puzzle before it fails.
    record.setBlock(RecordBlock::Puzzle, Bytes(7, 0xFF));
    SudokuRunningDataMgr::getInstance()->setSudokuRunningData(SudokuType::Standard, record.serialize());

    tapName("Button_start");
    EXPECT_EQ(previewDigits(), 81);
    EXPECT_FALSE(findByName("Button_continue"));
}

TEST_F(MenuPages, TheThumbnailsAreAtHandSoonAfterTheStartWithoutAskingForThem) {
    // The pictures are drawn half a second apart on a new installation, and read a tenth apart later.
    const auto allAtHand = [] {
        std::vector<SudokuType> types = ConfigStringMgr::getGameList();
        // These types are added by hand to the list of games, as their pictures have to be ready
        // as well.
        types.insert(types.end(), {SudokuType::CollectionEasy, SudokuType::Sudoku17, SudokuType::Hardest});
        return std::ranges::all_of(types, [](SudokuType type) {
            return SudokuThumbnailMgr::getInstance()->getSudokuThumbnailTexture(type) != nullptr;
        });
    };
    launch();
    // Passes the time blindly instead of polling, because allAtHand itself requests the pictures.
    // At half a second each, 13 seconds have room for 26 of them; after the relaunch, 3 seconds at
    // a tenth each have room for 30.
    advance(13);
    EXPECT_TRUE(allAtHand());
    relaunch();
    EXPECT_TRUE(runUntil(allAtHand, 3));
}

TEST_F(MenuPages, AThumbnailIsDrawnOnceAndAgainOnlyIfItsFileIsWrong) {
    const SudokuType type = SudokuType::Hardest;
    launch();
    ASSERT_TRUE(waitForThumbnail(type));
    const Image drawn = Image::load(thumbnailFile(type)).value();
    EXPECT_EQ(drawn.width(), 320);
    EXPECT_EQ(drawn.height(), 320);
    // A red picture of the right size serves as a marker. If the app drew the thumbnail again
    // after the restart, the corner pixel would no longer be red.
    Image(320, 320, colors::Red).save(thumbnailFile(type));
    relaunch();
    EXPECT_EQ(waitForThumbnail(type)->getPixelWidth(), 320);
    EXPECT_EQ(Image::load(thumbnailFile(type)).value().at(0, 0), colors::Red);

    // The map runs in the order of its keys: damaged, huge, sparse, too small. Each round leaves a
    // good picture behind, which the huge case needs, since it alters a valid file.
    const std::map<std::string, std::function<void(const fs::path&)>> wrongs{
        {"damaged", [](const fs::path& file) { files::write(file, Bytes(20, 1)); }},
        {"too small", [](const fs::path& file) { Image(7, 7, colors::Red).save(file); }},
        {"huge",
         [](const fs::path& file) {
             Bytes picture = files::read(file);
             // In a PNG file the width and height stand at bytes 16 to 23, highest byte first.
             // 0x3E80 is 16000, so the header now claims 16000 by 16000 while the data stays
             // small.
             std::ranges::copy(Bytes{0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80}, picture.begin() + 16);
             files::write(file, picture);
         }},
        {"sparse", [](const fs::path& file) { fs::resize_file(file, std::uintmax_t{2} << 30); }},
    };
    for (const auto& [name, spoil] : wrongs) {
        spoil(thumbnailFile(type));
        relaunch();
        ASSERT_TRUE(waitForThumbnail(type)) << name;
        // The width of 320 shows that a new picture replaced the spoiled file, and was not merely
        // shown in its place.
        EXPECT_EQ(Image::load(thumbnailFile(type)).value().width(), 320) << name;
        EXPECT_THAT(logLines(),
                    testing::Contains(testing::HasSubstr("Refused the thumbnail " + thumbnailFile(type).string())))
            << name;
    }
}

TEST_F(MenuPages, AThumbnailWithoutAPuzzleIsNotKept) {
    launch();
    // The picture is still handed out for display; it just leaves no file behind.
    EXPECT_TRUE(waitForThumbnail(SudokuType::CollectionFourEmpty));
    EXPECT_FALSE(files::exists(thumbnailFile(SudokuType::CollectionFourEmpty)));
}

} // namespace
} // namespace tilvaro
