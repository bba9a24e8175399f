#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A line of text, right-aligned, on a band of colour that fades out towards its left end.
class GradientLabel : public engine::Layer {
public:
    static GradientLabel* create() { return engine::create<GradientLabel>(); }

    /// 400 x 50, red, in the theme's common text colour.
    bool init();
    void initData();
    void initUI();

    void setString(const char* text);
    void setLabelSize(engine::Size size);
    void setBaseColor(engine::Color color);
    void setTextColor(engine::Color color);

private:
    engine::Size _size;
    engine::Color _baseColor;
    engine::Color _textColor;
    engine::Sprite* _gradient = nullptr;
    engine::Label* _label = nullptr;
};

} // namespace tilvaro
