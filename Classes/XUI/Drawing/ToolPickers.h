#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Toolkit/IOptionItem.h"

#include <array>
#include <optional>

// The panels that open above the scratch paper's pen and eraser. They only report choices; their setters mark one
// without reporting it. Each look gives its pictures, sizes and colours in a `PickerStyle`.

namespace tilvaro {

/// How a look draws its pickers. Positions are in the picker's own points, from its lower-left corner.
struct PickerStyle {
    struct Panel {
        engine::Size size;
        std::string base;
        /// Otherwise the base keeps its picture's own size, centred on the panel.
        bool stretchesBase = true;
        /// Of the stretched base; without them each border is a third of the picture.
        std::optional<engine::Insets> baseInsets;
        /// Of the row of widths (the eraser's only row).
        float widthRowY = 0;
    };

    Panel pen;
    Panel eraser;
    std::string triangle;
    /// Of the middle of the pointer under the panel.
    float triangleY = 0;
    /// Of the pen's colours, above its widths.
    float colorRowY = 0;
    std::array<engine::Color, 3> penColors;
    float colorScale = 1;
    /// What lies behind a width of the pen while it is chosen, its colour, and the three widths' pictures.
    std::string widthMark;
    engine::Color widthMarkColor;
    std::array<std::string, 3> widthIcons;
    /// Of the eraser's discs.
    engine::Color eraserColor;
};

/// One choice: an icon, with a picture behind it while it is selected. 80 x 80.
class ToolOption : public IOptionItem {
public:
    static constexpr engine::Size Size{80, 80};

    ToolOption(const std::string& mark, const std::string& icon);

    engine::Node& mark() const { return *_mark; }
    engine::Node& icon() const { return *_icon; }
    bool isSelected() const { return _mark->isVisible(); }

    void selectItem(bool select) override { _mark->setVisible(select); }
    void updateAppearance() override {}
    engine::Size getRenderSize() const override { return Size; }

private:
    engine::Node* _mark;
    engine::Node* _icon;
};

/// A panel that points down at its tool and offers three widths. While shown it takes every touch on itself.
class ToolPicker : public TouchLayer {
public:
    /// Three choices of a kind, side by side, of which one is selected. A tap selects one and runs its callback, also
    /// when it was selected already.
    class Row;

    void setCallbackInterface(engine::NodeCallback light, engine::NodeCallback medium, engine::NodeCallback heavy);

    /// Takes the point to stand above, and moves aside as far as it must to stay on the screen. Needs a parent.
    void setPosition(engine::Vec2 tool) override;
    void setPosition(float x, float y) { setPosition(engine::Vec2{x, y}); }
    /// The pointer under the panel.
    const engine::Node& triangle() const { return *_triangle; }

protected:
    ToolPicker(const PickerStyle& style, const PickerStyle::Panel& panel);

    Row& addRow(float y);
    /// Makes `option` the one for light (0), medium or heavy. They must be added in this order.
    void addWidthOption(ToolOption* option, size_t index);
    /// A width that is not on offer marks the light one.
    void markWidth(float width);
    const PickerStyle& style() const { return _style; }

private:
    const PickerStyle& _style;
    engine::Node* _triangle = nullptr;
    Row* _widthRow = nullptr;
    std::array<engine::NodeCallback, 3> _widthCallbacks;
};

/// The pen's colour and width. The widths show the pen's colour.
class BrushSelectLayer : public ToolPicker {
public:
    using ColorCallback = std::function<void(engine::Color)>;

    /// The style must outlive the picker.
    explicit BrushSelectLayer(const PickerStyle& style);

    void setCallbackInterface(engine::NodeCallback light, engine::NodeCallback medium, engine::NodeCallback heavy,
                              ColorCallback color);
    void setBrushSize(float width) { markWidth(width); }
    /// A colour that is not on offer marks the first.
    void setBrushColor(engine::Color color);

private:
    Row* _colorRow;
    std::array<engine::Node*, 3> _widthIcons{};
    ColorCallback _callbackColor;
};

/// The eraser's width.
class EraserSelectLayer : public ToolPicker {
public:
    /// The style must outlive the picker.
    explicit EraserSelectLayer(const PickerStyle& style);

    void setEraserSize(float width) { markWidth(width); }
};

} // namespace tilvaro
