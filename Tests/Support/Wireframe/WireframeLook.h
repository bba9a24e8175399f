#pragma once

#include "Core/Names.h"
#include "SudokuUI/Kits/LookKits.h"

#include <gtest/gtest.h>

#include <optional>

namespace tilvaro::test {

/// The looks that the board and game tests run in: the modern one, a wireframe look whose cells only place
/// themselves and write their digits, the paper look and the classic look's game. The wireframe and classic looks keep
/// the modern look's pages and windows, and bring their own board, keypad, toolbar, info bar and controller; the
/// wireframe's are built on the shared layers alone. The paper look brings its own kits, or where they are not
/// installed yet, its boards and keypads alone.
enum class TestLook { Modern, Wireframe, Paper, Classic };

/// The looks that the game tests run in. The classic look draws counts and tools of its own, and explains no hints.
std::vector<TestLook> testLooks();
/// Those of the board tests: every one.
std::vector<TestLook> boardTestLooks();
std::string nameOf(TestLook look);
/// For the names of tests that take a look.
std::string lookName(const testing::TestParamInfo<TestLook>& info);

/// Puts the kits of a test look in place of the modern look's, which is in force in tests, for as long as it lives.
class LookUnderTest {
public:
    explicit LookUnderTest(TestLook look = TestLook::Modern) { use(look); }

    /// Changes the look of what is made from now on. What has been made stays as it is.
    void use(TestLook look);
    TestLook look() const { return _look; }
    /// Whether the boards are drawn by the modern look, so that what a test sees on the screen is its drawing.
    bool drawsModern() const { return _look == TestLook::Modern; }
    /// The side of a board, as the game's pictures of it have.
    float boardSide() const;

private:
    TestLook _look = TestLook::Modern;
    std::optional<kits::Replacement> _replacement;
};

/// A fixture that takes a look, once for each look.
template <class Fixture>
class EachLook : public Fixture, public testing::WithParamInterface<TestLook> {
protected:
    EachLook() : Fixture(GetParam()) {}
};

} // namespace tilvaro::test
