/*
 * Gives a test a game without a past: a new data directory, no singletons, and build settings that
 * are put back at the end. The constructor clears what earlier tests left before it sets the
 * directory, and the destructor ends the game before it removes the files.
 */
#include "Tests/Support/Core/Installation.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tilvaro::test {

Installation::Installation() {
    std::string pattern = std::filesystem::temp_directory_path() / "tilvaro-XXXXXX";
    // mkdtemp replaces the X's in place, so the name is taken after the call.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    _directory = pattern;
    relaunch();
    engine::files::setWritableDirectory(_directory);
}

Installation::~Installation() {
    relaunch();
    BuildSettings::current() = _buildSettings;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
}

void Installation::relaunch() {
    // Tasks stop first, while the singletons they may use still exist.
    engine::tasks::shutDown();
    destroyAllSingletons();
}

void Installation::loadTexts(Language language) {
    SettingMgr::getInstance()->setCurrentLanguage(ConfigStringMgr::getLanguageKeyName(language));
    engine::files::setSearchPaths(
        {"res", "sound", "res/" + ConfigStringMgr::getLanguageFolder(language), "res/modern", "res/modern/pic"});
    // These go after the language and the paths are set, so that they are made anew from both.
    StringMgr::destroyInstance();
    HintString::destroyInstance();
    CSBFileDataMgr::destroyInstance();
    CSBFileDataMgr::getInstance();
    engine::tasks::finishAll();
}

std::filesystem::path Installation::databasePath() const {
    return _directory / DataBaseSupport::FileName;
}

std::unique_ptr<DataBaseSupport> Installation::lockDatabase(Lock lock) const {
    auto rival = std::make_unique<DataBaseSupport>(databasePath(), false);
    EXPECT_TRUE(lock == Lock::Writing ? rival->beginTranction() : rival->executeSql("BEGIN EXCLUSIVE"));
    return rival;
}

} // namespace tilvaro::test
