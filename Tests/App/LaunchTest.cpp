/*
 * Starts and quits the game, often more than once in a test, and checks what a launch keeps,
 * repairs or leaves behind. State passes from one run to the next through the stored settings and
 * the database file, so the tests change it in one run and look at it in a later one. Others
 * reload the scene within a run, or compare the cached textures and the count of live objects at
 * different moments.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/ScoreMgr.h"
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
    // The first launch leaves this off, so finding it on after the relaunch shows that the stored
    // choice outlived a second start.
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
    // The file must hold the rubbish before the launch opens it. It is read back only after the
    // quit, so a write made while closing would show as well.
    const Bytes rubbish(4096, 'x');
    files::write(installation.databasePath(), rubbish);
    launch();
    startGame();
    quit();
    EXPECT_EQ(files::read(installation.databasePath()), rubbish);
    EXPECT_FALSE(logLines().empty());
}

TEST_F(Launch, NamesJunkInWhatAnyLookKeepsAndStoresItAsItReads) {
    struct Case {
        std::string key;
        std::string junk;
        std::function<std::string()> read; ///< what the game makes of it
        std::string readsAs;
        std::string stored; ///< by the next save
    };
    const std::string score = ScoreMgr::getScoreID(SudokuType::Standard);
    // The scores are initialised anew before each reading, so the result comes from what is stored
    // now.
    const auto bestOf = [score] {
        ScoreMgr::getInstance()->initChallengeScore();
        return ScoreMgr::getInstance()->getBestScore(score);
    };
    const auto yesOrNo = [](bool on) { return std::string(on ? "yes" : "no"); };
    const std::vector<Case> cases{
        {"sound_enable", "2", [&] { return yesOrNo(SoundMgr::getInstance()->isSoundEnable()); }, "yes", ""},
        {"vibrate_enable", "off", [&] { return yesOrNo(VibrateMgr::getInstance()->isVibrateEnable()); }, "yes", ""},
        {"agree_privacy", "yes", [&] { return yesOrNo(PlatformSupport::getInstance()->isPrivacyAgreed()); }, "no", ""},
        {"high_score_" + score, "fast", [&] { return std::to_string(bestOf().score); }, "0", ""},
        {"high_score_name_" + score, "\xFF\x01", [&] { return bestOf().holder; }, "", ""},
        {"challenge_time", "soon", [] { return std::to_string(ChallengeDataMgr::getInstance()->getChallengeTime()); },
         "1800", "1800"},
    };
    privacyAgreed = false;
    launch();
    quit();
    // The junk goes in after the first run has quit, so that no save of that run can replace it,
    // and before the next launch, which has to read and refuse it.
    for (const Case& c : cases)
        DataBaseSupport::getInstance()->setKeyValue(c.key, c.junk);
    test::Installation::relaunch();

    launch();
    for (const Case& c : cases) {
        EXPECT_THAT(logLines(),
                    Contains(testing::StartsWith("Refused the setting " + c.key + ": it takes no such value")))
            << c.key;
        EXPECT_EQ(c.read(), c.readsAs) << c.key;
    }
    quit();
    // Compared only after the quit, when the second run has done its saving: "soon" was read as
    // 1800, and 1800 has now taken its place.
    for (const Case& c : cases)
        EXPECT_EQ(DataBaseSupport::getInstance()->getKeyValue(c.key), c.stored) << c.key;
}

TEST_F(Launch, ReloadingTheSceneChangesTheLanguage) {
    launch();
    const std::string english = StringMgr::getInstance()->getTextOfStartGame();
    tapName("Button_start");

    SettingMgr::getInstance()->setCurrentLanguage("german");
    // The setting is changed in a running game, so the scene is loaded again and its start awaited
    // before the new text is looked for.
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
    // Finding the picture here also proves that its name is right, without which the check for its
    // absence above could pass for nothing.
    EXPECT_THAT(textures::cachedNames(), Contains("ring-sudoku-base.webp")) << "the ring board loads it again";
}

TEST_F(Launch, QuittingAtAnyMomentLeavesNothingBehind) {
    launch();
    startGame();
    quit();
    // Objects that outlive a complete run are the allowance for the later ones. With 12 left here,
    // a later quit may leave 12 or fewer, but 13 fails.
    const int objects = Object::liveCount();

    // With 0 frames the game quits straight after the launch has begun; the other counts stop it a
    // little further on.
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
