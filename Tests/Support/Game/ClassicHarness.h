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

    /// The cells of a board whose digits can be seen once every fade has ended: those with ink around the middle of
    /// their place on the screen, in the order of the board's cells. It reads the screen, so it holds in any look.
    std::vector<Cell> cellsInSight(const ISudokuLayer& board);

private:
    /// How far a pixel of a digit stands out from the ground at the least, in one channel, and how many make a digit.
    static constexpr int InkContrast = 64;
    static constexpr int MinInk = 8;
};

} // namespace tilvaro::test
