#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

namespace engine {
class Button;
}

namespace tilvaro {

/// The buttons and pop-ups of the modern look.
class ModernUIBase {
public:
    // Buttons come without a parent and without a click callback. Their press feedback uses their touch callback.

    /// Flat and brown, with a white title.
    static engine::Button* createModernButton(const std::string& title, engine::Size size);
    /// Raised and brown.
    static engine::Button* createModernButton2(const std::string& title, engine::Size size);
    /// Raised and amber, with a large cream title.
    static engine::Button* createModernButton3(const std::string& title, engine::Size size);
    /// Light, with a small dark title.
    static engine::Button* createModernButton4(const std::string& title, engine::Size size);
    /// A tile 88 wide with an icon, above a caption; the button is as wide as the caption may be, and 144 high.
    static engine::Button* createToolButton(const std::string& caption, const std::string& icon);
    static constexpr float ToolButtonWidth = 160;
    static constexpr float ToolTileWidth = 88;
    /// A round button for the top bar.
    static engine::Button* createTopButton(const std::string& icon);

    /// Asks for confirmation over the running scene, in the dialog of the look in force. The dialog removes itself
    /// after either callback.
    static void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                           engine::NodeCallback onCancel = {});
    /// The same in the modern look's own dialog.
    static void showModernDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                                 engine::NodeCallback onCancel = {});
    /// Explains a difficulty and lists its techniques. Only ordinary standard games are graded by technique: for any
    /// other game nothing is shown.
    static void showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty);
    /// Shows a toast over `parent`, centred at that share of its height.
    static void showTips(const std::string& text, engine::Node* parent, float heightRatio);
    /// Tells the player whether a text reached the clipboard.
    static void showClipboardTips(bool copied, engine::Node* parent);
};

} // namespace tilvaro
