#pragma once

#include "ClassicUI/Pages/BoardToolPage.h"
#include "Core/Grid/Grid.h"
#include "Core/Names.h"
#include "Generator/GenerationTicket.h"
#include "Solver/FlagCube.h"
#include "Solver/Records.h"

#include <vector>

namespace tilvaro {

class CommonButton;
class ISudokuLayer;

/// A classic page for trying the solver's simplest techniques on a hard puzzle, one press at a time: each of the four
/// singles, the candidates, locked candidates, naked and hidden pairs, all singles until none is left, and a new
/// puzzle. It loads behind the loading page, and asks in a side menu whether to leave.
///
/// The techniques work on the digits of the board and on candidates of the page's own, which it shows as notes. A
/// cell that is left with one candidate takes it as its number, and that digit leaves its row, column and box.
class SudokuLogicLayer : public BoardToolPage {
public:
    /// The page shows a standard board whatever the type.
    static SudokuLogicLayer* createLogicLayer(engine::Size size, SudokuType type) {
        return engine::create<SudokuLogicLayer>(size, type);
    }

    virtual bool init(engine::Size size, SudokuType type);

    /// Builds the board behind the loading page and asks for a puzzle.
    bool loadLayerLaszy(engine::NodeCallback loaded, engine::NodeCallback cancelled) override;

    // What the buttons do.

    /// Each places its single in one of the player's cells, if there is one. False when there is none.
    bool hiddenSingleInBox();
    bool hiddenSingleInRow();
    bool hiddenSingleInCol();
    bool nakedSingle();
    /// Works the candidates out from the digits, and shows them.
    void setAllCandidates();
    /// Each takes candidates away and shows what is left.
    void removeCandidatesByPointing();
    void removeCandidatesByClaiming();
    void nakedPair();
    void hiddenPair();
    /// Still to come: it changes nothing.
    void hypothesis();
    /// Places singles until there is none, then shows the candidates.
    void autoFill();
    /// Asks for a new puzzle, to be filled in as far as singles go; one that singles solve is not kept.
    void generateSudoku();

    /// Shows the candidates on the board: notes where there are two or more, and a number where there is one, which
    /// then leaves the candidates of its row, column and box. Again until nothing changes.
    void updateCandidates();

    /// The board's digits, 0 where a cell shows notes or nothing. Indexed [x][y].
    Grid getSudokuNumbers() const;

    SudokuType getSudokuType() const { return _type; }
    ISudokuLayer* getBoard() const { return _board; }
    const FlagCube& getCandidates() const { return _candidates; }
    const std::vector<CommonButton*>& getButtons() const { return _buttons; }
    /// Whether a puzzle is on its way.
    bool isGenerating() const { return _request.isPending(); }

protected:
    /// A puzzle on its way is never shown.
    void onExit() override;

private:
    void addButtons();
    void requestPuzzle(bool first);
    void onPuzzle(const PuzzleData& puzzle, bool first);
    /// Places a single, if the board lets the player change that cell.
    bool place(const std::optional<Candidate>& single);
    void showAllCandidates();

    SudokuType _type = SudokuType::Standard;
    engine::Node* _host = nullptr;
    engine::Node* _panel = nullptr;
    ISudokuLayer* _board = nullptr;
    std::vector<CommonButton*> _buttons;
    FlagCube _candidates{};
    GenerationTicket _request;
    /// A puzzle that came before the board's cells, and whether it is the first.
    std::optional<std::pair<PuzzleData, bool>> _waiting;
};

} // namespace tilvaro
