/*
 * Reads the paper pictures when the singleton is built and then serves them by path from a map,
 * which keeps them retained.
 */
#include "PaperUI/Resources/TextureMgrPaper.h"

#include "Core/Looks/PictureScramble.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/Image.h"

namespace tilvaro {

using namespace engine;

void TextureMgrPaper::initMgr() {
    for (const std::string_view path : Paths) {
        Bytes bytes = files::read(path);
        // This has to come before Image::decode(), since the stored bytes are no PNG until they
        // are unscrambled.
        decodeData(bytes);
        std::optional<Image> image = Image::decode(bytes);
        // A picture that fails is left out of the map, so getTexture() returns null for it while
        // the rest still load.
        if (!image) {
            logError("A paper picture cannot be read: ", path);
            continue;
        }
        const bool soft = std::ranges::find(SoftPaths, path) != SoftPaths.end();
        _textures.emplace(path, make<Texture>(std::move(*image), soft ? SoftDensity : textures::AssetDensity));
    }
}

Texture* TextureMgrPaper::getTexture(const std::string& path) const {
    const auto found = _textures.find(path);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureMgrPaper::encodeData(Bytes& bytes) {
    picture_scramble::scramble(bytes);
}

void TextureMgrPaper::decodeData(Bytes& bytes) {
    picture_scramble::unscramble(bytes);
}

} // namespace tilvaro
