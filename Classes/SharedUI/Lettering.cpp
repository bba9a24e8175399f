/*
 * Creates labels as children of the given node; a heading is a text label that is raised and then
 * given another font.
 */
#include "SharedUI/Lettering.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Text/Label.h"

namespace tilvaro::lettering {

using namespace engine;

// The lift grows with the size: a factor of 0.1 would raise a heading of size 40 by 4.
float headingLift(float fontSize) {
    return ConfigStringMgr::getFontFixY() * fontSize;
}

Label* addText(Node& parent, const std::string& text, float fontSize, Color color, Vec2 position) {
    auto* label = parent.add<Label>(text, "", fontSize);
    label->setTextColor(color);
    label->setPosition(position);
    return label;
}

Label* addHeading(Node& parent, const std::string& text, float fontSize, Color color, Vec2 position) {
    Label* label = addText(parent, text, fontSize, color, position + Vec2{0, headingLift(fontSize)});
    label->setFontName(ConfigStringMgr::getDefaultFontName());
    return label;
}

} // namespace tilvaro::lettering
