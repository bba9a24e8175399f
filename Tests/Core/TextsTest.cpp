/*
 * Checks the text tables of the languages and the classes that hand their texts out. The
 * parametrised suite runs once per language and compares its tables with the keys in the source
 * code, the English tables, the glyphs of the fonts and the widths of narrow places. The tests
 * after it choose their own language or files and look at preloading, lookup by enumeration and
 * tutorial steps. tableOf() reads a table straight from its file, whichever language is loaded,
 * while the singletons serve the texts loaded last.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Files/Files.h"
#include "Engine/Text/Font.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>

#include <regex>

namespace tilvaro {
namespace {

using testing::HasSubstr;

constexpr std::array Tables{"TextInfo.csb", "hintstring.csb"};

TextTable tableOf(Language language, const std::string& file) {
    return TextTable(engine::files::read("res/" + ConfigStringMgr::getLanguageFolder(language) + "/" + file), file);
}

// Yields group 1 of each match, so the pattern needs a group. The multiset keeps repeats: a
// placeholder used twice differs from one used once.
std::multiset<std::string> matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::multiset<std::string> placeholdersIn(const std::string& text) {
    static const std::regex placeholder("(#[a-z0-9]+#)");
    return matches(text, placeholder);
}

/// The whole keys that a class names in its header and its source.
std::multiset<std::string> keysNamedBy(const std::string& className) {
    std::string code;
    for (const char* extension : {".h", ".cpp"}) {
        const Bytes bytes = engine::files::read(TILVARO_SOURCE_DIR "/Classes/Core/Texts/" + className + extension);
        code.append(bytes.begin(), bytes.end());
    }
    // The character before the closing quote must not be an underscore: "Text_back" counts, while
    // "Text_tutorial_" would be left out as the mere start of a key.
    return matches(code, std::regex("\"(Text_\\w*[^_])\""));
}

class EveryLanguage : public testing::TestWithParam<Language>, protected test::Installation {
protected:
    // GoogleTest builds a new fixture for each test, so each body starts with the texts of its own
    // language loaded.
    EveryLanguage() { loadTexts(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(ConfigStringMgr::getLanguageList()),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

TEST_P(EveryLanguage, HasEveryTextThatTheCodeAsksFor) {
    for (const auto& [className, file] : {std::pair{"StringMgr", Tables[0]}, {"HintString", Tables[1]}}) {
        const TextTable table = tableOf(GetParam(), file);
        const auto keys = keysNamedBy(className);
        // Guards against an empty pass: if the pattern found no keys, the loop below would check
        // nothing.
        EXPECT_GT(keys.size(), 130U);
        for (const std::string& key : keys) {
            EXPECT_NE(table[key], "") << key;
        }
    }
}

TEST_P(EveryLanguage, HasTheKeysAndPlaceholdersOfEnglish) {
    for (const char* file : Tables) {
        const TextTable english = tableOf(Language::English, file);
        const TextTable table = tableOf(GetParam(), file);
        // Together with the loop below, which finds each English key, equal counts also rule out
        // extra keys: one too many here would mean an English one missing.
        EXPECT_EQ(table.entries().size(), english.entries().size()) << file;
        for (const auto& [key, text] : english.entries()) {
            EXPECT_NE(table[key], "") << key;
            EXPECT_EQ(placeholdersIn(table[key]), placeholdersIn(text)) << key;
        }
    }
}

TEST_P(EveryLanguage, HasThePlaceholdersThatTheHintsFill) {
    const HintString& texts = *HintString::getInstance();
    for (const std::string& sentence :
         {texts.getTextOfEachUnitInRowMightBeNum(), texts.getTextOfEachUnitInColMightBeNum(),
          texts.getTextOfEachUnitInBoxMightBeNum(), texts.getTextOfMustContainNum(), texts.getTextOfRowNotContainNum(),
          texts.getTextOfColNotContainNum(), texts.getTextOfBoxNotContainNum(), texts.getTextOfExclude()}) {
        EXPECT_THAT(placeholdersIn(sentence), testing::ElementsAre("#123456789#")) << sentence;
    }
    for (const std::string& sentence :
         {texts.getTextOfNumCanOnlyExistInUnit(), texts.getTextOfUnitCanOnlyContainNumber()}) {
        // The multiset is sorted and digits come before letters, so this order holds wherever the
        // placeholders stand in the sentence.
        EXPECT_THAT(placeholdersIn(sentence), testing::ElementsAre("#123456789#", "#abcdefg#")) << sentence;
    }
    EXPECT_THAT(texts.getDescOfSkillTrain(SudokuSkillType::Fish5), HasSubstr(texts.getText("Text_fish_5")));
}

TEST_P(EveryLanguage, UsesOnlyCharactersThatTheFontsHave) {
    std::string everything = ConfigStringMgr::getLanguageName(GetParam());
    for (const char* file : Tables) {
        const TextTable table = tableOf(GetParam(), file);
        for (const auto& [key, text] : table.entries()) {
            everything += text;
        }
    }
    std::erase(everything, '\n');
    for (const std::string& fontName : {std::string(), ConfigStringMgr::getDefaultFontName()}) {
        const engine::Font& font = engine::Font::get(fontName);
        std::u32string missing = engine::decodeUtf8(everything);
        // Works on whole code points, not on UTF-8 bytes. What remains is what the font lacks, and
        // a failed comparison prints it.
        std::erase_if(missing, [&font](char32_t character) { return font.hasGlyph(character); });
        EXPECT_EQ(engine::encodeUtf8(missing), "") << fontName;
    }
}

TEST_P(EveryLanguage, FitsTheNarrowPlaces) {
    struct Place {
        const char* name;
        float width;
        float fontSize;
        bool bold;
        std::vector<std::string> keys;
    };
    const std::vector<Place> places{
        {"result button", 164, 28, true, {"restart_level", "new_game", "show_answer", "hide_answer"}},
        {"result row", 141, 24, false, {"spent_time_title", "difficulty_title", "level_title", "use_hint_title"}},
        {"bar button", 200, 34, false, {"prev", "next", "back", "start_game", "show_answer", "hide_answer"}},
        {"small button", 190, 34, false, {"hint_execute", "redisplay", "confirm", "cancel", "yes", "no"}},
        {"tool caption", 150, 28, false, {"hint", "undo", "erase", "change_keyboard", "clear", "save", "share"}},
        {"switch row",
         400,
         32,
         false,
         {"highlight_area", "highlight_notes", "highlight_same_numbers", "show_number_count", "auto_remove_candidates",
          "gesture_to_back"}},
    };
    for (const Place& place : places) {
        const engine::Font& font = engine::Font::get(place.bold ? ConfigStringMgr::getDefaultFontName() : "");
        for (const std::string& key : place.keys) {
            float width = 0;
            for (const char32_t character : engine::decodeUtf8(StringMgr::getInstance()->getText("Text_" + key))) {
                // Advances are in units of the font size: 0.5 at size 28 adds 14. A result button
                // 164 wide thus has room for advances of about 5.86 in total.
                width += font.glyph(character).advance * place.fontSize;
            }
            // The lower bound catches an empty text, which would fit anywhere with its width of 0.
            EXPECT_THAT(width, testing::AllOf(testing::Gt(0), testing::Le(place.width)))
                << key << " on a " << place.name;
        }
    }
}

class Texts : public testing::Test, protected test::Installation {};

TEST_F(Texts, ThePreloadCompletesWithoutItsFilesAndMayBeDroppedHalfway) {
    engine::files::setSearchPaths({"res/en"});
    // Created and dropped while its preload is still queued; leftover tasks must not disturb the
    // instance that is created next.
    CSBFileDataMgr::getInstance();
    CSBFileDataMgr::destroyInstance();

    CSBFileDataMgr& files = *CSBFileDataMgr::getInstance();
    EXPECT_FALSE(files.isDataLoaded());
    engine::tasks::finishAll();
    EXPECT_TRUE(files.isDataLoaded());
    EXPECT_FALSE(files.getFileData("TextInfo.csb").empty());
    // A file that the search path does not have reads as empty, and does not keep the preload from
    // completing.
    EXPECT_TRUE(files.getFileData("MainMenu.csb").empty());
}

TEST_F(Texts, AreThereForWhoeverAsksBeforeThePreloadHasFinished) {
    std::string log;
    engine::setLogSink([&log](std::string_view line) { log += line; });
    engine::files::setSearchPaths({"res/en"});
    CSBFileDataMgr::destroyInstance();
    StringMgr::destroyInstance();
    EXPECT_FALSE(CSBFileDataMgr::getInstance()->isDataLoaded());
    // The preload is still queued here, so the text has to be there without it. The empty log at
    // the end shows that asking early causes no message.
    EXPECT_EQ(StringMgr::getInstance()->getTextOfSetting(), "Settings");

    engine::tasks::finishAll();
    EXPECT_TRUE(CSBFileDataMgr::getInstance()->isDataLoaded());
    EXPECT_EQ(StringMgr::getInstance()->getTextOfSetting(), "Settings");
    // The sink refers to the local string, so it is removed before that goes out of scope.
    engine::setLogSink({});
    EXPECT_EQ(log, "");
}

TEST_F(Texts, AreChosenByEnumeration) {
    loadTexts(Language::German);
    const StringMgr& texts = *StringMgr::getInstance();
    std::set<std::string> names;
    for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
        names.insert(texts.getSudokuName(type));
    }
    // The set drops repeats, so 19 means 19 different names. The excluded name is the fallback
    // that an unknown type gets, as SudokuType{-1} shows below; finding it here would point to a
    // type without a name of its own.
    EXPECT_THAT(names, testing::AllOf(testing::SizeIs(19), testing::Each(testing::Ne("标准数独"))));
    EXPECT_EQ(texts.getSudokuName(SudokuType::Training), texts.getSudokuName(SudokuType::Standard));
    EXPECT_EQ(texts.getSudokuName(SudokuType::Multi2Layout4), "连体数独（2-4）");
    EXPECT_EQ(texts.getSudokuName(SudokuType::Multi3Layout1), "连体数独（3-1）");
    EXPECT_EQ(texts.getSudokuName(SudokuType{-1}), "标准数独");
    EXPECT_EQ(texts.getDifficultyName(SudokuDifficulty::Hard), "Schwer");
    EXPECT_EQ(texts.getDifficultyName(SudokuDifficulty::Unrated), "-----");
    EXPECT_EQ(texts.getDifficultyName(SudokuDifficulty{4}), "");
    EXPECT_EQ(texts.getCollectionTitle(SudokuType::Standard), "");
    EXPECT_EQ(texts.getSudokuGameTitle(SudokuType::Ring, {}, SudokuGameMode::Training, 0), "Training");
}

TEST_F(Texts, TutorialStepsCountFromZeroAndEndWithTheirTutorial) {
    // The keys number the steps from 1 but callers count from 0, so step 4 reads "_step_5". The
    // "none" entries lie just outside the tutorial, at 0 and 6: asking for -1 or 5 would return
    // one of them if the bounds were not kept.
    const std::string file = R"({"Text_tutorial_standard_step_0": "none", "Text_tutorial_standard_step_5": "last",
        "Text_tutorial_standard_step_6": "none", "Text_tutorial_sudoku_multi2_step_1": "first", "Text_back": 7})";
    loadTexts();
    StringMgr& texts = *StringMgr::getInstance();
    texts.initData(Bytes(file.begin(), file.end()));
    EXPECT_EQ(texts.getTextOfTutorialStep(SudokuType::Multi2, 0), "first");
    EXPECT_EQ(texts.getTextOfTutorialStep(SudokuType::Standard, 4), "last");
    EXPECT_EQ(texts.getTextOfTutorialStep(SudokuType::Standard, 5), "");
    EXPECT_EQ(texts.getTextOfTutorialStep(SudokuType::Standard, -1), "");
    // The table given to initData() has taken the place of the loaded one, and its value 7 is not
    // a string, so the text is empty.
    EXPECT_EQ(texts.getTextOfBack(), "");
}

TEST_F(Texts, OnlyChineseHasEnglishTechniqueNamesBesideItsOwn) {
    loadTexts(Language::English);
    // Kept as a copy, because loading Chinese below replaces the texts that it is compared with.
    const std::string english = HintString::getInstance()->getSudokuSkillName(SudokuSkillType::Kite);
    EXPECT_EQ(HintString::getInstance()->getSudokuSkillNameInEnglish(SudokuSkillType::Kite), "");
    EXPECT_EQ(HintString::getInstance()->getSudokuSkillName(SudokuSkillType::Trial6), "六格枚举法");
    EXPECT_EQ(HintString::getInstance()->getSudokuSkillName(SudokuSkillType{66}), "");

    loadTexts(Language::Chinese);
    EXPECT_NE(HintString::getInstance()->getSudokuSkillName(SudokuSkillType::Kite), english);
    EXPECT_EQ(HintString::getInstance()->getSudokuSkillNameInEnglish(SudokuSkillType::Kite), english);
}

} // namespace
} // namespace tilvaro
