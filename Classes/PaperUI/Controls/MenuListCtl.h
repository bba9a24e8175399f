#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace tilvaro {

class IMenuItem;

/// The paper look's list of menu rows: they hang from the top of its area, the first added on top, and scroll.
class MenuListCtl : public engine::Layer {
public:
    static MenuListCtl* create() { return engine::make<MenuListCtl>(); }
    MenuListCtl();

    /// The area the list shows. Set it before adding rows.
    void setMenuListSize(engine::Size size);
    /// Puts the row below the others; a tap on it runs `callback` with the row.
    void addItem(IMenuItem* item, engine::NodeCallback callback);
    void repositionAllItems();

    /// The room the rows take: the list's width by their heights.
    engine::Size getListContentSize() const { return _listContentSize; }
    engine::ScrollView& getScrollView() const { return *_scrollView; }
    engine::Node& getItemLayer() const { return *_itemLayer; }

private:
    engine::ScrollView* _scrollView;
    engine::Node* _itemLayer;
    std::vector<IMenuItem*> _items;
    engine::Size _listSize;
    engine::Size _listContentSize;
};

} // namespace tilvaro
