#pragma once

#include "Engine/Widgets/Button.h"

#include <optional>
#include <string>
#include <vector>

namespace tilvaro {

/// A button of the paper look: a base picture with something on it. While it is pressed it shows its pressed
/// pictures, and what lies on it sinks a little, as if pushed into the page.
class PaperButton : public engine::Button {
public:
    static constexpr float Sink = 2;

    /// Takes the base picture's size; a name may be empty. The bases catch the screen's light.
    PaperButton(const std::string& base, const std::string& pressedBase);

    /// Adds a picture that always shows, or only while the button is pressed (true) or while it is not (false).
    engine::Sprite* addPicture(const std::string& picture, engine::Vec2 position,
                               std::optional<bool> whilePressed = std::nullopt);
    /// Puts a label on the button, to sink with the pictures. A long text shrinks to `width`, by default the
    /// button's.
    engine::Label* addText(const std::string& text, engine::Vec2 position, float fontSize, engine::Color color,
                           float width = 0);

protected:
    void onStateChanged() override;

private:
    struct Piece {
        engine::Node* node;
        engine::Vec2 rest;
        std::optional<bool> showsWhilePressed;
    };
    void addPiece(engine::Node* node, std::optional<bool> whilePressed);

    std::vector<Piece> _pieces;
};

/// The paper look's ways of making buttons. Names of pictures may be empty for none.
class XUIBase {
public:
    /// A round button with a centred icon.
    static PaperButton* createButtonWithBaseAndIcon(const std::string& base, const std::string& pressedBase,
                                                    const std::string& icon, const std::string& pressedIcon);
    /// A button with a centred title.
    static PaperButton* createButtonWithBaseAndText(const std::string& text, const std::string& base,
                                                    const std::string& pressedBase, engine::Color textColor);
    /// An icon above a white caption.
    static PaperButton* createButtonWithBaseIconText(const std::string& text, const std::string& base,
                                                     const std::string& pressedBase, const std::string& icon,
                                                     const std::string& pressedIcon);
};

} // namespace tilvaro
