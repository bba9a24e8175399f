#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Texture.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

class Launch : public testing::Test, public test::GameHarness {};

TEST_F(Launch, OnlyTheFirstOneChangesTheSettings) {
    launch();
    EXPECT_FALSE(SettingMgr::getInstance()->isHighlightNotes());
    SettingMgr::getInstance()->setHighlightNotes(true);
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Single);

    relaunch();
    EXPECT_TRUE(SettingMgr::getInstance()->isHighlightNotes());
    EXPECT_EQ(SettingMgr::getInstance()->getKeyboardType(), KeyboardType::Single);
}

TEST_F(Launch, FallsBackFromAStoredLookThatIsNotBuilt) {
    constexpr AppTheme Retired{1};
    launch();
    ThemeMgr::getInstance()->setCurTheme(Retired);
    relaunch();
    startGame();
    EXPECT_EQ(ThemeMgr::getInstance()->getCurTheme(), AppTheme::Modern);
}

TEST_F(Launch, PlaysWithoutADatabaseAndLeavesTheFileAlone) {
    const Bytes rubbish(4096, 'x');
    files::write(installation.databasePath(), rubbish);
    launch();
    startGame();
    quit();
    EXPECT_EQ(files::read(installation.databasePath()), rubbish);
    EXPECT_FALSE(logLines().empty());
}

TEST_F(Launch, ReloadingTheSceneChangesTheLanguage) {
    launch();
    const std::string english = StringMgr::getInstance()->getTextOfStartGame();
    tapName("Button_start");

    SettingMgr::getInstance()->setCurrentLanguage("german");
    ThemeMgr::getInstance()->loadScene();
    waitForStart();
    const std::string german = StringMgr::getInstance()->getTextOfStartGame();
    EXPECT_NE(german, english);
    EXPECT_TRUE(showsText(german));
    startGame();
}

TEST_F(Launch, ThePicturesLoadedBehindTheLoadingScreenGoWithItUnlessTheMenuShowsThem) {
    launch();
    settle();
    EXPECT_THAT(textures::cachedNames(), Not(Contains("ring-sudoku-base.webp")));
    EXPECT_THAT(textures::cachedNames(), Contains("background-1.jpg"));
    startGame(SudokuType::Ring);
    EXPECT_THAT(textures::cachedNames(), Contains("ring-sudoku-base.webp")) << "the ring board loads it again";
}

TEST_F(Launch, QuittingAtAnyMomentLeavesNothingBehind) {
    launch();
    startGame();
    quit();
    const int objects = Object::liveCount();

    for (const int frames : {0, 1, 3, 20}) {
        beginLaunch();
        step(frames);
        quit();
        EXPECT_LE(Object::liveCount(), objects) << frames;
    }
    launch();
    waitForGame();
    quit();
    EXPECT_LE(Object::liveCount(), objects);
}

} // namespace
} // namespace tilvaro
