#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class ScrollView;
}

namespace tilvaro {

class IMenuItem;
class MenuItemModern;
class MenuSwitchItemModern;

/// Menu rows, one below the other. The list grows with its rows up to a greatest size, and scrolls beyond that.
class MenuListModern : public engine::Layer {
public:
    static MenuListModern* create() { return engine::make<MenuListModern>(); }
    MenuListModern();

    /// Zero at first. Takes effect when the rows are next placed.
    void setMaxSize(engine::Size size, bool useScreen = false);

    // Each adds a row at the bottom.
    void addItem(IMenuItem* row, engine::NodeCallback callback);
    MenuItemModern* addItem(const std::string& icon, const std::string& text, engine::NodeCallback callback);
    MenuSwitchItemModern* addSwitchItem(const std::string& icon, const std::string& text, bool on,
                                        engine::NodeCallback callback);

    void repositionAllItems();

private:
    engine::ScrollView* _view;
    std::vector<IMenuItem*> _rows;
    engine::Size _maxSize;
};

} // namespace tilvaro
