#pragma once

#include "Engine/Scene/Node.h"

#include <functional>

namespace engine {
class ColorLayer;
class Label;
} // namespace engine

namespace tilvaro {

/// The classic look's text button: a caption on an inner rectangle inside a frame of the border colour. The inner
/// rectangle takes the pressed colour while the finger is on it; a disabled button shows all three colours at 70 %.
///
/// It is placed by its lower-left corner and swallows the touches that begin on it.
class CommonButton : public engine::Node {
public:
    using TouchEventCallback = std::function<void(engine::Node*, engine::TouchPhase, const engine::Touch&)>;

    /// The width of the frame.
    static constexpr float FrameWidth = 4;

    static CommonButton* create(const std::string& text, engine::Size size, engine::Color textColor,
                                engine::Color baseColor, engine::Color borderColor, engine::Color pressedColor) {
        return engine::create<CommonButton>(text, size, textColor, baseColor, borderColor, pressedColor);
    }

    virtual bool init(const std::string& text, engine::Size size, engine::Color textColor, engine::Color baseColor,
                      engine::Color borderColor, engine::Color pressedColor);
    void initData(const std::string& text, engine::Size size, engine::Color textColor, engine::Color baseColor,
                  engine::Color borderColor, engine::Color pressedColor);
    void initUI();

    /// Turns touch on or off. Answers whether it was on before.
    bool enableTouch(bool enable);
    /// Shows the colours dimmed while disabled, and switches touch.
    bool enableButton(bool enable);
    bool isTouchEnabled() const { return getTouchMode() != engine::TouchMode::Off; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    /// Takes new colours and shows them in full; the pressed colour shows at the next press.
    void updateAppearance(engine::Color textColor, engine::Color baseColor, engine::Color borderColor,
                          engine::Color pressedColor);

    engine::Size getContentSize() const override { return _size; }
    /// Resizes both rectangles and centres the caption again.
    void setContentSize(engine::Size size) override;
    /// Makes the colour the base colour.
    void setColor(engine::Color color) override;
    void renderButtonUI();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// A press plays the click sound.
    bool _bPlaySound = true;
    /// Told the button when a touch ends on it, however far it moved.
    engine::NodeCallback _clickCallback;
    TouchEventCallback _touchEventCallback;

private:
    bool isOnButton(const engine::Touch& touch) const;
    void paint(double share);

    engine::Size _size;
    engine::ColorLayer* _inner = nullptr;
    engine::ColorLayer* _outer = nullptr;
    engine::Label* _label = nullptr;
    engine::Color _textColor;
    engine::Color _baseColor;
    engine::Color _pressedColor;
    engine::Color _borderColor;
    std::string _text;
};

} // namespace tilvaro
