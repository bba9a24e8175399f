#pragma once

#include "Solver/Techniques/ChainHelper.h"

namespace tilvaro {

/// What forcing chains found. Each chain runs from a candidate that it made false back to the start.
struct _daic_data_ {
    static constexpr int MostChains = 10;
    template <std::size_t Capacity>
    using Bytes = std::array<std::uint8_t, Capacity>;

    SudokuSkillType skill{};
    std::array<Bytes<CellCount>, MostChains> chainDigit{};
    std::array<Bytes<CellCount>, MostChains> chainX{};
    std::array<Bytes<CellCount>, MostChains> chainY{};
    std::uint8_t chainCount = 0;
    Bytes<MostChains> chainLength{};
    Bytes<MostChains> chainState{}; ///< 1 when the chain's start was assumed false
    Bytes<18> elimX{};
    Bytes<18> elimY{};
    Bytes<18> elimDigit{};
    std::uint8_t elimCount = 0;
};

/// Assumes each candidate true and then false, and follows every link from there.
class ForcingChainsSolver {
public:
    static bool forceChain(CandidateModel& model, ChainHelper& helper, _solve_solution_data_* stats,
                           _daic_data_* record);

    /// Fills `queue` with all that the links of `model` make of the assumption. Each candidate that they make false is
    /// counted in `tally`, and leaves `copy` if there is one. Returns whether one of them had been counted before.
    static bool findChain(const CandidateModel& model, Candidate start, bool assumedFalse, CandidateModel* copy,
                          ChainQueue& queue, DeletionTally& tally);

    /// An assumption that leaves a unit of `copy` no place for a digit is wrong.
    static bool getUnitForcingChains(CandidateModel& model, const CandidateModel& copy, const ChainQueue& queue,
                                     _solve_solution_data_* stats, _daic_data_* record);

    /// A candidate that both assumptions make false is false.
    static bool getContradictionForcingChains(CandidateModel& model, const DeletionTally& tally,
                                              _solve_solution_data_* stats, _daic_data_* record);
};

} // namespace tilvaro
