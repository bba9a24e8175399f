#include "PaperUI/Controls/MenuListCtl.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/ScrollView.h"
#include "Toolkit/IMenuItem.h"

#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

/// Room under the last row, so that it can be scrolled clear of the screen's lower edge.
constexpr float BottomRoom = 120;

} // namespace

MenuListCtl::MenuListCtl() : _scrollView(add<ScrollView>()), _itemLayer(_scrollView->add<Node>()) {
    setMenuListSize({});
}

void MenuListCtl::setMenuListSize(Size size) {
    _listSize = size;
    setContentSize(size);
    _scrollView->setContentSize(size);
    repositionAllItems();
}

void MenuListCtl::addItem(IMenuItem* item, NodeCallback callback) {
    _items.push_back(item);
    _itemLayer->addChild(item);
    item->setClickCallback(std::move(callback));
    repositionAllItems();
}

void MenuListCtl::repositionAllItems() {
    float y = 0;
    for (IMenuItem* item : std::views::reverse(_items)) {
        item->setPosition({0, y});
        y += item->getContentSize().height;
    }
    _listContentSize = {_listSize.width, y};
    _scrollView->setInnerSize({_listSize.width, y + stage().getSafeArea().minY() + BottomRoom});
    // The rows hang from the top of the list; a list taller than its area starts scrolled to its top.
    _itemLayer->setPosition({0, _scrollView->getInnerSize().height - y});
    _scrollView->jumpToTop();
}

} // namespace tilvaro
