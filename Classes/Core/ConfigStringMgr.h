#pragma once

#include "Core/Names.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tilvaro {

/// The fixed names under which things are stored, and the lists of variants, difficulties and languages.
class ConfigStringMgr {
public:
    /// The language setting that follows the device.
    static constexpr std::string_view SystemLanguage = "system";

    static std::string getKeyNameOfAppRunTimes() { return "app_run_times"; }
    static std::string getKeyNameOfVibrateEnable() { return "vibrate_enable"; }
    static std::string getKeyNameOfSoundEnable() { return "sound_enable"; }
    static std::string getKeyNameOfFixedMenuItem() { return "fixed_menu_item"; }
    static std::string getKeyNameOfMenuRandomColor() { return "menu_random_color"; }
    static std::string getKeyNameOfShowMoreSudokuInfo() { return "show_more_sudoku_info"; }
    static std::string getKeyNameOfDefaultColorIndex() { return "default_color_index"; }
    static std::string getKeyNameOfKeyboardType() { return "keyboard_type"; }
    static std::string getKeyNameOfThemeType() { return "theme_type"; }
    static std::string getKeyNameOfThemeMode() { return "theme_mode"; }
    static std::string getKeyNameOfShowNumberCount() { return "show_number_count"; }
    static std::string getKeyNameOfHighlightArea() { return "highlight_area"; }
    static std::string getKeyNameOfHighlightSameNumbers() { return "highlight_same_numbers"; }
    static std::string getKeyNameOfHighlightNotes() { return "highlight_notes"; }
    static std::string getKeyNameOfAutoRemoveCandidates() { return "auto_remove_candidates"; }
    static std::string getKeyNameOfLanguageSetting() { return "language_setting"; }
    static std::string getKeyNameOfGestureToBack() { return "gesture_to_back"; }
    static std::string getKeyNameOfSudokuPadTheme() { return "sudoku_pad_theme"; }
    static std::string getKeyNameOfSudoku17CurrentLevel() { return "sudoku_17_cur_level"; }
    static std::string getKeyNameOfHardestSudokuSpentTime() { return "hardest_sudoku_spent_time"; }
    static std::string getKeyNameOfSolveCount() { return "sudoku_solve_count"; }
    static std::string getKeyNameOfChallengeTime() { return "challenge_time"; }

    /// The key of the game that was in progress when the program stopped.
    static std::string getKeyNameOfRunningGameData() { return "running_game_data"; }

    /// The key of a variant's own saved game.
    static std::string getKeyNameOfRunningGameData(SudokuType type);

    /// The name of a variant or collection in keys and table names; empty for a type that stores nothing.
    static std::string getSudokuID(SudokuType type);

    /// The table of solved puzzles; empty for a type that is not a playable variant.
    static std::string getTableNameOfSudokuRecord(SudokuType type, SudokuDifficulty difficulty);

    /// The variants that the current look offers, in menu order.
    static std::vector<SudokuType> getGameList();

    /// The variants that any look offers, in menu order. The stores keep all of them, whatever the look.
    static std::vector<SudokuType> getFullGameList();

    static constexpr std::array<SudokuDifficulty, 4> getGameDifficultyList() {
        return {SudokuDifficulty::Easy, SudokuDifficulty::Medium, SudokuDifficulty::Hard, SudokuDifficulty::Expert};
    }

    static std::vector<Language> getLanguageList();

    /// The language's own name for itself; "system" for one that the game does not speak.
    static std::string getLanguageName(Language language);

    /// What the language setting stores; "system" for a language that the game does not speak.
    static std::string getLanguageKeyName(Language language);

    /// The device's language for "system"; English for an unknown name.
    static Language getLanguageTypeByKeyName(std::string_view keyName);

    /// The folder below "res" that holds the language's texts; the English one for an unknown language.
    static std::string getLanguageFolder(Language language);

    /// `SudokuType::Unknown` when no collection has that name.
    static SudokuType getCollectionType(std::string_view name);

    /// Empty for a type that is not a collection.
    static std::string getCollectionName(SudokuType type);

    /// The share of the font size by which a text label is moved to look centred.
    static constexpr float getFontFixY() { return -0.076F; }

    /// The same for a label that shows a digit.
    static float getNumberFontFixY();

    static std::string getDefaultFontName();
};

} // namespace tilvaro
