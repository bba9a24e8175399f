/*
 * Plays whole games in the harness and checks that what the process holds at rest does not creep
 * up. Both leak tests follow one pattern: warm up, take a snapshot on the main menu, repeat the
 * work many times, take another and compare. The warm-up has to come first, so that whatever is
 * loaded once and kept counts in both snapshots. The last test instead checks the frame interval
 * of an idle menu.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/Texture.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/SudokuSelectLayerModern.h"
#include "Tests/Stress/Amount.h"
#include "Tests/Support/Game/GameHarness.h"
#include "XUI/Interface/IXResultLayer.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace tilvaro {
namespace {

using namespace engine;

class Endurance : public testing::Test, protected test::GameHarness {
protected:
    struct Holdings {
        int objects;
        int textures;
        double megabytes;
    };

    void playToTheEnd(SudokuType type) {
        startGame(type);
        solve();
        waitFor<ResultLayerModern>();
        draw();
        tapName(IXResultLayer::BackButton);
    }

    /// On the main menu, once what is released late has gone and the pools have filled up again.
    Holdings holdingsAtRest() {
        // A finished game leads back to the selection page, while a scene reload may not, hence
        // the condition.
        if (page<SudokuSelectLayerModern>())
            pressBack();
        // 400 steps of 0.125 make 50 seconds of game time.
        for (int frame = 0; frame < 400; ++frame)
            stepBy(0.125);
        // Pictures that the start asked for may still be on their way from their files.
        tasks::finishAll();
        draw();
        const struct mallinfo2 heap = mallinfo2();
        // uordblks leaves out blocks that malloc maps directly, so hblkhd adds them.
        return {Object::liveCount(), Texture::liveCount(), static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6};
    }

    static void expectNoGrowth(const Holdings& before, const Holdings& after) {
        // The software renderer's buffers come and go by several megabytes.
        constexpr double Leeway = 16;
        std::cout << "objects " << before.objects << " -> " << after.objects << ", textures " << before.textures
                  << " -> " << after.textures << ", heap " << before.megabytes << " -> " << after.megabytes << " MB\n";
        // Counts get no leeway: a single extra object fails, while fewer pass.
        EXPECT_LE(after.objects, before.objects);
        EXPECT_LE(after.textures, before.textures);
        EXPECT_LE(after.megabytes, before.megabytes + Leeway);
    }
};

TEST_F(Endurance, GamesLeaveNothingBehind) {
    launch();
    const std::vector<SudokuType> variants = ConfigStringMgr::getGameList();
    // Each variant is played once before the first snapshot, so the loop below meets none for the
    // first time.
    for (const SudokuType type : variants)
        playToTheEnd(type);
    const Holdings before = holdingsAtRest();

    for (int game = 0; game < test::amount("TILVARO_GAMES", 19); ++game)
        playToTheEnd(variants[game % variants.size()]);
    expectNoGrowth(before, holdingsAtRest());
}

TEST_F(Endurance, SceneReloadsLeaveNothingBehind) {
    launch();
    const auto playAndReload = [this](int times) {
        for (; times > 0; --times) {
            playToTheEnd(SudokuType::Standard);
            ThemeMgr::getInstance()->loadScene();
            step();
            waitForStart();
        }
        return holdingsAtRest();
    };
    // A separate statement, so that these two reloads are over before the 20 measured ones begin.
    const Holdings before = playAndReload(2);
    expectNoGrowth(before, playAndReload(20));
}

TEST_F(Endurance, AnIdleMenuSavesEnergyAndLosesNoClick) {
    launch();
    advance(8);
    EXPECT_EQ(stage().getFrameInterval(), PerformanceMgr::SavingFrameInterval);
    // One tap must both restore the normal interval and open the page.
    tapName("Button_start");
    EXPECT_EQ(stage().getFrameInterval(), PerformanceMgr::NormalFrameInterval);
    EXPECT_TRUE(page<SudokuSelectLayerModern>());
}

} // namespace
} // namespace tilvaro
