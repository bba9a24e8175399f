/*
 * Walks a running game through its pages, tools, boards and dialogs, and calls back with a name at
 * each stop. The stops are reached through the layer manager, the page factories and the game's
 * controller. Each one goes through `show`, which lets the screen come to rest before the
 * callback, and the closing helpers then press back so that the next stop starts from the same
 * place. The four legs share one game and run in a fixed order, because what an earlier leg leaves
 * behind shows up in a later one.
 */
#include "Tests/App/PageTour.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Texts/HintString.h"
#include "Engine/Base/Tasks.h"
#include "ModernUI/Pages/Collections/SudokuCollectionLevelSelectLayer.h"
#include "ModernUI/Pages/Collections/SudokuHardestSelectLayerModern.h"
#include "ModernUI/Pages/MoreSudokuLayer.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"
#include "ModernUI/Tools/SudokuGenerateLayer.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/PictureSharing.h"
#include "XUI/Interface/IXResultLayer.h"

namespace tilvaro::test {

using namespace engine;

namespace {

class Tour {
public:
    Tour(GameHarness& game, const std::function<void(const std::string&)>& visit) : _game(game), _visit(visit) {}

    void menus() {
        show("menu");
        // On the main menu, back brings up the exit dialog, and the back press in `showAndClose`
        // dismisses it again.
        _game.back();
        showAndClose("exit");
        showPage("chooser", pages::createChooser(_size));
        showList("variants", MoreSudokuLayer::createLayer(_size));
        showList("settings", pages::createSettings(_size));
        showPage("appearance", pages::createAppearance(_size));
        showPage("language", pages::createLanguage(_size));
        showPage("keypad", pages::createKeyboard(_size));
        showPage("about", pages::createAbout(_size));
        // Has to come before `game` solves a board, which gives the `history` stop there a record
        // to list.
        showPage("no-history", pages::createHistory(_size));
        showList("collections", pages::createCollections(_size));
        showPage("levels", Sudoku17SelectLayerModern::createLayer(_size));
        showPage("hardest", SudokuHardestSelectLayerModern::createLayer(_size));
        showList("techniques", pages::createTrainingList(_size));
    }

    void tools() {
        showPage("tools", pages::createTools(_size));
        showPage("generator", SudokuGenerateLayer::createLayer(SudokuToolType::Generator, _size));
        // The select layer is built just for its `startSudoku` and does not go through `openPage`,
        // so the stop shows the board it starts and not the layer itself.
        SudokuCalculatorSelectLayerModern::createLayer(_size)->startSudoku(SudokuType::AntiKnight);
        showAndClose("calculator");
    }

    /// Every board under way, with a cell selected, and the game's own title in the top bar.
    void variants() {
        for (const SudokuType type : ConfigStringMgr::getGameList()) {
            _layers.startSudoku(type, SudokuDifficulty::Medium, 0, SudokuGameMode::Practise);
            _game.waitForGame();
            _game.board().selectItem(_game.unsolvedCells().front());
            show("game-" + ConfigStringMgr::getSudokuID(type));
            _layers.exitCurLayer();
        }
    }

    void game() {
        _layers.startSudoku(SudokuType::Standard, SudokuDifficulty::Easy, 0, SudokuGameMode::Practise);
        IGamePage& page = _game.waitForGame();
        ISudokuGame& controller = *page.getSudokuGame();
        show("game");
        bool handled = false;
        _layers.getCurLayer()->onMore(handled);
        showAndClose("game-menu");
        controller.confirmRestart();
        showAndClose("restart");
        ModernUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Practise, SudokuDifficulty::Hard);
        showAndClose("difficulty");
        controller.onHint();
        _game.settle();
        // The taps move the explanation on, so the stop shows it further along than its first
        // step.
        for (int step = 0; step < 8; ++step)
            _game.tap(Vec2{200, 60});
        showAndClose("hint");
        kits::pages()->openShare(_game.board(), {});
        showAndClose("share");

        // Solves the board as a player would. The key goes to the selected cell, so each cell is
        // selected first; an answer of 7 is sent as `KeyCode::Number + 7`. The last digit brings
        // up the result window, which the wait below is for.
        for (const Cell cell : _game.unsolvedCells()) {
            _game.board().selectItem(cell);
            controller.onKeyboardClick(nullptr, KeyCode::Number + _game.board().getAnswer(cell));
        }
        _game.waitFor<IXResultLayer>();
        showAndClose("result");
        showPage("history", pages::createHistory(_size));

        constexpr SudokuSkillType Technique = SudokuSkillType::HiddenSingleInColumn;
        // In training mode the third argument carries the technique, where the other games of the
        // tour pass 0.
        _layers.startSudoku(SudokuType::Standard, SudokuDifficulty::Unrated, static_cast<int>(Technique),
                            SudokuGameMode::Training);
        _game.waitForGame();
        showAndClose("training");
        // Put into the scene directly, so the training board need not be solved. This is the last
        // stop, and `show` leaves it open.
        _game.scene().addChild(
            kits::pages()->createTrainingCompleted(HintString::getInstance()->getSudokuSkillName(Technique), {}, {}));
        show("trained");
    }

private:
    // Finishes the pending tasks before each frame, so that the frame can take up their results.
    // The 40 steps of 0.1 add up to 4 in game time.
    void show(const std::string& name) {
        // Long frames: enough time for loading screens to go and for the first thumbnails to be drawn.
        for (int frame = 0; frame < 40; ++frame) {
            tasks::finishAll();
            _game.stepBy(0.1);
        }
        _visit(name);
    }

    void showAndClose(const std::string& name) {
        show(name);
        _game.pressBack();
    }

    // With a null page there is neither a callback nor a back press, which would otherwise act on
    // whatever lies underneath.
    void showPage(const std::string& name, ILayer* page) {
        _layers.openPage(page);
        if (page)
            showAndClose(name);
    }

    // Makes two stops of one page: `settings` as it opens and `settings-end` after the wheel has
    // scrolled it. The page is closed after the second.
    void showList(const std::string& name, ILayer* page) {
        _layers.openPage(page);
        show(name);
        stage().wheel(_size.center(), -100);
        showAndClose(name + "-end");
    }

    GameHarness& _game;
    const std::function<void(const std::string&)>& _visit;
    // Must stay above `_size`, whose initialiser reads it, since members are initialised in the
    // order of their declaration.
    LayerMgr& _layers = *LayerMgr::getInstance();
    Size _size = _layers.getPageSize();
};

} // namespace

void tourPages(GameHarness& game, const std::function<void(const std::string&)>& visit) {
    Tour tour(game, visit);
    tour.menus();
    tour.tools();
    tour.variants();
    tour.game();
}

} // namespace tilvaro::test
