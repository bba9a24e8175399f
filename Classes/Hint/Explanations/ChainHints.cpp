/*
 * Turns a chain record into hint steps: the name, then the nodes one after another with their
 * links, and last a placement or the notes struck out. Overloads of nodeOf and showResult hide the
 * difference between the two records, of which one has a single digit and the other a digit for
 * each node.
 */
#include "Hint/Explanations/ChainHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

Candidate nodeOf(const _xchain_data_& chain, int index) {
    return {{chain.chainX[index], chain.chainY[index]}, chain.digit};
}

Candidate nodeOf(const _aic_data_& chain, int index) {
    return {{chain.chainX[index], chain.chainY[index]}, chain.chainDigit[index]};
}

void showRemovals(const Targets& targets, HintStepData& state) {
    for (const Candidate target : noted(state, targets)) {
        state[target.cell].setHighLight(true);
        strikeNote(state, target);
    }
}

void showResult(const _xchain_data_& chain, HintStepData& state) {
    showRemovals(listedTargets(chain), state);
}

void showResult(const _aic_data_& chain, HintStepData& state) {
    const std::optional<Candidate> placement = placementOf(chain);
    if (!placement) {
        showRemovals(listedTargets(chain), state);
    } else if (state[placement->cell].isMultiMode()) {
        state[placement->cell].setHighLight(true);
        showNumber(state, *placement);
    }
}

} // namespace

template <class Record>
void ChainHint<Record>::explain(const Record& chain, HintStepData& state) {
    this->addStep(state, {skillName(chain.skill)});

    // A record lists its chain from the end back to the start.
    const int start = chain.chainLength - 1;
    for (int index = start; index >= 0; --index) {
        const Candidate node = nodeOf(chain, index);
        if (!state[node.cell].getNotes().contains(node.digit))
            continue;
        // Counts from the start of the chain, so skipped nodes do not shift the colours. In a
        // chain of four, indexes 3, 2, 1 and 0 are false, true, false and true.
        const bool isTrue = (start - index) % 2 == 1;
        spotlightNote(state, node, isTrue ? ColorId::Hint : ColorId::Error);
        if (index != start)
            state.addChain({.from = nodeOf(chain, index + 1), .to = node, .solid = isTrue});
        this->addStep(state);
    }

    showResult(chain, state);
    this->addStep(state);
}

// The body of explain is visible only here, so another record type needs its own line here and in
// the header.
template class ChainHint<_xchain_data_>;
template class ChainHint<_aic_data_>;

} // namespace tilvaro
