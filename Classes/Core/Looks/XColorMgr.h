#pragma once

#include "Core/Looks/ColorMgrPaper.h"
#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

namespace tilvaro {

/// The colours of a board's look: those of the paper, or black for any other.
class XColorMgr : public Singleton<XColorMgr> {
public:
    static engine::Color getOrignColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::Given); }
    static engine::Color getInputColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::Input); }
    static engine::Color getErrorColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::Error); }
    static engine::Color getHintColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::Hint); }
    static engine::Color getKeyItemColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::Key); }
    static engine::Color getKeyItemNoteColor(SudokuPadTheme theme) { return pick(theme, ColorMgrPaper::KeyNote); }
    static engine::Color getKeyItemNumCountColor(SudokuPadTheme theme) {
        return pick(theme, ColorMgrPaper::KeyNumberCount);
    }

    /// `ColorId::White` for a colour that has no role.
    static ColorId getSudokuColorID(SudokuPadTheme theme, engine::Color color);
    static engine::Color getColorByID(SudokuPadTheme theme, ColorId id);

private:
    static engine::Color pick(SudokuPadTheme theme, engine::Color onPaper) {
        return theme == SudokuPadTheme::Paper ? onPaper : engine::colors::Black;
    }
};

} // namespace tilvaro
