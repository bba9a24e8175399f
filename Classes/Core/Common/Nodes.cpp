/*
 * Loads shaders for sprites, slides whole pages in and out, and draws the tiled board background.
 * The file-based shader methods read text first and then set the shader; moveInLayer only places
 * the page and leaves the slide itself to moveOutLayer.
 */
#include "Core/Common/CommonFunc.h"
#include "Engine/Files/Files.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace tilvaro {
namespace {

constexpr float SlideSeconds = 0.18F;

std::string readText(const std::string& name) {
    const Bytes bytes = files::read(name);
    return {bytes.begin(), bytes.end()};
}

Vec2 screenWidth(bool rightwards) {
    const float width = stage().getVisibleSize().width;
    return {rightwards ? width : -width, 0};
}

} // namespace

Effect* CommonFunc::installSpriteShaderWithString(TexturedNode* sprite, std::string_view fragmentSource) {
    return sprite->setShader(Shader::get(fragmentSource));
}

Effect* CommonFunc::installSpriteShader(TexturedNode* sprite, const std::string& fragmentFile) {
    return installSpriteShaderWithString(sprite, readText(fragmentFile));
}

Effect* CommonFunc::installSpriteShader(TexturedNode* sprite, const std::string& vertexFile,
                                        const std::string& fragmentFile) {
    // Shader::get takes the fragment text first, the reverse of this method's own parameter order.
    return sprite->setShader(Shader::get(readText(fragmentFile), readText(vertexFile)));
}

void CommonFunc::moveInLayer(Node* page, bool fromLeft, NodeCallback done) {
    // The page starts one screen width to the side, so the relative move that follows ends at x =
    // 0.
    page->setPosition(-screenWidth(fromLeft));
    moveOutLayer(page, fromLeft, std::move(done));
}

void CommonFunc::moveOutLayer(Node* page, bool toRight, NodeCallback done) {
    const auto finish = [page, done = std::move(done)] {
        if (done) {
            done(page);
        }
    };
    // Earlier actions are stopped first, as they would add their own movement to this relative
    // one.
    page->stopAllActions();
    page->runAction(act::sequence({act::moveBy(SlideSeconds, screenWidth(toRight)), act::call(finish)}));
}

DrawNode* CommonFunc::createBlockBackground(Size block, int columns, int rows) {
    constexpr Color Dark{155, 165, 132};
    constexpr Color Light{163, 173, 139};
    const float ring = block.width / 9;

    auto* wall = make<DrawNode>();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 corner = coordinate2Pixel(column, row, block);
            // The rectangles are painted from the outside in, each over the last. With a block
            // width of 90 the insets are 1, 10 and 20 and the widths 87, 69 and 49.
            for (const auto& [inset, color] : {std::pair{1.F, Dark}, {ring, Light}, {2 * ring, Dark}}) {
                const float margins = 2 * inset + 1;
                wall->drawSolidRect({corner + Vec2{inset, inset}, block - Size{margins, margins}}, color);
            }
        }
    }
    return wall;
}

} // namespace tilvaro
