// The classic calculator's keypad for the seven-segment variant, alone and in the calculator.

#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayerLED.h"
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboardLED.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/SudokuMgr.h"
#include "Rules/LEDNumber.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Tests the classic keypad for the seven-segment variant in two settings. Alone, its callbacks
// write codes and button names into lists that the tests compare; inside a calculator, its keys
// change the selected cell of a real board, whose bars and number are read back. Either setup
// empties the scene first, so a search for the keypad finds the one just made. The last test goes
// the whole way, from a generated puzzle typed in key by key, through solving, to the offer to
// play it.
const StringMgr& texts() {
    return *StringMgr::getInstance();
}

class ClassicLEDCalculator : public testing::TestWithParam<ThemeMode>, public test::ClassicBoardTest {
protected:
    ClassicLEDCalculator() : ClassicBoardTest(GetParam()) {}

    /// The keypad that the look gives the calculator of the seven-segment variant, recording what it sends.
    CalculatorKeyboardLayerLED& makeKeypad() {
        scene().removeAllChildren();
        ICalculatorKeyboard* made = ICalculatorKeyboard::createKeyboard(Look::Classic, SudokuType::LED);
        auto* keypad = dynamic_cast<CalculatorKeyboardLayerLED*>(made);
        EXPECT_NE(keypad, nullptr);
        scene().addChild(made);
        made->setPosition({(stage().getVisibleSize().width - made->getContentSize().width) / 2, 200});
        // Digit and bar codes go into one list in the order they arrive, while the three buttons
        // report by name in a separate one.
        keypad->setCallbackInterface([this](IKeyItem*, int code) { codes.push_back(code); }, report("solve"),
                                     report("undo"), report("clear"));
        step();
        return *keypad;
    }

    /// A calculator of the seven-segment variant, filling the screen as its page would.
    ISudokuCalculator& makeCalculator() {
        scene().removeAllChildren();
        auto* page = scene().add<Node>();
        page->setContentSize(stage().getVisibleSize());
        ISudokuCalculator* calculator = ISudokuCalculator::create();
        page->addChild(calculator);
        bool built = false;
        // Building goes on after this call returns, and its callback writes to a local variable,
        // so the function waits for it before returning. The board is fetched only after that,
        // since the tests reach cells through it.
        calculator->createLayerLaszy(SudokuType::LED, Look::Classic, [&built](Node*) { built = true; });
        EXPECT_TRUE(runUntil([&built] { return built; }));
        board = calculator->getSudokuLayer();
        return *calculator;
    }

    // Gives the bars typed one by one, one bit per bar. It is 0 for an empty cell and also for a
    // cell holding a whole digit.
    std::uint8_t barsOf(Cell cell) const { return dynamic_cast<ISudokuItemLED&>(item(cell)).getOrgNumberBit(); }

    std::vector<int> codes;
};

TEST_P(ClassicLEDCalculator, SendsADigitCodeForEachDigitKeyAndABarCodeForEachBarKey) {
    CalculatorKeyboardLayerLED& keypad = makeKeypad();
    for (const KeyItemLED* key : keypad.digitKeys())
        tap(key);
    // The keys run from 1 to 9 with 0 at the end, so digit 7 sits at index 6 and 0 at index 9.
    // Other tests here index the keys by this order.
    EXPECT_THAT(codes, ElementsAre(31, 32, 33, 34, 35, 36, 37, 38, 39, 30));
    codes.clear();
    for (const LEDElemItem* key : keypad.barKeys())
        tap(key);
    EXPECT_THAT(codes, ElementsAre(41, 42, 43, 44, 45, 46, 47));

    // Tapped in another order than the callbacks were handed over, so a mix-up of undo and clear
    // would show in the names.
    tap(&keypad.solveButton());
    tap(&keypad.clearButton());
    tap(&keypad.undoButton());
    EXPECT_THAT(takeReports(), ElementsAre("solve", "clear", "undo"));

    // Each bar key shows its own bar over a faint 8.
    for (int bar = 0; bar < std::ssize(keypad.barKeys()); ++bar)
        EXPECT_EQ(keypad.barKeys()[bar]->bar().getLEDNumber().getNumberBit(), 1 << bar);
    saveScreenshot(std::string("classic-led-calculator-keypad-") + (GetParam() == ThemeMode::Dark ? "dark" : "light"));
}

TEST_P(ClassicLEDCalculator, DisablingTheKeypadStopsOnlyItsDigitKeys) {
    CalculatorKeyboardLayerLED& keypad = makeKeypad();
    keypad.enableKeyboard(false);
    tap(keypad.digitKeys()[4]);
    tap(keypad.barKeys()[4]);
    tap(&keypad.solveButton());
    // The digit key at index 4 would have sent 35; only the bar key's 45 arrives, and the solve
    // button still reports.
    EXPECT_THAT(codes, ElementsAre(45));
    EXPECT_THAT(takeReports(), ElementsAre("solve"));
    keypad.enableKeyboard(true);
    tap(keypad.digitKeys()[4]);
    EXPECT_THAT(codes, ElementsAre(45, 35));

    keypad.setMaxKeyNumCount(9);
    keypad.setKeyNumCount(3, 4);
    // Neither 0 nor 10 as the digit may reach the last key, whose count stays 0. The key for 3
    // gives back the 4 it was set to, not what is left of 9.
    keypad.setKeyNumCount(0, 4);
    keypad.setKeyNumCount(10, 4);
    EXPECT_EQ(keypad.digitKeys()[2]->getNumberCount(), 4);
    EXPECT_EQ(keypad.digitKeys()[9]->getNumberCount(), 0) << "0 has no count";
}

TEST_P(ClassicLEDCalculator, TypesACellInBarByBarOrAsAWholeDigit) {
    makeCalculator();
    auto* keypad = find<CalculatorKeyboardLayerLED>();
    ASSERT_NE(keypad, nullptr);
    const Cell cell{4, 4};
    tap(centerOf(cell));
    ASSERT_EQ(board->getSelectedCell(), cell);

    // Bar keys count from 1 and bits from 0: key 6, at index 5, is 1 << 5 = 32 and key 7 is 64, so
    // both together make 96.
    const auto bar = [](int key) { return static_cast<std::uint8_t>(1 << (key - 1)); };
    tap(keypad->barKeys()[5]); // The upper right.
    EXPECT_EQ(barsOf(cell), bar(6));
    tap(keypad->barKeys()[6]);
    EXPECT_EQ(barsOf(cell), bar(6) | bar(7));
    // A second press takes the bar away again: 96 without 32 leaves 64. The cell has no number as
    // long as it holds single bars.
    tap(keypad->barKeys()[5]);
    EXPECT_EQ(barsOf(cell), bar(7));
    EXPECT_EQ(item(cell).getNumber(), 0);

    tap(keypad->digitKeys()[6]); // 7
    EXPECT_EQ(barsOf(cell), 0) << "a digit clears the bars";
    EXPECT_EQ(item(cell).getNumber(), 7);
    tap(keypad->barKeys()[1]);
    EXPECT_EQ(item(cell).getNumber(), 0) << "a bar clears the digit";
    EXPECT_EQ(barsOf(cell), bar(2));
    tap(keypad->digitKeys()[9]); // 0
    // A typed 0 and an empty cell look the same through these two getters, so the checks show that
    // the earlier bar is gone but not that a 0 was entered.
    EXPECT_EQ(barsOf(cell), 0);
    EXPECT_EQ(item(cell).getNumber(), 0);
    EXPECT_THAT(board->history().records(), IsEmpty()) << "nothing typed in here is a step to undo";
    saveScreenshot(std::string("classic-led-calculator-") + (GetParam() == ThemeMode::Dark ? "dark" : "light"));
}

TEST_P(ClassicLEDCalculator, OffersToPlayAPuzzleTypedInWithOneAnswer) {
    const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
        {SudokuType::LED, SudokuDifficulty::Easy}, [this](const PuzzleData& made) { puzzle = made; });
    ASSERT_TRUE(runUntil([this] { return !puzzle.empty(); }));
    ISudokuCalculator& calculator = makeCalculator();
    std::optional<std::pair<Bytes, Bytes>> played;
    // The bytes are copied so that they can be compared after the callback has returned. The
    // optional stays empty until then, which shows whether the callback ran at all.
    calculator.setPlayCallback([&played](SudokuType type, ByteView typed, ByteView answer) {
        EXPECT_EQ(type, SudokuType::LED);
        played.emplace(Bytes(typed.begin(), typed.end()), Bytes(answer.begin(), answer.end()));
    });
    auto* keypad = find<CalculatorKeyboardLayerLED>();
    ASSERT_NE(keypad, nullptr);

    // Each clue as the player would type it: a whole digit by its key, the other bars one by one.
    for (const Cell cell : AllCells) {
        const auto clue = static_cast<std::uint8_t>(puzzle.puzzle[cell.bufferIndex()]);
        if (clue == 0)
            continue;
        // Keys act on the selected cell, so the selection has to come before them.
        board->selectItem(cell);
        if ((clue & LEDNumber::WholeDigitBit) != 0) {
            const int digit = LEDNumber::fromBits(clue).getDstNumber();
            // Maps a digit to its place in the key row, where 0 comes last: 1 gives 10 % 10 = 0, 9
            // gives 18 % 10 = 8, and 0 gives 9.
            tap(keypad->digitKeys()[(digit + 9) % 10]);
            continue;
        }
        // Presses the key of each bar set in the clue, so bits 1 and 5 press the keys at indexes 1
        // and 5. A press toggles its bar, so none may be pressed twice.
        for (int bar = 0; bar < std::ssize(keypad->barKeys()); ++bar)
            if ((clue & (1 << bar)) != 0)
                keypad->onElemKeyClick(keypad->barKeys()[bar]);
    }
    // Checked before solving, so that a typing error shows up here and not as a wrong answer
    // later.
    EXPECT_EQ(board->getCalcData(), puzzle.puzzle);
    tap(&keypad->solveButton());
    // Solving takes several frames and ends by changing the button's text. Waiting for any change,
    // rather than for the expected text, lets another outcome fail at once in the next check
    // instead of running out the wait.
    ASSERT_TRUE(runUntil([keypad] { return keypad->solveButton().getString() != texts().getTextOfCalculateSudoku(); }));
    EXPECT_EQ(keypad->solveButton().getString(), texts().getTextOfStartGame());
    // The same button now starts the game instead of solving, and the callback runs within this
    // tap.
    tap(&keypad->solveButton());
    ASSERT_TRUE(played);
    EXPECT_EQ(played->first, puzzle.puzzle);
    EXPECT_EQ(played->second, puzzle.answer);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClassicLEDCalculator, testing::Values(ThemeMode::Dark, ThemeMode::Light),
                         test::nameOfMode);

} // namespace
} // namespace tilvaro
