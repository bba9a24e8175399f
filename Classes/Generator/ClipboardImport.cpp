/*
 * Converts the clipboard's text to a grid and returns it only if `StandardCover` accepts it; text
 * that yields no grid gives nothing.
 */
#include "Generator/ClipboardImport.h"

#include "Core/Grid/SudokuHelper.h"
#include "Core/Platform/PlatformSupport.h"
#include "Generator/Search/StandardCover.h"

namespace tilvaro {

std::optional<Grid> getSudokuFromClipboard() {
    const auto puzzle = SudokuHelper::convertSudokuStringToNumber(PlatformSupport::getTextFromClipboard());
    return puzzle && StandardCover().isSudokuOnlyOneAnswer(toCells(*puzzle)) ? puzzle : std::nullopt;
}

} // namespace tilvaro
