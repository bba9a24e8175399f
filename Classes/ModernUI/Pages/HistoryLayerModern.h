#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/TitledPage.h"
#include "SudokuUI/Game/SolvedHistory.h"

#include <map>
#include <optional>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace tilvaro {

class GameRecord;
class PreviewBoard;

/// The solved puzzles of a variant and difficulty, one at a time on a real board.
class HistoryLayerModern : public TitledPage {
public:
    static HistoryLayerModern* createLayer(engine::Size size) { return engine::make<HistoryLayerModern>(size); }
    explicit HistoryLayerModern(engine::Size size);

    /// Shares the board on show, if there is one.
    void onShare(bool& handled) override;

private:
    /// Names one table of records.
    using Table = std::pair<SudokuType, SudokuDifficulty>;

    void fillListsBar(engine::Node& bar);
    void fillBoardArea(engine::Node& area);
    void fillButtonBar(engine::Node& bar);

    /// Opens a table at the record last on show, or else at its newest.
    void showSudoku(SudokuType type, SudokuDifficulty difficulty);
    void setNoRecord();
    /// Null leaves the place empty, and the controls off.
    void showBoard(PreviewBoard* board);
    PreviewBoard* boardFor(SudokuType type);
    void updateSudokuData();
    bool showRecord(const GameRecord& record);

    void onPrev() { step(-1); }
    void onNext() { step(1); }
    void step(int direction);
    void onShowHideAnswer();
    void updateShowHideButton();

    SudokuType _type = SudokuType::Standard;
    SudokuDifficulty _difficulty = SudokuDifficulty::Easy;
    int _recordCount = 0;
    /// Of the table on show, read again whenever it is chosen.
    std::optional<SolvedHistory> _history;
    std::map<Table, int> _recordNumbers; ///< Of the record on show in each table that was opened, from 1.
    bool _answerHidden = false;

    std::map<SudokuType, PreviewBoard*> _boards;
    PreviewBoard* _board = nullptr;

    engine::Node* _boardHolder = nullptr;
    engine::Label* _noRecordText = nullptr;
    engine::Label* _timeText = nullptr;
    engine::Label* _hintsText = nullptr;
    engine::Label* _counterText = nullptr;
    engine::Button* _prevButton = nullptr;
    engine::Button* _showHideButton = nullptr;
    engine::Button* _nextButton = nullptr;
};

} // namespace tilvaro
