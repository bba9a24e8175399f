#pragma once

#include "Engine/Scene/Node.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

/// A row of a menu list, in any look.
class IMenuItem : public engine::Node {
public:
    virtual void enableTouch(bool enable) = 0;
    /// Redraws the row in the current colours.
    virtual void updateAppearance() = 0;
    virtual void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }
    /// Marks the row as the chosen one.
    virtual void highLightItem(bool highlight) = 0;
    /// Shows a short value at the row's right end.
    virtual void setExtentText(const std::string& text) = 0;

protected:
    void runClickCallback() { notify(_clickCallback, this); }

private:
    engine::NodeCallback _clickCallback;
};

} // namespace tilvaro
