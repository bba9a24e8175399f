#pragma once

#include "ModernUI/Pages/TitledPage.h"

#include <vector>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace tilvaro {

/// A page of wide buttons, one below the other, which scroll when there are many.
class ButtonColumnPage : public TitledPage {
public:
    /// Adds a button below the others.
    engine::Button* addMenuItem(const std::string& caption, std::function<void()> action);

protected:
    ButtonColumnPage(engine::Size size, std::string title);

private:
    void repositionAllItems();

    engine::ScrollView* _list;
    std::vector<engine::Node*> _buttons;
};

} // namespace tilvaro
