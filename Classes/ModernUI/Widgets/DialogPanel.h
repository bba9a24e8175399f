#pragma once

#include "Engine/Rendering/Sprite.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace tilvaro {

/// The card of a dialog: a title, a text and two buttons, all still blank. Placed by its centre.
class DialogPanel : public engine::Sprite {
public:
    /// How dark the screen is behind a dialog.
    static constexpr int Dimming = 200;

    explicit DialogPanel(float contentWidth);

    engine::Label& title() const { return *_title; }
    engine::Label& content() const { return *_content; }
    /// Brown, on the right.
    engine::Button& mainButton() const { return *_mainButton; }
    /// Light, on the left.
    engine::Button& otherButton() const { return *_otherButton; }

private:
    void addButtons();

    engine::Label* _title = nullptr;
    engine::Label* _content = nullptr;
    engine::Button* _mainButton = nullptr;
    engine::Button* _otherButton = nullptr;
};

} // namespace tilvaro
