/*
 * Keeps menu rows in a scroll view and lays them out again after each one is added. The other ways
 * to add a row end in the addItem that takes a finished row, so callback, parent and layout are
 * handled in one place.
 */
#include "ModernUI/Widgets/MenuListModern.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Widgets/MenuRows.h"

#include <ranges>

namespace tilvaro {

using namespace engine;

MenuListModern::MenuListModern() : _view(add<ScrollView>()) {
    repositionAllItems();
}

void MenuListModern::setMaxSize(Size size, bool useScreen) {
    _maxSize = useScreen ? stage().getVisibleSize() : size;
}

void MenuListModern::addItem(IMenuItem* row, NodeCallback callback) {
    row->setClickCallback(std::move(callback));
    _view->addChild(row);
    _rows.push_back(row);
    repositionAllItems();
}

MenuItemModern* MenuListModern::addItem(const std::string& icon, const std::string& text, NodeCallback callback) {
    auto* row = MenuItemModern::create(icon, text);
    addItem(row, std::move(callback));
    return row;
}

MenuSwitchItemModern* MenuListModern::addSwitchItem(const std::string& icon, const std::string& text, bool on,
                                                    NodeCallback callback) {
    auto* row = MenuSwitchItemModern::create(icon, text);
    row->setSwitchState(on);
    addItem(row, std::move(callback));
    return row;
}

void MenuListModern::repositionAllItems() {
    float height = 0;
    // Goes from the last row up, since y grows upwards and the last row rests at 0. Heights of 34,
    // 112 and 112 put the rows at 224, 112 and 0; with a greatest height of 200 the list is 200
    // tall and scrolls over 258.
    for (auto* row : std::ranges::reverse_view(_rows)) {
        row->setPosition({0, height});
        height += row->getContentSize().height;
    }
    const Size size{_maxSize.width, std::min(height, _maxSize.height)};
    Node::setContentSize(size);
    _view->setContentSize(size);
    _view->setInnerSize({size.width, height});
}

} // namespace tilvaro
