/*
 * Enumerates k-element subsets by recursion into one table, built on first use, and hands out
 * views of its lists.
 */
#include "Core/Grid/CombinationSupport.h"

#include <algorithm>

namespace tilvaro {
namespace {

constexpr int SmallestSet = 3;
constexpr int LargestSet = 9;
constexpr int LargestChoice = 7;

using Lists = std::array<std::array<std::vector<PositionSet>, LargestChoice + 1>, LargestSet + 1>;

// The static is built once even when threads race here and does not change afterwards, so views of
// its lists stay valid.
const Lists& lists() {
    static const Lists built = [] {
        Lists all;
        for (int n = SmallestSet; n <= LargestSet; ++n)
            for (int k = 1; k <= std::min(n - 1, LargestChoice); ++k)
                CombinationSupport::search(n, k, 0, {}, all[n][k]);
        return all;
    }();
    return built;
}

} // namespace

std::span<const PositionSet> CombinationSupport::C(int n, int k) {
    if (n < 0 || n > LargestSet || k < 0 || k > LargestChoice)
        return {};
    return lists()[n][k];
}

void CombinationSupport::init() {
    lists();
}

void CombinationSupport::search(int n, int k, int start, PositionSet chosen, std::vector<PositionSet>& out) {
    if (chosen.size() == k) {
        out.push_back(chosen);
        return;
    }
    // Trying only numbers above the last chosen one avoids duplicates: n = 4, k = 2 gives 01, 02,
    // 03, 12, 13, 23.
    for (int next = start; next < n; ++next)
        search(n, k, next + 1, chosen.with(next), out);
}

} // namespace tilvaro
