#pragma once

#include "Core/Looks/ColorMgrPaper.h"
#include "Core/Looks/Palette.h"
#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

namespace tilvaro {

/// The colours of the paper board's pieces: its digits by their role, as the paper `Palette` has them, and its keys.
class XColorMgr : public Singleton<XColorMgr> {
public:
    static engine::Color getOrignColor() { return paletteOf(Look::Paper).given; }
    static engine::Color getInputColor() { return paletteOf(Look::Paper).input; }
    static engine::Color getErrorColor() { return paletteOf(Look::Paper).error; }
    static engine::Color getHintColor() { return paletteOf(Look::Paper).hint; }
    static engine::Color getKeyItemColor() { return ColorMgrPaper::Key; }
    static engine::Color getKeyItemNoteColor() { return ColorMgrPaper::KeyNote; }
    static engine::Color getKeyItemNumCountColor() { return ColorMgrPaper::KeyNumberCount; }

    /// Between the paper board's digit colours and the ids that games store them under.
    static ColorId getSudokuColorID(engine::Color color) { return paletteOf(Look::Paper).roleOf(color); }
    static engine::Color getColorByID(ColorId id) { return paletteOf(Look::Paper).colorOf(id); }
};

} // namespace tilvaro
