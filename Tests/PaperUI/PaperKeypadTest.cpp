/*
 * Works a paper keypad with simulated fingers and reads the outcome from two lists: codes for keys
 * typed, asked for keys held. make() builds a new keypad and points its callbacks at those lists,
 * and key() and boxOf() then look up keys by code on that latest keypad. The panel shown follows
 * the stored keyboard type, so tests that depend on it set the type before make() or switch it on
 * the keypad afterwards.
 */
#include "Core/Grid/Cell.h"
#include "Core/Looks/ColorMgrPaper.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Engine/Text/Label.h"
#include "PaperUI/SudokuUI/Controls/KeyItemPaper.h"
#include "PaperUI/SudokuUI/PaperGameScreen.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

namespace tilvaro::test {
namespace {

using namespace engine;

class PaperKeypad : public testing::Test {
protected:
    PaperKeypad() {
        ThemeMgr::setupCommonResources();
        ThemeMgr::setupLookResources(AppTheme::Modern);
        stage().setClearColor({253, 248, 230});
    }

    // Clears the scene first, so references to keys of an earlier keypad must not be used after
    // this. The lists are not emptied; a test that types in several rounds clears them itself.
    PanelKeyboard& make(SudokuType type = SudokuType::Standard) {
        harness.scene().removeAllChildren();
        keypad = dynamic_cast<PanelKeyboard*>(createPaperKeyboard(type));
        harness.scene().addChild(keypad);
        keypad->setPosition({0, 200});
        keypad->setCallbackInterface([this](IKeyItem*, int code) { codes.push_back(code); },
                                     [this](int digit) { asked.push_back("number " + std::to_string(digit)); },
                                     [this](int digit) { asked.push_back("note " + std::to_string(digit)); },
                                     [this](int digit) { asked.push_back("both " + std::to_string(digit)); });
        return *keypad;
    }
    IKeyItem& key(int code) const { return *keypad->getKeyItem(code); }
    // The box in world coordinates. The size is the key's own, so this holds as long as nothing
    // scales the keypad.
    Rect boxOf(int code) const { return {key(code).convertToWorldSpace({}), key(code).getContentSize()}; }

    // Declared before the installation, so it is set up first and torn down last. Both are ready
    // when the constructor's body reaches the theme and the stage.
    engine::test::Harness harness;
    Installation installation;
    PanelKeyboard* keypad = nullptr;
    std::vector<int> codes;
    std::vector<std::string> asked;
};

TEST_F(PaperKeypad, EachPanelSendsItsCodesAndOnlyTheShownOneTakesTaps) {
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Single);
    make();
    for (int digit = 1; digit <= GridSize; ++digit)
        harness.tap(&key(KeyCode::Single + digit));
    // The codes of this panel are the bare digits, which is why boxOf(1) below finds the key of 1.
    EXPECT_EQ(codes, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Five keys above four, each row in the middle of the keypad.
    EXPECT_EQ(boxOf(1).minY(), boxOf(6).maxY());
    // The left margin plus the right edge equals the width of 750 only for a centred row: one from
    // 50 to 700 fits, one from 50 to 690 does not.
    EXPECT_FLOAT_EQ(boxOf(1).minX() + boxOf(5).maxX(), 750);
    EXPECT_FLOAT_EQ(boxOf(6).minX() + boxOf(9).maxX(), 750);
    EXPECT_EQ(keypad->getKeyItem(KeyCode::Erase), nullptr) << "the toolbar erases";

    codes.clear();
    harness.tap(boxOf(KeyCode::Number + 3).center());
    // A key of the shown panel may lie at the same point and answer the tap, so the list need not
    // be empty; it may only hold no code of the other panel.
    EXPECT_TRUE(std::ranges::none_of(codes, [](int code) { return code >= KeyCode::Number; }))
        << "a hidden key takes no tap";
    keypad->setKeyboardType(KeyboardType::Double);
    codes.clear();
    for (int digit = 1; digit <= GridSize; ++digit) {
        harness.tap(&key(KeyCode::Number + digit));
        harness.tap(&key(KeyCode::Note + digit));
    }
    ASSERT_EQ(codes.size(), 18U);
    // Every digit sends two codes, number before note, so the pair of digit 5 starts at index 2 *
    // (5 - 1) = 8.
    EXPECT_EQ(codes[8], KeyCode::Number + 5);
    EXPECT_EQ(codes[9], KeyCode::Note + 5);
    EXPECT_EQ(boxOf(KeyCode::Number + 1).minY(), boxOf(KeyCode::Note + 1).maxY());
    EXPECT_FLOAT_EQ(boxOf(KeyCode::Note + 1).minX() + boxOf(KeyCode::Note + 9).maxX(), 750);
}

TEST_F(PaperKeypad, CountsShowWhatIsLeftOnNumberKeysAndTooManyInRed) {
    make();
    // Casting to a reference throws if the key is of another class, so this also checks the kind
    // of key. The result is null for a key without a count, such as a note key.
    const auto count = [this](int code) { return dynamic_cast<LabelKeyPaper&>(key(code)).getCountLabel(); };
    keypad->setKeyNumCount(4, 3);
    for (const int code : {KeyCode::Single + 4, KeyCode::Number + 4}) {
        ASSERT_TRUE(count(code));
        EXPECT_TRUE(count(code)->isVisible());
        EXPECT_EQ(count(code)->getText(), "3");
        EXPECT_EQ(count(code)->getTextColor(), ColorMgrPaper::KeyNumberCount);
    }
    EXPECT_EQ(count(KeyCode::Note + 4), nullptr);
    // A negative count means too many are placed. The sign is shown by colour alone: -2 reads "2"
    // in the error colour.
    keypad->setKeyNumCount(4, -2);
    EXPECT_EQ(count(KeyCode::Number + 4)->getText(), "2");
    EXPECT_EQ(count(KeyCode::Number + 4)->getTextColor(), ColorMgrPaper::Error);
    keypad->setKeyNumCount(4, 0);
    EXPECT_FALSE(count(KeyCode::Number + 4)->isVisible());

    make(SudokuType::LED);
    keypad->setKeyNumCount(6, -2);
    const LEDNumberItem* figure = dynamic_cast<FigureKeyPaper&>(key(KeyCode::Single + 6)).getCountFigure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getNumber(), 2);
    EXPECT_TRUE(figure->isVisible());
    // The count of 2 must not land in the figure of the digit itself, which stays 6.
    EXPECT_EQ(dynamic_cast<FigureKeyPaper&>(key(KeyCode::Single + 6)).getDigitFigure().getNumber(), 6);
}

TEST_F(PaperKeypad, AHeldKeyHighlightsItsDigitInsteadOfTyping) {
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Double);
    make();
    for (const int code : {KeyCode::Number + 5, KeyCode::Note + 6}) {
        harness.press(boxOf(code).center());
        // Has to outlast the time after which a press counts as held, or the release would type
        // the key's code.
        harness.advance(1.1);
        harness.release();
    }
    EXPECT_TRUE(codes.empty());
    // A held number key reaches the last callback and a held note key the third; neither calls the
    // one tagged "number".
    EXPECT_EQ(asked, (std::vector<std::string>{"both 5", "note 6"}));
}

TEST_F(PaperKeypad, APressedKeyLooksFlatterUntilTheFingerLeavesIt) {
    make();
    auto& pressed = dynamic_cast<LabelKeyPaper&>(key(KeyCode::Number + 2));
    const Vec2 rest = pressed.getDigitLabel().getPosition();
    harness.press(boxOf(KeyCode::Number + 2).center());
    EXPECT_TRUE(pressed.getPressedFace()->isVisible());
    EXPECT_FALSE(pressed.getFace()->isVisible());
    EXPECT_LT(pressed.getDigitLabel().getPosition().y, rest.y);
    // Far enough up to leave the key with the finger still down. The key must recover at once, and
    // the later release types nothing.
    harness.moveTo(boxOf(KeyCode::Number + 2).center() + Vec2{0, 200});
    EXPECT_FALSE(pressed.getPressedFace()->isVisible());
    EXPECT_EQ(pressed.getDigitLabel().getPosition(), rest);
    harness.release();
    EXPECT_TRUE(codes.empty());
}

TEST_F(PaperKeypad, BothPanelsOfBothKindsTakeFewDrawCalls) {
    for (const SudokuType type : {SudokuType::Standard, SudokuType::LED})
        for (const KeyboardType panel : {KeyboardType::Single, KeyboardType::Double}) {
            SettingMgr::getInstance()->setKeyboardType(panel);
            make(type);
            for (int digit = 1; digit <= GridSize; ++digit)
                keypad->setKeyNumCount(digit, digit == 3 ? -1 : digit % 4);
            EXPECT_LE(harness.draw(), 4) << "the tiles of a kind together, then the lettering";
            harness.saveScreenshot("paper-keypad-" + std::to_string(static_cast<int>(type)) + "-" +
                                   std::to_string(static_cast<int>(panel)));
        }
}

} // namespace
} // namespace tilvaro::test
