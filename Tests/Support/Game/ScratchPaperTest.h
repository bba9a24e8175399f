#pragma once

#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Image.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace tilvaro::test {

/// The scratch paper of a look over a game, on the real program: strokes through spots on the picture of the board,
/// the options of a picker and the red ink found there.
class ScratchPaperTest : public testing::Test, public GameHarness {
protected:
    /// Three spots on the picture of the board.
    static constexpr engine::Vec2 A{375, 1000};
    static constexpr engine::Vec2 B{375, 850};
    static constexpr engine::Vec2 C{375, 700};

    static const StringMgr& texts() { return *StringMgr::getInstance(); }
    static bool same(const engine::Image& a, const engine::Image& b);

    /// A stroke of the tool in hand across the spot, from left to right.
    void strokeThrough(engine::Vec2 spot);
    /// Taps an option of the open picker: row 0 is its upper one.
    void choose(int row, int column);
    /// The letters of the spots that are inked red.
    std::string redSpots();
};

} // namespace tilvaro::test
