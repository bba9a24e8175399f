/*
 * Checks, once per language, which face of a font draws each character, then lays out a sheet of
 * digits, notes and titles and saves it as a picture. The constructor loads the texts of the
 * language under test before the body asks for a font. The checks look fonts up directly, while
 * the sheet is made of labels that write() adds to the harness's scene. Nothing on the sheet
 * itself is asserted.
 */
#include "Core/Looks/ColorMgrPaper.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class PaperFonts : public testing::TestWithParam<Language>, public engine::test::Harness {
protected:
    PaperFonts() {
        test::Installation::loadTexts(GetParam());
        ThemeMgr::setupLookResources(AppTheme::Modern);
        stage().setClearColor({250, 250, 250});
    }

    Label& write(const std::string& text, const char* font, float size, Color color, Vec2 position) {
        auto* label = scene().add<Label>(text, font, size);
        label->setTextColor(color);
        label->setPosition(position);
        return *label;
    }

private:
    test::Installation _installation;
};

TEST_P(PaperFonts, DrawDigitsInTheirOwnHandAndEverythingElseAsWell) {
    // The reference face, from which the digits of the three named fonts must differ.
    const Face* plain = Font::get("").glyph(U'5').face;
    for (const char* name : {FontMgrPaper::NumberFont, FontMgrPaper::NoteFont, FontMgrPaper::TitleFont}) {
        const Font& font = Font::get(name);
        const Face* own = font.glyph(U'1').face;
        EXPECT_NE(own, plain) << name << " has a face of its own";
        for (char32_t digit = U'1'; digit <= U'9'; ++digit)
            EXPECT_EQ(font.glyph(digit).face, own) << name << ": all digits in one hand";
        // Only the presence of these characters is checked, not their face, so a font may draw
        // them with another one than its digits.
        for (const char32_t other : {U'标', U'ß', U'ã', U'お'})
            EXPECT_TRUE(font.hasGlyph(other)) << name;
    }
    EXPECT_TRUE(Font::get(FontMgrPaper::getInstance()->getTextFontName()).hasGlyph(U'独'));
    EXPECT_THAT(logLines(), Each(Not(HasSubstr("fonts.json"))));

    // The board's sizes: digits at 48, notes at 26 in a cell of 77, key digits at 52, titles at 40 and 28.
    for (int digit = 1; digit <= 9; ++digit) {
        // The centre of a column 77 wide: digit 1 stands at 38.5 and digit 9 at 654.5.
        const float x = 38.5F + 77 * static_cast<float>(digit - 1);
        write(std::to_string(digit), FontMgrPaper::NumberFont, 48, ColorMgrPaper::Given, {x, 1200});
        write(std::to_string(digit), FontMgrPaper::NumberFont, 48, ColorMgrPaper::Input, {x, 1120});
        write(std::to_string(digit), FontMgrPaper::NumberFont, 48, ColorMgrPaper::Error, {x, 1040});
        for (int note = 1; note <= 9; ++note) {
            // Splits the cell into sevenths of 11 and centres the notes at 1.5, 3.5 and 5.5 of
            // them. Rows are counted from the bottom, hence the 2 minus: note 6 is in column 2 and
            // row 1, so it stands at 60.5, 38.5.
            const Vec2 place{(77.F / 7) * (2 * static_cast<float>((note - 1) % 3) + 1.5F),
                             (77.F / 7) * (2 * static_cast<float>(2 - (note - 1) / 3) + 1.5F)};
            write(std::to_string(note), FontMgrPaper::NoteFont, 26, ColorMgrPaper::Input, Vec2{x - 38.5F, 900} + place);
        }
        write(std::to_string(digit), FontMgrPaper::NumberFont, 52, ColorMgrPaper::Key, {x, 800});
        write(std::to_string(digit), FontMgrPaper::NumberFont, 36, ColorMgrPaper::KeyNote, {x, 730});
    }
    // English takes the last branch, and so would a language added to the suite below without a
    // title of its own.
    const char* title = GetParam() == Language::Chinese  ? "杀手数独 · 困难"
                        : GetParam() == Language::German ? "Killer-Sudoku · Schwer · Übung"
                                                         : "Killer Sudoku · Hard · 01:02:05";
    write(title, FontMgrPaper::TitleFont, 40, colors::Black, {375, 620});
    write(title, FontMgrPaper::TitleFont, 28, colors::Black, {375, 560});
    write("00:12:47", FontMgrPaper::TitleFont, 32, colors::Black, {375, 500});
    saveScreenshot("paper-fonts-" + std::to_string(static_cast<int>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, PaperFonts,
                         testing::Values(Language::English, Language::German, Language::Chinese));

} // namespace
} // namespace tilvaro
