#pragma once

#include "ClassicUI/Shell/MainLayer.h"
#include "Tests/Support/Game/GameHarness.h"

namespace tilvaro {
class GameLayer;
class ToolbarLayer;
} // namespace tilvaro

namespace tilvaro::test {

/// The real program in the classic look, driven by taps.
class ClassicHarness : public GameHarness {
public:
    /// Launches for the first time, chooses the classic look and launches again in it.
    void launchClassic(Language language = Language::English);

    static MainLayer& root();
    /// The page on top of the classic stack; null if it is not a T.
    template <class T>
    static T* classicPage() {
        return MainLayer::_instance ? dynamic_cast<T*>(MainLayer::_instance->getCurPage()) : nullptr;
    }

    /// The button at the left of the top bar, and the time that its page takes to come in.
    void tapTopButton();
    void tapTutorialButton();
    /// A tile of the main menu, by its title.
    void tapTile(std::string_view title);
    /// From the main menu, through the selection page.
    void startClassicGame(SudokuType type = SudokuType::Standard, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// Waits until the game that is loading can be played.
    GameLayer& waitForClassicGame();
    GameLayer& classicGamePage();
    /// A row of a menu list that is shown, by its text, scrolled into view.
    const engine::Node& showRow(std::string_view text);
    void tapRow(std::string_view text);

    // The toolbar under the board.
    void tapUndo();
    void tapHint();

    /// Lets game time pass a second a frame, as timers see it.
    void passSeconds(int seconds);

    ToolbarLayer& toolbar();
};

} // namespace tilvaro::test
