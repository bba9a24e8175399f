/*
 * Exercises the parts that talk to the device: the launch count and saving, pictures and links,
 * the energy saver and the ads. A fake device records the requests it gets, so tests compare lists
 * of calls, and takeCalls() empties the record between steps. Stored values are changed first and
 * then read after a relaunch, while the saver and the ads run on a harness whose clock the tests
 * move themselves. A log sink refers to a local list, so it is taken out again before that list
 * goes.
 */
#include "Core/Platform/AdEvents.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

#include <thread>

namespace tilvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Platform : public testing::Test, protected test::Installation {};

TEST_F(Platform, CountsLaunchesUpTo501) {
    EXPECT_TRUE(PlatformSupport::getInstance()->isFirstLaunch());
    EXPECT_FALSE(PlatformSupport::getInstance()->isPrivacyAgreed());
    relaunch();
    EXPECT_TRUE(PlatformSupport::getInstance()->isFirstLaunch()) << "a count that was never saved";
    ASSERT_TRUE(PlatformSupport::getInstance()->saveDataToDisk());
    relaunch();
    EXPECT_EQ(PlatformSupport::getInstance()->getRunningTimes(), 2);

    DataBaseSupport::getInstance()->setKeyValue("app_running_times", "499");
    // The count stops at 501. Each pass has to save, or the next relaunch would read the old count
    // again.
    for (const int expected : {500, 501, 501}) {
        relaunch();
        EXPECT_EQ(PlatformSupport::getInstance()->getRunningTimes(), expected);
        ASSERT_TRUE(PlatformSupport::getInstance()->saveDataToDisk());
    }

    // Some launch has stored a count of junk, so this one is no first launch either.
    struct Case {
        const char* stored;
        int counted;
        bool named;
    };
    // A refused value reads as 1 and this launch adds one, which makes 2. 502 is refused since the
    // count stops at 501; the sound 7 becomes 8 with nothing logged.
    for (const auto& [stored, counted, named] : std::initializer_list<Case>{{"0", 2, true},
                                                                            {"-7", 2, true},
                                                                            {"4611686018427387904", 2, true},
                                                                            {"502", 2, true},
                                                                            {"7 ", 2, true},
                                                                            {"many", 2, true},
                                                                            {"7", 8, false}}) {
        SCOPED_TRACE(stored);
        DataBaseSupport::getInstance()->setKeyValue("app_running_times", stored);
        relaunch();
        std::vector<std::string> log;
        // Set after the relaunch and before the count is asked for, because that is when the
        // stored value is read and refused.
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        EXPECT_EQ(PlatformSupport::getInstance()->getRunningTimes(), counted);
        engine::setLogSink({});
        EXPECT_FALSE(PlatformSupport::getInstance()->isFirstLaunch());
        EXPECT_EQ(log, named
                           ? std::vector<std::string>{"Refused the setting app_running_times: it takes no such value, "
                                                      "and reads as \"1\""}
                           : std::vector<std::string>());
    }
}

TEST_F(Platform, OnlyAFlagThatSaysNoGameRunsLetsTheSaveDropTheRunningGame) {
    struct Case {
        const char* flag; // SQL
        bool kept;
        bool logged;
    };
    const auto database = [] { return DataBaseSupport::getInstance(); };
    for (const auto& [flag, kept, logged] :
         {Case{"'1'", true, false}, {"'0'", false, false}, {"NULL", true, true}, {"'yes'", true, true}}) {
        ASSERT_TRUE(database()->saveData("running_game_data", engine::Bytes{1, 2, 3}));
        // The flag goes in as an SQL literal, so that NULL can be stored as well as text.
        ASSERT_TRUE(database()->executeSql(std::string("INSERT OR REPLACE INTO Config VALUES ('is_game_running', ") +
                                           flag + ")"));
        relaunch();
        std::vector<std::string> log;
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        EXPECT_TRUE(PlatformSupport::getInstance()->saveDataToDisk());
        engine::setLogSink({});
        EXPECT_EQ(database()->readData("running_game_data").has_value(), kept) << flag;
        EXPECT_EQ(log, logged
                           ? std::vector<std::string>{"The setting is_game_running says neither 1 nor 0: the game in "
                                                      "running_game_data is kept, and not continued"}
                           : std::vector<std::string>{})
            << flag;
        // Only '1' may count as a running game. The flag is compared as a string, as two char
        // pointers would be compared by address.
        EXPECT_FALSE(PlatformSupport::getInstance()->isGameRunning() && flag != std::string("'1'")) << flag;
    }
}

TEST_F(Platform, PicturesReachTheDeviceAsAFileAndFailuresComeBack) {
    const engine::Image picture(8, 4, engine::colors::Red);
    EXPECT_TRUE(PlatformSupport::sharePhoto(picture));
    EXPECT_EQ(device.picture.filename(), "sudoku.jpg");
    EXPECT_EQ(engine::Image::load(device.picture).value().width(), 8);

    device.working = false;
    EXPECT_FALSE(PlatformSupport::saveImageToAlbum(picture));
    // The first share is in the list too, and the refused save was still passed to the device
    // before it failed.
    EXPECT_THAT(device.takeCalls(), ElementsAre("sharePhoto Share", "savePictureToAlbum"));

    // The last picture must not be passed off as one that could not be written.
    device.working = true;
    // The device works again, so the refusal must come from the empty picture, before a call is
    // made.
    EXPECT_FALSE(PlatformSupport::sharePhoto({}));
    EXPECT_FALSE(PlatformSupport::saveImageToAlbum({}));
    EXPECT_THAT(device.calls, IsEmpty());
}

TEST_F(Platform, OnlyLinksThatTheBuildGivesAreOpened) {
    BuildSettings::current() = {.packageId = "org.example", .firstPublisher = "A & B", .secondPublisher = "C"};
    EXPECT_FALSE(PlatformSupport::rateApp());
    EXPECT_FALSE(PlatformSupport::moreGame());
    EXPECT_THAT(device.calls, IsEmpty());

    BuildSettings::current().storePageLink = "store:?id=";
    BuildSettings::current().publisherSearchLink = "store:?by=";
    EXPECT_TRUE(PlatformSupport::rateApp());
    // One call opens one publisher's page, and which of the two is not fixed, so the calls are
    // repeated and compared as a set. The set is sorted, which puts the rating link last.
    for (int i = 0; i < 60; ++i) {
        PlatformSupport::moreGame();
    }
    EXPECT_THAT(std::set(device.calls.begin(), device.calls.end()),
                ElementsAre("openURL store:?by=A%20%26%20B", "openURL store:?by=C", "openURL store:?id=org.example"));
}

class EnergySaving : public testing::Test, protected engine::test::Harness {
protected:
    EnergySaving() {
        scene().addChild(PerformanceMgr::getInstance(), 1);
        PerformanceMgr::getInstance()->enableEnergySaveMode(true);
    }

    // An eighth of a second per frame. 0.125 is exact in binary, so comparing with == works.
    static bool isSaving() { return engine::stage().getFrameInterval() == 0.125; }
};

TEST_F(EnergySaving, StartsAfterAQuietSpellAndEndsWithATouchThatItPassesOn) {
    struct Below : engine::Node {
        bool onTouchBegan(const engine::Touch&) override { return touched = true; }
        bool touched = false;
    };
    auto* below = scene().add<Below>();
    below->setTouchMode(engine::TouchMode::Swallow);

    // Saving begins somewhere between 4.5 and 6.5 quiet seconds; the test leaves the exact moment
    // open.
    advance(4.5);
    EXPECT_FALSE(isSaving());
    advance(2);
    EXPECT_TRUE(isSaving());

    press({100, 100});
    EXPECT_TRUE(below->touched);
    advance(10);
    EXPECT_FALSE(isSaving()) << "while a finger rests on the screen";
    release();
    advance(7.5);
    EXPECT_TRUE(isSaving());
}

TEST_F(EnergySaving, EndsWhenTurnedOffOrWithItsScene) {
    advance(7);
    PerformanceMgr::getInstance()->enableEnergySaveMode(false);
    advance(7);
    EXPECT_FALSE(isSaving());

    PerformanceMgr::getInstance()->enableEnergySaveMode(true);
    // Shorter than the 4.5 seconds that were not enough in the test above: quiet time spent
    // switched off counts as well.
    advance(2.5);
    EXPECT_TRUE(isSaving());
    PerformanceMgr::destroyInstance();
    EXPECT_FALSE(isSaving());
    EXPECT_EQ(PerformanceMgr::getInstance()->getParent(), nullptr);
}

class Ads : public testing::Test, protected engine::test::Harness, protected test::Installation {
protected:
    // The settings have to be in place before ads() joins the scene, as the start-up calls carry
    // their ids. takeCalls() then leaves an empty record, so the tests see only what they cause.
    Ads() {
        BuildSettings::current() = {.bannerId = "banner", .interstitialId = "full", .testDeviceId = "tester"};
        scene().addChild(&ads());
        startUpCalls = device.takeCalls();
    }

    static AdSupport& ads() { return *AdSupport::getInstance(); }

    // Moves one second per frame, so timers are checked all along the way and not just once at the
    // end.
    void wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            stepBy(1);
        }
    }

    std::vector<std::string> startUpCalls;
};

TEST_F(Ads, SetTheNetworkUpInOrder) {
    EXPECT_THAT(startUpCalls, ElementsAre("setTestDevice tester", "setBannerId banner", "setInterstitialId full",
                                          "initAdmob", "cacheInterstitialAd full"));
}

TEST_F(Ads, AFullScreenAdNeedsToBeReadyAndAGapSinceTheLast) {
    wait(81);
    EXPECT_FALSE(ads().showFullScreenAd());
    ads().onAdLoadSuccess("full");
    EXPECT_TRUE(ads().showFullScreenAd());
    EXPECT_THAT(device.takeCalls(), ElementsAre("showInterstitial"));

    ads().onAdLoadSuccess("full");
    wait(59);
    EXPECT_FALSE(ads().showFullScreenAd());
    // 59 seconds are too short a gap, and 81 in all are enough.
    wait(22);
    EXPECT_TRUE(ads().showFullScreenAd());
    wait(81);
    EXPECT_FALSE(ads().showFullScreenAd()) << "an ad is shown once";
}

TEST_F(Ads, ThreeClicksBuyOneLongGap) {
    for (int i = 0; i < 3; ++i) {
        ads().onAdClicked("full");
    }
    ads().onAdLoadSuccess("full");
    // Three clicks stretch the gap to 400 seconds. They are used up by the ad that ends it, so the
    // next one needs just 81 again.
    wait(399);
    EXPECT_FALSE(ads().showFullScreenAd());
    wait(1);
    EXPECT_TRUE(ads().showFullScreenAd());

    ads().onAdLoadSuccess("full");
    wait(81);
    EXPECT_TRUE(ads().showFullScreenAd());
}

TEST_F(Ads, TheBannerFollowsTheLastWish) {
    ads().onAdLoadSuccess("banner");
    ads().enableBanner(false);
    ads().showAdBanner(true);
    ads().enableBanner(true);
    // The wish to show is kept while the banner is off, but nothing is shown until the next banner
    // has loaded.
    EXPECT_THAT(device.takeCalls(), ElementsAre("showBanner false"));
    ads().onAdLoadSuccess("banner");
    EXPECT_THAT(device.takeCalls(), ElementsAre("showBanner true"));
}

TEST_F(Ads, StaleAdsAreAskedForAgainAlsoInTheNextScene) {
    AdSupport::destroyInstance();
    step();
    scene().addChild(&ads());
    // The new instance does not set the network up again: the record stays empty until the ads are
    // stale.
    wait(419);
    EXPECT_THAT(device.calls, IsEmpty());
    wait(50);
    EXPECT_THAT(device.takeCalls(), Contains("loadBannerAd").Times(testing::Ge(2)));

    ads().onAdLoadFailed("banner");
    // A failed load is not tried again for at least 400 seconds.
    wait(400);
    EXPECT_THAT(device.calls, IsEmpty());
    wait(1700);
    EXPECT_THAT(device.calls, Contains("cacheInterstitialAd full").Times(1));
}

TEST_F(Ads, TurnedOffTheyHideAndAskForNothing) {
    ads().onAdLoadSuccess("full");
    ads().enableAD(false);
    wait(2500);
    ads().showAdBanner(true);
    EXPECT_FALSE(ads().showFullScreenAd());
    EXPECT_THAT(device.takeCalls(), ElementsAre("showBanner false"));
    ads().enableAD(true);
    EXPECT_EQ(device.calls, startUpCalls);
}

TEST_F(Ads, ReportsFromAnotherThreadArriveWithTheNextFrame) {
    std::vector<std::string> heard;
    ads().setCallbackInterface([&heard](const std::string& id, bool) { heard.push_back("rewarded " + id); },
                               [&heard](const std::string& id) { heard.push_back("closed " + id); }, {}, {});
    // join() makes sure the reports are in before the check, so an empty list shows that they wait
    // for the frame. No callback passed here hears the click, so it is missing below.
    std::thread([] {
        onAdClickedJava("other");
        onAdClosedJava("other");
        onRewardAdCompletedJava("other");
    }).join();
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("closed other", "rewarded other"));
}

} // namespace
} // namespace tilvaro
