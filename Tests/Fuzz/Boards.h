#pragma once

#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Scene/Stage.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Fuzz/Fuzz.h"

#include <map>

namespace tilvaro::fuzz {

/// A real board of the variant, built once. Null for a type that cannot be played.
inline ISudokuLayer* boardOf(SudokuType type) {
    static const std::vector<SudokuType> playable = ConfigStringMgr::getFullGameList();
    static std::map<SudokuType, ISudokuLayer*> boards;
    if (std::ranges::find(playable, type) == playable.end())
        return nullptr;
    ISudokuLayer*& board = boards[type];
    if (!board) {
        board = ISudokuLayer::createSudokuLayer(type, Look::Modern);
        engine::stage().getRunningScene()->addChild(board);
        board->createLayerLaszy({});
        while (!board->isSudokuLayerCreateCompleted())
            nextFrame();
    }
    return board;
}

/// A saved game of each variant, with a few moves made.
inline const std::vector<GameRecord>& savedGames() {
    static std::vector<GameRecord> games;
    if (!games.empty())
        return games;
    for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
        ISudokuLayer& board = *boardOf(type);
        const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
            {type}, [&](const PuzzleData& data) { board.setSudokuData(data.puzzle, data.answer, data.extra); });
        engine::tasks::finishAll();
        for (int move = 0; move < 12; ++move) {
            board.autoRemoveCandidates(move == 6); // Such a move records the whole board.
            board.selectItem(board.layout().cells()[engine::randomInt(0, 60)]);
            board.inputKey(engine::randomInt(KeyCode::Number, KeyCode::Note + GridSize));
        }
        games.push_back(board.getSaveData(0, 3, 0));
        games.back().type = type;
    }
    return games;
}

/// Shows a saved game and takes all its moves back.
inline void restoreAndUndo(const GameRecord& game, ByteView history) {
    ISudokuLayer* board = boardOf(game.type);
    if (!board || !board->setSudokuData(game.block(RecordBlock::Puzzle), game.block(RecordBlock::Answer),
                                        game.block(RecordBlock::Extra), game.block(RecordBlock::User), history))
        return;
    board->selectItem({game.selectedX, game.selectedY});
    board->checkError();
    while (board->undo()) {
    }
    board->hint();
    board->getSaveData(0, 0, 0).serialize();
    nextFrame();
}

} // namespace tilvaro::fuzz
