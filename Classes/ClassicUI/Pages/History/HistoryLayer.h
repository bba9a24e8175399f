#pragma once

#include "ClassicUI/Pages/BackButtonPage.h"
#include "Core/Names.h"
#include "SudokuUI/Game/SolvedHistory.h"

#include <map>
#include <optional>

namespace engine {
class Label;
} // namespace engine

namespace tilvaro {

class CommonButton;
class GameRecord;
class ListViewEx;

namespace classic {
class StagedBoard;
}

/// The classic history: the solved puzzles of a variant and difficulty, chosen in two drop-down lists, one at a time
/// on a board of that variant with the time and hints it took. The answer can be hidden, and the board shared.
///
/// Each table opens at its newest record, and at the one last shown when it is chosen again.
class HistoryLayer : public BackButtonPage {
public:
    static constexpr float ListHeight = 60;
    static constexpr float LevelHeight = 40;
    static constexpr float ControlHeight = 160;

    static HistoryLayer* create(engine::Size size) { return engine::create<HistoryLayer>(size); }

    bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback exit) { _exitCallback = std::move(exit); }

    /// Each shows its table, or says that it has no record.
    void onSudokuSelected(SudokuType type);
    void onDifficultySelected(SudokuDifficulty difficulty);
    void prevLevel() { step(-1); }
    void nextLevel() { step(1); }
    void showHideAnswer();
    /// Opens the share card with a picture of the board on show.
    void exportSudoku();

    SudokuType getSudokuType() const { return _type; }
    SudokuDifficulty getSudokuDifficulty() const { return _difficulty; }
    int getRecordCount() const { return _recordCount; }
    /// The place among the records of the record on show, from 1; 0 without records.
    int getRecordNumber() const;
    bool isAnswerHidden() const { return _answerHidden; }
    /// The board of the table on show; null without records.
    classic::StagedBoard* getBoard() const { return _board; }
    const std::map<SudokuType, classic::StagedBoard*>& getBoards() const { return _boards; }

    engine::Label* getNoRecordLabel() const { return _noRecordLabel; }
    engine::Label* getLevelLabel() const { return _levelLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Label* getHintsLabel() const { return _hintsLabel; }
    CommonButton* getShowHideButton() const { return _showHideButton; }
    ListViewEx* getVariantList() const { return _variantList; }
    ListViewEx* getDifficultyList() const { return _difficultyList; }

private:
    /// Names one table of records.
    using Table = std::pair<SudokuType, SudokuDifficulty>;

    void initUI() override;
    void initControlLayer(engine::Node& panel);
    void initInfoLayer(engine::Node& level, engine::Node& info);
    void initListView(engine::Node& panel);
    void repositionAllUI();

    /// Shows the table of the current variant and difficulty.
    void updateSudokuData();
    void setNoRecord();
    /// Makes the board of the type the one on show, building it the first time.
    void showSudokuLayer(SudokuType type);
    /// Builds a board of the type and keeps it for the page's life; null when the look has none.
    classic::StagedBoard* createSudokuLayer(SudokuType type);
    /// Shows the record with the number on show, once its board is built.
    void getSudokuLevelData();
    bool showRecord(const GameRecord& record);
    void step(int direction);
    void updateShowHideAnswerButtonTitle();

    float _boardHeight = 0;
    SudokuType _type = SudokuType::Standard;
    SudokuDifficulty _difficulty = SudokuDifficulty::Easy;
    int _recordCount = 0;
    /// Of the table on show, read again whenever it is chosen.
    std::optional<SolvedHistory> _history;
    std::map<Table, int> _recordNumbers;
    bool _answerHidden = false;

    std::map<SudokuType, classic::StagedBoard*> _boards;
    classic::StagedBoard* _board = nullptr;

    engine::Node* _listPanel = nullptr;
    engine::Node* _infoPanel = nullptr;
    engine::Node* _boardPanel = nullptr;
    engine::Node* _levelPanel = nullptr;
    engine::Node* _controlPanel = nullptr;
    engine::Label* _noRecordLabel = nullptr;
    engine::Label* _levelLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Label* _hintsLabel = nullptr;
    CommonButton* _prevButton = nullptr;
    CommonButton* _showHideButton = nullptr;
    CommonButton* _nextButton = nullptr;
    CommonButton* _shareButton = nullptr;
    ListViewEx* _variantList = nullptr;
    ListViewEx* _difficultyList = nullptr;
};

} // namespace tilvaro
