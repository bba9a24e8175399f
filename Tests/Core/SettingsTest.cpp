/*
 * Pins down how settings are stored, read back and repaired, along with sound, vibration,
 * languages and the names used in stored data. The tests look at both sides of a value: what the
 * manager answers and the text in the database. SettingMgr holds changes until saveDataToDisk(),
 * so a test saves before it relaunches, while sound and vibration write theirs at once. Text that
 * no choice stores is read as a usable value, and the log names it.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using testing::ElementsAre;

class Settings : public testing::Test, protected test::Installation {
protected:
    static SettingMgr& settings() { return *SettingMgr::getInstance(); }
    static std::string stored(std::string_view key) { return DataBaseSupport::getInstance()->getKeyValue(key); }

    // Stores the text directly and then relaunches, so the next settings() call has to read it.
    static void launchWith(std::string_view key, std::string_view value) {
        DataBaseSupport::getInstance()->setKeyValue(key, value);
        relaunch();
    }
};

TEST_F(Settings, EverySwitchHasItsDefaultAndSurvivesARestart) {
    struct Switch {
        const char* key;
        bool (SettingMgr::*get)() const;
        void (SettingMgr::*set)(bool);
        bool byDefault;
        bool afterFirstLaunch; ///< which a value of junk reads as too
    };
    using S = SettingMgr;
    for (const auto& [key, get, set, byDefault, afterFirstLaunch] : std::initializer_list<Switch>{
             {"fixed_menu_item", &S::isMenuItemFixed, &S::setMenuItemFixed, true, true},
             {"show_more_sudoku_info", &S::isShowMoreSudokuInfo, &S::setShowMoreSudokuInfo, true, true},
             {"menu_random_color", &S::isMenuRandomColor, &S::setMenuRandomColor, false, false},
             {"show_number_count", &S::isShowNumberCount, &S::setShowNumberCount, true, true},
             {"highlight_area", &S::isHighlightArea, &S::setHighlightArea, true, true},
             {"highlight_notes", &S::isHighlightNotes, &S::setHighlightNotes, true, false},
             {"highlight_same_numbers", &S::isHighlightSameNumbers, &S::setHighlightSameNumbers, true, true},
             {"auto_remove_candidates", &S::isAutoRemoveCandidates, &S::setAutoRemoveCandidates, false, false},
             {"gesture_to_back", &S::isGestureToBackEnable, &S::setGestureToBackEnable, false, false}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ((settings().*get)(), byDefault);
        // The stored forms are 0 and 1, so "true" counts as junk. That matters for
        // highlight_notes, which is on at a first launch but off when read from junk.
        launchWith(key, "true");
        EXPECT_EQ((settings().*get)(), afterFirstLaunch);

        (settings().*set)(!byDefault);
        // Without this save the relaunch would bring back the old value. The opposite of the
        // default is set, so a value that was lost cannot pass for one that was kept.
        settings().saveDataToDisk();
        relaunch();
        EXPECT_EQ((settings().*get)(), !byDefault);
        EXPECT_EQ(stored(key), byDefault ? "0" : "1");
    }
}

TEST_F(Settings, ChoicesAreStoredInTheirFixedForms) {
    EXPECT_EQ(settings().getKeyboardType(), KeyboardType::Double);
    EXPECT_EQ(settings().getCurTheme(), AppTheme::Modern);
    EXPECT_EQ(settings().getCurThemeMode(), ThemeMode::Dark);
    EXPECT_EQ(settings().getCurrentLanguage(), "system");

    settings().setKeyboardType(KeyboardType::Single);
    settings().setCurTheme(AppTheme::Classic);
    settings().setCurThemeMode(ThemeMode::Light);
    settings().setSudokuPadTheme(SudokuPadTheme::Paper);
    // This value is not taken: the paper theme set above stays and is stored as 1.
    settings().setSudokuPadTheme(SudokuPadTheme{2});
    settings().setDefaultColorIndex(6);
    settings().setCurrentLanguage("german");
    // The setters alone write nothing; the database changes with the save below.
    EXPECT_EQ(stored("keyboard_type"), "");
    settings().saveDataToDisk();

    const std::map<std::string, std::string> forms{{"keyboard_type", "0"},       {"theme_type", "0"},
                                                   {"theme_mode", "1"},          {"sudoku_pad_theme", "1"},
                                                   {"default_color_index", "6"}, {"language_setting", "german"}};
    relaunch();
    for (const auto& [key, form] : forms) {
        EXPECT_EQ(settings().getConfigData(key)->getCurData(), form) << key;
    }
    EXPECT_EQ(settings().getCurThemeMode(), ThemeMode::Light);
    EXPECT_EQ(settings().getKeyboardType(), KeyboardType::Single);
    EXPECT_THAT(ConfigStringMgr::getGameList(),
                testing::AllOf(testing::SizeIs(18), testing::Each(testing::Ne(SudokuType::Sudoku8))));
}

TEST_F(Settings, AColourOutsideThePaletteReadsAsTheFirst) {
    // Valid indices end at 6. 4294967297 is 2^32 + 1, so if it were cut to 32 bits it would pass
    // as colour 1.
    for (const char* index : {"7", "-1", "blue", "4294967297"}) {
        launchWith("default_color_index", index);
        EXPECT_EQ(settings().getDefaultColorIndex(), 0) << index;
    }
}

TEST_F(Settings, AValueThatNoChoiceStoresIsNamedAndStoredAsItReads) {
    struct Case {
        const char* key;
        const char* value;
        const char* readsAs; ///< the same value when it is sound
        bool junk = true;    ///< rather than an older form of what it reads as
    };
    // Junk reads as what a first launch leaves, such as the modern look and two key panels.
    const std::vector<Case> cases{
        {"theme_type", "100000000000000000000000", "5"},
        {"theme_type", "3", "0", false},
        {"theme_type", "4", "0", false},
        {"theme_type", "6", "5"},
        {"theme_type", "2", "2"},
        {"theme_type", "0", "0"},
        {"keyboard_type", "-9223372036854775809", "1"},
        {"keyboard_type", "0", "0"},
        {"theme_mode", "7", "0"},
        {"theme_mode", "1", "1"},
        {"default_color_index", "12", "0"},
        {"sudoku_pad_theme", "paper", "0"},
        {"highlight_notes", "true", "0"},
        {"auto_remove_candidates", "true", "0"},
        {"language_setting", "../../../../etc/passwd", "system"},
        {"language_setting", "system", "system"},
        {"language_setting", "german", "german"},
    };
    for (const auto& [key, value, readsAs, junk] : cases) {
        launchWith(key, value);
        std::vector<std::string> log;
        // The settings are read inside getInstance(), so the sink goes in after the relaunch and
        // just before that call, and comes out before the local list goes.
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        SettingMgr::getInstance();
        engine::setLogSink({});
        std::vector<std::string> named;
        // Only junk is logged. An older form such as theme_type 3 is turned into 0 quietly, and a
        // sound value is left alone. The view makes this compare text and not pointers.
        if (junk && std::string_view(value) != readsAs)
            named.push_back("Refused the setting " + std::string(key) + ": it takes no such value, and reads as \"" +
                            readsAs + "\"");
        EXPECT_EQ(log, named) << key << " " << value;
        // Saving puts the repaired value in place of the junk, so the next launch has nothing to
        // refuse.
        settings().saveDataToDisk();
        EXPECT_EQ(stored(key), readsAs) << key << " " << value;
    }
    // Rests on the last case, german, so the order of the list matters.
    EXPECT_EQ(settings().getUserLanguage(), Language::German);
}

TEST_F(Settings, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    device.language = Language::Japanese;
    // Nothing is chosen yet, so "system" stands and the device's language is used.
    EXPECT_EQ(settings().getUserLanguage(), Language::Japanese);
    EXPECT_EQ(ConfigStringMgr::getDefaultFontName(), "siyuanrouhei.ttf");

    for (const Language language : ConfigStringMgr::getLanguageList()) {
        settings().setCurrentLanguage(ConfigStringMgr::getLanguageKeyName(language));
        EXPECT_EQ(settings().getUserLanguage(), language);
    }
    // An unknown name falls back to English, not to the Japanese of the device.
    settings().setCurrentLanguage("klingon");
    EXPECT_EQ(settings().getUserLanguage(), Language::English);
    EXPECT_EQ(ConfigStringMgr::getDefaultFontName(), "AaHouDiHei-2.ttf");
}

TEST_F(Settings, SoundIsStoredAtOnceAndInverted) {
    std::vector<std::string> played;
    // Records the sounds that are really played, so the error sound, asked for while sound is off,
    // must be absent from the list.
    engine::audio::setMonitor([&played](const std::string& name) { played.push_back(name); });
    SoundMgr* sound = SoundMgr::getInstance();
    sound->playSelect();
    sound->enableSound(false);
    // 1 means muted here, the reverse of the switches in SettingMgr, and no save is needed.
    EXPECT_EQ(stored("sound_enable"), "1");
    sound->playError();
    sound->enableSound(true);
    EXPECT_EQ(stored("sound_enable"), "0");
    sound->playStart();
    engine::audio::setMonitor({});
    EXPECT_THAT(played, ElementsAre("select.mp3", "completed.mp3"));
}

TEST_F(Settings, VibrationIsStoredAtOnce) {
    VibrateMgr* vibration = VibrateMgr::getInstance();
    vibration->vibratePhone();
    EXPECT_TRUE(vibration->enableVibrate(false));
    vibration->vibratePhone();
    EXPECT_THAT(device.calls, ElementsAre("vibrate"));
    // Here 0 means off, unlike the sound setting.
    EXPECT_EQ(stored("vibrate_enable"), "0");
}

TEST(StoredNames, StayAsOldFilesHaveThem) {
    using Names = ConfigStringMgr;
    // Tables and keys in existing databases carry these names, so a changed name would lose the
    // data stored under it.
    EXPECT_EQ(Names::getTableNameOfSudokuRecord(SudokuType::WindMill, SudokuDifficulty::Hard),
              "SudokuWindMill_Record_Hard");
    EXPECT_EQ(Names::getTableNameOfSudokuRecord(SudokuType::Standard, SudokuDifficulty::Generated),
              "SudokuStandard_Record");
    // No record table belongs to this game, and the empty name says so.
    EXPECT_EQ(Names::getTableNameOfSudokuRecord(SudokuType::Sudoku17, SudokuDifficulty::Easy), "");
    EXPECT_EQ(Names::getKeyNameOfRunningGameData(SudokuType::Hardest), "SudokuHardest_running_game_data");
    EXPECT_EQ(Names::getCollectionType("sudoku_collection_easy"), SudokuType::CollectionEasy);
    // The lookup minds upper and lower case.
    EXPECT_EQ(Names::getCollectionType("Sudoku_collection_easy"), SudokuType::Unknown);
    EXPECT_EQ(Names::getLanguageKeyName(Language::Other), "system");
}

} // namespace
} // namespace tilvaro
