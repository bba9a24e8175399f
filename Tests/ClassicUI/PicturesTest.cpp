/*
 * Checks the picture files themselves against what the code that draws them counts on: that they
 * load, how large they are, and for the ring where it is transparent. Sizes are read through the
 * texture loader, single pixels from the decoded image. The tests depend on the picture folders
 * that are being searched, and the last one replaces them.
 */
#include "ClassicUI/Widgets/IPage.h"
#include "Engine/Files/Files.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Texture.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

class ClassicPictures : public testing::Test, public test::ClassicLook {
protected:
    // A picture that does not load gives an empty size, so a missing file shows up as a failed
    // comparison and not as a crash.
    static Size sizeOf(const std::string& name) {
        const Texture* texture = textures::load(name);
        return texture ? texture->getSize() : Size{};
    }
};

TEST_F(ClassicPictures, EveryTopBarModeButTheUnusedOneHasAnIconOnTheClassicPath) {
    // Modes 10 and 13 have no icon and must give an empty name. The pictures of all the others
    // have to load, as an empty size would fail the lower limit.
    for (int mode = 0; mode <= 13; ++mode) {
        const std::string icon = getTopbarIconName(static_cast<TOP_BAR_MODE>(mode));
        if (mode == 10 || mode == 13) {
            EXPECT_EQ(icon, "") << mode;
            continue;
        }
        // The root scales a bar icon down to 40 points; a menu tile shows it as it is.
        const Size size = sizeOf(icon);
        EXPECT_GT(size.width, 40) << icon;
        EXPECT_LE(size.width, 120) << icon << ": it must leave room for the title on a 200-point tile";
    }
    // These names are not reached through a bar mode, so they are listed by hand and measured
    // against the menu icon.
    for (const char* tileOnly : {"icon-more.png", "icon-share.png", "icon-rate.png"})
        EXPECT_EQ(sizeOf(tileOnly), sizeOf("icon-menu.png")) << tileOnly;
}

TEST_F(ClassicPictures, TheBoardsPicturesHaveTheGeometryThatTheirCodeAssumes) {
    EXPECT_EQ(sizeOf("ring-sudoku.png"), Size(620, 620));
    for (int bar = 1; bar <= 7; ++bar)
        EXPECT_EQ(sizeOf("led_num_bit_" + std::to_string(bar) + ".png"), Size(70, 70)) << bar;
    // The pen's fill and highlight lie over the pen itself.
    EXPECT_EQ(sizeOf("pen1.png"), sizeOf("pen.png"));
    EXPECT_EQ(sizeOf("pen2.png"), sizeOf("pen.png"));
    EXPECT_EQ(sizeOf("theme-image-2.webp"), Size(200, 200));
    EXPECT_EQ(sizeOf("theme-image-3.webp"), Size(200, 200));
    for (const char* name : {"line.png", "undo.png", "keyboard.png", "lock.png", "icon-300-share.png"})
        EXPECT_FALSE(sizeOf(name).empty()) << name;
}

TEST_F(ClassicPictures, TheRingsLinesAreCutOutOfTheDisc) {
    const std::optional<Image> ring = Image::load("ring-sudoku.png");
    ASSERT_TRUE(ring);
    const float scale = static_cast<float>(ring->width()) / 620;
    // Radius and degrees are in the ring's own 620 points, and the scale carries them over to the
    // image's real width. Radius 55 at 20 degrees gives about (328.8, 258.3), right of the centre
    // and above it.
    const auto alphaAt = [&](float radius, float degrees) {
        // Degrees run clockwise from straight up, and image rows run down.
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 point = Vec2{310 + radius * std::sin(angle), 310 - radius * std::cos(angle)} * scale;
        return ring->at(static_cast<int>(point.x), static_cast<int>(point.y)).a;
    };
    // Sectors are 40 degrees wide and rings 30 deep, the first from 40 to 70. So 8 * 40 + 20 = 340
    // and 55 + 8 * 30 = 295 hit the last field's middle, while radius 100 and 120 degrees fall on
    // dividing lines.
    EXPECT_EQ(alphaAt(20, 20), 0) << "the hole";
    EXPECT_EQ(alphaAt(55, 20), 255) << "the middle of sector 0, ring 0";
    EXPECT_EQ(alphaAt(295, 340), 255) << "the middle of sector 8, ring 8";
    EXPECT_LT(alphaAt(100, 20), 128) << "between rings 1 and 2";
    EXPECT_LT(alphaAt(175, 120), 128) << "between sectors 2 and 3";
}

TEST_F(ClassicPictures, TheModernLookPageHasAPreviewOfTheClassicLook) {
    // Only the modern folder is searched from here on, so the preview has to come from there.
    files::setSearchPaths({"res/modern/pic"});
    EXPECT_FALSE(sizeOf("theme-image-1.webp").empty());
}

} // namespace
} // namespace tilvaro
