/*
 * Changes a title with two labels whose roles stay fixed. The incoming label carries the new text
 * up to the resting place, then hands it to the shown label and returns below the bar for the next
 * change.
 */
#include "Toolkit/SlidingTitle.h"

#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

SlidingTitle::SlidingTitle(Label& shown, Label& incoming, float lift)
    : _shown(&shown), _incoming(&incoming), _lift(lift) {}

void SlidingTitle::setText(const std::string& text, std::function<void(Label&)> arrived) {
    if (text == _text)
        return;
    // Stored before the slide starts, so repeating the same text during the slide does not restart
    // it.
    _text = text;

    const Size bar = _shown->getParent()->getContentSize();
    // Half a bar outside the bottom edge: in a bar 80 high, y is -40, and the old title leaves
    // towards 120.
    const Vec2 below = bar.at({0.5, -0.5});
    const Vec2 rest = bar.center() + Vec2{0, _lift};

    _shown->stopAllActions();
    _shown->runAction(act::moveTo(SlideTime, bar.at({0.5, 1.5})));

    const auto handOver = [shown = _shown, incoming = _incoming, below, rest, arrived = std::move(arrived)] {
        shown->stopAllActions();
        shown->setText(incoming->getText());
        shown->setPosition(rest);
        incoming->setPosition(below);
        notify(arrived, *shown);
    };
    // Also drops the hand-over of a slide still under way, so the `arrived` callback of the
    // replaced text is not run.
    _incoming->stopAllActions();
    _incoming->setText(text);
    _incoming->setPosition(below);
    _incoming->runAction(act::sequence({act::moveTo(SlideTime, rest), act::call(handOver)}));
}

} // namespace tilvaro
