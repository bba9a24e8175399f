#pragma once

#include "Core/Names.h"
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
    /// Puts a label on the button, to sink with the pictures, fitted into `room`: by default nine tenths of the
    /// button's width and its height.
    engine::Label* addText(const std::string& text, engine::Vec2 position, float fontSize, engine::Color color,
                           engine::Size room = {});
    /// Keeps what lies on the button in its place in the middle.
    void setContentSize(engine::Size size) override;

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

/// The paper look's ways of making buttons, and its small windows. Names of pictures may be empty for none.
class XUIBase {
public:
    /// A round button with a centred icon.
    static PaperButton* createButtonWithBaseAndIcon(const std::string& base, const std::string& pressedBase,
                                                    const std::string& icon, const std::string& pressedIcon);
    /// A button with a centred title.
    static PaperButton* createButtonWithBaseAndText(const std::string& text, const std::string& base,
                                                    const std::string& pressedBase, engine::Color textColor);
    /// An icon above a white caption, on a button as wide as the caption may be.
    static PaperButton* createButtonWithBaseIconText(const std::string& text, const std::string& base,
                                                     const std::string& pressedBase, const std::string& icon,
                                                     const std::string& pressedIcon);

    /// A toast over `parent`, centred at that share of its height.
    static void showTips(const std::string& text, engine::Node* parent, float heightRatio);
    /// Asks for confirmation over the running scene. The dialog removes itself after either callback, which the back
    /// key and a touch beside the buttons also cancel.
    static void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                           engine::NodeCallback onCancel);
    /// Asks over the running scene, and tells the answer once.
    static void askYesNo(const std::string& question, std::function<void(bool yes)> reply);
    /// Explains a difficulty and lists its techniques, for ordinary standard games only. The level is not used.
    static void showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty, int level = 0);
};

} // namespace tilvaro
