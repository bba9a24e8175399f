/*
 * Gives each look its digit and text colours by role, and maps between such a colour and the role
 * that games store. paletteOf builds a fresh Palette on each call, from constants for the paper
 * and modern looks and from ThemeMgr for the classic one. colorOf and roleOf then work on that
 * copy alone.
 */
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
        // The colours are read at the time of the call, so a Palette kept across a change of mode
        // or accent holds the old ones.
        const ThemeMgr& theme = *ThemeMgr::getInstance();
        return {.text = theme.getColorOfCommonText(),
                .given = theme.getColorOfSudokuItemText(),
                .input = theme.getColorOfSudokuItemTextUser(),
                .error = theme.getColorOfSudokuItemTextError(),
                .hint = theme.getColorOfSudokuItemTextHint(),
                // The look writes a picked note in the colour of the givens.
                .highlightedNote = theme.getColorOfSudokuItemText()};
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

engine::Color Palette::colorOf(ColorId role) const {
    switch (role) {
    case ColorId::Given: return given;
    case ColorId::Input: return input;
    case ColorId::Hint: return hint;
    case ColorId::Error: return error;
    case ColorId::White: break;
    }
    return highlightedNote;
}

ColorId Palette::roleOf(engine::Color color) const {
    // The classic hint is the accent of index 5, so with that accent chosen the player's digits
    // read back as Hint, not Input.
    for (const ColorId role : {ColorId::Hint, ColorId::Input, ColorId::Error, ColorId::Given})
        if (colorOf(role) == color)
            return role;
    return ColorId::White;
}

} // namespace tilvaro
