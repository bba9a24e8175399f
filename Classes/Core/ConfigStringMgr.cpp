/*
 * Maps variants, collections and languages to the strings used for saved games, record tables,
 * settings and folders, and back again. The constant tables hold the data, and the methods look
 * rows up by one field with findRow or list one field with column. A failed lookup falls back to
 * an empty name, the Unknown type or the OtherLanguage row. The offered variants and the digit
 * font also depend on the current look and user language, so those answers can change while the
 * program runs.
 */
#include "Core/ConfigStringMgr.h"

#include "Core/Common/Tables.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/Device.h"
#include "Core/Settings/SettingMgr.h"

namespace tilvaro {
namespace {

struct NamedType {
    SudokuType type;
    std::string_view name;
};

struct LanguageRow {
    Language language;
    std::string_view name;
    std::string_view keyName;
    std::string_view folder;
};

// The row order is the order of the game lists. The names become parts of storage keys and table
// names, so changing one cuts the link to data already saved under it.
constexpr auto s_games = std::to_array<NamedType>({
    {SudokuType::Standard, "SudokuStandard"},
    {SudokuType::Sudoku8, "Sudoku8"},
    {SudokuType::Ring, "SudokuRing"},
    {SudokuType::LED, "SudokuLED"},
    {SudokuType::Jigsaw, "SudokuJigsaw"},
    {SudokuType::Killer, "SudokuKiller"},
    {SudokuType::Consecutive, "SudokuConsecutive"},
    {SudokuType::NonConsecutive, "SudokuNonConsecutive"},
    {SudokuType::Multi2, "SudokuMulti2"},
    {SudokuType::AntiKnight, "SudokuAntiKnight"},
    {SudokuType::WindMill, "SudokuWindMill"},
    {SudokuType::X, "SudokuX"},
    {SudokuType::Window, "SudokuWindow"},
    {SudokuType::Percent, "SudokuPercent"},
    {SudokuType::Pyramid, "SudokuPyramid"},
    {SudokuType::XBend, "SudokuXBend"},
    {SudokuType::Odd, "SudokuOdd"},
    {SudokuType::Even, "SudokuEven"},
    {SudokuType::OddEven, "SudokuOddEven"},
});

// These are the ids for storage keys; s_collections below holds different names for the same
// types.
constexpr auto CollectionIds = std::to_array<NamedType>({
    {SudokuType::Hardest, "SudokuHardest"},
    {SudokuType::Sudoku17, "Sudoku17"},
    {SudokuType::CollectionEasy, "SudokuCollectionEasy"},
    {SudokuType::CollectionLockCandidates, "SudokuCollectionLockCandidates"},
});

constexpr auto s_collections = std::to_array<NamedType>({
    {SudokuType::Sudoku17, "sudoku_collection_17"},
    {SudokuType::Hardest, "sudoku_collection_hardest"},
    {SudokuType::CollectionEasy, "sudoku_collection_easy"},
    {SudokuType::CollectionLockCandidates, "sudoku_collection_lock_candidates"},
    {SudokuType::CollectionFourEmpty, "sudoku_collection_fourempty"},
});

// keyName is the text the language setting stores, so it must stay stable, while name is the
// language's own spelling. The row order is that of getLanguageList.
constexpr auto s_langs = std::to_array<LanguageRow>({
    {Language::Chinese, "中文", "chinese", "zh-cn"},
    {Language::English, "English", "english", "en"},
    {Language::French, "Français", "french", "french"},
    {Language::German, "Deutsch", "german", "german"},
    {Language::Japanese, "日本語", "japanese", "japanese"},
    {Language::Portuguese, "Português", "portuguese", "portuguese"},
});

// Stands in for a row that was not found: it reads as "system" by name and key, yet resolves to
// English and its folder.
constexpr LanguageRow OtherLanguage{Language::English, ConfigStringMgr::SystemLanguage, ConfigStringMgr::SystemLanguage,
                                    "en"};

LanguageRow rowOf(Language language) {
    return findRow(s_langs, &LanguageRow::language, language).value_or(OtherLanguage);
}

std::string nameOf(std::span<const NamedType> table, SudokuType type) {
    // A missing type yields a default row, whose name is empty; callers test for that.
    return std::string(findRow(table, &NamedType::type, type).value_or(NamedType{}).name);
}

std::string_view tableSuffix(SudokuDifficulty difficulty) {
    switch (difficulty) {
    case SudokuDifficulty::Easy: return "_Easy";
    case SudokuDifficulty::Medium: return "_Medium";
    case SudokuDifficulty::Hard: return "_Hard";
    case SudokuDifficulty::Expert: return "_Expert";
    default: return "";
    }
}

bool isJapanese() {
    return SettingMgr::getInstance()->getUserLanguage() == Language::Japanese;
}

} // namespace

std::string ConfigStringMgr::getKeyNameOfRunningGameData(SudokuType type) {
    // Killer, for example, gives "SudokuKiller_running_game_data".
    return getSudokuID(type) + "_" + getKeyNameOfRunningGameData();
}

std::string ConfigStringMgr::getSudokuID(SudokuType type) {
    const std::string id = nameOf(s_games, type);
    return id.empty() ? nameOf(CollectionIds, type) : id;
}

std::string ConfigStringMgr::getTableNameOfSudokuRecord(SudokuType type, SudokuDifficulty difficulty) {
    const std::string id = nameOf(s_games, type);
    // Only s_games is searched, so collections get no table. Killer on Hard gives
    // "SudokuKiller_Record_Hard"; a difficulty outside the four named ones adds no suffix.
    return id.empty() ? id : (id + "_Record").append(tableSuffix(difficulty));
}

std::vector<SudokuType> ConfigStringMgr::getGameList() {
    std::vector<SudokuType> games = getFullGameList();
    const Look look = ThemeMgr::getInstance()->getLook();
    // The filter keeps the order of the full list. The look is read on each call, so a list kept
    // by a caller can go stale when the look changes.
    std::erase_if(games, [look](SudokuType type) { return !isOfferedIn(type, look); });
    return games;
}

std::vector<SudokuType> ConfigStringMgr::getFullGameList() {
    return column(s_games, &NamedType::type);
}

std::vector<Language> ConfigStringMgr::getLanguageList() {
    return column(s_langs, &LanguageRow::language);
}

std::string ConfigStringMgr::getLanguageName(Language language) {
    return std::string(rowOf(language).name);
}

std::string ConfigStringMgr::getLanguageKeyName(Language language) {
    return std::string(rowOf(language).keyName);
}

Language ConfigStringMgr::getLanguageTypeByKeyName(std::string_view keyName) {
    // This must come before the lookup: "system" is no key in s_langs and would otherwise end as
    // English.
    if (keyName == SystemLanguage) {
        return Device::current().getLanguage();
    }
    return findRow(s_langs, &LanguageRow::keyName, keyName).value_or(OtherLanguage).language;
}

std::string ConfigStringMgr::getLanguageFolder(Language language) {
    return std::string(rowOf(language).folder);
}

SudokuType ConfigStringMgr::getCollectionType(std::string_view name) {
    const auto row = findRow(s_collections, &NamedType::name, name);
    return row ? row->type : SudokuType::Unknown;
}

std::string ConfigStringMgr::getCollectionName(SudokuType type) {
    return nameOf(s_collections, type);
}

float ConfigStringMgr::getNumberFontFixY() {
    // The shift belongs to the font chosen in getDefaultFontName, so the two must change together.
    // At font size 48 the other font's digits move by -2.
    return isJapanese() ? 0 : -1.F / 24;
}

std::string ConfigStringMgr::getDefaultFontName() {
    return isJapanese() ? "siyuanrouhei.ttf" : "AaHouDiHei-2.ttf";
}

} // namespace tilvaro
