/*
 * Stacks wide buttons in a scrolling list and lays out the whole column again after each addition.
 */
#include "ModernUI/Pages/ButtonColumnPage.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"

namespace tilvaro {

using namespace engine;

ButtonColumnPage::ButtonColumnPage(Size size, std::string title)
    : TitledPage(size, std::move(title)), _list(addPageList(*this, size)) {}

Button* ButtonColumnPage::addMenuItem(const std::string& caption, std::function<void()> action) {
    constexpr Size ButtonSize{564, 88};
    Button* button = ModernUIBase::createModernButton(caption, ButtonSize);
    // The wrapper drops the node that a click passes, as menu actions take no argument.
    button->setClickCallback([action = std::move(action)](Node*) { action(); });
    _list->addChild(button);
    _buttons.push_back(button);
    repositionAllItems();
    return button;
}

void ButtonColumnPage::repositionAllItems() {
    constexpr float Pitch = 120;
    const float width = _list->getContentSize().width;
    _list->setInnerSize({width, Pitch * static_cast<float>(_buttons.size())});

    // Starts from the list's actual inner height, so the first button hangs from its top. Three
    // buttons in a height of 360 have their centres at 300, 180 and 60.
    Vec2 center{width / 2, _list->getInnerSize().height - Pitch / 2};
    for (Node* button : _buttons) {
        button->setPosition(center);
        center.y -= Pitch;
    }
}

} // namespace tilvaro
