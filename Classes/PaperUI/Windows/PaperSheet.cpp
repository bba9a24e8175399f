/*
 * Composes a window's picture off screen and turns it into a sprite with grain and light. The
 * constructor lays down paper and band, further pieces are painted over them in the order of the
 * calls, and `finish` makes the sprite from an upright copy. The pieces are rendered at once and
 * do not stay as nodes, so a later piece covers an earlier one for good.
 */
#include "PaperUI/Windows/PaperSheet.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr const char* Light = "UI/paper/shadow-5.png";

} // namespace

PaperSheet::PaperSheet(Size size, float bandHeight)
    : _size(size), _bandHeight(bandHeight), _target(make<RenderTarget>(size)) {
    // The paper goes first, or it would cover the band.
    fill({{}, size}, PaperColor);
    auto* band = make<Sprite>("UI/paper/window-top.png");
    band->setContentSize({size.width, bandHeight});
    // On a sheet 400 high with a band of 76, the centre is at 362 and the band spans 324 to 400.
    draw(*band, {size.width / 2, size.height - bandHeight / 2});
}

void PaperSheet::draw(Node& piece, Vec2 centre) {
    piece.setPosition(centre);
    _target->render(piece);
}

void PaperSheet::fill(const Rect& area, Color color) {
    // A white texture takes on the tint unchanged, so one texture serves for every colour.
    auto* block = make<Sprite>(textures::white());
    block->setContentSize(area.size);
    block->setColor(color);
    draw(*block, area.center());
}

void PaperSheet::drawPaperPicture(const std::string& name, Vec2 centre) {
    if (Texture* picture = TextureMgrPaper::getInstance()->getTexture(name))
        draw(*make<Sprite>(picture), centre);
}

void PaperSheet::drawBandShadow() {
    if (Texture* shadow = TextureMgrPaper::getInstance()->getTexture("UI/paper/shadow-4.png")) {
        const Size size = shadow->getSize();
        // The shadow keeps its own size, its left edge on the sheet's and its top edge against the
        // band: 400 high, band 76, shadow 20 gives a centre at 314.
        draw(*make<Sprite>(shadow), {size.width / 2, _size.height - _bandHeight - size.height / 2});
    }
}

LightNoiseSprite* PaperSheet::finish(Vec2 lightCorner) const {
    // The target keeps its picture upside down: drawn once more, it stands upright.
    auto* upright = make<RenderTarget>(_size);
    auto* flipped = make<Sprite>(_target->getTexture());
    flipped->setPosition(_size.center());
    upright->render(*flipped);

    LightNoiseSprite* sheet = LightNoiseSprite::createSprite(upright->getTexture());
    // Without a light picture the sheet is returned unlit; without a sheet the result is null.
    if (Texture* light = TextureMgrPaper::getInstance()->getTexture(Light); sheet && light) {
        const Size size = light->getSize();
        sheet->setLightTexture(light, lightCorner.x, lightCorner.y, size.width, size.height);
    }
    return sheet;
}

Vec2 PaperSheet::lightFromTop() {
    const Size visible = stage().getVisibleSize();
    const Texture* light = TextureMgrPaper::getInstance()->getTexture(Light);
    const Size size = light ? light->getSize() : Size{};
    // A light wider than the screen starts left of it: 800 x 500 on a screen of 640 x 960 gives
    // (-80, 460).
    return {(visible.width - size.width) / 2, visible.height - size.height};
}

} // namespace tilvaro
