#pragma once

#include "Toolkit/ButtonSlot.h"
#include "Toolkit/SlidingTitle.h"
#include "Toolkit/TopBarButtons.h"

#include <map>

namespace engine {
class Node;
}

namespace tilvaro {

/// Works the bar above the pages: a title, and one button at each end.
class RootTopBar {
public:
    using Handler = std::function<void()>;

    /// The labels are children of `container`.
    RootTopBar(engine::Node& container, engine::Label& title, engine::Label& incomingTitle, Handler titleClicked);

    engine::Node& container() const { return *_container; }

    /// A button waits out of sight until it is asked for.
    void addButton(TOP_LEFT_BUTTON_TYPE kind, const std::string& icon, Handler clicked);
    void addButton(TOP_RIGHT_BUTTON_TYPE kind, const std::string& icon, Handler clicked);

    /// A kind without a button leaves that end empty.
    void show(TOP_LEFT_BUTTON_TYPE kind) { _left.show(_leftButtons[kind]); }
    void show(TOP_RIGHT_BUTTON_TYPE kind) { _right.show(_rightButtons[kind]); }
    void setTitle(const std::string& title);

private:
    engine::Widget* makeButton(const std::string& icon, Handler clicked);

    engine::Node* _container;
    engine::Widget* _titleArea;
    SlidingTitle _title;
    ButtonSlot _left;
    ButtonSlot _right;
    std::map<TOP_LEFT_BUTTON_TYPE, engine::Widget*> _leftButtons;
    std::map<TOP_RIGHT_BUTTON_TYPE, engine::Widget*> _rightButtons;
};

} // namespace tilvaro
