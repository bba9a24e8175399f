/*
 * Plays a short message as one action sequence of 0.18 + 1 + 0.18 = 1.36 seconds that ends by
 * removing the node. The resting place is read when showTips starts, so setOrgPosition has to come
 * first.
 */
#include "PaperUI/Windows/IXTipLayer.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "SharedUI/Lettering.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FontSize = 28;
constexpr float TextMargin = 32;
constexpr float FadeTime = 0.18F;
constexpr float RestTime = 1;

} // namespace

IXTipLayer::IXTipLayer() {
    const Size band{stage().getVisibleSize().width, BandHeight};
    // Lets the node's fades reach the band and the label together.
    setCascadeOpacity(true);
    auto* background = add<NineSlice>("UI/paper/frame-2.png");
    background->setContentSize(band);
    _label = lettering::addText(*this, {}, FontSize, colors::White, {});
    _label->setShrinkToFit({band.width - 2 * TextMargin, 0});
}

void IXTipLayer::showTips(const std::string& text) {
    constexpr Vec2 Rise{0, BandHeight};
    _label->setText(text);
    // Also drops the removal still pending from an earlier call, which would cut the new message
    // short.
    stopAllActions();
    setPosition(_orgPosition - Rise);
    setOpacity(0);
    runAction(act::sequence({act::spawn({act::moveBy(FadeTime, Rise), act::fadeIn(FadeTime)}), act::delay(RestTime),
                             act::fadeOut(FadeTime), act::removeSelf()}));
}

} // namespace tilvaro
