/*
 * Builds the backdrop and fades it as pages change. The paper is there from the start, while each
 * tile joins the list of blocks only when its picture has loaded, so a fade reaches just the tiles
 * that have arrived.
 */
#include "ModernUI/Pages/Root/RootBackground.h"

#include "Engine/Rendering/Sprite.h"
#include "Toolkit/ILayer.h"

#include <array>

namespace tilvaro {

using namespace engine;

namespace {

struct Block {
    const char* picture;
    Vec2 side;    ///< The anchor that touches the screen's edge.
    float height; ///< As a share of the screen's.
};

constexpr std::array<Block, 4> Blocks{{
    {"bg-block-1.webp", anchor::Right, 0.6527F},
    {"bg-block-2.webp", anchor::Left, 0.5665F},
    {"bg-block-3.webp", anchor::Left, 0.7734F},
    {"bg-block-4.webp", anchor::Right, 0.265F},
}};

void fade(Node& node, int opacity) {
    // A fade still under way would work against the new one.
    node.stopAllActions();
    node.runAction(act::fadeTo(SlideTime, opacity));
}

} // namespace

RootBackground::RootBackground() : ColorLayer(Ground), _paper(add<Sprite>("background-1.jpg")) {
    _paper->setContentSize(getBounds().size);
    _paper->setPosition(getBounds().center());
    _paper->setOpacity(ILayer::FullBackground);
}

void RootBackground::initBackgroundElem() {
    for (const Block& block : Blocks) {
        // The block is captured by reference, which holds because the table is static and outlives
        // the loading.
        const auto addBlock = [this, &block](Texture* texture) {
            auto* sprite = add<Sprite>(texture);
            sprite->setAnchor(block.side);
            // The anchor's x also serves as the share of the width, which puts a right-anchored
            // tile on the right edge.
            sprite->setPosition(getContentSize().at({block.side.x, block.height}));
            sprite->setOpacity(0);
            fade(*sprite, ILayer::FullBackground);
            _blocks.push_back(sprite);
        };
        textures::loadAsync(block.picture, guard(addBlock));
    }
}

void RootBackground::fadePaperTo(int opacity) {
    fade(*_paper, opacity);
}

// Tiles get 8/5 of the paper's opacity: 100 gives 160, while 160 would give 256 and is held at
// 255.
void RootBackground::fadeAllTo(int opacity) {
    fadePaperTo(opacity);
    for (Node* block : _blocks)
        fade(*block, std::min(255, opacity * 8 / 5));
}

} // namespace tilvaro
