// Declared with the grid helpers, and defined here because it takes the exact solver.

#include "Core/Grid/SudokuHelper.h"
#include "Core/Platform/PlatformSupport.h"
#include "Generator/Search/BandSearch.h"

namespace tilvaro {

std::optional<Grid> SudokuHelper::getSudokuFromClipboard() {
    const std::optional<Grid> puzzle = convertSudokuStringToNumber(PlatformSupport::getTextFromClipboard());
    return puzzle && BandSearch().count(toCells(*puzzle)) == 1 ? puzzle : std::nullopt;
}

} // namespace tilvaro
