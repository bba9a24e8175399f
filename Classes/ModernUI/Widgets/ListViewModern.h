#pragma once

#include "Toolkit/TouchLayer.h"

namespace engine {
class NineSlice;
class ScrollView;
} // namespace engine

namespace tilvaro {

class ScrollingTitle;

/// The head or one row of a drop-down list. It starts with touch off.
class ListViewItemModern : public TouchLayer {
public:
    static ListViewItemModern* createItem(const std::string& title, engine::Size size) {
        return engine::make<ListViewItemModern>(title, size);
    }
    ListViewItemModern(const std::string& title, engine::Size size);

    const std::string& getTitle() const;
    /// A wide title is set smaller; one that still does not fit swings to and fro.
    void setTitle(const std::string& title);
    void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }

private:
    ScrollingTitle* _title;
    engine::NodeCallback _clickCallback;
};

/// A drop-down list. Its own area is that of the head, which shows the chosen row's title; the rows slide out below.
/// While it is open it takes every touch, and one that ends elsewhere closes it.
class ListViewModern : public TouchLayer {
public:
    /// Rows have the head's size. They scroll when they need more than the height of `listSize`.
    static ListViewModern* createListView(engine::Size headSize, engine::Size listSize) {
        return engine::make<ListViewModern>(headSize, listSize);
    }
    ListViewModern(engine::Size headSize, engine::Size listSize);

    /// The first row is the chosen one until the player picks another. The callback is told the row.
    void addItem(const std::string& title, engine::NodeCallback callback);

    bool isOpen() const { return _open; }
    void openList();
    void closeList();

private:
    void onHeadClickCallback();
    void onItemClickCallback(ListViewItemModern& row, const engine::NodeCallback& callback);
    void closeIfOutside(const engine::Touch& touch);

    void repositionAllItem();
    void slide(float panelY, float flagAngle, std::function<void()> done = {});
    void enableRows(bool enable);
    float contentHeight() const;
    float shownHeight() const { return std::min(contentHeight(), _listSize.height); }

    engine::Size _listSize;
    ListViewItemModern* _head;
    engine::Node* _flag;
    engine::Node* _clip;
    engine::Node* _panel;
    engine::NineSlice* _paper;
    engine::ScrollView* _view;
    std::vector<ListViewItemModern*> _rows;
    bool _open = false;
};

} // namespace tilvaro
