#pragma once

#include "Core/Names.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Layer.h"

#include <functional>

namespace engine {
class Button;
}

namespace tilvaro {

class BrushSelectLayer;
class EraserSelectLayer;
struct PickerStyle;

/// The pictures, sizes and pen colours of the paper look's pickers.
const PickerStyle& paperPickerStyle();

/// The paper scratch paper's row of tools: pen, eraser, undo, clear and exit. It shows which of pen and eraser is in
/// hand, opens their pickers above itself, and reports everything through its callbacks, which its owner sets.
class IXDrawboardKeyboard : public engine::Layer {
public:
    using ColorCallback = std::function<void(engine::Color)>;

    static constexpr engine::Size BarSize{702, 120};
    static constexpr engine::Size ButtonSize{124, 120};

    static IXDrawboardKeyboard* createKeyboard() { return engine::make<IXDrawboardKeyboard>(); }

    IXDrawboardKeyboard();

    // Each is told the bar. The mode callbacks run on every tap of the pen or the eraser.

    engine::NodeCallback _callbackBrushMode;
    engine::NodeCallback _callbackEraserMode;
    engine::NodeCallback _callbackLightErase;
    engine::NodeCallback _callbackMediumErase;
    engine::NodeCallback _callbackHeavyErase;
    engine::NodeCallback _callbackLightPen;
    engine::NodeCallback _callbackMediumPen;
    engine::NodeCallback _callbackHeavyPen;
    engine::NodeCallback _callbackUndo;
    engine::NodeCallback _callbackClear;
    engine::NodeCallback _callbackExit;
    ColorCallback _callbackColorChanged;

    /// Takes up the pen, and shows or hides its picker; hides the eraser's.
    void onBrush();
    /// Takes up the eraser, and shows or hides its picker; hides the pen's.
    void onErase();

    /// Null until its tool has first been tapped.
    BrushSelectLayer* brushPicker() const { return _brushPicker; }
    EraserSelectLayer* eraserPicker() const { return _eraserPicker; }
    /// The glow behind the tool in hand.
    const engine::Node& highlight() const { return *_highlight; }

private:
    using Action = void (IXDrawboardKeyboard::*)();

    engine::Sprite* createBase() const;
    engine::Button* addButton(const std::string& icon, float x, Action action);
    void chooseBrush();
    void chooseEraser();
    void undo();
    void clear();
    void leave();
    /// Moves the glow behind that tool, and inks its icon.
    void holdTool(const engine::Button& tool);

    engine::Node* _container;
    engine::Sprite* _highlight = nullptr;
    engine::Button* _brushButton = nullptr;
    engine::Button* _eraserButton = nullptr;
    engine::Sprite* _brushIcon = nullptr;
    engine::Sprite* _eraserIcon = nullptr;
    BrushSelectLayer* _brushPicker = nullptr;
    EraserSelectLayer* _eraserPicker = nullptr;
};

} // namespace tilvaro
