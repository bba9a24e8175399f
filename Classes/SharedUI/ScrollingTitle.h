#pragma once

#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"

namespace tilvaro {

/// Moves a label that is wider than its parent to and fro, with a pause at each end, until its actions are stopped.
/// It goes `overshoot` further than needed to show each end. A label that fits is left alone.
void scrollToAndFro(engine::Label& label, float overshoot = 0);

/// One line in the heading font, centred in a clipping area. A line that is too long scrolls to and fro.
class ScrollingTitle : public engine::Panel {
public:
    ScrollingTitle(engine::Size area, float fontSize, engine::Color color);

    engine::Label& label() const { return *_label; }
    void setText(const std::string& text);

private:
    engine::Label* _label;
};

} // namespace tilvaro
