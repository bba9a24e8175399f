#pragma once

#include "App/AppDelegate.h"
#include "Core/Grid/Cell.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"
#include "Toolkit/ILayer.h"
#include "Toolkit/LayerMgr.h"

#include <stdexcept>
#include <typeinfo>

namespace tilvaro {
class IGamePage;
class ISudokuGame;
class ISudokuLayer;
} // namespace tilvaro

namespace tilvaro::test {

/// The real program, freshly installed, on the engine's harness and a fake device, in one of the test looks. It finds
/// pages, boards and controls by the interfaces that every look implements.
///
/// A helper that cannot do its job throws, which fails the test and says what was on the screen.
class GameHarness : public engine::test::Harness {
public:
    explicit GameHarness(TestLook kind = TestLook::Modern) : look(kind) {}
    ~GameHarness() override { kill(); }

    FakeDevice& device() { return installation.device; }
    Installation installation;
    LookUnderTest look;
    /// Clear this before launching in Chinese to be asked for consent.
    bool privacyAgreed = true;

    // The program's life.

    /// Launches and waits until the loading screen has gone.
    void launch();
    /// The same on a device that is set to that language.
    void launch(Language language);
    /// Launches without stepping a frame.
    void beginLaunch();
    /// Waits for the loading screen to go, as after a change of language.
    void waitForStart();
    /// Ends the program as closing its window does.
    void quit();
    /// Ends the program without letting it save.
    void kill();
    void relaunch();

    // Pages. Taps are followed by the time that a slide takes.

    void settle() { advance(SlideTime + 0.1); }
    void tapName(std::string_view name);
    void tapText(std::string_view text);
    void pressBack();
    /// Taps OK in the dialog on show.
    void confirm();
    bool showsText(std::string_view text) { return findByText(text) != nullptr; }

    /// The page on top of the stack; null if it is not a T.
    template <class T>
    static T* page() {
        return dynamic_cast<T*>(LayerMgr::getInstance()->getCurLayer());
    }
    /// Waits until a page, window or other node of that class is in view and at rest.
    template <class T>
    T& waitFor() {
        require(runUntil([this] { return find<T>() != nullptr; }), std::string("waiting for ") + typeid(T).name());
        settle();
        return *find<T>();
    }

    /// From the main menu, chooses a look of the modern family on the look page, and goes back to the menu.
    void chooseLook(Look look);

    // Games, by taps alone.

    /// From the main menu or the chooser, turns the chooser to that variant.
    void chooseVariant(SudokuType type);
    /// From there too, starts a game and waits until it can be played.
    void startGame(SudokuType type = SudokuType::Standard, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// Waits until the game that is loading can be played.
    IGamePage& waitForGame();
    /// Leaves the game by the back key and its question.
    void leaveGame();

    IGamePage& gamePage();
    /// The controller of the game on show, also on the classic look's own game page.
    ISudokuGame& sudokuGame();
    ISudokuLayer& board();
    /// The player's cells that do not hold their answer.
    std::vector<Cell> unsolvedCells();

    void tapCell(Cell cell);
    /// Takes a `KeyCode`.
    void tapKey(int code);
    /// Taps the toolbar's button that has this caption.
    void tapTool(std::string_view caption);
    /// These two select the cell and use the keypad with a row for notes, which a new installation has.
    void enterNumber(Cell cell, int digit);
    void enterNote(Cell cell, int digit);
    /// Enters the answers of all unsolved cells but the last `cellsLeft`.
    void solve(size_t cellsLeft = 0);
    /// The cells of a board whose digits can be seen once every fade has ended: those with ink around the middle of
    /// their place on the screen, in the order of the board's cells. It reads the screen, so it holds in any look.
    std::vector<Cell> cellsInSight(const ISudokuLayer& board);

protected:
    void require(bool condition, const std::string& what);

private:
    /// How far a pixel of a digit stands out from the ground at the least, in one channel, and how many make a digit.
    static constexpr int InkContrast = 64;
    static constexpr int MinInk = 8;

    void select(Cell cell);

    std::optional<AppDelegate> _app;
};

} // namespace tilvaro::test
