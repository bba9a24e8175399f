/*
 * Wraps a board in a node of fixed size and feeds it a sample, a puzzle or a saved record. Each
 * way of loading ends in finishLoading, which switches on the highlights after a success and
 * passes the result on.
 */
#include "SharedUI/PreviewBoard.h"

#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr std::string_view SampleTimer = "sample";
}

PreviewBoard::PreviewBoard(SudokuType type, Size area, Look look)
    : _type(type), _board(ISudokuLayer::createSudokuLayer(type, look)) {
    Node::setContentSize(area);
    addChild(_board);
    _board->createLayerLaszy([](Node*) {});

    const Size size = _board->getContentSize();
    _board->setScale(area.width / size.width);
    // The offset uses the unscaled size, which suits scaling about the middle: a board 700 wide in
    // an area of 350 gets scale 0.5 and x -175, so its middle is at 175.
    _board->setPosition((area - size).center());
}

void PreviewBoard::showSample() {
    const SudokuMgr& puzzles = *SudokuMgr::getInstance();
    if (!puzzles.isSudokuMgrReady()) {
        // Asks again at each update until the puzzles are ready. Another puzzle or record that
        // loads meanwhile ends the wait in finishLoading, so the late sample cannot replace it.
        schedule(SampleTimer, 0, [this](float) { showSample(); });
        return;
    }
    unschedule(SampleTimer);
    showPuzzle(puzzles.getTutorialSudokuData(_type));
}

bool PreviewBoard::showPuzzle(const PuzzleData& data) {
    return finishLoading(!data.empty() && _board->setSudokuData(data.puzzle, data.answer, data.extra));
}

bool PreviewBoard::showRecord(const GameRecord& record) {
    using namespace RecordBlock;
    if (record.tag == RecordTag::Result)
        return finishLoading(_board->setResultData(record));
    return finishLoading(
        record.hasOnlyKnownBlocks() && !record.block(Puzzle).empty() &&
        _board->setSudokuData(record.block(Puzzle), record.block(Answer), record.block(Extra), record.block(User)));
}

bool PreviewBoard::finishLoading(bool loaded) {
    if (loaded) {
        unschedule(SampleTimer);
        _board->highlightArea(true);
        _board->highlightNotes(true);
        _board->highlightSameNumbers(true);
        _board->autoRemoveCandidates(true);
    }
    return loaded;
}

} // namespace tilvaro
