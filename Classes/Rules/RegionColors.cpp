#include "Rules/Regions.h"

#include <algorithm>

namespace tilvaro {
namespace {

using ColorSet = NineSet<1>;
constexpr ColorSet AllColors{1, 2, 3, 4};

/// A map being coloured; 0 is no colour yet.
class Coloring {
public:
    explicit Coloring(const std::vector<Region>& regions) : _neighbours(regions.size()), _colors(regions.size()) {
        GridOf<size_t> numbers{};
        for (size_t region = 0; region < regions.size(); ++region)
            for (const Cell cell : regions[region])
                at(numbers, cell) = region + 1;
        for (const Cell cell : AllCells)
            for (const Step step : SideSteps) {
                const size_t own = at(numbers, cell);
                const size_t other = (cell + step).isOnGrid() ? at(numbers, cell + step) : 0;
                if (own != 0 && other != 0 && other != own)
                    _neighbours[own - 1].push_back(other - 1);
            }
    }

    /// Gives a region the lowest colour with which the rest can still be coloured.
    int choose(size_t region) {
        for (const int color : freeColors(region)) {
            _colors[region] = color;
            if (canFinish())
                return color;
        }
        // Only regions in several pieces can need a fifth colour.
        return _colors[region] = 1;
    }

private:
    ColorSet freeColors(size_t region) const {
        ColorSet colors = AllColors;
        for (const size_t neighbour : _neighbours[region])
            if (_colors[neighbour] != 0)
                colors.erase(_colors[neighbour]);
        return colors;
    }

    /// Tries the region with the fewest choices first: going by index can backtrack for seconds.
    bool canFinish() {
        size_t tightest = _colors.size();
        int fewest = AllColors.size() + 1;
        for (size_t region = 0; region < _colors.size(); ++region)
            if (_colors[region] == 0 && freeColors(region).size() < fewest) {
                tightest = region;
                fewest = freeColors(region).size();
            }
        if (tightest == _colors.size())
            return true;

        const bool finished = std::ranges::any_of(freeColors(tightest), [&](int color) {
            _colors[tightest] = color;
            return canFinish();
        });
        _colors[tightest] = 0;
        return finished;
    }

    std::vector<std::vector<size_t>> _neighbours;
    std::vector<int> _colors;
};

} // namespace

Grid colorRegions(const std::vector<Region>& regions) {
    Coloring coloring(regions);
    Grid colors{};
    for (size_t region = 0; region < regions.size(); ++region) {
        const int color = coloring.choose(region);
        for (const Cell cell : regions[region])
            at(colors, cell) = color;
    }
    return colors;
}

} // namespace tilvaro
