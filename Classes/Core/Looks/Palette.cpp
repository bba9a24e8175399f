#include "Core/Looks/Palette.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ColorMgrPaper.h"
#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {

Palette paletteOf(Look look) {
    switch (look) {
    case Look::Paper:
        return {.text = engine::colors::Black,
                .given = ColorMgrPaper::Given,
                .input = ColorMgrPaper::Input,
                .error = ColorMgrPaper::Error,
                .hint = ColorMgrPaper::Hint,
                .highlightedNote = engine::colors::White};
    case Look::Classic: {
        const ThemeMgr& theme = *ThemeMgr::getInstance();
        return {.text = theme.getColorOfCommonText(),
                .given = theme.getColorOfSudokuItemText(),
                .input = theme.getColorOfSudokuItemTextUser(),
                .error = theme.getColorOfSudokuItemTextError(),
                .hint = theme.getColorOfSudokuItemTextHint(),
                .highlightedNote = engine::colors::White};
    }
    case Look::Modern: break;
    }
    return {.text = ColorMgrModern::Text,
            .given = ColorMgrModern::Given,
            .input = ColorMgrModern::Input,
            .error = ColorMgrModern::Error,
            .hint = ColorMgrModern::Hint,
            .highlightedNote = ColorMgrModern::HighlightedNote};
}

} // namespace tilvaro
