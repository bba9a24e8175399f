/*
 * Turns touches along a bar into a whole percentage, shown by the place of the thumb. Touches pass
 * through `follow` to `setPercent`, which clamps the value and moves the thumb. Only `follow`
 * calls back, so a value set from code is not reported.
 */
#include "Engine/Widgets/Slider.h"

namespace engine {

Slider::Slider(const std::string& barPicture, const std::string& thumbPicture)
    : _bar(add<NineSlice>(barPicture)), _thumb(add<Sprite>(thumbPicture)) {
    setTouchEnabled(true);
    Slider::setContentSize(_bar->getContentSize());
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, 100);
    _thumb->setPosition(Node::getContentSize().at({static_cast<float>(_percent) / 100, 0.5}));
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    _bar->setContentSize(size);
    _bar->setPosition(size.center());
    setPercent(_percent);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    follow(touch);
    Widget::onTouchMoved(touch);
}

// Reaches half a thumb beyond each end, so that the thumb can be grabbed whole at 0 and 100: a bar
// of 200 with a thumb of 40 takes touches from -20 to 220.
Rect Slider::touchArea() const {
    const Size bar = getContentSize();
    const Size thumb = _thumb->getContentSize();
    const Size area{bar.width + thumb.width, std::max(bar.height, thumb.height)};
    return {bar.center() - area.center(), area};
}

void Slider::follow(const Touch& touch) {
    if (!isEnabled() || getContentSize().empty())
        return;
    const int before = _percent;
    const float share = std::clamp(convertToNodeSpace(touch.location).x / getContentSize().width, 0.F, 1.F);
    setPercent(static_cast<int>(std::lround(100 * share)));
    if (_percent != before && _changeCallback)
        _changeCallback(_percent);
}

} // namespace engine
