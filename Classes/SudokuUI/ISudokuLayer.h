#pragma once

#include "Core/Looks/Palette.h"
#include "Core/Storage/GameRecord.h"
#include "Core/SudokuSkillType.h"
#include "Hint/HintStepData.h"
#include "Rules/VariantRules.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/StepQueue.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/Training/CandidateExercise.h"
#include "SudokuUI/Undo/ISudokuState.h"
#include "Toolkit/TouchLayer.h"

namespace tilvaro {

/// The board of every variant in every look: its cells, selection, input, undo history and records.
///
/// It knows the variant only through `VariantRules`, and a cell by its address in `BoardLayout`, so all of this works
/// on the windmill and on overlapping grids too. A look derives from it to build the cells and to draw: what a board
/// holds, checks, loads, saves and records, and what the selection marks on the cells, is done here and in the
/// variants' templates, and the look is told through its drawing hooks.
/// Use: `createSudokuLayer`, then `createLayerLaszy`, and from its callback on `setSudokuData`.
class ISudokuLayer : public TouchLayer {
public:
    /// Is told null and `NoCell` whenever the selection is cancelled, which every new selection does first.
    using ItemCallback = std::function<void(ISudokuItem*, Cell)>;

    /// The look's board for that type, still without cells; null if there is none.
    static ISudokuLayer* createSudokuLayer(SudokuType type, Look look);

    // Building: ISudokuLayer.cpp

    bool init();
    /// Builds the cells, with an empty history, and then calls `created`, before it returns or some frames later.
    /// False when the look has no cells for the board.
    bool createLayerLaszy(engine::NodeCallback created);
    bool isSudokuLayerCreateCompleted() const { return _created; }
    void setCallbackInterface(ItemCallback itemClicked, engine::NodeCallback completed);

    /// The type whose rules the board plays by: `Standard` for the collections.
    virtual SudokuType getSudokuType() const = 0;
    /// Stores the type that was asked for. To be called before the cells are built.
    void setSudokuType(SudokuType type);
    const VariantRules& rules() const { return _rules; }
    const BoardLayout& layout() const { return _rules.layout(); }
    /// The colours of the board's look, by their role.
    const Palette& palette() const { return _palette; }

    /// Null where the board has no cell, or none yet.
    ISudokuItem* getSudokuItem(Cell cell) const;
    /// Every cell that has been built, once, in the order of the layout.
    std::vector<ISudokuItem*> getAllSudokuItem() const { return itemsAt(layout().cells()); }
    /// `NoCell` for a node that is not a cell of this board.
    Cell getItemPos(const engine::Node* item) const;
    /// 0 where the board has no cell.
    int getAnswer(Cell cell) const;
    /// What the cells hold, in the order of the layout.
    std::vector<CellState> getCellStates() const;

    /// The lower-left corner of the cell at a place of the layout's plane.
    virtual engine::Vec2 coordinate2Pixel(Cell place) const;
    /// Only for a board whose cells cannot take their own touches; (0, 0) on the others.
    virtual Cell pixel2Coordinate(engine::Vec2 /*point*/) const { return {}; }

    /// While off, the board swallows the touches on it and no cell reacts.
    virtual void enableTouch(bool enable);
    bool onTouchBegan(const engine::Touch& touch) override;
    /// A quick finger crosses cells between two of the points that arrive; they enter the drag here.
    void onTouchMoved(const engine::Touch& touch) override;

    // Loading and saving: ISudokuLayerRecords.cpp

    /// Shows a puzzle, with the player's cells and history if they are given. False, and nothing changes, when the
    /// blocks are not those of this variant, or when the cells would not hold what was loaded. An empty `puzzle`
    /// keeps the present one.
    bool setSudokuData(ByteView puzzle, ByteView answer, ByteView extra = {}, ByteView user = {},
                       ByteView history = {});
    /// Makes the board train one technique, to be called before `setSudokuData`. The four singles are trained by
    /// solving a whole puzzle; every other technique is a `CandidateExercise` in the puzzle's extra data: the board
    /// starts with its notes, marks mistakes against it, and is complete after that one step.
    void setSudokuSkillType(SudokuSkillType skill) { _skill = skill; }
    /// Shows a solved game; false, and nothing changes, when the record is not one of this variant.
    bool setResultData(const GameRecord& record);
    /// Takes the record's data without showing it.
    bool analyzeResultData(const GameRecord& record);

    // The game stamps its type, difficulty, mode, level and counters into these.

    /// The puzzle, the cells and the selection, as hints need them. An exercise is seen as it began, so that a hint
    /// shows the whole of its step however far the player has got.
    GameRecord getSudokuData() const;
    GameRecord getSaveData(int hintsUsed, int hintsLeft, int refillSeconds) const;
    GameRecord getResultData() const;

    /// The digits that the player has typed, as a puzzle block; empty when the calculator cannot serve this board.
    virtual Bytes getCalcData() const;
    /// Fills the empty cells and the givens from an answer block, as givens.
    virtual bool setCalcData(ByteView answer);

    // Selection: ISudokuLayerSelection.cpp

    ISudokuItem* getCurSudokuItem() const { return getSudokuItem(_selectedCell); }
    /// `NoCell` when none is selected.
    Cell getSelectedCell() const { return _selectedCell; }
    int getSelectNum() const { return _selectedNumber; }
    int getSelectNote() const { return _selectedNote; }
    ColorId getSelectFrameColor() const { return _selectFrameColor; }

    // A look may route a touch to another of these: the cells' flags are set by them alone.

    virtual void onItemClick(engine::Node* item);
    /// A finger that slides on from the selected cell gives up the selection, and highlights the cells it crosses.
    virtual void onItemMoveIn(engine::Node* item);
    /// Where the board has no cell, or before it is built, this only cancels the selection.
    void selectItem(Cell cell);
    void cancelSelect();
    /// Cancels the selection and puts out what a look keeps lit after one, such as the cages that a finger has slid
    /// across: so a finished or restarted board shows no trace of it.
    void clearSelection();
    /// Highlights a digit among the numbers, if that setting is on or `force` is set.
    void selectNumber(int digit, bool force);
    /// The same among the notes.
    void selectNote(int digit, bool force);
    /// Marks the cells of `areaOf`, if that setting is on.
    void selectArea(Cell cell);
    /// Lights the cell and marks it as the current one, without selecting it.
    void selectCurItem(Cell cell);
    void cancelSelectCurItem();
    /// Outlines these cells in a colour of that role, in a look that can.
    void showSelectAreaFrame(std::span<const Cell> cells, ColorId color);
    /// The cells that go with a selected one, and light up with it if that setting is on: its row and column in each
    /// of its grids, or its cage, its piece of a jigsaw, or its ring, sector and box; never a masked cell.
    Region areaOf(Cell cell) const;

    void highlightArea(bool on) { changeHighlighting(_highlightArea, on); }
    void highlightSameNumbers(bool on) { changeHighlighting(_highlightSameNumbers, on); }
    void highlightNotes(bool on) { changeHighlighting(_highlightNotes, on); }

    virtual void drawChain(const ChainLink& /*link*/) {}
    virtual void drawChains(std::span<const ChainLink> /*links*/) {}
    virtual void clearDrawChain() {}

    // Input and checks: ISudokuLayerInput.cpp

    /// Takes a `KeyCode`. Unless one of the player's cells is selected, a key only highlights its digit.
    InputResult inputKey(int code);
    /// Reveals the answer of the selected cell, for good.
    InputResult hint();
    /// Whether the last key was refused or has left a rule broken.
    bool isInputError() const { return _inputError; }
    void setInputError(bool error) { _inputError = error; }

    /// Back to the puzzle as it was given, without history or selection.
    void restartSudoku();
    /// Empties every cell, the givens too.
    void resetAllSudokuItem();
    /// Shows or hides all but the givens.
    void showInput(bool show);

    /// Whether every cell's state is one that input can reach, and every given still holds its digit. Debug builds
    /// assert it after every input and undo; a load that breaks it is refused in every build.
    bool holdsInvariant() const;

    /// Marks the player's digits that break a rule, and no others; in an exercise, the player's mistakes against it.
    void checkError();
    bool isSudokuCompleted() const;
    /// Also runs the completed callback if it is.
    bool checkSudokuCompleted();

    // Candidates, by the rules of the plain 9x9 grid: ISudokuLayerCandidates.cpp

    /// The player's own notes, and all nine digits where there are none. `complete`: no open cell lacks notes. An
    /// exercise gives its candidates as it began.
    CandidateGrid getCurCandidates(bool& complete) const;
    /// What the numbers on the board leave, whatever the notes.
    CandidateGrid getAndFillAllCandidates() const;
    /// The player's own notes, and what the numbers leave where there are none or all nine.
    CandidateGrid getAndFillEmptyUnitCandidates() const;
    /// Gives the player's empty cells their candidates as notes. This cannot be undone.
    void showNote(bool show = true);

    /// The cells that a digit in this one rules out, and the cell itself.
    std::vector<ISudokuItem*> getRelativeItems(Cell cell) const { return itemsAt(_rules.relatedCells(cell)); }
    void autoRemoveCandidates(bool on) { _autoRemoveCandidates = on; }
    /// If that setting is on, strikes the digit from the notes of the related cells, and marks where they were. Not in
    /// an exercise, where it would strike notes that the step keeps.
    void eraseRelativeCandidates(Cell cell, int digit);
    void setAutoHandleCandidates(bool on) { _autoHandleCandidates = on; }
    /// If that setting is on, replaces the notes of all open cells with their candidates.
    void autoHandleCandidates();

    // Undo: ISudokuLayerUndo.cpp

    /// False when there is nothing to take back.
    bool undo();
    /// Records the selected cell before a change; false without one.
    bool saveSudokuState();
    /// Records the whole board before a change.
    bool saveSudokuFrameState();
    bool restoreSudokuState();
    void clearAllSudokuRecord() { _history.removeAllState(); }
    const ISudokuState& history() const { return _history; }

protected:
    /// A look's board base gives its size and its look, whose palette the shared code draws with.
    explicit ISudokuLayer(engine::Size size = {620, 620}, Look look = Look::Modern);

    /// The board holds no type until it is told one.
    void initData();
    /// The plain background and the bar under the current cell. A look with its own does not call this.
    virtual void initUI();
    /// Derives the units, regions and cages from a puzzle's data.
    void initCellData(BoardData data) { _rules = VariantRules(std::move(data)); }

    SudokuType storedType() const { return _type; }
    bool isHighlightArea() const { return _highlightArea; }
    bool isHighlightSameNumbers() const { return _highlightSameNumbers; }

    /// Enters a cell that the look has made and added to its nodes, and wires its touches to the board.
    void setSudokuItem(Cell cell, ISudokuItem& item);
    /// Makes and enters the cells that are missing, and then calls `finishCreation`, at once or some frames later
    /// (`buildSteps`). False when there are none to be had.
    virtual bool buildItems() = 0;
    /// For a look that builds over several frames.
    StepQueue& buildSteps() { return _buildSteps; }
    /// The look calls this once all cells exist.
    void finishCreation();

    bool initSudokuData(ByteView puzzle, ByteView answer, ByteView extra, ByteView user, ByteView history);
    /// Puts the data just loaded into the cells, and lets the look draw it. False when the cells do not hold that data
    /// once the look has drawn it.
    bool updateSudokuDataToLayer();

    // The look's drawing hooks.

    /// The data just loaded is in the cells. A variant draws its marks here, and the marks of its cells.
    virtual void showSudokuData() {}
    /// What a check has found, once the cells are marked.
    virtual void showRuleErrors(const RuleErrors& /*errors*/) {}
    /// Shows on the cell's background whether the player has gone wrong in it, in an exercise.
    virtual void showCellError(Cell cell, bool wrong);
    /// The digit has been struck from the notes of these cells, where the marks of the strike now stand.
    virtual void showStruckNotes(std::span<const Cell> /*cells*/, int /*digit*/) {}
    /// A cell has been selected, and the cells of its area marked; the look may light more around it. Only while
    /// area highlighting is on.
    virtual void showArea(Cell /*cell*/) {}
    /// The selection has gone, with every highlight: the look takes away what it drew for them, but for the lights
    /// that it keeps after a selection.
    virtual void hideSelection() {}
    /// Puts out the lights that the look keeps after a selection.
    virtual void hideKeptLights() {}
    /// The mark of the current cell, which is lit; by default the bar under it.
    virtual void showCurItemMark(const ISudokuItem& item);
    virtual void hideCurItemMark();
    virtual void placeCurItemMark(const ISudokuItem& item);
    /// Outlines cells in a colour, in a look that can.
    virtual void drawAreaFrame(std::span<const Cell> /*cells*/, engine::Color /*color*/) {}
    /// Outlines the cells that a finger has crossed, in a look that can.
    virtual void showDraggedCells(std::span<const Cell> /*cells*/) {}

    /// The corner of a cell when three boxes fill the board inside a border, each with a margin at its sides and four
    /// equal gaps around its three cells.
    engine::Vec2 placeInBoxes(Cell place, float cellSide, float border, float boxMargin) const;

    /// A record of the puzzle and the selection, with these for its cells.
    GameRecord toRecord(std::span<const CellState> cells) const;
    std::vector<ISudokuItem*> itemsAt(std::span<const Cell> cells) const;
    /// The row and the column through a cell, in each grid that it belongs to.
    Region crossThrough(Cell cell) const;
    /// The first of the variant's regions that holds the cell: its cage, or its piece of the jigsaw.
    Region regionAround(Cell cell) const;

    engine::Node* _background = nullptr;
    engine::Node* _curItemMark = nullptr;

private:
    void changeHighlighting(bool& setting, bool on);
    void highlightDigit(int digit);
    void reportSelection();

    InputResult handleInputKey0(ISudokuItem& item);
    InputResult handleInputKeySelectNum(int code);
    InputResult handleInputKeyFromSingleKeyboard(ISudokuItem& item, int digit);
    InputResult handleInputKeyFromMultiKeyboard(ISudokuItem& item, int code);
    InputResult handleInputKeyFromLEDKeyboard(ISudokuItem& item, int code);
    void enterNumber(ISudokuItem& item, int digit);
    InputResult refuse(InputResult reason);
    InputResult handleInputKey(int code);
    void assertInvariant() const;
    void checkAndReselect();

    Grid getNumberGrid() const;
    CandidateGrid playerCandidates(bool& complete) const;
    void fillNotes(bool keepPresentNotes);

    BoardSnapshot getAllItemStates() const;
    void restore(const UndoRecord& record, const CellState& before);
    void restore(const UndoRecord& record, const BoardSnapshot& before);

    /// What a board holds, to go back to if its cells cannot take what is loaded.
    struct Loaded {
        VariantRules rules;
        ISudokuState history;
        std::optional<CandidateExercise> exercise;
    };
    Loaded present() const;
    /// Puts the data loaded into the cells, or else what was there before; whether the load stands.
    bool showLoaded(Loaded before);
    void loadItem(ISudokuItem& item, Cell cell, const CellState& state);
    void startExercise();
    void checkExercise();
    CellState stateOf(Cell cell) const;

    SudokuType _type = SudokuType::Unknown;
    Palette _palette;
    VariantRules _rules;
    std::vector<ISudokuItem*> _items; // In the order of the layout.
    ISudokuState _history;

    StepQueue _buildSteps;
    bool _created = false;
    TouchLayer* _touchMask = nullptr;

    SudokuSkillType _skill = SudokuSkillType::NakedSingle;
    std::optional<CandidateExercise> _exercise;

    Cell _selectedCell = NoCell;
    Region _draggedCells;
    int _selectedNumber = 0;
    int _selectedNote = 0;
    ColorId _selectFrameColor = ColorId::White;
    bool _inputError = false;

    bool _highlightArea = false;
    bool _highlightSameNumbers = false;
    bool _highlightNotes = false;
    bool _autoRemoveCandidates = false;
    bool _autoHandleCandidates = false;

    engine::NodeCallback _createdCallback;
    engine::NodeCallback _completedCallback;
    ItemCallback _itemCallback;
};

} // namespace tilvaro
