#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

#include <span>
#include <vector>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace tilvaro {

/// Helpers for screens of any look.
class UIBase {
public:
    // These two pick the widget of the current look, so the application layer defines them.

    /// Shows a short-lived notice over `parent`, centred at that share of its height.
    static void showTips(const std::string& text, engine::Node* parent, float heightRatio);
    /// Asks for confirmation over the running scene. The dialog removes itself after either callback.
    static void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                           engine::NodeCallback onCancel = {});

    /// The paragraphs that explain a difficulty: what it asks, then one line for each technique that it may need. Only
    /// ordinary standard games are graded by technique: for any other game there are none.
    static std::vector<std::string> getDifficultyInfo(SudokuType type, SudokuGameMode mode,
                                                      SudokuDifficulty difficulty);

    /// A white frame with a transparent inside.
    static engine::Sprite* createFrameBorder(engine::Size size, float thickness);
    /// Outlines the title that the button has now.
    static void beautifyButton(engine::Button& button);
    /// No look draws polygons this way: the answer is always null.
    static engine::Sprite* poly2Sprite(std::span<const engine::Vec2> /*points*/) { return nullptr; }
};

} // namespace tilvaro
