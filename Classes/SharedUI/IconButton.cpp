/*
 * Builds the button from child nodes and shows a press by tinting the icon, with the zoom turned
 * off.
 */
#include "SharedUI/IconButton.h"

#include "Engine/Widgets/Button.h"
#include "SharedUI/Lettering.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

Button* addIconButton(Node& parent, Vec2 position, float side, const std::string& picture, const std::string& caption) {
    auto* button = parent.add<Button>();
    button->setName(picture);
    button->setContentSize({side, side});
    button->setPosition(position);
    button->setPressZoom(0);

    auto* icon = button->add<Sprite>(picture);
    // With a caption the icon's top meets the button's: side 168 and an icon 96 high give y 120.
    // The caption keeps the lowest 40.
    icon->setPosition({side / 2, caption.empty() ? side / 2 : side - icon->getContentSize().height / 2});
    tintWhilePressed(*button, *icon);
    if (!caption.empty())
        lettering::addText(*button, caption, 28, colors::White, {side / 2, 20})->fitInto({side, 40});
    return button;
}

} // namespace tilvaro
