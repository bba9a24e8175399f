#pragma once

#include "Core/Names.h"
#include "Core/SudokuSkillType.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace tilvaro {

class ICalculatorKeyboard;
class IGameInfoLayer;
class ISudokuGame;
class ISudokuKeyboard;
class ISudokuLayer;
class IToolbarLayer;
class IBackgroundLayer;
class IXForegroundLayer;
class IXHintLayer;
class IXPopSettingLayer;
class IXResultLayer;
class IXTopbar;
class IGamePage;
struct GameKind;
struct GameResult;
struct SharedPuzzle;
struct TutorialLayout;

/// What a look supplies to a game: its board, controls, controller, hint panel and small windows. Each operation
/// returns a new node (released at the end of the frame unless given a parent), or null where the look has none.
class GameKit {
public:
    virtual ~GameKit() = default;

    /// The board for a type, still without cells.
    virtual ISudokuLayer* createBoard(SudokuType type) = 0;
    virtual ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) = 0;
    /// The keypad of a game of that type, whose counts the game sets.
    virtual ISudokuKeyboard* createKeyboard(SudokuType type) = 0;
    virtual ICalculatorKeyboard* createCalculatorKeyboard(SudokuType type) = 0;
    virtual IToolbarLayer* createToolbar(SudokuType type) = 0;
    virtual IGameInfoLayer* createInfoBar(SudokuType type, SudokuGameMode mode) = 0;
    /// The controller of a game, to be built by the page that hosts it.
    virtual ISudokuGame* createGame() = 0;
    /// Over the safe area of the running scene.
    virtual IXHintLayer* createHintPanel() = 0;

    /// Asks a question over the running scene, and tells the answer once.
    virtual void askYesNo(const std::string& question, std::function<void(bool yes)> reply) = 0;
    /// Shows a short-lived notice over `parent`, centred at that share of its height.
    virtual void showTip(const std::string& text, engine::Node* parent, float heightRatio) = 0;
    /// Asks for confirmation over the running scene. The dialog removes itself after either callback.
    virtual void showDialog(const std::string& title, const std::string& content, engine::NodeCallback onOK,
                            engine::NodeCallback onCancel) = 0;
    /// Shows a text to read over the running scene, until the player closes it. Nothing, for a look without one.
    virtual void showMessage(const std::string& /*text*/) {}
    /// Tells what a difficulty asks of the player, for the games whose difficulty says something. Nothing, for a look
    /// without such a window.
    virtual void showDifficultyInfo(SudokuType /*type*/, SudokuGameMode /*mode*/, SudokuDifficulty /*difficulty*/) {}

    /// Whether a hint on a plain 9x9 board explains the next step; else it reveals the selected cell.
    virtual bool explainsHints() const = 0;
    /// Where a tutorial page puts its board and texts.
    virtual TutorialLayout tutorialLayout() const = 0;
};

/// What a look supplies around a game: its windows and the layers over and under the game page. The same contract
/// as `GameKit`.
class PageKit {
public:
    virtual ~PageKit() = default;

    /// The page that hosts a game of that kind, to be loaded and then pushed.
    virtual IGamePage* createGamePage(engine::Size size, const GameKind& game) = 0;
    virtual IXResultLayer* createResult() = 0;
    /// Shows the result window of a solved game over `parent`.
    virtual void openResult(engine::Node& parent, const GameResult& result) = 0;
    virtual IXPopSettingLayer* createPopSettings() = 0;
    virtual IXTopbar* createTopbar() = 0;
    virtual IBackgroundLayer* createBackground() = 0;
    virtual IXForegroundLayer* createForeground() = 0;
    /// Covers a page of that size while it loads.
    virtual engine::Node* createLoadingScreen(engine::Size size) = 0;
    /// Opens the share card of a board over the running scene.
    virtual void openShare(ISudokuLayer& board, const SharedPuzzle& puzzle) = 0;
    /// Shows the scratch paper of `screen`, over a fresh picture of its board. The paper stays as long as the screen.
    virtual void openScratchPaper(engine::Node& screen, ISudokuLayer& board, const SharedPuzzle& puzzle) = 0;
    /// Shows the tutorial of a variant from a game page of the look.
    virtual void openTutorial(engine::Node& gamePage, SudokuType type) = 0;
    /// The window that ends a training game.
    virtual engine::Node* createTrainingCompleted(const std::string& technique, const engine::NodeCallback& back,
                                                  const engine::NodeCallback& next) = 0;
};

/// The kits of the looks that are built. The application installs them; the rest of the program asks for the kit of
/// a look, or of the look in force, and never asks which look that is.
namespace kits {

void install(Look look, std::shared_ptr<GameKit> game, std::shared_ptr<PageKit> pages);
/// Whether a look has kits, so that it can be offered.
bool isBuilt(Look look);

/// Null where the look is not built.
GameKit* game(Look look);
PageKit* pages(Look look);
/// Of the look in force.
GameKit* game();
PageKit* pages();

/// Installs the kits of the built looks, if none are. The application layer defines it.
void installBuiltLooks();

/// Puts other kits in place of a look's for as long as it lives, as tests do.
class Replacement {
public:
    Replacement(Look look, std::shared_ptr<GameKit> game, std::shared_ptr<PageKit> pages);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    Look _look;
    std::shared_ptr<GameKit> _game;
    std::shared_ptr<PageKit> _pages;
};

} // namespace kits

} // namespace tilvaro
