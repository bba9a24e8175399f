// The root as the host of its games: the game page goes on the stack, and the result window over everything.

#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "SudokuUI/Game/GameResult.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Banner.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

/// What a button of a window does, after which the window goes: sliding out of sight, or at once. A window that is
/// sliding out can still be tapped, but its game has gone.
NodeCallback closing(NodeCallback action, std::optional<Vec2> slideTo = std::nullopt) {
    return [action = std::move(action), slideTo](Node* window) {
        if (!window->getParent())
            return;
        notify(action, window);
        if (slideTo)
            window->runAction(act::sequence({act::moveTo(SlideTime, *slideTo), act::removeSelf()}));
        else
            window->removeFromParent();
    };
}

} // namespace

bool MainLayerModern::isGamePage(const ILayer& page) const {
    const IGamePage* game = _session.getGamePage();
    return game && dynamic_cast<const IGamePage*>(&page) == game;
}

IGamePage* MainLayerModern::createGamePage(const GameKind& game) {
    PageKit* kit = kits::pages();
    return kit ? kit->createGamePage(getPageSize(), game) : nullptr;
}

void MainLayerModern::showGamePage(IGamePage& page) {
    addLayerAndShow(&dynamic_cast<ILayer&>(page));
}

void MainLayerModern::leaveGamePage(IGamePage& page) {
    const auto* layer = &dynamic_cast<const ILayer&>(page);
    // A load can fail while a tutorial lies over the game page.
    while (std::ranges::find(_pages, layer) != _pages.end() && _pages.size() > 1)
        exitCurLayer();
}

void MainLayerModern::openResult(const GameResult& result) {
    PageKit* kit = kits::pages();
    if (!kit)
        return;
    GameResult shown = result;
    shown.back = closing(result.back, Vec2{getContentSize().width, 0});
    shown.newGame = closing(result.newGame);
    shown.restart = closing(result.restart);
    kit->openResult(*this, shown);
}

void MainLayerModern::openTrainingCompleted(const std::string& technique, std::function<void()> back,
                                            std::function<void()> next) {
    PageKit* kit = kits::pages();
    if (!kit)
        return;
    const auto run = [](const std::function<void()>& action) { return [action](Node*) { action(); }; };
    addChild(kit->createTrainingCompleted(technique, closing(run(back), Vec2{getContentSize().width, 0}),
                                          closing(run(next))));
}

void MainLayerModern::showBanner(bool show) {
    tilvaro::showBanner(show);
}

} // namespace tilvaro
