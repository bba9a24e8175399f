/*
 * Looks for the next hint by trying one technique after another on the board. A finder reads the
 * board afresh, hands a grid or model of it to a solver search, and passes what comes back to
 * `makeHint`, which builds the hint. Null means that there is nothing to show, and lets `getHint`
 * go on to the next finder in `Chain`; a training game picks a single finder from `Lessons`
 * instead. The finders share no state but the board reference, so the board must outlive this
 * object. `hintByColouring` is in neither table, and draws on the board instead of giving a hint.
 */
#include "Hint/HintFinder.h"

#include "Engine/Base/Random.h"
#include "Hint/Targets.h"
#include "Solver/SudokuSolver.h"
#include "Solver/Techniques/ColorSolver.h"

namespace tilvaro {
namespace {

using Finder = HintFinder::Hint (HintFinder::*)() const;

/// From the easiest to spot to the hardest.
constexpr std::array Chain{
    &HintFinder::hintByNakedSingle,
    &HintFinder::hintByHiddenSingleInBox,
    &HintFinder::hintByHiddenSingleInRow,
    &HintFinder::hintByHiddenSingleInCol,
    &HintFinder::hintByAllNotes,
    &HintFinder::hintByHandleCandidates,
    &HintFinder::hintByPointint,
    &HintFinder::hintByClaiming,
    &HintFinder::hintByNumberSet,
    &HintFinder::hintByFish,
    &HintFinder::hintByALP,
    &HintFinder::hintByEmptyRectangle,
    &HintFinder::hintByUniqueRectangle,
    &HintFinder::hintByUniqueLoop,
    &HintFinder::hintByBug,
    &HintFinder::hintByWing,
    &HintFinder::hintBySkyscraper,
    &HintFinder::hintByKite,
    &HintFinder::hintByExoFinnedFish,
    &HintFinder::hintByXChain,
    &HintFinder::hintByAic,
    &HintFinder::hintByRandomAnswer,
};

// Sends a run of skills, both ends included, to one finder. The finder is not told which skill was
// asked for.
struct Lesson {
    SudokuSkillType first;
    SudokuSkillType last;
    Finder find;
};

// The lambda keeps the bare skill names that `using enum` brings in out of the rest of the
// namespace.
constexpr auto Lessons = [] {
    using enum SudokuSkillType;
    // The naked and hidden subsets are not listed, because `hintTrain` sends whatever fits no row
    // to the subset finder.
    return std::to_array<Lesson>({
        {HiddenSingleInBox, HiddenSingleInBox, &HintFinder::hintByHiddenSingleInBox},
        {HiddenSingleInRow, HiddenSingleInRow, &HintFinder::hintByHiddenSingleInRow},
        {HiddenSingleInColumn, HiddenSingleInColumn, &HintFinder::hintByHiddenSingleInCol},
        {NakedSingle, NakedSingle, &HintFinder::hintByNakedSingle},
        {Pointing, Pointing, &HintFinder::hintByPointint},
        {Claiming, Claiming, &HintFinder::hintByClaiming},
        {Fish2, IncompleteFish7, &HintFinder::hintByFish},
        {ExoFinnedFish2, ExoFinnedFish4, &HintFinder::hintByExoFinnedFish},
        {FrankenFish3, FrankenFish4, &HintFinder::hintByExoFinnedFish},
        {Skyscraper, Skyscraper, &HintFinder::hintBySkyscraper},
        {Kite, Kite, &HintFinder::hintByKite},
        {EmptyRectangle, EmptyRectangle, &HintFinder::hintByEmptyRectangle},
        {UniqueRectangle1, UniqueRectangle6, &HintFinder::hintByUniqueRectangle},
        {UniqueLoop1, UniqueLoop4, &HintFinder::hintByUniqueLoop},
        {Bug1, Bug4, &HintFinder::hintByBug},
        {XYWing, WXYZWing, &HintFinder::hintByWing},
        {WWing, ContinuousNiceLoop, &HintFinder::hintByAic},
        {Alp, Alp, &HintFinder::hintByALP},
        {XChain, XChain, &HintFinder::hintByXChain},
        {XYChain, Aic, &HintFinder::hintByAic},
    });
}();

/// The two colours of the first chain of a colouring, and those of the second.
constexpr std::array ChainColors{std::array{ColorId::Input, ColorId::Hint}, std::array{ColorId::Error, ColorId::Given}};

// Also the offset base in `findNumberSet`, where the pair types stand for this size.
constexpr int SmallestSubset = 2;
constexpr int LargestSubset = 4;

bool isNakedSubset(SudokuSkillType skill) {
    return skill >= SudokuSkillType::NakedPair && skill <= SudokuSkillType::NakedQuadruple;
}

bool isHiddenSubset(SudokuSkillType skill) {
    return skill >= SudokuSkillType::HiddenPair && skill <= SudokuSkillType::HiddenQuadruple;
}

/// The kind of hint that a record asks for.
template <class Record>
HINT_TYPE typeOf(const std::optional<Record>& found) {
    // `None` never reaches `createHint` from here: with an empty optional, `makeHint` returns null
    // before it looks at the type.
    return found ? found->type : HINT_TYPE::None;
}

} // namespace

// `data` must hold the alternative that the hint class for `type` takes.
HintFinder::Hint HintFinder::makeHint(HINT_TYPE type, const HintData& data) const {
    Hint hint = IHint::createHint(type);
    if (!hint)
        return nullptr;
    // The cells go in first, so they are in place when `setHintData` runs. If that refuses the
    // data, the hint is dropped and the caller sees null, just as if nothing had been found.
    hint->setSudokuData(_board.toRecord());
    return hint->setHintData(data) ? std::move(hint) : nullptr;
}

// Chosen when a search returns an optional. A bare record or `CellSet` cannot match it and
// converts to `HintData` for the other overload, as the explicit wrapping does here.
template <class Record>
HintFinder::Hint HintFinder::makeHint(HINT_TYPE type, const std::optional<Record>& found) const {
    return found ? makeHint(type, HintData(*found)) : nullptr;
}

/// Runs one of the solver's searches on a model of the notes.
template <class Record, class Search>
std::optional<Record> HintFinder::searchModel(Search search) const {
    // The model is a local, so whatever the search strikes from it leaves the board's notes alone.
    CandidateModel model = SudokuSolver::parseSudokuInfo(_board.searchCandidates());
    Record record;
    // The record counts only if the search reports success.
    return search(model, nullptr, &record) ? std::optional(record) : std::nullopt;
}

// Wrong digits come first in both modes, since the other searches reason from the digits on the
// board and a wrong one would mislead them.
HintFinder::Hint HintFinder::getHint(SudokuGameMode mode, int level) const {
    if (Hint hint = hintByCheckError())
        return hint;
    // A lesson that finds nothing gives null; it does not fall back on the chain.
    if (mode == SudokuGameMode::Training)
        return hintTrain(static_cast<SudokuSkillType>(level));
    // The order of `Chain` decides which hint wins, because the first finder to give one ends the
    // search.
    for (const Finder find : Chain)
        if (Hint hint = (this->*find)())
            return hint;
    return nullptr;
}

HintFinder::Hint HintFinder::hintTrain(SudokuSkillType skill) const {
    for (const Lesson& lesson : Lessons)
        if (lesson.first <= skill && skill <= lesson.last)
            return (this->*lesson.find)();
    return hintByNumberSetHint(skill);
}

// A cell without a placed digit becomes 0, even if it has notes. The searches for singles use this
// grid, so they work without notes and are not misled by bad ones.
Grid HintFinder::numbers() const {
    Grid grid{};
    for (const Cell cell : AllCells)
        at(grid, cell) = _board.cellState(cell).digit();
    return grid;
}

// Unlike `searchCandidates`, this keeps notes that a number rules out, which
// `hintByHandleCandidates` needs to see in order to report them.
CandidateGrid HintFinder::getUserCandidates() const {
    return _board.candidates();
}

// Looks at the digits alone, so candidates that the player has already struck by some technique
// come back.
CandidateGrid HintFinder::getFullCandidates() const {
    return SudokuSolver::getAllCandidates(numbers());
}

// Gathers all wrong cells into one hint. Notes are not judged: a placed 5 where the answer is 7
// counts, a note of 5 there does not.
HintFinder::Hint HintFinder::hintByCheckError() const {
    const CellSet wrong = cellsWhere([this](Cell cell) {
        const CellState state = _board.cellState(cell);
        return state.owner != CellOwner::Given && state.digit() != 0 && state.digit() != _board.answer(cell);
    });
    return wrong.empty() ? nullptr : makeHint(HINT_TYPE::Error, wrong);
}

HintFinder::Hint HintFinder::hintByNakedSingle() const {
    return makeHint(HINT_TYPE::NakedSingle, SudokuSolver::nakedSingle(numbers()));
}

HintFinder::Hint HintFinder::hintByHiddenSingleInBox() const {
    return makeHint(HINT_TYPE::HiddenSingleInBox, SudokuSolver::hiddenSingleInBox(numbers()));
}

HintFinder::Hint HintFinder::hintByHiddenSingleInRow() const {
    return makeHint(HINT_TYPE::HiddenSingleInRow, SudokuSolver::hiddenSingleInRow(numbers()));
}

HintFinder::Hint HintFinder::hintByHiddenSingleInCol() const {
    return makeHint(HINT_TYPE::HiddenSingleInCol, SudokuSolver::hiddenSingleInCol(numbers()));
}

// One blank cell is enough, but the hint carries candidates for the whole grid. In `Chain` this
// stands ahead of the finders that argue from notes, which would take a blank cell to allow all
// nine digits.
HintFinder::Hint HintFinder::hintByAllNotes() const {
    const CellSet blank = cellsWhere([this](Cell cell) { return _board.cellState(cell).digits.empty(); });
    return blank.empty() ? nullptr : makeHint(HINT_TYPE::AllNotes, getFullCandidates());
}

HintFinder::Hint HintFinder::hintByHandleCandidates() const {
    const CandidateModel notes(getUserCandidates());
    for (const Cell cell : AllCells) {
        const int number = at(notes.grid(), cell);
        // The hint names the cell of the number, not that of the bad note: a placed 5 with a 5
        // noted in a peer gives the placed cell and 5.
        if (number != 0 && peersOf(cell).intersects(notes.holders(number)))
            return makeHint(HINT_TYPE::EraseCandidates, Candidate{cell, number});
        // Shares the pass with the check above, so a lone note in an early cell is reported before
        // a clash around a later number.
        if (notes.count(cell) == 1)
            return makeHint(HINT_TYPE::OnlyOneCandidate, Candidate{cell, notes.candidates(cell).first()});
    }

    // Goes digit by digit, so a 1 with a single place in any unit is found before a 2.
    for (const int digit : DigitSet::all()) {
        for (const Unit unit : UnitsRowFirst) {
            // The hint type is `OnlyOneCandidate` moved on by the value of the unit's area, so the
            // two enums have to stay in step.
            if (const PositionSet places = notes.positions(unit, digit); places.size() == 1)
                return makeHint(HINT_TYPE::OnlyOneCandidate + static_cast<int>(unit.area),
                                Candidate{unit.cell(places.first()), digit});
        }
    }
    return nullptr;
}

// Searches a local copy, so nothing struck there reaches the board.
HintFinder::Hint HintFinder::hintByPointint() const {
    CandidateGrid candidates = _board.searchCandidates();
    return makeHint(HINT_TYPE::Pointing, SudokuSolver::removeCandidatesByPointing(candidates));
}

HintFinder::Hint HintFinder::hintByClaiming() const {
    CandidateGrid candidates = _board.searchCandidates();
    return makeHint(HINT_TYPE::Claiming, SudokuSolver::removeCandidatesByClaiming(candidates));
}

HintFinder::Hint HintFinder::hintByNumberSet() const {
    return findNumberSet(true, true);
}

// Only the family is passed on, not the size: asked for a naked triple, the search still starts
// with pairs and may return one.
HintFinder::Hint HintFinder::hintByNumberSetHint(SudokuSkillType skill) const {
    return findNumberSet(isNakedSubset(skill), isHiddenSubset(skill));
}

HintFinder::Hint HintFinder::findNumberSet(bool naked, bool hidden) const {
    CandidateModel model = SudokuSolver::parseSudokuInfo(_board.searchCandidates());
    // Smaller subsets come first, being easier to spot.
    for (int size = SmallestSubset; size <= LargestSubset; ++size) {
        _number_set_data_ subset;
        if (NumberSetSolver::numberSet(model, size, naked, hidden, nullptr, &subset)) {
            // The type comes from the record: a hidden subset of three cells gives `HiddenPair` +
            // (3 - 2), the value after `HiddenPair`. This needs pair, triple and quadruple to be
            // consecutive in HINT_TYPE.
            const HINT_TYPE pair = subset.isHidden ? HINT_TYPE::HiddenPair : HINT_TYPE::NakedPair;
            return makeHint(pair + (subset.cellCount - SmallestSubset), subset);
        }
    }
    return nullptr;
}

HintFinder::Hint HintFinder::hintByFish() const {
    return makeHint(HINT_TYPE::Fish, SudokuSolver::removeCandidatesByFish(_board.searchCandidates()));
}

HintFinder::Hint HintFinder::hintByALP() const {
    return makeHint(HINT_TYPE::Alp, searchModel<_alp_data_>(SudokuSolver::alp));
}

HintFinder::Hint HintFinder::hintByEmptyRectangle() const {
    return makeHint(HINT_TYPE::EmptyRectangle, searchModel<_empty_rectangle_data_>(SudokuSolver::emptyRectangle));
}

// The search covers several variants, so the record says which type of hint to build; loops, BUGs
// and wings below work the same way.
HintFinder::Hint HintFinder::hintByUniqueRectangle() const {
    const auto found = searchModel<_unique_rectangle_data_>(UniqueRectangle::uniqueRectangle);
    return makeHint(typeOf(found), found);
}

HintFinder::Hint HintFinder::hintByUniqueLoop() const {
    const auto found = searchModel<_unique_loop_data_>(UniqueLoop::uniqueLoop);
    return makeHint(typeOf(found), found);
}

HintFinder::Hint HintFinder::hintByBug() const {
    const auto found = searchModel<_rectangle_bug_data_>(SudokuSolver::bivalueUniversalGrave);
    return makeHint(typeOf(found), found);
}

HintFinder::Hint HintFinder::hintByWing() const {
    const auto found = searchModel<_wing_data_>(SudokuSolver::wing);
    return makeHint(typeOf(found), found);
}

// Serves the Franken skills of `Lessons` too, so the type has to be read from the record.
HintFinder::Hint HintFinder::hintByExoFinnedFish() const {
    const auto found = searchModel<_fish_data_>(SudokuSolver::exoFinnedFish);
    return makeHint(typeOf(found), found);
}

HintFinder::Hint HintFinder::hintBySkyscraper() const {
    return makeHint(HINT_TYPE::Skyscraper, SudokuSolver::removeCandidatesBySkyscraper(_board.searchCandidates()));
}

HintFinder::Hint HintFinder::hintByKite() const {
    return makeHint(HINT_TYPE::Kite, SudokuSolver::removeCandidatesByKite(_board.searchCandidates()));
}

HintFinder::Hint HintFinder::hintByXChain() const {
    return makeHint(HINT_TYPE::XChain, searchModel<_xchain_data_>(SudokuSolver::xchain));
}

// Several runs of skills in `Lessons` lead here, and the search does not learn which one was
// meant.
HintFinder::Hint HintFinder::hintByAic() const {
    return makeHint(HINT_TYPE::Aic, searchModel<_aic_data_>(SudokuSolver::aic));
}

HintFinder::Hint HintFinder::hintByColouring() const {
    CandidateModel model = SudokuSolver::parseSudokuInfo(_board.searchCandidates());
    const auto colouring = ColorSolver::colors(model, nullptr);
    if (!colouring)
        return nullptr;

    // Reached only with a colouring in hand, so a failed search leaves the selection as it was.
    _board.cancelSelect();
    for (int chain = 0; chain < colouring->chainCount; ++chain) {
        const ColorSolver::ChainMap& map = colouring->maps[chain];
        for (const Cell cell : map.cells()) {
            // `searchCandidates` fills blank cells with digits, so a chain can run through a cell
            // that has no such note to paint.
            if (!_board.notes(cell).contains(colouring->digit))
                continue;
            _board.setNoteColor(cell, colouring->digit, ColorId::White);
            // Colours count from 1: colour 2 of the first chain is `ChainColors[0][1]`,
            // `ColorId::Hint`. The table has room for two chains of two colours.
            _board.showNoteBase(cell, colouring->digit, 0, ChainColors[chain][map.colourAt(cell) - 1]);
        }
    }
    return nullptr;
}

// Cells with notes count as open, since their digit is 0.
HintFinder::Hint HintFinder::hintByRandomAnswer() const {
    const CellSet open = cellsWhere([this](Cell cell) {
        const CellState state = _board.cellState(cell);
        return state.owner == CellOwner::Player && state.digit() == 0;
    });
    // Without this, the range below would be 0 to -1 and there would be no cell to pick.
    if (open.empty())
        return nullptr;
    // With 12 open cells, the index runs from 0 to 11 and is walked from the start of the set.
    const Cell cell = *std::ranges::next(open.begin(), engine::randomInt(0, open.size() - 1));
    return makeHint(HINT_TYPE::RandomAnswer, Candidate{cell, _board.answer(cell)});
}

} // namespace tilvaro
