/*
 * Lays out and draws labels, then compares their lines, boxes and visible pixels with expected
 * values. Most tests set an area or fit a label into a box, read back what it reports, and measure
 * the ink of a captured picture. Nodes count y upwards and pictures downwards, so a comparison
 * between the two has to mirror one. Tests that swap the search paths or the asset root put them
 * back, as that state outlives the test.
 */
#include "Engine/Files/Files.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Face.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/Label.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class TextTest : public testing::Test, protected test::Harness {};

/// The box around the opaque pixels, with y counted downwards.
Rect inkOf(const Image& image) {
    // Starting at the far corner lets the first opaque pixel replace both coordinates. A picture
    // without one leaves the origin there.
    Vec2 low{image.width(), image.height()};
    Vec2 high;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.at(column, row).a > 127) {
                const Vec2 pixel{column, row};
                low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
                // The far edge lies one past the pixel, so a single pixel at (3, 5) gives the
                // origin (3, 5) and a size of 1 x 1.
                high = {std::max(high.x, pixel.x + 1), std::max(high.y, pixel.y + 1)};
            }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

TEST_F(TextTest, WrapsWhereEachScriptAllows) {
    struct Case {
        std::string text;
        float width;
        Lines lines;
    };
    // A width of 0 sets no limit, so only the line feeds break and the leading spaces stay. A word
    // too wide for its line is split between letters. Three characters of size 20 fill a width of
    // 60, but the comma would then start the second line, so the character before it moves down
    // too.
    const std::vector<Case> cases{
        {"one two three", 80, {"one two", "three"}},
        {"a\n\n  b", 0, {"a", "", "  b"}},
        {"WWWWW", 45, {"WW", "WW", "W"}},
        {"数独是逻辑游戏", 60, {"数独是", "逻辑游", "戏"}},
        {"数独是，游戏", 60, {"数独", "是，游", "戏"}}, // No line starts with a comma.
        {"さがしょう", 60, {"さが", "しょう"}},         // Nor with a small kana.
        {"", 60, {}},
    };
    for (const auto& [text, width, lines] : cases) {
        auto* label = make<Label>(text, "", 20);
        label->setArea({width, 0});
        label->setLineHeight(50);
        EXPECT_EQ(label->getLines(), lines);
        // The height comes from the lines and not from the area, whose height is 0: three lines
        // make 150, and an empty text, having no lines, makes 0.
        EXPECT_EQ(label->getContentSize().height, 50 * lines.size());
    }
}

TEST_F(TextTest, InkFollowsTheAlignment) {
    auto* label = make<Label>("H", "", 40);
    label->setArea({200, 200});
    // Without a call to setAlignment the text is centred both ways, so its ink surrounds the
    // middle of the area.
    EXPECT_LT(inkOf(capture(*label)).center().distance({100, 100}), 1.5);
    label->setAlignment(HAlign::Left, VAlign::Top);
    EXPECT_LT(inkOf(capture(*label)).center().distance({15, 25}), 2);
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    // The picture is three times as large, so the expected point becomes (555, 525) and the
    // tolerance of 2 becomes 6.
    EXPECT_LT(inkOf(capture(*label, 3)).center().distance(Vec2{185, 175} * 3), 6);
}

TEST_F(TextTest, ShrinksToItsBoundsWithoutSplittingAWord) {
    auto* label = make<Label>("Sehr Schwierigkeitsgrad", "", 40);
    label->setArea({250, 0});
    label->setShrinkToFit({250, 200});
    EXPECT_EQ(label->getLines(), (Lines{"Sehr", "Schwierigkeitsgrad"}));
    // Between 240 and 250 wide: the longer word fits the bounds, and the font shrank hardly more
    // than that took.
    EXPECT_NEAR(label->getTextSize().width, 245, 5);
}

TEST_F(TextTest, FitsIntoABoxOnOneLineOrOnEvenLinesAndShrinksOnlyAsFarAsItMust) {
    // Hides the type of the same name inside this test, which is why the box below is declared as
    // engine::Size.
    constexpr float Size = 23;
    struct Case {
        std::string text;
        engine::Size box;
        float smallest;
        float largest;
        Lines lines;
    };
    // Nine full-width characters of size 23 take 207, so one line in a width of 180 needs a factor
    // of about 0.87. A width of 150 has room for six of them, yet the lines hold five and four, to
    // be even. The last word is still too wide at the smallest allowed size, and only then is it
    // split.
    const std::vector<Case> cases{
        {"Rate the game", {200, 60}, Size, Size, {"Rate the game"}},
        {"Rate the game", {130, 60}, 0.85F * Size, 0.95F * Size, {"Rate the game"}},
        {"このゲームについて", {180, 28}, 0.85F * Size, 0.9F * Size, {"このゲームについて"}},
        {"このゲームについて", {120, 60}, Size, Size, {"このゲーム", "について"}},
        {"このゲームについて", {150, 60}, Size, Size, {"このゲーム", "について"}},
        {"Einstellungen", {100, 60}, 0.6F * Size, 0.9F * Size, {"Einstellungen"}},
        {"Schwierigkeitsgrad",
         {100, 60},
         Label::SmallestFit * Size,
         Label::SmallestFit * Size,
         {"Schwierig", "keitsgrad"}},
    };
    for (const auto& [text, box, smallest, largest, expected] : cases) {
        SCOPED_TRACE(text + " in " + std::to_string(box.width) + " x " + std::to_string(box.height));
        auto* label = make<Label>(text, "", Size);
        label->setAlignment(HAlign::Left);
        label->fitInto(box);
        EXPECT_EQ(label->getLines(), expected);
        const float size = label->getShownFontSize();
        EXPECT_GE(size, smallest - 0.01F);
        EXPECT_LE(size, largest + 0.01F);
        // The label takes the size of the whole box, however little of it the text fills.
        EXPECT_EQ(label->getContentSize(), box);
        const Rect lines = label->getTextBox();
        EXPECT_TRUE(Rect({}, box).contains(lines.origin) && Rect({}, box).contains({lines.maxX(), lines.maxY()}));
        // Drawn where it says, y counted downwards in the picture.
        const Rect ink = inkOf(capture(*label));
        // Ink is measured in whole pixels, so it may pass the reported box by one on each side.
        EXPECT_GE(ink.minX(), lines.minX() - 1);
        EXPECT_LE(ink.maxX(), lines.maxX() + 1);
        // Mirrored: in a box 60 high, ink that ends at row 45 of the picture has its lower edge at
        // y = 15.
        EXPECT_GE(box.height - ink.maxY(), lines.minY() - 1);
        EXPECT_LE(box.height - ink.minY(), lines.maxY() + 1);
    }
}

TEST_F(TextTest, TheBoxOfTheTextReachesBeyondAnAreaTooSmallForIt) {
    auto* label = make<Label>("H", "", 40);
    label->setArea({100, 10});
    EXPECT_EQ(label->getTextBox().origin.y, -20);
    EXPECT_EQ(label->getTextBox().size.height, 50);
    label->setAlignment(HAlign::Right, VAlign::Top);
    EXPECT_EQ(label->getTextBox().maxX(), 100);
    // Aligned to the top, the text keeps its upper edge at that of the area and overflows
    // downwards only.
    EXPECT_EQ(label->getTextBox().maxY(), 10);
}

TEST_F(TextTest, AnUnknownFontIsLoggedAndStillShowsEveryScript) {
    const Font& font = Font::get("unknown.ttf");
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("unknown.ttf")));
    for (const char32_t character : decodeUtf8("aßçã数ゲ●"))
        EXPECT_TRUE(font.hasGlyph(character));
}

TEST_F(TextTest, AFolderEarlyInTheSearchPathsMayBringFacesOfItsOwn) {
    // This character is drawn differently in Chinese and in Japanese.
    constexpr char32_t Straight = U'\u76F4';
    const std::vector<std::string> paths = files::searchPaths();
    const Face* shared = Font::get("").glyph(Straight).face;

    // The extra folder goes in front because the earlier path wins. The usual ones follow, so
    // everything else is still found.
    std::vector<std::string> japaneseFirst{"res/japanese"};
    japaneseFirst.insert(japaneseFirst.end(), paths.begin(), paths.end());
    files::setSearchPaths(japaneseFirst);
    // The font has to be fetched again after the change, as the same name now leads to other
    // faces.
    const Face* japanese = Font::get("").glyph(Straight).face;
    EXPECT_EQ(japanese, Face::open("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0));
    EXPECT_NE(japanese, shared);

    files::setSearchPaths(paths);
    EXPECT_EQ(Font::get("").glyph(Straight).face, shared);
}

TEST_F(TextTest, AMissingOrDamagedFontFileIsLoggedByNameAndDrawsNothing) {
    const std::filesystem::path assets = files::assetRoot();
    const std::filesystem::path root = files::writableDirectory();
    // The damaged file is the only fallback as well, so no sound face can step in and draw the
    // text.
    const std::string table = R"({"fonts": {"broken": [{"file": "damaged.ttf"}, {"file": "missing.ttf"}]},
                                  "fallback": [{"file": "damaged.ttf", "face": 3}]})";
    files::write(root / "fonts.json", Bytes(table.begin(), table.end()));
    files::write(root / "damaged.ttf", Bytes{0, 1, 0, 0, 0, 9, 0, 128, 0, 3, 0, 112});
    files::setAssetRoot(root);
    auto* label = make<Label>("Sudoku 数独", "broken", 30);
    const Size size = label->getTextSize();
    label->setArea({200, 50});
    const Image picture = capture(*label);
    // Not earlier, since the label needs the broken files until it has been drawn.
    files::setAssetRoot(assets);

    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("\"damaged.ttf\" is damaged")));
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("\"missing.ttf\" is missing")));
    EXPECT_EQ(size.width, 0);
    EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](Color pixel) { return pixel.a == 0; }));
}

TEST_F(TextTest, AFontFileCutShortIsLoggedByName) {
    const std::filesystem::path assets = files::assetRoot();
    const std::filesystem::path root = files::writableDirectory();
    const std::string table = R"({"fonts": {"cut": [{"file": "cut.ttf"}]}, "fallback": []})";
    files::write(root / "fonts.json", Bytes(table.begin(), table.end()));
    Bytes font = files::read("/usr/share/fonts/truetype/lato/Lato-Regular.ttf");
    // Resizing an empty buffer would make 40000 zeros, which is not a font cut short. Stopping
    // here also comes before the asset root changes.
    ASSERT_FALSE(font.empty());
    font.resize(40000); // within the glyphs
    files::write(root / "cut.ttf", font);
    files::setAssetRoot(root);
    auto* label = make<Label>("Sudoku", "cut", 30);
    label->setArea({200, 50});
    // The picture is not looked at. Drawing makes the label ask for its glyphs, where the file
    // breaks off.
    capture(*label);
    files::setAssetRoot(assets);

    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("\"cut.ttf\" is damaged")));
}

TEST_F(TextTest, GlyphsForgottenGoOnANewPageWhileTheTextsDrawnBeforeKeepTheirs) {
    auto* before = scene().add<Label>("H", "", 40);
    before->setPosition({200, 600});
    draw();
    forgetGlyphs();
    auto* after = scene().add<Label>("H", "", 40);
    after->setPosition({500, 600});
    // The older label still draws from its old page, so the two cannot share one.
    EXPECT_EQ(draw(), 2) << "one page for each";
    // Equal ink shows that the old page kept its pixels after the glyphs were forgotten.
    EXPECT_EQ(inkOf(capture(*before)), inkOf(capture(*after)));
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aé数😀"), U"aé数😀");
    EXPECT_EQ(encodeUtf8(U"aé数😀"), "aé数😀");
    // The stray continuation byte gives one replacement, and the two bytes of the unfinished
    // sequence give one each. The z between them is kept.
    EXPECT_EQ(decodeUtf8("\x80z\xE6\x95"), U"\uFFFDz\uFFFD\uFFFD");
}

} // namespace
} // namespace engine
