/*
 * Helpers that the classic widgets share for the player's accent colour, for dimming a colour and
 * for adding a label to a node.
 */
#include "ClassicUI/Widgets/ClassicStyle.h"

#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"

namespace tilvaro::classic {

using namespace engine;

Color accentColor() {
    return ColorMgr::getInstance()->getColorByIndex(ThemeMgr::getInstance()->getDefaultColorIndex());
}

Color dimmed(Color color, double share) {
    // The cast drops the fraction: a channel of 255 at a share of 0.7 gives 178.5 and so 178.
    const auto scale = [share](std::uint8_t channel) { return static_cast<int>(channel * share); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Label* addLabel(Node& parent, const std::string& text, float fontSize, Color color, Vec2 position) {
    auto* label = parent.add<Label>(text, "", fontSize);
    label->setTextColor(color);
    label->setPosition(position);
    return label;
}

} // namespace tilvaro::classic
