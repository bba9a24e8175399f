/*
 * Checks how the paper look stores its pictures and how the texture manager loads them. Encoding
 * puts a fixed eight-byte mark at the front and turns the remaining bytes in a way that a second
 * pass undoes; decoding also restores the eight bytes with which a PNG begins. The fixture tests
 * then use the installed pictures and look at sizes, reuse and a missing file.
 */
#include "Core/Looks/PictureScramble.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Image.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

#include <random>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

// The seed fixes the sequence, so a failing run can be repeated with the same bytes.
Bytes randomBytes(size_t length, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(length);
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(generator()); });
    return bytes;
}

// Takes fewer bytes when there are fewer, so the short lengths below do not read past the end.
Bytes prefix(const Bytes& bytes, size_t length = 8) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size()))};
}

TEST(PaperScramble, IsUndoneExactlyByDoingItAgainWhateverTheLength) {
    // The lengths lie around the eight-byte mark: 5 cuts it short, 8 holds nothing else, and 9
    // leaves a single byte to turn.
    for (const size_t length : {0, 5, 8, 9, 300, 70001}) {
        const Bytes plain = randomBytes(length, static_cast<unsigned>(length));
        Bytes stored = plain;
        TextureMgrPaper::encodeData(stored);
        ASSERT_EQ(stored.size(), length);
        EXPECT_EQ(prefix(stored),
                  prefix(Bytes(picture_scramble::StoredMark.begin(), picture_scramble::StoredMark.end()), length));
        // A turned byte can equal the plain one by chance, about once in 256. For 70001 bytes that
        // is some 273, well under the limit of 1093; very short data would make the limit
        // meaningless.
        if (length > 64) {
            const auto same = std::ranges::count_if(std::views::iota(size_t{8}, length),
                                                    [&](size_t i) { return stored[i] == plain[i]; });
            EXPECT_LT(same, static_cast<long>(length) / 64) << "every byte is turned, not a few";
        }

        Bytes again = stored;
        TextureMgrPaper::encodeData(again);
        // Only the bytes after the mark come back, since the mark has replaced the first eight.
        // The guard also keeps subspan(8) from being taken of shorter data.
        if (length > 8) {
            EXPECT_TRUE(std::ranges::equal(std::span(again).subspan(8), std::span(plain).subspan(8)));
        }
        EXPECT_EQ(prefix(again), prefix(stored));
    }
}

TEST(PaperScramble, TurnsAStoredPictureBackIntoThePngWhateverItsFirstBytes) {
    Image image(3, 2, colors::Red);
    image.at(1, 1) = colors::Blue.withAlpha(100);
    const engine::test::TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "picture.png";
    ASSERT_TRUE(image.save(file));
    const Bytes png = files::read(file);

    // Zeros, random bytes and the right ones: as every PNG begins with the same eight bytes,
    // decoding can write them without reading what stood there.
    for (const Bytes& start : {Bytes(8, 0), randomBytes(8, 3), prefix(png)}) {
        Bytes stored = png;
        TextureMgrPaper::encodeData(stored);
        EXPECT_FALSE(Image::decode(stored)) << "stored, it is no picture";
        std::ranges::copy(start, stored.begin());
        TextureMgrPaper::decodeData(stored);
        EXPECT_EQ(stored, png);
    }
}

class PaperTextures : public testing::Test, public engine::test::Harness {
protected:
    // Members are built before the constructor's body runs, so the installation exists when the
    // texts are loaded.
    PaperTextures() { test::Installation::loadTexts(); }

private:
    test::Installation _installation;
};

TEST_F(PaperTextures, TheStoredPicturesLoadOnceAsDrawn) {
    for (const std::string_view path : TextureMgrPaper::Paths) {
        const Bytes stored = files::read(path);
        // The comparison below reads as many bytes as the mark has, so a shorter file must stop
        // the test first.
        ASSERT_GT(stored.size(), 8U) << path;
        EXPECT_TRUE(
            std::equal(picture_scramble::StoredMark.begin(), picture_scramble::StoredMark.end(), stored.begin()))
            << path << " is stored scrambled";
    }

    TextureMgrPaper* textures = TextureMgrPaper::getInstance();
    EXPECT_EQ(textures, TextureMgrPaper::getInstance());
    for (const std::string_view path : TextureMgrPaper::Paths)
        EXPECT_NE(textures->getTexture(std::string(path)), nullptr) << path;
    const Texture* cell = textures->getTexture("UI/paper/sudoku-item-base.png");
    EXPECT_EQ(cell->getSize(), Size(77, 77));
    EXPECT_EQ(cell->getPixelWidth(), 154) << "at the assets' two pixels a point";
    EXPECT_EQ(textures->getTexture("UI/paper/noise.png"), nullptr) << "a plain picture, for the texture cache";
    // Each is as large on the screen as it is drawn, also those stored with fewer pixels.
    for (const auto& [path, size] : {std::pair{"UI/paper/shadow-1.png", Size(520, 480)},
                                     {"UI/paper/shadow-2.png", Size(1000, 1100)},
                                     {"UI/paper/shadow-3.png", Size(420, 560)},
                                     {"UI/paper/shadow-4.png", Size(750, 24)},
                                     {"UI/paper/shadow-5.png", Size(750, 1000)}})
        EXPECT_EQ(textures->getTexture(path)->getSize(), size) << path;
    // Here 500 pixels cover 1000 units, so the size on the screen cannot be worked out at two
    // pixels a point as for the cell above.
    EXPECT_EQ(textures->getTexture("UI/paper/shadow-2.png")->getPixelWidth(), 500);

    // A new scene forgets the texture cache; the paper textures stay.
    const int before = Texture::liveCount();
    textures::forgetAll();
    EXPECT_EQ(TextureMgrPaper::getInstance()->getTexture("UI/paper/shadow-2.png")->getSize().width, 1000);
    // Forgetting the cache may lower the count; a rise would mean that pictures had been loaded
    // again.
    EXPECT_LE(Texture::liveCount(), before);
}

TEST_F(PaperTextures, AMissingPictureIsLoggedAndLeftOut) {
    // With no search paths the file cannot be found, though its name is a valid one.
    files::setSearchPaths({});
    const TextureMgrPaper* textures = TextureMgrPaper::getInstance();
    EXPECT_EQ(textures->getTexture("UI/paper/icon-hint.png"), nullptr);
    EXPECT_THAT(logLines(), Contains(HasSubstr("UI/paper/icon-hint.png")));
}

} // namespace
} // namespace tilvaro
