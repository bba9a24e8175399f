/*
 * Runs the game on a temporary copy of its assets, in which chosen files are missing or spoilt,
 * and checks how far it still gets. Without pictures and texts it has to play on, a broken root or
 * menu layout has to fail the start, and a broken chooser has to leave the player on the menu. The
 * tests do their damage before the launch, and the fixture puts the real asset root back at the
 * end.
 */
#include "Engine/Files/Files.h"
#include "Engine/Rendering/Texture.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "Tests/App/PageTour.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// What a file holds in place of its content; nothing when it is missing.
using Damage = std::optional<std::string>;

/// The game on its own copy of the asset tree.
class DamagedAssets : public testing::TestWithParam<Damage>, public test::GameHarness {
protected:
    DamagedAssets() {
        fs::copy(_realRoot, _root.path(), fs::copy_options::recursive);
        files::setAssetRoot(_root.path());
        textures::forgetAll();
    }

    ~DamagedAssets() override {
        // The game is stopped before the asset root changes under it.
        kill();
        files::setAssetRoot(_realRoot);
    }

    /// Damages every file whose path ends like that.
    void damage(std::string_view ending) {
        // The paths are collected first, because the loop removes and writes files in the very
        // tree that the iterator walks.
        const std::vector<fs::path> paths(fs::recursive_directory_iterator(_root.path()), {});
        for (const fs::path& path : paths) {
            if (!path.string().ends_with(ending))
                continue;
            fs::remove(path);
            // For `Missing` the parameter is empty, and the file stays removed.
            if (const Damage& content = GetParam())
                files::write(path, Bytes(content->begin(), content->end()));
        }
    }

    void expectLogged(const std::string& file) const { EXPECT_THAT(logLines(), Contains(HasSubstr(file))); }

    void tour() {
        test::tourPages(*this, [this](const std::string&) { draw(); });
    }

private:
    // Initialised before the constructor's body sets the new root, so it holds the old one.
    fs::path _realRoot = fs::absolute(files::assetRoot());
    engine::test::TemporaryDirectory _root;
};

class UnreadableAssets : public DamagedAssets {};

class UnusableLayout : public DamagedAssets {
protected:
    void expectNoStartWithout(const std::string& file) {
        damage(file);
        beginLaunch();
        EXPECT_TRUE(runUntil([] { return stage().isQuitRequested(); }));
        EXPECT_TRUE(AppDelegate::hasFailed());
        // Back is pressed after the start has failed, and must not crash a game that has no usable
        // layout.
        pressBack();
        quit();
        expectLogged(file);
    }
};

TEST_P(UnreadableAssets, TheGamePlaysOnWithoutPicturesAndTexts) {
    for (const char* ending : {".png", ".webp", ".jpg", "TextInfo.csb", "hintstring.csb"})
        damage(ending);
    launch();
    tour();
    for (const char* file : {"title.png", "sudoku-base.webp", "background-1.jpg", "TextInfo.csb", "hintstring.csb"})
        expectLogged(file);
}

TEST_P(UnusableLayout, OfTheRootEndsTheProgram) {
    expectNoStartWithout("MainLayer.csb");
}

TEST_P(UnusableLayout, OfTheMenuEndsTheProgram) {
    expectNoStartWithout("MainMenu.csb");
}

TEST_P(UnusableLayout, OfTheChooserLeavesThePlayerOnTheMenu) {
    damage("SudokuSelectLayer.csb");
    launch();
    // The menu is intact, so the damage comes to light here and not at the launch.
    tapName("Button_start");
    EXPECT_TRUE(page<SudokuMainMenu>());
    expectLogged("SudokuSelectLayer.csb");
}

const Damage Missing;
const Damage CutShort = R"({"children": [{"na)";
// Unlike `CutShort` this parses as JSON, but its one child has nothing below it.
const Damage WithoutItsNodes = R"({"children": [{"name": "Panel_base"}]})";

INSTANTIATE_TEST_SUITE_P(Assets, UnreadableAssets, testing::Values(Missing, CutShort));
INSTANTIATE_TEST_SUITE_P(Assets, UnusableLayout, testing::Values(Missing, CutShort, WithoutItsNodes));

} // namespace
} // namespace tilvaro
