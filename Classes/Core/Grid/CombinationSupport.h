#pragma once

#include "Core/Grid/NineSet.h"
#include "Core/Singleton.h"

#include <span>
#include <vector>

namespace tilvaro {

/// The ways to choose k of n things, listed once so that the solver's inner loops only walk a table.
class CombinationSupport : public Singleton<CombinationSupport> {
public:
    /// The k-element subsets of 0..n-1 in lexicographic order, for n in 3..9 and k in 1..min(n, 8) - 1.
    /// Empty for any other pair. Safe from any thread, with or without an instance.
    static std::span<const PositionSet> C(int n, int k);

    /// Builds the lists now rather than in the middle of the first solve.
    static void init();

    /// Appends every way to grow `chosen` to k members from the numbers `start`..n-1.
    static void search(int n, int k, int start, PositionSet chosen, std::vector<PositionSet>& out);

private:
    friend Singleton;
    CombinationSupport() { init(); }
};

} // namespace tilvaro
