/*
 * Builds a toast and runs it as one chain of actions that ends with its removal. The resting
 * position must be set before the animation starts, since the start of the rise is reckoned from
 * it. Callers should not keep the toast beyond that chain.
 */
#include "ClassicUI/Widgets/TipsLayer.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ShaderDataMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Above whatever the page shows.
constexpr int AboveAll = 100000;
/// Room at each end of the band where a long text is set smaller rather than cut.
constexpr float TextMargin = 24;

} // namespace

TipsLayer* TipsLayer::show(Node& parent, const std::string& text, float heightRatio) {
    auto* tips = create();
    parent.addChild(tips, AboveAll);
    const Size size = parent.getContentSize();
    const Vec2 position{size.width * 0.5F, size.height * heightRatio};
    tips->setPosition(position);
    tips->setRestingPosition(position);
    tips->showTips(text.c_str());
    return tips;
}

bool TipsLayer::init() {
    initData();
    initUI();
    return true;
}

void TipsLayer::initData() {
    _visibleSize = stage().getVisibleSize();
    _bandSize = {_visibleSize.width, BandHeight};
    _restingPosition = {};
}

void TipsLayer::initUI() {
    // Lets the fades of the layer reach the band and the text, which are its children.
    setCascadeOpacity(true);

    // The plain colour is drawn into a texture because the shader needs a textured node to work
    // on.
    auto* target = make<RenderTarget>(_bandSize);
    target->render(*make<ColorLayer>(classic::accentColor(), _bandSize));
    auto* band = target->makeSprite();
    addChild(band);
    // The shader fades the band towards its ends and its upper and lower edges.
    CommonFunc::installSpriteShaderWithString(band, ShaderDataMgr::getTipLayerEffectFragment());

    _text = classic::addLabel(*this, {}, ThemeMgr::getFontSizeOfToolItemTitle(), colors::White, {});
    _text->setShrinkToFit({_bandSize.width - 2 * TextMargin, 0});
}

void TipsLayer::showTips(const char* text) {
    constexpr float FadeTime = 0.18F;
    const Vec2 rise{0, BandHeight};

    _text->setText(text ? text : "");
    // Showing a text again also cancels the pending removal, so the toast gets its full time anew.
    stopAllActions();
    // The move is relative, so it must begin exactly one rise below the resting place: for a rest
    // at y = 400 it runs from 300 to 400.
    setPosition(_restingPosition - rise);
    setOpacity(0);
    runAction(act::sequence({act::spawn({act::moveBy(FadeTime, rise), act::fadeIn(FadeTime)}), act::delay(1),
                             act::fadeOut(FadeTime), act::removeSelf()}));
}

} // namespace tilvaro
