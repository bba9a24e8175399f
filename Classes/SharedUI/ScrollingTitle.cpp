/*
 * Scrolls an overlong label by an endless action sequence around its parent's middle. The
 * positions assume a label anchored at its centre, and the distances are measured once, so a new
 * text needs a new sequence.
 */
#include "SharedUI/ScrollingTitle.h"

#include "SharedUI/Lettering.h"

namespace tilvaro {

using namespace engine;

void scrollToAndFro(Label& label, float overshoot) {
    constexpr float SecondsPerPoint = 0.03F;
    constexpr float Pause = 2;

    const float room = label.getParent()->getContentSize().width;
    const float excess = label.getTextSize().width - room;
    if (excess <= 0)
        return;

    const Vec2 middle{room / 2, label.getPosition().y};
    // With room for 300 and a text of 400, the middle moves between x 100, which shows the end,
    // and x 200, which shows the beginning.
    const Vec2 reach{excess / 2 + overshoot, 0};
    const Action moveText2Left = act::moveTo(excess * SecondsPerPoint, middle - reach);
    const Action moveText2Right = act::moveTo(excess * SecondsPerPoint, middle + reach);
    label.runAction(
        act::repeatForever(act::sequence({moveText2Left, act::delay(Pause), moveText2Right, act::delay(Pause)})));
}

ScrollingTitle::ScrollingTitle(Size area, float fontSize, Color color)
    : Panel(area), _label(lettering::addHeading(*this, {}, fontSize, color, {})) {
    setClipping(true);
    _label->setPosition(area.center());
}

void ScrollingTitle::setText(const std::string& text) {
    // The old sequence would otherwise go on with the previous text's width, even if the new text
    // fits.
    _label->stopAllActions();
    _label->setText(text);
    // A long text starts by showing its beginning.
    _label->setPositionX(std::max(getContentSize().width, _label->getTextSize().width) / 2);
    scrollToAndFro(*_label);
}

} // namespace tilvaro
