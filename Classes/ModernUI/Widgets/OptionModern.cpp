/*
 * Keeps its options in the order they were added and places them by index in a grid. A tap passes
 * through the option's click callback, which first moves the selection and then runs the caller's
 * callback. The option count only grows, so an index once handed out stays valid.
 */
#include "ModernUI/Widgets/OptionModern.h"

#include "ModernUI/Widgets/OptionItems.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

OptionModern::OptionModern(Size size) {
    Node::setContentSize(size);
}

int OptionModern::addOption(IOptionItem* item, NodeCallback callback) {
    const int index = optionCount();
    addChild(item);
    _options.push_back(item);
    item->setClickCallback([this, index, callback = std::move(callback)](Node* tapped) {
        // Selects first, so that the callback already sees the new selection.
        selectOption(index);
        notify(callback, tapped);
    });
    item->selectItem(index == 0);
    repositionAllItems();
    return index;
}

int OptionModern::addOption(const std::string& text, NodeCallback callback) {
    return addOption(OptionItemModern::createOptionItem(text), std::move(callback));
}

int OptionModern::addMenuOption(const std::string& text, NodeCallback callback) {
    return addOption(OptionMenuItemModern::createOptionItem(text), std::move(callback));
}

void OptionModern::selectOption(int index) {
    for (int i = 0; i < optionCount(); ++i)
        _options[i]->selectItem(i == index);
}

void OptionModern::tapOption(int index) {
    if (index >= 0 && index < optionCount())
        _options[index]->onClicked({});
}

void OptionModern::updateAppearance() {
    for (IOptionItem* option : _options)
        option->updateAppearance();
}

void OptionModern::repositionAllItems() {
    for (int i = 0; i < optionCount(); ++i)
        _options[i]->setPosition(getOptionPosition(i));
}

Vec2 OptionModern::getOptionPosition(int index) const {
    const Size group = getContentSize();
    const Size cell{group.width / static_cast<float>(_optionsInRow), _options.front()->getRenderSize().height};
    // The row is counted one further to get its lower edge. In a group of 600 x 200 with three
    // options of 80 x 80 in a row, index 4 has its cell corner at (200, 160) and is placed at
    // (260, 40).
    const Vec2 corner = cell.at({index % _optionsInRow, index / _optionsInRow + 1});
    return {corner.x + (cell.width - _options[index]->getRenderSize().width) / 2, group.height - corner.y};
}

} // namespace tilvaro
