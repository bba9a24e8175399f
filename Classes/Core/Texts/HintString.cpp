/*
 * Turns a solving technique into its name and its training description in the player's language.
 * `keysOf` finds the text keys of a skill in the fixed table `Skills`, and the keys are then
 * looked up in the text tables that `init` loads, so `init` must run before texts are asked for. A
 * few skills have names fixed in the code instead. A skill without a description of its own gets a
 * common text with its name put in.
 */
#include "Core/Texts/HintString.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Common/Tables.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Engine/Files/Files.h"

#include <array>

namespace tilvaro {
namespace {

using enum SudokuSkillType;

// The text keys of one skill. The views point at string literals, so a copy of a row stays valid
// on its own.
struct SkillKeys {
    SudokuSkillType skill;
    std::string_view name;
    std::string_view description; ///< empty for the common one
};

// The keys must be spelled as the text files have them and cannot be built from each other:
// `HiddenSingleInColumn` has `column` in one and `col` in the other, `XChain` has `x_chain` and
// `xchain`. Rows with only two values leave `description` empty. `ColorTrap`, `ColorWrap`,
// `Trial5` to `Trial8` and `Test` have no row.
constexpr auto Skills = std::to_array<SkillKeys>({
    {HiddenSingleInBox, "Text_hidden_single_in_box", "Text_train_desc_hidden_single_in_box"},
    {HiddenSingleInRow, "Text_hidden_single_in_row", "Text_train_desc_hidden_single_in_row"},
    {HiddenSingleInColumn, "Text_hidden_single_in_column", "Text_train_desc_hidden_single_in_col"},
    {NakedSingle, "Text_naked_single", "Text_train_desc_naked_single"},
    {SudokuError, "Text_sudoku_error"},
    {RandomAnswer, "Text_random_answer"},
    {ShowAllCandidates, "Text_show_all_candidates"},
    {EraseCandidates, "Text_erase_candidates"},
    {OnlyOneNumber, "Text_only_one_number"},
    {Pointing, "Text_pointing", "Text_train_desc_pointing"},
    {Claiming, "Text_claiming", "Text_train_desc_claiming"},
    {NakedPair, "Text_naked_pair", "Text_train_desc_naked_pair"},
    {NakedTriple, "Text_naked_triple", "Text_train_desc_naked_triple"},
    {NakedQuadruple, "Text_naked_quadruple", "Text_train_desc_naked_quadruple"},
    {HiddenPair, "Text_hidden_pair", "Text_train_desc_hidden_pair"},
    {HiddenTriple, "Text_hidden_triple", "Text_train_desc_hidden_triple"},
    {HiddenQuadruple, "Text_hidden_quadruple", "Text_train_desc_hidden_quadruple"},
    {Fish2, "Text_fish_2", "Text_train_desc_fish_2"},
    {Fish3, "Text_fish_3", "Text_train_desc_fish_3"},
    {Fish4, "Text_fish_4", "Text_train_desc_fish_4"},
    {Fish5, "Text_fish_5"},
    {Fish6, "Text_fish_6"},
    {Fish7, "Text_fish_7"},
    {IncompleteFish2, "Text_incompleted_fish_2"},
    {IncompleteFish3, "Text_incompleted_fish_3"},
    {IncompleteFish4, "Text_incompleted_fish_4"},
    {IncompleteFish5, "Text_incompleted_fish_5"},
    {IncompleteFish6, "Text_incompleted_fish_6"},
    {IncompleteFish7, "Text_incompleted_fish_7"},
    {ExoFinnedFish2, "Text_exo_finned_fish_2", "Text_train_desc_exo_finned_fish_2"},
    {ExoFinnedFish3, "Text_exo_finned_fish_3", "Text_train_desc_exo_finned_fish_3"},
    {ExoFinnedFish4, "Text_exo_finned_fish_4", "Text_train_desc_exo_finned_fish_4"},
    {FrankenFish3, "Text_franken_fish_3", "Text_train_desc_franken_fish_3"},
    {FrankenFish4, "Text_franken_fish_4", "Text_train_desc_franken_fish_4"},
    {FinnedFrankenFish2, "Text_finned_franken_fish_2", "Text_train_desc_finned_franken_fish_2"},
    {FinnedFrankenFish3, "Text_finned_franken_fish_3", "Text_train_desc_finned_franken_fish_3"},
    {FinnedFrankenFish4, "Text_finned_franken_fish_4", "Text_train_desc_finned_franken_fish_4"},
    {Skyscraper, "Text_skyscraper", "Text_train_desc_skyscraper"},
    {Kite, "Text_kite", "Text_train_desc_kite"},
    {TurbotFish, "Text_turbot_fish"},
    {EmptyRectangle, "Text_empty_rectangle", "Text_train_desc_empty_rectangle"},
    {UniqueRectangle1, "Text_unique_rectangle_1", "Text_train_desc_unique_rectangle_1"},
    {UniqueRectangle2, "Text_unique_rectangle_2", "Text_train_desc_unique_rectangle_2"},
    {UniqueRectangle3, "Text_unique_rectangle_3", "Text_train_desc_unique_rectangle_3"},
    {UniqueRectangle4, "Text_unique_rectangle_4", "Text_train_desc_unique_rectangle_4"},
    {UniqueRectangle5, "Text_unique_rectangle_5", "Text_train_desc_unique_rectangle_5"},
    {UniqueRectangle6, "Text_unique_rectangle_6"},
    {UniqueLoop1, "Text_unique_loop_1"},
    {UniqueLoop2, "Text_unique_loop_2"},
    {UniqueLoop3, "Text_unique_loop_3"},
    {UniqueLoop4, "Text_unique_loop_4"},
    {Bug1, "Text_bug_1", "Text_train_desc_bug_1"},
    {Bug2, "Text_bug_2", "Text_train_desc_bug_2"},
    {Bug3, "Text_bug_3", "Text_train_desc_bug_3"},
    {Bug4, "Text_bug_4", "Text_train_desc_bug_4"},
    {XYWing, "Text_xy_wing", "Text_train_desc_xy_wing"},
    {XYZWing, "Text_xyz_wing", "Text_train_desc_xyz_wing"},
    {WXYZWing, "Text_wxyz_wing", "Text_train_desc_wxyz_wing"},
    {VWXYZWing, "Text_vwxyz_wing", "Text_train_desc_vwxyz_wing"},
    {WWing, "Text_w_wing", "Text_train_desc_w_wing"},
    {MWing, "Text_m_wing", "Text_train_desc_m_wing"},
    {SWing, "Text_s_wing"},
    {LWing, "Text_l_wing"},
    {HWing, "Text_h_wing"},
    {XYCycle, "Text_xy_cycle"},
    {ContinuousNiceLoop, "Text_continuous_nice_loop"},
    {UnitForcingChains, "Text_unit_forcing_chains"},
    {ContradictionForcingChains, "Text_contradiction_forcing_chains"},
    {NishioForcingChains, "Text_nishio_forcing_chains"},
    {Alp, "Text_alp", "Text_train_desc_alp"},
    {XChain, "Text_x_chain", "Text_train_desc_xchain"},
    {XYChain, "Text_xy_chain", "Text_train_desc_xy_chain"},
    {Aic, "Text_aic"},
    {Ape, "Text_ape"},
    {Ate, "Text_ate"},
    {Aqe, "Text_aqe"},
});

// A skill without a row gets empty keys and not an error, so a new skill needs a row in `Skills`
// or a fixed name in `getSudokuSkillName`.
SkillKeys keysOf(SudokuSkillType skill) {
    return findRow(Skills, &SkillKeys::skill, skill).value_or(SkillKeys{});
}

} // namespace

void HintString::init() {
    constexpr std::string_view FileName = "hintstring.csb";
    // `getFileData` reads the file at once if the background read has not finished, so `init` need
    // not wait for it.
    _texts = TextTable(CSBFileDataMgr::getInstance()->getFileData(FileName), FileName);
    // English names come from a second table, loaded here only for Chinese; in another language
    // `_englishTexts` is left as it was.
    if (SettingMgr::getInstance()->getUserLanguage() == Language::Chinese) {
        initEnglishVersion();
    }
}

void HintString::initEnglishVersion() {
    constexpr std::string_view FileName = "res/en/hintstring.csb";
    // `CSBFileDataMgr` gives nothing for a name outside its fixed list, and this path is not in
    // it, so the file is read directly and on the spot.
    _englishTexts = TextTable(engine::files::read(FileName), FileName);
}

const std::string& HintString::getSudokuSkillName(SudokuSkillType skill) const {
    // No screen of a release shows these, so they have not been translated.
    static const std::map<SudokuSkillType, std::string> fixedNames{
        {Trial5, "五格枚举法"}, {Trial6, "六格枚举法"}, {Trial7, "七格枚举法"}, {Trial8, "八格枚举法"}, {Test, "测试"}};
    // The fixed names are tried first because their skills have no row in `Skills`. `Trial6` is
    // answered from the map; `Ape` is not in it, so its row gives `Text_ape`, which is looked up
    // in `_texts`. The map is static so that a reference to its strings outlives the call.
    const auto fixed = fixedNames.find(skill);
    return fixed != fixedNames.end() ? fixed->second : _texts[keysOf(skill).name];
}

const std::string& HintString::getSudokuSkillNameInEnglish(SudokuSkillType skill) const {
    // `Test` has no text key, so it keeps its fixed name here.
    return skill == Test ? getSudokuSkillName(skill) : _englishTexts[keysOf(skill).name];
}

std::string HintString::getDescOfSkillTrain(SudokuSkillType skill) const {
    if (const std::string_view key = keysOf(skill).description; !key.empty()) {
        return _texts[key];
    }
    // `Fish5`, for example, has no description of its own, so the common text is taken and its
    // placeholder gives way to the name found under `Text_fish_5`. A skill with a fixed name, such
    // as `Trial5`, ends up here as well.
    return CommonFunc::replaceString(_texts["Text_train_desc_common_skill"], DigitsPlaceholder,
                                     getSudokuSkillName(skill));
}

} // namespace tilvaro
