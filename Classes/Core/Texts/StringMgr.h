/*
 * Gives the screens one place to ask for their wording. Most methods are inline getters that look
 * up a fixed key in the single table `_texts`; the few that take a type, difficulty, mode or step
 * choose the key first, in StringMgr.cpp. The constructor fills the table through `init`, and
 * `initData` can put another file's texts in its place later, after which the same getters answer
 * from the new table. Methods that may have to supply a text from outside the table return a copy
 * instead of a reference.
 */
#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Core/Texts/TextTable.h"

namespace tilvaro {

/// The texts of the screens in the current language, from Assets/Texts/<language>/TextInfo.json.
///
/// First use it once `CSBFileDataMgr` has loaded. References stay valid until the next scene is loaded. A value that
/// has no text gives an empty one.
class StringMgr : public Singleton<StringMgr> {
public:
    /// Replaces the texts by those in a file's bytes.
    void initData(ByteView file);

    // By value, because a type without a key of its own gets a name that is put together on the
    // spot.
    std::string getSudokuName(SudokuType type) const;

    /// The title of a game page, which the difficulty and the level do not change.
    std::string getSudokuGameTitle(SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level) const;

    // By value, since Unrated gives five dashes that are not in the table. Generated takes its
    // name from the same key as `getTextOfGenerator`.
    std::string getDifficultyName(SudokuDifficulty difficulty) const;
    // Only Easy, Medium, Hard and Expert have a description key; Generated has a name but no
    // description.
    const std::string& getTextOfDifficultyDesc(SudokuDifficulty difficulty) const;
    // Calculator and TypedIn share one name; Training has none here and gives an empty string.
    std::string getGameModeName(SudokuGameMode mode) const;
    // Answers for CollectionEasy and CollectionLockCandidates only, although `getSudokuName` also
    // knows Sudoku17 and Hardest.
    const std::string& getCollectionTitle(SudokuType type) const;
    // Covers the same two types as `getCollectionTitle`. A new collection has to be added to both,
    // since the title is guarded by its own test and this one goes through a switch.
    const std::string& getCollectionDesc(SudokuType type) const;

    /// Steps count from 0.
    const std::string& getTextOfTutorialStep(SudokuType type, int step) const;
    // Static because the count comes from a compile-time table, so it needs no loaded texts. Valid
    // steps run from 0 to one less than the count: Standard has 5, so 0 to 4. A count of 0 means
    // that the type has no tutorial.
    static int getTutorialStepCount(SudokuType type);

    /// A text that only one page needs, by its key.
    const std::string& getText(std::string_view key) const { return _texts[key]; }

    // The compiler cannot check the keys of this and the following getters. A key that is renamed
    // here but not in the file of each language gives an empty text, with no error and no log
    // entry.
    const std::string& getTextOfMoreSudoku() const { return _texts["Text_more_sudoku"]; }
    const std::string& getTextOfGameModeTitle() const { return _texts["Text_game_mode_title"]; }
    const std::string& getTextOfSudokuTypeTitle() const { return _texts["Text_sudoku_type_title"]; }
    const std::string& getTextOfDifficultyTitle() const { return _texts["Text_difficulty_title"]; }
    const std::string& getTextOfSpentTimeTitle() const { return _texts["Text_spent_time_title"]; }
    const std::string& getTextOfUseHintTitle() const { return _texts["Text_use_hint_title"]; }
    const std::string& getTextOfLevelTitle() const { return _texts["Text_level_title"]; }
    const std::string& getTextOfRankingTitle() const { return _texts["Text_ranking_title"]; }
    const std::string& getTextOfExitConfirmTitle() const { return _texts["Text_exit_confirm_title"]; }
    const std::string& getTextOfExitSolverConfirmTitle() const { return _texts["Text_exit_solver_confirm_title"]; }
    const std::string& getTextOfConfirm() const { return _texts["Text_confirm"]; }
    const std::string& getTextOfCancel() const { return _texts["Text_cancel"]; }
    const std::string& getTextOfGameSettingTitle() const { return _texts["Text_game_setting_title"]; }
    const std::string& getTextOfGameMenuTitle() const { return _texts["Text_game_menu_title"]; }
    const std::string& getTextOfBack() const { return _texts["Text_back"]; }
    const std::string& getTextOfExitGame() const { return _texts["Text_exit_game"]; }
    const std::string& getTextOfResume() const { return _texts["Text_resume"]; }
    const std::string& getTextOfRestart() const { return _texts["Text_restart"]; }
    const std::string& getTextOfRestartConfirmTitle() const { return _texts["Text_restart_confirm_title"]; }
    const std::string& getTextOfRestartLevel() const { return _texts["Text_restart_level"]; }
    const std::string& getTextOfNewGame() const { return _texts["Text_new_game"]; }
    const std::string& getTextOfHint() const { return _texts["Text_hint"]; }
    const std::string& getTextOfChangeKeyboard() const { return _texts["Text_change_keyboard"]; }
    const std::string& getTextOfUndo() const { return _texts["Text_undo"]; }
    const std::string& getTextOfErase() const { return _texts["Text_erase"]; }
    const std::string& getTextOfMoreFunction() const { return _texts["Text_more_function"]; }
    const std::string& getTextOfSudokuGame() const { return _texts["Text_sudoku_game"]; }
    const std::string& getTextOfHistory() const { return _texts["Text_history"]; }
    // Not the name of the mode: `getGameModeName` reads "Text_game_mode_challenge", so the two can
    // be worded differently.
    const std::string& getTextOfChallenge() const { return _texts["Text_challenge"]; }
    const std::string& getTextOfRanking() const { return _texts["Text_ranking"]; }
    // Also separate from the name of its mode, which is under "Text_game_mode_collection".
    const std::string& getTextOfCollection() const { return _texts["Text_collection"]; }
    const std::string& getTextOfTutorial() const { return _texts["Text_tutorial"]; }
    const std::string& getTextOfAppearance() const { return _texts["Text_appearance"]; }
    const std::string& getTextOfSetting() const { return _texts["Text_setting"]; }
    const std::string& getTextOfMoreGame() const { return _texts["Text_more_game"]; }
    const std::string& getTextOfShare() const { return _texts["Text_share"]; }
    const std::string& getTextOfRate() const { return _texts["Text_rate"]; }
    const std::string& getTextOfAbout() const { return _texts["Text_about"]; }
    const std::string& getTextOfSolveCount() const { return _texts["Text_solve_count"]; }
    // Separate from "Text_game_mode_calculator", which names the mode for typed-in puzzles as
    // well.
    const std::string& getTextOfCalculator() const { return _texts["Text_calculator"]; }
    const std::string& getTextOfCalculateSudoku() const { return _texts["Text_calculate_sudoku"]; }
    const std::string& getTextOfClear() const { return _texts["Text_clear"]; }
    // This key and the next two start with "Text_tip_", while those of the later tips start with
    // "Text_tips_"; a key with the wrong prefix finds nothing.
    const std::string& getTextOfTipNoAnswer() const { return _texts["Text_tip_no_answer"]; }
    const std::string& getTextOfTipMoreThanOneAnswer() const { return _texts["Text_tip_more_than_one_answer"]; }
    const std::string& getTextOfTipCalculateCompleted() const { return _texts["Text_tip_calculate_completed"]; }
    const std::string& getTextOfTools() const { return _texts["Text_tools"]; }
    // Shares its key with the name of the Generated difficulty, so a new wording shows in both.
    const std::string& getTextOfGenerator() const { return _texts["Text_sudoku_generator"]; }
    const std::string& getTextOfGenerate() const { return _texts["Text_generate_sudoku"]; }
    const std::string& getTextOfGivenNumbers() const { return _texts["Text_given_numbers"]; }
    const std::string& getTextOfSolveSudoku() const { return _texts["Text_solve_sudoku"]; }
    const std::string& getTextOfFixItem() const { return _texts["Text_fix_item"]; }
    const std::string& getTextOfRandomColor() const { return _texts["Text_random_color"]; }
    const std::string& getTextOfTheme() const { return _texts["Text_theme"]; }
    const std::string& getTextOfLight() const { return _texts["Text_light"]; }
    const std::string& getTextOfDark() const { return _texts["Text_dark"]; }
    const std::string& getTextOfColor() const { return _texts["Text_color"]; }
    const std::string& getTextOfAppSetting() const { return _texts["Text_app_setting"]; }
    const std::string& getTextOfSound() const { return _texts["Text_sound"]; }
    const std::string& getTextOfVibrate() const { return _texts["Text_vibrate"]; }
    // The key says "more_info" where the method says ExInfo; search the language files for the
    // key, not for the method's name.
    const std::string& getTextOfShowExInfo() const { return _texts["Text_show_more_info"]; }
    const std::string& getTextOfKeyboardSetting() const { return _texts["Text_keyboard_setting"]; }
    const std::string& getTextOfSingleKey() const { return _texts["Text_single_key"]; }
    const std::string& getTextOfDoubleKey() const { return _texts["Text_double_key"]; }
    const std::string& getTextOfValidForDoubleKey() const { return _texts["Text_for_double_key"]; }
    const std::string& getTextOfLanguage() const { return _texts["Text_language"]; }
    const std::string& getTextOfDefault() const { return _texts["Text_default"]; }
    const std::string& getTextOfGestureToBack() const { return _texts["Text_gesture_to_back"]; }
    const std::string& getTextOfSelectGame() const { return _texts["Text_select_game"]; }
    const std::string& getTextOfSelectDifficulty() const { return _texts["Text_select_difficulty"]; }
    const std::string& getTextOfLoading() const { return _texts["Text_loading"]; }
    const std::string& getTextOfGamePause() const { return _texts["Text_game_pause"]; }
    const std::string& getTextOfGameCompleted() const { return _texts["Text_game_completed"]; }
    const std::string& getTextOfStartChallenge() const { return _texts["Text_start_challenge"]; }
    const std::string& getTextOfLogin() const { return _texts["Text_login"]; }
    // A different entry from `getTextOfTipNoRecord`; change both if their wording should agree.
    const std::string& getTextOfNoRecord() const { return _texts["Text_no_record"]; }
    const std::string& getTextOfNext() const { return _texts["Text_next"]; }
    const std::string& getTextOfPrev() const { return _texts["Text_prev"]; }
    const std::string& getTextOfStartGame() const { return _texts["Text_start_game"]; }
    // Separate from "Text_sudoku_17", which `getSudokuName` reads for Sudoku17.
    const std::string& getTextOfCollectionSudoku17() const { return _texts["Text_collection_sudoku_17"]; }
    // Separate from "Text_sudoku_hardest", which `getSudokuName` reads for Hardest.
    const std::string& getTextOfCollectionSudokuHardest() const { return _texts["Text_collection_sudoku_hardest"]; }
    // Uses the same key as the table row of CollectionEasy, so `getSudokuName` and
    // `getCollectionTitle` return this text for that type.
    const std::string& getTextOfCollectionEntryLevelTitle() const { return _texts["Text_collection_entry_level"]; }
    // `getCollectionDesc` passes this reference on for CollectionEasy.
    const std::string& getTextOfCollectionEntryLevelDesc() const { return _texts["Text_collection_entry_level_desc"]; }
    // Uses the same key as the table row of CollectionLockCandidates, so the type's name and its
    // collection title change with it.
    const std::string& getTextOfCollectionLockedCandidatesTitle() const {
        return _texts["Text_collection_locked_candidates"];
    }
    // `getCollectionDesc` passes this reference on for CollectionLockCandidates.
    const std::string& getTextOfCollectionLockedCandidatesDesc() const {
        return _texts["Text_collection_locked_candidates_desc"];
    }
    const std::string& getTextOfAboutContent() const { return _texts["Text_about_content"]; }
    const std::string& getTextOfTipSelectItemFirst() const { return _texts["Text_tips_select_item_first"]; }
    const std::string& getTextOfTipNoRecord() const { return _texts["Text_tips_no_record"]; }
    // Only the wording: nothing in this class counts the times, so a changed limit needs changed
    // texts too.
    const std::string& getTextOfTipOnlyThreeTimes() const { return _texts["Text_tips_only_three_times"]; }
    const std::string& getTextOfTipGameStart() const { return _texts["Text_tips_game_start"]; }
    const std::string& getTextOfTipFunctionUnavailable() const { return _texts["Text_tips_function_unavailable"]; }
    const std::string& getTextOfTipUnknowError() const { return _texts["Text_tips_unknow_error"]; }
    const std::string& getTextOfTipItemCannotModify() const { return _texts["Text_tips_item_cannot_modify"]; }
    const std::string& getTextOfTipNotReady() const { return _texts["Text_tips_not_ready"]; }
    const std::string& getTextOfTipTimeisup() const { return _texts["Text_tips_time_is_up"]; }
    const std::string& getTextOfShowAnswer() const { return _texts["Text_show_answer"]; }
    const std::string& getTextOfHideAnswer() const { return _texts["Text_hide_answer"]; }
    const std::string& getTextOfSave() const { return _texts["Text_save"]; }
    const std::string& getTextOfShareSuccessed() const { return _texts["Text_share_successed"]; }
    const std::string& getTextOfShareCanceled() const { return _texts["Text_share_canceled"]; }
    const std::string& getTextOfSaveToAlbumSuccessed() const { return _texts["Text_save_to_album_successed"]; }
    const std::string& getTextOfSaveToAlbumFailed() const { return _texts["Text_save_to_album_failed"]; }
    const std::string& getTextOfHighlightNotes() const { return _texts["Text_highlight_notes"]; }
    const std::string& getTextOfHighlightSameNumbers() const { return _texts["Text_highlight_same_numbers"]; }
    const std::string& getTextOfHighlightArea() const { return _texts["Text_highlight_area"]; }
    const std::string& getTextOfShowNumberCount() const { return _texts["Text_show_number_count"]; }
    const std::string& getTextOfAutoRemoveCandidates() const { return _texts["Text_auto_remove_candidates"]; }
    const std::string& getTextOfHintExecute() const { return _texts["Text_hint_execute"]; }
    const std::string& getTextOfRedisplay() const { return _texts["Text_redisplay"]; }
    // `getSudokuGameTitle` returns this for every type when the mode is Training.
    const std::string& getTextOfSudokuTrain() const { return _texts["Text_sudoku_train"]; }
    const std::string& getTextOfScanQrcodeToDownload() const { return _texts["Text_scan_qrcode_to_download"]; }
    const std::string& getTextOfOverwriteAllCandidates() const { return _texts["Text_overwrite_all_candidates"]; }
    const std::string& getTextOfYes() const { return _texts["Text_yes"]; }
    const std::string& getTextOfNo() const { return _texts["Text_no"]; }

private:
    // Inside the class, `Singleton` means its own base, `Singleton<StringMgr>`; without this line
    // the base could not reach the private constructor.
    friend Singleton;
    // Creating the object reads the file at once, which is why `CSBFileDataMgr` has to be loaded
    // first. Later changes of the texts go through `initData`.
    StringMgr() { init(); }

    // Fetches the bytes by file name and leaves the parsing to `initData`, so both routes fill the
    // table in the same way.
    void init();

    // The object's only state. Assigning a new table destroys the old strings, so copy any text
    // that has to outlast a call of `initData`.
    TextTable _texts;
};

} // namespace tilvaro
