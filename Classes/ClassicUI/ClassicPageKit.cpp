#include "ClassicUI/ClassicPageKit.h"

#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Game/GameResult.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

void ClassicPageKit::openResult(Node& parent, const GameResult& result) {
    const SudokuGameMode mode = result.difficulty ? SudokuGameMode::Practise : SudokuGameMode::Collection;
    const SudokuType type = result.level ? SudokuType::Sudoku17 : SudokuType::Standard;
    ResultLayer* page = ResultLayer::create(mode, type, parent.getContentSize());
    if (!page)
        return;
    parent.addChild(page);
    // Each callback is to remove the page.
    page->setCallbackInterface(result.back, result.restart, result.newGame);
    page->setSudokuImageWithAnswer(result.withAnswer);
    page->setSudokuImageWithoutAnswer(result.withoutAnswer);
    page->setGameName(result.gameName.c_str());
    page->setGameMode(StringMgr::getInstance()->getGameModeName(mode).c_str());
    page->setTime(result.seconds);
    page->setUseHint(result.hintsUsed);
    if (result.difficulty)
        page->setGameDifficulty(result.difficulty->c_str());
    if (result.level)
        page->setLevel(*result.level);
}

Node* ClassicPageKit::createLoadingScreen(Size size) {
    return LoadingUI::createLayer(size);
}

void ClassicPageKit::openShare(ISudokuLayer& board, const SharedPuzzle& /*puzzle*/) {
    Scene* scene = stage().getRunningScene();
    if (!scene)
        return;
    ShareLayer* card = ShareLayer::create(stage().getVisibleSize());
    scene->addChild(card);
    card->_exitCallback = [](Node* layer) { layer->removeFromParent(); };
    card->setSudokuImage(capture(board, PictureScale));
}

} // namespace tilvaro
