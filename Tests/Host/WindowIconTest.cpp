/*
 * Gives iconOf pictures of four sizes, half red and half clear, and checks the size and colours of
 * the icon and the line it logs.
 */
#include "Host/WindowIcon.h"

#include "Engine/Base/Log.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

TEST(WindowIcon, APictureTooLargeForTheWindowIsScaledDownByItsMeanAndNamed) {
    struct Case {
        int width;
        int height;
        int smallWidth;
        int smallHeight;
    };
    // The longer side ends at 512 and the shape is kept: 2896 x 1448 becomes 512 x 256, while 512
    // x 300 fits and stays as it is.
    for (const auto& [width, height, smallWidth, smallHeight] :
         {Case{256, 256, 256, 256}, {512, 300, 512, 300}, {2400, 2400, 512, 512}, {2896, 1448, 512, 256}}) {
        // Left half opaque red, right half clear; a clear pixel must not darken the red at the seam.
        Image picture(width, height, colors::Transparent);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width / 2; ++column)
                picture.at(column, row) = colors::Red;
        std::vector<std::string> log;
        setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        const Image icon = iconOf(picture, "big.png");
        // The sink holds a reference to this pass's log, so it has to go before the log does.
        setLogSink({});

        EXPECT_EQ(icon.width(), smallWidth);
        EXPECT_EQ(icon.height(), smallHeight);
        EXPECT_EQ(icon.at(0, 0), colors::Red);
        EXPECT_EQ(icon.at(smallWidth - 1, smallHeight - 1).a, 0);
        // The last red column before the seam, 255 in an icon 512 wide. A mean that took in the
        // clear half's colour would show here first.
        EXPECT_EQ(icon.at(smallWidth / 2 - 1, 0), colors::Red) << width;
        const bool scaled = width != smallWidth;
        EXPECT_EQ(log, scaled
                           ? std::vector{"The window icon big.png has " + std::to_string(width) + " x " +
                                         std::to_string(height) + " pixels, more than an icon takes; it is shown at " +
                                         std::to_string(smallWidth) + " x " + std::to_string(smallHeight)}
                           : std::vector<std::string>{});
    }
}

} // namespace
} // namespace tilvaro
