/*
 * Keeps a scratch paper in the running scene for as long as its own node is on stage, and opens it
 * with a fresh picture of the board.
 */
#include "XUI/Drawing/ScratchPaperKeeper.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"

namespace tilvaro {

using namespace engine;

ScratchPaperKeeper::ScratchPaperKeeper(IXScratchPaper* paper) : _paper(paper) {
    setName(Name);
}

void ScratchPaperKeeper::onEnter() {
    stage().getRunningScene()->addChild(_paper);
}

void ScratchPaperKeeper::onExit() {
    _paper->removeFromParent();
}

void ScratchPaperKeeper::show(Node& board, const SharedPuzzle& puzzle) {
    _paper->setSudokuInfo(puzzle);
    // An empty capture leaves the paper's picture untouched, yet the paper still opens.
    if (const Image picture = capture(board, PictureScale); !picture.empty())
        _paper->setSudokuSprite(make<Sprite>(make<Texture>(picture, PictureScale)));
    _paper->showPaper(true);
}

} // namespace tilvaro
