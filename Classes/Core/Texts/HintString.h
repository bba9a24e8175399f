#pragma once

#include "Core/Singleton.h"
#include "Core/SudokuSkillType.h"
#include "Core/Texts/TextTable.h"

namespace tilvaro {

/// The names and descriptions of the techniques and the sentences of the hints in the current language, from
/// Assets/Texts/<language>/hintstring.json.
///
/// First use it once `CSBFileDataMgr` has loaded. References stay valid until the next scene is loaded.
class HintString : public Singleton<HintString> {
public:
    /// Stands for digits in a sentence, and for the technique's name in the common description.
    static constexpr std::string_view DigitsPlaceholder = "#123456789#";

    /// Stands for cells or units in a sentence.
    static constexpr std::string_view UnitsPlaceholder = "#abcdefg#";

    /// Empty for a technique that has no name.
    const std::string& getSudokuSkillName(SudokuSkillType skill) const;

    /// For showing beside the Chinese name; empty in the other languages.
    const std::string& getSudokuSkillNameInEnglish(SudokuSkillType skill) const;

    /// The technique's own description, or else the common one with its name.
    std::string getDescOfSkillTrain(SudokuSkillType skill) const;

    /// Any text of the table, by its key.
    const std::string& getText(std::string_view key) const { return _texts[key]; }

    // Punctuation, with the spaces that the language puts round it.
    const std::string& getTextOfColon() const { return _texts["Text_colon"]; }
    const std::string& getTextOfComma() const { return _texts["Text_comma"]; }
    const std::string& getTextOfListSeparator() const { return _texts["Text_list_separator"]; }

    const std::string& getTextOfProbableNum() const { return _texts["Text_probable_num"]; }
    const std::string& getTextOfNotRepeatInSameRow() const { return _texts["Text_not_repeat_in_same_row"]; }
    const std::string& getTextOfNotRepeatInSameCol() const { return _texts["Text_not_repeat_in_same_col"]; }
    const std::string& getTextOfNotRepeatInSameBox() const { return _texts["Text_not_repeat_in_same_box"]; }
    const std::string& getTextOfEachUnitInRowMightBeNum() const { return _texts["Text_each_unit_in_row_might_be_num"]; }
    const std::string& getTextOfEachUnitInColMightBeNum() const { return _texts["Text_each_unit_in_col_might_be_num"]; }
    const std::string& getTextOfEachUnitInBoxMightBeNum() const { return _texts["Text_each_unit_in_box_might_be_num"]; }
    const std::string& getTextOfNeedShowAllCandidates() const { return _texts["Text_need_show_all_candidates"]; }
    const std::string& getTextOfMustContainNum() const { return _texts["Text_must_contain_num"]; }
    const std::string& getTextOfRowNotContainNum() const { return _texts["Text_row_not_contain_num"]; }
    const std::string& getTextOfColNotContainNum() const { return _texts["Text_col_not_contain_num"]; }
    const std::string& getTextOfBoxNotContainNum() const { return _texts["Text_box_not_contain_num"]; }
    const std::string& getTextOfNumCanOnlyExistInUnit() const { return _texts["Text_num_can_only_exist_in_unit"]; }
    const std::string& getTextOfUnitCanOnlyContainNumber() const { return _texts["Text_unit_can_only_contain_number"]; }
    const std::string& getTextOfExcludeOtherNum() const { return _texts["Text_exclude_other_num"]; }
    const std::string& getTextOfMakeSureCorrectCandidate() const { return _texts["Text_make_sure_correct_candidate"]; }
    const std::string& getTextOfExclude() const { return _texts["Text_exclude"]; }

private:
    friend Singleton;
    HintString() { init(); }

    void init();
    void initEnglishVersion();

    TextTable _texts;
    TextTable _englishTexts;
};

} // namespace tilvaro
