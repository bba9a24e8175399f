/*
 * Centres a picture on the visible area and lays a coloured border of the same size over it, all
 * on a transparent layer that createScene() can wrap in a scene.
 */
#include "ClassicUI/Pages/ThemeSelectLayer.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float FrameWidth = 4;
constexpr Color FrameColor{34, 65, 230};
} // namespace

Scene* ThemeSelectLayer::createScene() {
    auto* scene = make<Scene>();
    scene->addChild(create());
    return scene;
}

bool ThemeSelectLayer::init() {
    initData();
    add<ColorLayer>(colors::Black.withAlpha(0), _visibleSize);
    Texture* picture = textures::load(PictureName);
    // The layer still counts as created without its picture; the border, which takes its size and
    // place from the picture, is then left out.
    if (!picture)
        return true;
    _picture = add<Sprite>(picture);
    _picture->setPosition(_visibleSize.center());
    _frame = UIBase::createFrameBorder(_picture->getContentSize(), FrameWidth);
    _frame->setPosition(_picture->getPosition());
    _frame->setColor(FrameColor);
    addChild(_frame);
    return true;
}

void ThemeSelectLayer::initData() {
    _visibleSize = stage().getVisibleSize();
}

} // namespace tilvaro
