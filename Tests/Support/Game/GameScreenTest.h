#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Storage/GameRecord.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <gtest/gtest.h>

namespace tilvaro {
class IGamePage;
class ILayer;
class ISudokuGame;
class ISudokuLayer;
} // namespace tilvaro

namespace tilvaro::test {

/// A look's game page alone on the screen, without the root layer, played by taps.
class GameScreenTest : public testing::Test {
protected:
    /// Falls to singles.
    static constexpr std::string_view EasyPuzzle =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    /// Needs subsets, a fish and chains.
    static constexpr std::string_view HardPuzzle =
        "004820300000000050520340001000050000000009486003002900900000048406001030200000000";

    explicit GameScreenTest(TestLook look = TestLook::Modern);
    ~GameScreenTest() override;

    /// Replaces the page by a new one, which has yet to be told what to load. In training, `level` is the technique.
    IGamePage& openPage(SudokuType type = SudokuType::Standard, SudokuGameMode mode = SudokuGameMode::Practise,
                        int level = 0);
    /// The page as a page of the modern family, with its buttons of the top bar.
    ILayer& layer() const;
    /// The cells of a grid as a record's block, as a puzzle at hand is given.
    static Bytes blockOf(const Grid& grid);
    /// A callback that adds `name` to `events`.
    engine::NodeCallback report(const std::string& name);
    /// Runs until `name` is the last of the events.
    bool waitFor(const std::string& name);

    // These return once the player can play.
    void play(std::string_view puzzle = EasyPuzzle, SudokuGameMode mode = SudokuGameMode::Practise);
    void playGenerated(SudokuType type);
    void restore(const GameRecord& record);

    ISudokuGame& game() const;
    ISudokuLayer& board() const;
    /// The cells without a number, in the order of the layout.
    std::vector<Cell> openCells() const;

    void tapCell(Cell cell);
    void tapKey(int code);
    void tapText(const std::string& text);
    /// Taps the toolbar's button that has this caption.
    void tapTool(const std::string& caption);
    void enter(Cell cell, int code);
    /// With the one-panel keypad, enters the answer into all open cells but the last `leaving`.
    void solve(std::size_t leaving = 0);
    bool shows(const std::string& text) { return screen.findByText(text) != nullptr; }

    LookUnderTest look;
    engine::test::Harness screen;
    Installation installation;
    IGamePage* page = nullptr;
    /// What the page has called back: "loaded", "cancelled", "left", "solved", "completed", "time up", "game over".
    std::vector<std::string> events;
};

} // namespace tilvaro::test
