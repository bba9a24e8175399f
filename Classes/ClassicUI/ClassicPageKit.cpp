/*
 * Opens the classic result page, loading page and share card. The result page goes over the node
 * it is given, the share card over the running scene, and both leave through callbacks set here.
 */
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
    ResultLayer* page = ResultLayer::create(result.mode, result.type, parent.getContentSize());
    if (!page)
        return;
    parent.addChild(page);
    // Each callback is to remove the page.
    page->setCallbackInterface(result.back, result.restart, result.newGame);
    // The callbacks are set before the page is shown, so its buttons have their actions from the
    // start.
    page->show(result);
}

Node* ClassicPageKit::createLoadingScreen(Size size) {
    return LoadingUI::createLayer(size);
}

// Without a running scene nothing opens. The card needs only a picture of the board, so the
// puzzle's data is unused.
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
