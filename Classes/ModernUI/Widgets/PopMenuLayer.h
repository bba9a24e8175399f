#pragma once

#include "SharedUI/DragSheet.h"

namespace tilvaro {

class MenuItemModern;
class MenuListModern;
class MenuSwitchItemModern;

/// A sheet of menu rows, as high as they need, which slides in once it is added to the running scene. A drag down or
/// a tap above closes it, and it then removes itself.
class PopMenuLayer : public DragSheet {
public:
    static PopMenuLayer* create() { return engine::make<PopMenuLayer>(); }
    PopMenuLayer();

    MenuItemModern* addMenuItem(const std::string& icon, const std::string& text, engine::NodeCallback callback);
    MenuSwitchItemModern* addSwitchItem(const std::string& icon, const std::string& text, bool on,
                                        engine::NodeCallback callback);

    /// Slides in anew from below the screen.
    void showMenuWithAnimation();
    void exitLayerWithAnimation() { dismiss(); }

private:
    void repositionAllUI();

    MenuListModern* _list;
};

} // namespace tilvaro
