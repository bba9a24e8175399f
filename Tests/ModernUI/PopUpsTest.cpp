/*
 * Opens the dialogs, tips, sheets and moving texts of the modern look inside the running game and
 * checks how they appear, scroll and close. The fixture launches the app, so each test starts on
 * the main menu, and several use its start button to learn whether a touch gets through. Closing
 * takes time, so a test lets the app settle before it looks for what should be gone.
 */
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/SlidingBlocks.h"
#include "ModernUI/Widgets/TipLayerModern.h"
#include "SharedUI/DragSheet.h"
#include "SharedUI/RuledText.h"
#include "SharedUI/ScrollingTitle.h"
#include "Tests/Support/Game/GameHarness.h"
#include "Toolkit/UIBase.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

class ModernWidgets : public testing::Test, public test::GameHarness {
protected:
    ModernWidgets() { launch(); }

    // Opens the sheet for one difficulty of the Standard game and waits until its text is there.
    // Works only for combinations that have such a sheet, which the Practise mode of Standard
    // does.
    RuledText& explain(SudokuDifficulty difficulty) {
        ModernUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Practise, difficulty);
        return waitFor<RuledText>();
    }
};

TEST_F(ModernWidgets, ADialogWaitsForOneOfItsAnswers) {
    std::string answers;
    const auto ask = [&] {
        // The yes answer also notes whether the dialog is still running during the callback; a
        // question mark would show that it was gone too early.
        UIBase::showDialog(
            "Title", "Question?", [&](Node* dialog) { answers += dialog->isRunning() ? 'y' : '?'; },
            [&](Node*) { answers += 'n'; });
    };

    ask();
    // The open dialog covers the start button, so this tap must not leave the menu.
    tapName("Button_start");
    EXPECT_TRUE(page<SudokuMainMenu>());
    confirm();
    ask();
    tapText(StringMgr::getInstance()->getTextOfCancel());
    ask();
    // Back counts as the second answer, which is why the result ends in two "n".
    pressBack();

    EXPECT_EQ(answers, "ynn");
    EXPECT_FALSE(find<DialogLayerModern>());
}

TEST_F(ModernWidgets, ATipComesAndGoesWithoutBlocking) {
    UIBase::showTips("Hello", &scene(), 0.5);
    advance(0.25);
    EXPECT_EQ(centerOf(*findByText("Hello")), scene().getBounds().center());
    // Here the tap does get through to the button, although the tip is still on the screen.
    tapName("Button_start");
    EXPECT_FALSE(page<SudokuMainMenu>());
    advance(1);
    EXPECT_FALSE(find<TipLayerModern>());
}

TEST_F(ModernWidgets, EachDifficultyListsItsTechniques) {
    // Neither another variant nor the collection mode has an explanation, so both calls must open
    // nothing.
    ModernUIBase::showDifficultyInfo(SudokuType::Killer, SudokuGameMode::Practise, SudokuDifficulty::Easy);
    ModernUIBase::showDifficultyInfo(SudokuType::Standard, SudokuGameMode::Collection, SudokuDifficulty::Easy);
    EXPECT_FALSE(find<MessageBoxInPage>());

    using enum SudokuDifficulty;
    for (const auto& [difficulty, techniques] : {std::pair{Easy, 4U}, {Medium, 12U}, {Hard, 48U}, {Expert, 63U}}) {
        const std::vector<Label*> paragraphs = explain(difficulty).getParagraphs();
        // One paragraph comes on top of the techniques, so Easy has 5 and Expert 64.
        EXPECT_EQ(paragraphs.size(), techniques + 1);
        // A paragraph of just the bullet would mean that the text of a technique is missing.
        for (const Label* paragraph : paragraphs)
            EXPECT_NE(paragraph->getText(), "● ");
        saveScreenshot("difficulty-" + std::to_string(techniques));
        pressBack();
        EXPECT_FALSE(find<MessageBoxInPage>());
    }
}

TEST_F(ModernWidgets, RuledTextKeepsEveryLineOfALongParagraph) {
    auto* text = scene().add<RuledText>(Size{702, 600}, engine::colors::Black);
    std::string words;
    for (int i = 0; i < 300; ++i)
        words += "incomprehensibilities ";
    const Label* first = text->addParagraph(words);
    const Label* second = text->addParagraph("End");

    // Two of these words of 21 letters fit in a line, so 300 of them need 150 lines.
    EXPECT_EQ(first->getLineCount(), 150);
    // With y growing upwards, the first paragraph touches the top, the second follows without a
    // gap and ends at 0. The inner size has thus grown to exactly the height of both.
    EXPECT_EQ(first->getBoundingBox().maxY(), text->getInnerSize().height);
    EXPECT_EQ(second->getBoundingBox().maxY(), first->getBoundingBox().minY());
    EXPECT_EQ(second->getBoundingBox().minY(), 0);
}

TEST_F(ModernWidgets, ASheetClosesByATapOrALongDragOfItsGrip) {
    RuledText& text = explain(SudokuDifficulty::Expert);
    const DragSheet& sheet = *find<DragSheet>();
    // The limit for closing is a third of the height; the two drags below stay 1 under it and go 1
    // over it.
    const float third = sheet.getSheetHeight() / 3;
    const Vec2 grip{375, sheet.getSheetHeight() - 40};

    // A drag on the text scrolls it and leaves the sheet open, since only the grip moves the
    // sheet.
    drag({375, 200}, {375, 900});
    EXPECT_GT(text.getScrollOffset(), 0);
    drag(grip, grip - Vec2{0, third - 1});
    settle();
    ASSERT_TRUE(find<MessageBoxInPage>());
    // After the drag that was too short, the panel has to slide back to where it started.
    EXPECT_EQ(sheet.panel().getPosition().y, 0);

    drag(grip, grip - Vec2{0, third + 1});
    settle();
    EXPECT_FALSE(find<MessageBoxInPage>());

    explain(SudokuDifficulty::Easy);
    // Easy has a short list, so its sheet leaves room above for this tap.
    tap({375, 1200});
    settle();
    EXPECT_FALSE(find<MessageBoxInPage>());
}

TEST_F(ModernWidgets, OnlyATitleThatIsTooLongScrollsFromEndToEnd) {
    auto* title = scene().add<ScrollingTitle>(Size{200, 50}, 40, colors::White);
    const auto box = [title] { return title->label().getBoundingBox(); };

    title->setText("Non-consecutive");
    EXPECT_NEAR(box().minX(), 0, 0.1);
    // The time depends on how far the text sticks out: 100 too wide takes 100 * 0.03 = 3, and 1
    // more covers the pause. Its right end then meets the right edge at 200.
    advance((box().size.width - 200) * 0.03 + 1);
    EXPECT_NEAR(box().maxX(), 200, 0.1);

    title->setText("X");
    advance(5);
    // A text that fits stays centred, at half of 200, however much time passes.
    EXPECT_NEAR(box().center().x, 100, 0.1);
}

TEST_F(ModernWidgets, LoadingBlocksNeverMeetOrLeaveTheirGrid) {
    auto* grid = scene().add<SlidingBlocks>(Size{1, 1}, [] { return make<Node>(); });
    std::set<std::set<std::pair<float, float>>> arrangements;
    for (int i = 0; i < 9; ++i) {
        grid->moveNext();
        advance(0.2);
        std::set<std::pair<float, float>> places;
        for (const Node* block : grid->getChildren())
            places.emplace(block->getPosition().x, block->getPosition().y);
        // Two blocks in one place would merge in the set and leave fewer than 8.
        EXPECT_EQ(places.size(), 8U);
        EXPECT_TRUE(places.contains({0, 0}));
        arrangements.insert(places);
    }
    // Nine moves give eight different arrangements, so exactly one of them comes round again.
    EXPECT_EQ(arrangements.size(), 8U);
}

} // namespace
} // namespace tilvaro
