#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Colouring: cells joined by conjugate pairs of one digit are coloured in turn, and all cells of one colour are true.
class ColorSolver {
public:
    /// The cells of colour 1 and those of colour 2.
    struct ChainMap {
        std::array<CellSet, 2> colours;

        CellSet cells() const { return colours[0] | colours[1]; }

        /// 1 or 2, or 0 outside the chain.
        int colourAt(Cell cell) const { return colours[0].contains(cell) ? 1 : colours[1].contains(cell) ? 2 : 0; }
    };

    struct Colouring {
        int digit = 0;
        std::array<ChainMap, 2> maps;
        int chainCount = 0; ///< how many of `maps` are used
    };

    /// Applies the first conclusion from one chain or from two. Only those from one are counted.
    static std::optional<Colouring> colors(CandidateModel& model, _solve_solution_data_* stats);

    /// Gives the candidate `colour` (1 or 2) and colours its chain from there. False when it is `visited` already or
    /// belongs to no conjugate pair.
    static bool searchColouringChain(const CandidateModel& model, Candidate candidate, int colour, ChainMap& map,
                                     CellSet& visited);

    /// A colour that sees itself is false (a wrap); failing that, a cell that sees both colours is (a trap).
    static std::optional<SudokuSkillType> findSimpleColouring(CandidateModel& model, int digit, const ChainMap& map);

    /// A colour that sees both colours of the other chain is false (a wrap). When it sees one, the two opposite colours
    /// cannot both be false, so a cell that sees both of these is (a trap).
    static std::optional<SudokuSkillType> searchColouring2Chain(CandidateModel& model, int digit,
                                                                const ChainMap& earlier, const ChainMap& map);
};

} // namespace tilvaro
