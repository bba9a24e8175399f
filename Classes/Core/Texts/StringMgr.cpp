/*
 * Turns sudoku types, difficulties and game modes into texts of the current language. Two
 * compile-time tables map a type or a difficulty to its text keys; `keysOf` finds the row, and the
 * methods pass the key on to `_texts`, which `init` fills with the bytes from `CSBFileDataMgr`. A
 * value that has no row gets a blank one, so its key is empty and its step count is 0, and the
 * methods work with that instead of handling a failed lookup.
 */
#include "Core/Texts/StringMgr.h"

#include "Core/Common/Tables.h"
#include "Core/Texts/CSBFileDataMgr.h"

#include <array>

namespace tilvaro {
namespace {

using enum SudokuType;

// Both the name to fetch and the name that `TextTable` logs; whatever the suffix, the bytes are
// parsed as JSON.
constexpr std::string_view FileName = "TextInfo.csb";

struct TypeKeys {
    SudokuType type;
    std::string_view name;
    std::string_view tutorial; ///< the middle of its steps' keys
    // Stays 0 in the rows that stop after the name, which marks a type without a tutorial.
    int steps = 0;
};

constexpr auto Types = std::to_array<TypeKeys>({
    {Standard, "Text_sudoku_standard", "standard", 5},
    {X, "Text_sudoku_x", "sudoku_x", 7},
    {Window, "Text_sudoku_window", "sudoku_window", 9},
    {Percent, "Text_sudoku_percent", "sudoku_percent", 8},
    {Pyramid, "Text_sudoku_pyramid", "sudoku_pyramid", 9},
    {XBend, "Text_sudoku_xbend", "sudoku_xbend", 9},
    {Jigsaw, "Text_sudoku_jigsaw", "sudoku_jigsaw", 5},
    {Killer, "Text_sudoku_killer", "sudoku_killer", 6},
    {Ring, "Text_sudoku_ring", "sudoku_ring", 8},
    {LED, "Text_sudoku_led", "sudoku_led", 7},
    {Odd, "Text_sudoku_odd", "sudoku_odd", 6},
    {Even, "Text_sudoku_even", "sudoku_even", 6},
    {OddEven, "Text_sudoku_odd_even", "sudoku_odd_even", 7},
    {Multi2, "Text_sudoku_multi", "sudoku_multi2", 4},
    {Multi3, "Text_sudoku_multi3", "sudoku_multi3", 5},
    {Multi4, "Text_sudoku_multi4", "sudoku_multi4", 6},
    {Multi5, "Text_sudoku_multi5"},
    {WindMill, "Text_sudoku_windmill", "sudoku_windmill", 5},
    {AntiKnight, "Text_sudoku_antiknight", "sudoku_antiknight", 6},
    {Consecutive, "Text_sudoku_consecutive", "sudoku_consecutive", 7},
    {NonConsecutive, "Text_sudoku_nonconsecutive", "sudoku_nonconsecutive", 6},
    {Inequality, "Text_sudoku_inequality"},
    {Sudoku8, "Text_sudoku_8"},
    {Sudoku17, "Text_sudoku_17"},
    {Hardest, "Text_sudoku_hardest"},
    {CollectionEasy, "Text_collection_entry_level"},
    {CollectionLockCandidates, "Text_collection_locked_candidates"},
    {Training, "Text_sudoku_standard"},
});

struct DifficultyKeys {
    SudokuDifficulty difficulty;
    std::string_view name;
    std::string_view description;
};

constexpr auto Difficulties = std::to_array<DifficultyKeys>({
    {SudokuDifficulty::Easy, "Text_difficulty_easy", "Text_desc_easy"},
    {SudokuDifficulty::Medium, "Text_difficulty_medium", "Text_desc_medium"},
    {SudokuDifficulty::Hard, "Text_difficulty_hard", "Text_desc_hard"},
    {SudokuDifficulty::Expert, "Text_difficulty_expert", "Text_desc_expert"},
    {SudokuDifficulty::Generated, "Text_sudoku_generator"},
});

// Returns a copy, whose views point at string literals and so outlive it. In a blank row `type`
// means nothing; test `name` or `steps` instead.
TypeKeys keysOf(SudokuType type) {
    return findRow(Types, &TypeKeys::type, type).value_or(TypeKeys{});
}

DifficultyKeys keysOf(SudokuDifficulty difficulty) {
    return findRow(Difficulties, &DifficultyKeys::difficulty, difficulty).value_or(DifficultyKeys{});
}

/// No menu offers the types that these name, so they have not been translated.
std::string untranslatedName(SudokuType type) {
    if (type < Multi2Layout1 || type > Multi3Layout4) {
        return "标准数独";
    }
    constexpr int LayoutsOfEachSize = 4;
    // Counted from 0: layout 5 gives 2 + 5 / 4 = 3 and 1 + 5 % 4 = 2, thus "3-2". The arithmetic
    // needs the enumerators to be consecutive, four to a size.
    const int layout = static_cast<int>(type) - static_cast<int>(Multi2Layout1);
    return "连体数独（" + std::to_string(2 + layout / LayoutsOfEachSize) + "-" +
           std::to_string(1 + layout % LayoutsOfEachSize) + "）";
}

} // namespace

void StringMgr::init() {
    initData(CSBFileDataMgr::getInstance()->getFileData(FileName));
}

// The table is replaced whole, so a key that the new bytes lack becomes empty instead of keeping
// its old text.
void StringMgr::initData(ByteView file) {
    _texts = TextTable(file, FileName);
}

std::string StringMgr::getSudokuName(SudokuType type) const {
    const std::string_view key = keysOf(type).name;
    // Only a type without a row gets the built name; a row whose key is absent from the file still
    // gives an empty one.
    return key.empty() ? untranslatedName(type) : _texts[key];
}

std::string StringMgr::getSudokuGameTitle(SudokuType type, SudokuDifficulty /*difficulty*/, SudokuGameMode mode,
                                          int /*level*/) const {
    return mode == SudokuGameMode::Training ? getTextOfSudokuTrain() : getSudokuName(type);
}

std::string StringMgr::getDifficultyName(SudokuDifficulty difficulty) const {
    return difficulty == SudokuDifficulty::Unrated ? "-----" : _texts[keysOf(difficulty).name];
}

const std::string& StringMgr::getTextOfDifficultyDesc(SudokuDifficulty difficulty) const {
    return _texts[keysOf(difficulty).description];
}

std::string StringMgr::getGameModeName(SudokuGameMode mode) const {
    switch (mode) {
    case SudokuGameMode::Collection: return _texts["Text_game_mode_collection"];
    case SudokuGameMode::Challenge: return _texts["Text_game_mode_challenge"];
    case SudokuGameMode::Practise: return _texts["Text_game_mode_practise"];
    // A puzzle that was typed in is played from the solver.
    case SudokuGameMode::Calculator:
    case SudokuGameMode::TypedIn: return _texts["Text_game_mode_calculator"];
    // Training ends up here; its wording comes from `getSudokuGameTitle`.
    default: return {};
    }
}

const std::string& StringMgr::getCollectionTitle(SudokuType type) const {
    // Sudoku17 and Hardest have names in the table too; the test keeps those from being returned
    // as collection titles.
    return _texts[type == CollectionEasy || type == CollectionLockCandidates ? keysOf(type).name : ""];
}

const std::string& StringMgr::getCollectionDesc(SudokuType type) const {
    switch (type) {
    case CollectionEasy: return getTextOfCollectionEntryLevelDesc();
    case CollectionLockCandidates: return getTextOfCollectionLockedCandidatesDesc();
    default: return _texts[""];
    }
}

const std::string& StringMgr::getTextOfTutorialStep(SudokuType type, int step) const {
    const TypeKeys keys = keysOf(type);
    if (step < 0 || step >= keys.steps) {
        return _texts[""];
    }
    // Steps count from 0 but keys from 1: X at step 6, its last, reads
    // "Text_tutorial_sudoku_x_step_7". The key is a temporary, yet the returned reference does not
    // point into it.
    return _texts["Text_tutorial_" + std::string(keys.tutorial) + "_step_" + std::to_string(step + 1)];
}

int StringMgr::getTutorialStepCount(SudokuType type) {
    return keysOf(type).steps;
}

} // namespace tilvaro
