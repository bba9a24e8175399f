#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

namespace tilvaro {

class GameRecord;
class ISudokuLayer;
struct PuzzleData;

/// A real board, ready at once, scaled to the width of an area and centred in it. Placed by its lower-left corner.
///
/// It takes touches and highlights like the board of a game, but has no keys. What it cannot show changes nothing.
class PreviewBoard : public engine::Node {
public:
    /// The type must be one that the look has a board for.
    PreviewBoard(SudokuType type, engine::Size area, Look look = Look::Modern);

    ISudokuLayer& board() const { return *_board; }

    /// Shows the variant's sample, as soon as the puzzle manager has it.
    void showSample();
    bool showPuzzle(const PuzzleData& data);
    /// Shows a solved game, or an unfinished one as the player left it.
    bool showRecord(const GameRecord& record);

private:
    bool finishLoading(bool loaded);

    SudokuType _type;
    ISudokuLayer* _board;
};

} // namespace tilvaro
