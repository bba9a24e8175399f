/*
 * Stacks the areas with y growing upwards; the text gets the height left over, so a tutorial must
 * be taller than board, gaps and counter together.
 */
#include "SudokuUI/Tutorial/TutorialLayout.h"

namespace tilvaro {

using namespace engine;

Rect TutorialLayout::boardArea(Size size) const {
    return {{0, size.height - gapAboveBoard - size.width}, {size.width, size.width}};
}

Rect TutorialLayout::textArea(Size size) const {
    return {{0, counterHeight}, {size.width, boardArea(size).minY() - gapBelowBoard - counterHeight}};
}

Rect TutorialLayout::counterArea(Size size) const {
    return {{0, 0}, {size.width, counterHeight}};
}

} // namespace tilvaro
