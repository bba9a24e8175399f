#pragma once

#include "Toolkit/TouchLayer.h"

#include <array>

// The panels that open above the scratch paper's pen and eraser. They only report choices; their setters mark one
// without reporting it.

namespace tilvaro {

class OptionItemModern2;
class OptionModern;

/// A panel that points down at its tool and offers three widths. While shown it takes every touch on itself.
class ToolPicker : public TouchLayer {
public:
    void setCallbackInterface(engine::NodeCallback light, engine::NodeCallback medium, engine::NodeCallback heavy);

    /// Takes the point to stand above, and moves aside as far as it must to stay on the screen. Needs a parent.
    void setPosition(engine::Vec2 tool) override;

protected:
    ToolPicker(engine::Size size, float widthRowY);

    /// Adds a row with room for three options.
    OptionModern* addRow(float y);
    /// Makes `item` the option for light (0), medium or heavy. They must be added in this order.
    void addWidthOption(OptionItemModern2* item, size_t index);
    /// A width that is not on offer marks the light one.
    void markWidth(float width);

private:
    engine::Node* _triangle = nullptr;
    OptionModern* _widthRow = nullptr;
    std::array<engine::NodeCallback, 3> _widthCallbacks;
};

/// The pen's colour and width.
class BrushSelectLayer : public ToolPicker {
public:
    using ColorCallback = std::function<void(engine::Color)>;

    BrushSelectLayer();

    void setCallbackInterface(engine::NodeCallback light, engine::NodeCallback medium, engine::NodeCallback heavy,
                              ColorCallback color);
    void setBrushSize(float width) { markWidth(width); }
    /// A colour that is not on offer marks red.
    void setBrushColor(engine::Color color);

private:
    OptionModern* _colorRow;
    std::array<engine::Node*, 3> _widthIcons{};
    ColorCallback _callbackColor;
};

/// The eraser's width.
class EraserSelectLayer : public ToolPicker {
public:
    EraserSelectLayer();

    void setEraserSize(float width) { markWidth(width); }
};

} // namespace tilvaro
