/*
 * Tests how the desktop device reads the user's surroundings: language, link opener, picture
 * folder and data folder. The fixture points HOME and PATH at a temporary directory, so a test
 * decides which settings and programs exist. The device is built before the variables are set, so
 * the tests rely on it reading them at each call.
 */
#include "Host/DesktopDevice.h"

#include "Host/UserFolders.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;

namespace tilvaro {
namespace {

std::string contentOf(const fs::path& file) {
    const engine::Bytes bytes = engine::files::read(file);
    return {bytes.begin(), bytes.end()};
}

/// A user with an empty home, whose only programs are those that a test puts there.
class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        // Environment variables belong to the whole process, so values from the user or an earlier
        // test are cleared first.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
        setenv("HOME", home.c_str(), 1);
        setenv("PATH", home.c_str(), 1);
    }

    void installOpener(const std::string& script) {
        // The temporary stream closes at the end of this statement; a script still open for
        // writing could not be run.
        std::ofstream(home / "xdg-open") << "#!/bin/sh\n" << script << '\n';
        fs::permissions(home / "xdg-open", fs::perms::owner_all);
    }

    engine::test::TemporaryDirectory directory;
    fs::path home = directory.path();
    DesktopDevice device;
};

TEST_F(DesktopDeviceTest, TheMostSpecificLocaleVariableGivesTheLanguage) {
    EXPECT_EQ(device.getLanguage(), Language::English);
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(device.getLanguage(), Language::Portuguese);
    // LC_ALL outranks LANG, and a language without texts gives English instead of falling back to
    // the Portuguese in LANG.
    setenv("LC_ALL", "es_ES", 1);
    EXPECT_EQ(device.getLanguage(), Language::English);
    setenv("LANGUAGE", "zh:en", 1);
    EXPECT_EQ(device.getLanguage(), Language::Chinese);
}

TEST_F(DesktopDeviceTest, ALinkReachesTheOpenerUntouchedAndFailureIsReported) {
    const std::string link = "https://example.org/?a=$(id);b='c d'";
    EXPECT_FALSE(device.openURL(link)) << "no opener";
    // Prints a bar after each argument, so a link split in two would show an extra bar.
    installOpener(R"(printf '%s|' "$@" > "$HOME/opened")");
    EXPECT_TRUE(device.openURL(link));
    EXPECT_FALSE(device.openURL(""));
    // The script overwrites its file on each run, so this also shows that the empty link never
    // reached it.
    EXPECT_EQ(contentOf(home / "opened"), link + '|');
}

TEST_F(DesktopDeviceTest, ASavedPictureOverwritesNothing) {
    fs::create_directory(home / ".config");
    // The entry has a variable to expand and a folder name with a space.
    std::ofstream(home / ".config/user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    for (const char* content : {"one", "two", "three"}) {
        std::ofstream(home / "sudoku.jpg") << content;
        EXPECT_TRUE(device.savePictureToAlbum(home / "sudoku.jpg"));
    }
    EXPECT_FALSE(device.savePictureToAlbum(home / "missing.jpg"));

    std::vector<std::string> saved;
    for (const fs::path& file : fs::directory_iterator(home / "Meine Bilder"))
        saved.push_back(contentOf(file));
    // Compared without order, since a directory is listed in no fixed order.
    EXPECT_THAT(saved, testing::UnorderedElementsAre("one", "two", "three"));
}

TEST_F(DesktopDeviceTest, DataGoesToTheXdgDirectory) {
    // The XDG rules allow only absolute paths, so a relative one is ignored and the default under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(dataFolder(), home / ".local/share/tilvaro");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(dataFolder(), "/data/tilvaro");
}

} // namespace
} // namespace tilvaro
