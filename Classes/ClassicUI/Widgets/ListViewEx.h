#pragma once

#include "Toolkit/TouchLayer.h"

#include <vector>

namespace engine {
class ColorLayer;
class DrawNode;
class Label;
class Panel;
class Sprite;
} // namespace engine

namespace tilvaro {

/// One row of a classic drop-down list, and also its head. It starts with touch off.
class ListViewItem : public TouchLayer {
public:
    static ListViewItem* createItem(const std::string& text, engine::Size size) {
        return engine::create<ListViewItem>(text, size);
    }

    bool init(const std::string& text, engine::Size size);

    void setTitle(const std::string& text);
    const std::string& getTitle() const;
    /// Told the row after a tap: a touch that ends on it less than 8 points from where it began.
    void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }
    bool isHighlighted() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Size _size;
    engine::ColorLayer* _highlight = nullptr;
    engine::Label* _label = nullptr;
    engine::NodeCallback _clickCallback;
};

/// The classic drop-down chooser. Its head shows the current choice; a tap on it slides a panel of rows down below
/// it, which scrolls when the rows do not fit. A tap on a row makes it the choice, closes the panel and runs the row's
/// callback; a touch that ends anywhere else closes the panel.
class ListViewEx : public TouchLayer {
public:
    /// The head and every row are `rowSize`; the panel is as wide as `panelSize`, and shows at most its height.
    static ListViewEx* createListView(engine::Size rowSize, engine::Size panelSize) {
        return engine::create<ListViewEx>(rowSize, panelSize);
    }

    static constexpr std::size_t MaxItems = 100;
    static constexpr float SlideTime = 0.15F;

    bool init(engine::Size rowSize, engine::Size panelSize);

    /// Adds a row, which takes touches from the next opening on. The first one's text becomes the head's.
    /// Beyond 100 rows, nothing is added.
    void addItem(const std::string& text, engine::NodeCallback callback);
    void openList();
    void closeList();
    bool isOpen() const { return _open; }
    void onItemClickCallback(engine::Node* row);
    void onHeadClickCallback() { _open ? closeList() : openList(); }

    ListViewItem* getHead() const { return _head; }
    const std::vector<ListViewItem*>& getItems() const { return _items; }
    /// The node that holds the rows, which scrolls.
    engine::Node* getItemContainer() const { return _container; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// While open, the wheel scrolls the rows and goes no further.
    bool onWheel(engine::Vec2 location, float steps) override;

private:
    void repositionAllItem();
    void enableItems(bool enable);
    float rowsHeight() const { return _rowSize.height * static_cast<float>(_items.size()); }
    float shownHeight() const { return std::min(_maxPanelSize.height, rowsHeight()); }
    bool rowsOverflow() const { return rowsHeight() >= _maxPanelSize.height; }

    engine::Size _rowSize;
    engine::Size _panelSize;
    engine::Size _maxPanelSize;
    engine::Size _visibleSize;
    bool _open = false;
    std::vector<ListViewItem*> _items;
    std::vector<engine::NodeCallback> _callbacks;

    ListViewItem* _head = nullptr;
    engine::DrawNode* _arrow = nullptr;
    engine::Panel* _clip = nullptr;
    engine::Panel* _panel = nullptr;
    engine::Sprite* _panelFrame = nullptr;
    engine::Node* _container = nullptr;
    engine::Panel* _outside = nullptr;
};

} // namespace tilvaro
