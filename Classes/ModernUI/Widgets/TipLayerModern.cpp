/*
 * Shows a line of text on a bar that animates and then removes itself. The resting position must
 * be set before the text is shown, as the animation's start is worked out from it.
 */
#include "ModernUI/Widgets/TipLayerModern.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "ModernUI/Widgets/Style.h"

namespace tilvaro {

using namespace engine;

TipLayerModern::TipLayerModern() {
    const Size barSize{stage().getVisibleSize().width, 80};
    setCascadeOpacity(true);
    add<ColorLayer>(style::Brown, barSize)->setPosition(-barSize.center());
    _text = style::addText(*this, {}, 28, colors::White, {});
    // Leaves 16 free at either end of the bar.
    _text->setShrinkToFit({barSize.width - 32, 0});
}

void TipLayerModern::showTips(const std::string& text) {
    constexpr Vec2 Rise{0, 100};
    constexpr float FadeTime = 0.18F;

    _text->setText(text);
    // A new text restarts the whole run of about 1.36 seconds.
    stopAllActions();
    setPosition(_basePosition - Rise);
    setOpacity(0);
    runAction(act::sequence({act::spawn({act::moveBy(FadeTime, Rise), act::fadeIn(FadeTime)}), act::delay(1),
                             act::fadeOut(FadeTime), act::removeSelf()}));
}

} // namespace tilvaro
