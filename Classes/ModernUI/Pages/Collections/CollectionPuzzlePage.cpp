/*
 * Lays out a preview board, a line of text and a bar of buttons, then fills the board once a
 * puzzle has been generated. The puzzle reaches the virtual updateSudokuData through a callback,
 * and there a saved game is preferred to the bare puzzle. Showing and playing both read the saved
 * game through the virtual getLastGame, so an override changes what is continued as well as what
 * is shown.
 */
#include "ModernUI/Pages/Collections/CollectionPuzzlePage.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Button.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/PreviewBoard.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

CollectionPuzzlePage::CollectionPuzzlePage(SudokuType type, Size size)
    : TitledPage(size, StringMgr::getInstance()->getSudokuName(type)), _type(type) {
    constexpr float BoardSide = ISudokuLayerModern::BoardSide;
    constexpr float TextRoom = 72;
    constexpr float BarHeight = 100;

    auto* content = add<Node>();
    content->setContentSize({BoardSide, BoardSide + TextRoom});
    content->setPositionX((size.width - BoardSide) / 2);
    // The board is Standard whatever _type is; _type picks the title, the puzzles and the saved
    // game.
    _preview = content->add<PreviewBoard>(SudokuType::Standard, Size{BoardSide, BoardSide});
    _preview->setPositionY(TextRoom);
    _pageText = style::addText(*content, {}, 28, style::Brown, {BoardSide / 2, 25});

    _buttonBar = add<Node>();
    _buttonBar->setContentSize({size.width, BarHeight});
    stackUpwards(size.height, {{_buttonBar, 0.2184F}, {content, 0.5085F}});
}

void CollectionPuzzlePage::onExit() {
    // The callback captures this page, so it must not run once the page has left.
    _request.cancelGenCallback();
    ILayer::onExit();
}

void CollectionPuzzlePage::onShare(bool& handled) {
    handled = true;
    ShareLayerModern::open(_preview->board(), {_type, SudokuGameMode::Collection, SudokuDifficulty::Unrated, 0});
}

void CollectionPuzzlePage::setPageText(const std::string& text) {
    _pageText->setText(text);
}

Button* CollectionPuzzlePage::addButton(const std::string& title, float width, Vec2 center,
                                        std::function<void()> clicked) {
    Button* button = ModernUIBase::createModernButton(title, {width, ButtonHeight});
    button->setPosition(center);
    button->setClickCallback([clicked = std::move(clicked)](Node*) {
        playClickSound();
        clicked();
    });
    _buttonBar->addChild(button);
    return button;
}

void CollectionPuzzlePage::requestPuzzle(int level) {
    // The ticket is kept so that onExit can cancel the request.
    _request =
        SudokuMgr::getInstance()->generateSudoku({_type, SudokuDifficulty::Easy, SudokuGameMode::Collection, level},
                                                 [this](const PuzzleData& puzzle) { updateSudokuData(puzzle); });
}

void CollectionPuzzlePage::updateSudokuData(const PuzzleData& puzzle) {
    // The bare puzzle is tried only if no last game could be shown. If both fail, the board is
    // cleared, or it would keep the level shown before.
    if (!showLastGame() && !_preview->showPuzzle(puzzle))
        _preview->board().resetAllSudokuItem();
}

std::optional<GameRecord> CollectionPuzzlePage::getLastGame() const {
    return SudokuRunningDataMgr::getInstance()->getRunningRecord(_type);
}

bool CollectionPuzzlePage::showLastGame() {
    const std::optional<GameRecord> game = getLastGame();
    const bool shown = game && _preview->showRecord(*game);
    // Having no game is normal and goes unlogged; only a game that the board refused is reported.
    if (game && !shown)
        logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(_type),
                 ": it does not fit the board");
    return shown;
}

// A finished game, or a save that BoardData cannot read, starts the level anew. A restored game
// takes nothing from the two arguments.
void CollectionPuzzlePage::play(SudokuDifficulty difficulty, int level) const {
    // A damaged save must not stand between the player and the level.
    if (const auto game = getLastGame(); game && game->tag == RecordTag::Save && BoardData::fromSave(*game))
        LayerMgr::getInstance()->restoreSudoku(*game);
    else
        LayerMgr::getInstance()->startSudoku(_type, difficulty, level, SudokuGameMode::Collection);
}

} // namespace tilvaro
