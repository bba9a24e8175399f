/*
 * Gives hints and keeps their account. A request first tries a hint explained by logic, where the
 * look and the variant allow it, and otherwise reveals the selected cell; a request that gives
 * neither costs nothing. Finding and applying logical hints goes through _hintBoard and needs a
 * loaded game.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Hint/HintApplier.h"
#include "Hint/HintFinder.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Game/LiveHintBoard.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"

namespace tilvaro {

void ISudokuGame::onHint() {
    const int inStock = _hints.getHintCount();
    if (inStock < 1) {
        refuse(StringMgr::getInstance()->getTextOfTipNotReady());
        return;
    }

    // A revealed cell may be the last one, and the board tells of its completion before the reveal returns. The game
    // ends once the hint counts, so that what is recorded of it has the hint.
    _givingHint = true;
    // False also when no logical hint is found or its panel does not open, and the reveal below is
    // then tried instead.
    bool given = offersLogicHints() && hintByLogic();
    if (given)
        SoundMgr::getInstance()->playDefaultEffect();
    else
        given = revealSelectedCell();
    _givingHint = false;
    if (given) {
        if (_useHint < MaxCount)
            ++_useHint;
        _hints.setHintCount(inStock - 1);
    }
    // The exchange clears the note, so that one completion is passed on once. _givingHint is false
    // by now, so the call takes the normal path to the ending.
    if (std::exchange(_completedByHint, false))
        onSudokuCompleted();
}

void ISudokuGame::showHints() {
    if (_toolbar)
        _toolbar->showHints(_hints);
}

bool ISudokuGame::offersLogicHints() const {
    using enum SudokuType;
    // The logical hints work through a LiveHintBoard, which takes plain 9x9 boards only; a type
    // missing from this list gets the reveal.
    constexpr std::array PlainTypes{Standard,           Hardest, Sudoku17, CollectionEasy, CollectionLockCandidates,
                                    CollectionFourEmpty};
    const GameKit* look = kit();
    return look && look->explainsHints() && std::ranges::find(PlainTypes, _sudokuType) != PlainTypes.end();
}

bool ISudokuGame::revealSelectedCell() {
    const StringMgr& texts = *StringMgr::getInstance();
    // Only Done counts as a hint given; after any other result onHint leaves the stock as it was.
    switch (_sudokuLayer->hint()) {
    case InputResult::Done:
        SoundMgr::getInstance()->playSelect();
        showNumberCount();
        return true;
    case InputResult::Refused: refuse(texts.getTextOfTipUnknowError()); break;
    case InputResult::NoSelection: refuse(texts.getTextOfTipSelectItemFirst()); break;
    case InputResult::GivenCell:
    case InputResult::HintedCell: refuse(texts.getTextOfTipItemCannotModify()); break;
    case InputResult::NothingToErase: break;
    }
    return false;
}

bool ISudokuGame::hintByLogic() {
    std::unique_ptr<IHint> hint = getHint();
    // The pointer is tested first, since showHintPanel takes the hint over.
    return hint && showHintPanel(std::move(hint));
}

std::unique_ptr<IHint> ISudokuGame::getHint() const {
    return _loaded ? HintFinder(*_hintBoard).getHint(_sudokuGameMode, _level) : nullptr;
}

std::unique_ptr<IHint> ISudokuGame::hintTrain(SudokuSkillType skill) const {
    return _loaded ? HintFinder(*_hintBoard).hintTrain(skill) : nullptr;
}

void ISudokuGame::applyHint(const IHint& hint) {
    // Time may have run out while the hint was being read.
    if (_loaded && !_ended)
        HintApplier(*_hintBoard).applyHint(hint);
}

} // namespace tilvaro
