/*
 * Opens training puzzles from the skill list, makes the step that the technique calls for and
 * expects the completion dialog. choose() seeds the worker and picks the skill, and begin() waits
 * for the resulting puzzle and closes its description, so they are called in that order; train()
 * does both after a launch. What the step consists of is read from the puzzle's own data by
 * notesToStrike(). The tests compare hints, marks and completion with that list.
 */
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Widgets/ScrollView.h"
#include "Generator/TrainingSkills.h"
#include "Hint/HintApplier.h"
#include "Hint/IHint.h"
#include "Hint/PlainHintBoard.h"
#include "ModernUI/Pages/Training/SudokuSkillListLayer.h"
#include "ModernUI/Pages/Training/TrainCompletedLayer.h"
#include "ModernUI/SudokuUI/Controls/ToolButtonModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/SudokuUI/HintLayer.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro::test {
namespace {

using enum SudokuSkillType;

const StringMgr& texts() {
    return *StringMgr::getInstance();
}

const std::string& nameOf(SudokuSkillType skill) {
    return HintString::getInstance()->getSudokuSkillName(skill);
}

/// Any seed will do. These find the rarest patterns after few tries.
unsigned seedFor(SudokuSkillType skill) {
    switch (skill) {
    case UniqueLoop2: return 19;
    case UniqueLoop3: return 11;
    default: return 2;
    }
}

// Seeds from inside a task, so that the generator is set where the puzzle will be made. It has to
// be queued before the tap that asks for the puzzle.
void seedWorker(SudokuSkillType skill) {
    engine::tasks::run([skill] { engine::randomGenerator().seed(seedFor(skill)); });
}

class Training : public testing::Test, public GameHarness {
protected:
    void choose(SudokuSkillType skill) {
        tapName("Button_sudoku_skill");
        auto* list = find<engine::ScrollView>();
        // Goes down 4 rows of 120 units at a time, to 0, 480, 960 and so on, and stops as soon as
        // the name is on show.
        for (int row = 0; row < std::ssize(TrainingSkills) && !showsText(nameOf(skill)); row += 4)
            list->jumpTo(120.0F * static_cast<float>(row));
        seedWorker(skill);
        tapText(nameOf(skill));
    }

    /// Waits for the puzzle, and closes the description that comes with it.
    void begin(SudokuSkillType skill) {
        waitForGame();
        waitFor<MessageBoxInPage>();
        EXPECT_TRUE(showsText(HintString::getInstance()->getDescOfSkillTrain(skill)));
        pressBack();
    }

    void train(SudokuSkillType skill) {
        launch();
        choose(skill);
        begin(skill);
    }

    /// The notes that the puzzle's two tables differ in.
    std::vector<Candidate> notesToStrike() {
        // The block holds two tables of equal size, one behind the other, with ten entries for
        // each cell. For the cell with index 2 and the digit 7 the entry is 2 * 10 + 7 = 27, which
        // is compared with the one at half + 27. A difference means that the step strikes this
        // note.
        const Bytes& tables = board().rules().data().extraBlock();
        const size_t half = tables.size() / 2;
        std::vector<Candidate> notes;
        for (const Cell cell : AllCells)
            for (const int digit : DigitSet::all())
                if (const size_t entry = cell.bufferIndex() * 10 + digit; tables.at(entry) != tables.at(half + entry))
                    notes.push_back({cell, digit});
        return notes;
    }

    /// An open cell that the step leaves alone.
    Cell bystander() {
        // Tests use this cell for mistakes: it is open, so its notes can be changed, and the step
        // has no note in it, so a change there is never part of the solution.
        const std::vector<Candidate> step = notesToStrike();
        return *std::ranges::find_if(AllCells, [&](Cell cell) {
            return !item(cell).getCellState().digit() && std::ranges::count(step, cell, &Candidate::cell) == 0;
        });
    }

    ISudokuItem& item(Cell cell) { return *board().getSudokuItem(cell); }
    ISudokuGame& game() { return *gamePage().getSudokuGame(); }

    /// Of a corner of the cell's tile, with no cell selected.
    engine::Color tileColor(Cell cell) {
        // Takes the selection away as a side effect, so that its colour does not get into the
        // reading, and gives the tile time to change. Two colours are comparable because both are
        // read in this way.
        board().cancelSelect();
        advance(1);
        return pixelAt(item(cell).convertToWorldSpace({6, 37}));
    }

    /// Opens the hint and taps on to its last step.
    void readHint() {
        tap(find<HintButtonModern>());
        const int steps = waitFor<HintLayer>().getHints()->getHintCount();
        // The first step is on show as soon as the layer is open, so it takes one tap fewer than
        // there are steps: 3 taps for 4 steps.
        for (int step = 1; step < steps; ++step)
            tap(engine::Vec2{200, 300});
        settle();
    }
};

class EachTechnique : public Training, public testing::WithParamInterface<SudokuSkillType> {
protected:
    void solveBySingles() {
        // Covers the four kinds of singles. For any other skill the lookup by at() throws.
        const std::map<SudokuSkillType, HINT_TYPE> kinds{{NakedSingle, HINT_TYPE::NakedSingle},
                                                         {HiddenSingleInRow, HINT_TYPE::HiddenSingleInRow},
                                                         {HiddenSingleInColumn, HINT_TYPE::HiddenSingleInCol},
                                                         {HiddenSingleInBox, HINT_TYPE::HiddenSingleInBox}};
        while (!unsolvedCells().empty()) {
            // Open cells mean that the puzzle is not complete yet. A failed assertion also ends
            // the loop, which would not stop by itself if a digit were refused.
            ASSERT_FALSE(gamePage().isCompleted());
            const auto hint = game().getHint();
            ASSERT_TRUE(hint);
            // Asked for at every digit, so the puzzle must be solvable from start to end by the
            // trained technique alone.
            ASSERT_EQ(hint->getHintType(), kinds.at(GetParam()));
            const auto [cell, digit] = std::get<Candidate>(hint->getHintData());
            ASSERT_EQ(digit, board().getAnswer(cell));
            enterNumber(cell, digit);
        }
    }

    void expectHintOfTheStep() {
        tap(find<HintButtonModern>());
        const IHint& hint = *waitFor<HintLayer>().getHints();
        EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr(nameOf(GetParam()))).Times(testing::Ge(2)))
            << "in the hint as well as in the info bar";

        // On a copy, which leaves the step for the player to make.
        PlainHintBoard copy({}, {});
        // A cell in notes mode and one with a number are copied by different calls, and a number
        // keeps its owner.
        for (const Cell cell : AllCells)
            if (const CellState state = item(cell).getCellState(); state.inNotesMode)
                copy.setNotes(cell, state.digits);
            else
                copy.setNumber(cell, state.digit(), state.owner);
        const GridOf<CellState> before = copy.cells();
        HintApplier(copy).applyHint(hint);
        // What the hint removes must be exactly what the puzzle's tables differ in. The order does
        // not matter.
        EXPECT_THAT(BoardChange(before, copy.cells()).removed, testing::UnorderedElementsAreArray(notesToStrike()));
        pressBack();
    }

    void strikeTheNotes() {
        for (const auto [cell, digit] : notesToStrike()) {
            // Checked before each note, so the puzzle must not count as complete while a part of
            // the step is still to be made.
            ASSERT_FALSE(gamePage().isCompleted());
            enterNote(cell, digit);
        }
    }
};

TEST_P(EachTechnique, OpensAPuzzleThatItsStepCompletesAndItsHintShows) {
    const SudokuSkillType skill = GetParam();
    train(skill);
    EXPECT_TRUE(showsText(nameOf(skill)));
    // Relies on the order of the enumeration: the skills up to NakedSingle are solved by entering
    // digits, the later ones by striking notes.
    if (skill <= NakedSingle) {
        solveBySingles();
    } else {
        expectHintOfTheStep();
        strikeTheNotes();
    }
    waitFor<TrainCompletedLayer>();
}

// The names of parameterised tests may hold only letters, digits and underscores, so they are
// built from the number of the skill.
INSTANTIATE_TEST_SUITE_P(, EachTechnique, testing::ValuesIn(TrainingSkills),
                         [](const auto& test) { return "Skill" + std::to_string(static_cast<int>(test.param)); });

TEST_F(Training, MistakesAreMarkedUntilTheyAreTakenBack) {
    train(NakedPair);
    const std::vector<CellState> start = board().getCellStates();
    const Cell cell = bystander();
    const DigitSet notes = item(cell).getNumbers();
    // The first digit that the cell does not have as a note. With the notes 2 and 5 it would be 1.
    const int foreign = (~notes).first();
    const engine::Color plain = tileColor(cell);

    // The same call adds a note that is missing and strikes one that is there. Here it adds,
    // further down it strikes.
    enterNote(cell, foreign);
    EXPECT_TRUE(item(cell).isNoteError(foreign));
    EXPECT_FALSE(item(cell).isNoteError(notes.first()));
    EXPECT_NE(tileColor(cell), plain);
    saveScreenshot("training-mistake");
    tap(find<UndoButtonModern>());
    EXPECT_EQ(tileColor(cell), plain);

    enterNumber(cell, board().getAnswer(cell));
    EXPECT_EQ(item(cell).getSudokuItemState(), SudokuItemState::Error) << "the step does not prove that digit";
    tap(find<UndoButtonModern>());

    // Strikes a note that the step would keep. The step is then made in full, and its cells stay
    // plain while this one remains marked and holds back the completion.
    enterNote(cell, notes.first());
    for (const auto [target, digit] : notesToStrike()) {
        enterNote(target, digit);
        EXPECT_EQ(tileColor(target), plain);
    }
    EXPECT_NE(tileColor(cell), plain);
    EXPECT_FALSE(gamePage().isCompleted()) << "one note too many has gone";

    gamePage().restartCurrentLevel();
    EXPECT_EQ(board().getCellStates(), start);
    EXPECT_EQ(tileColor(cell), plain);
    // The restart has dropped the history too, so nothing can be taken back into the earlier
    // attempt.
    EXPECT_FALSE(board().undo());
}

TEST_F(Training, TheHintShowsTheWholeStepWhateverThePlayerHasDone) {
    train(UniqueRectangle1);
    const std::vector<Candidate> step = notesToStrike();
    // With a single note, striking it in advance would complete the puzzle and leave no step to
    // give a hint for.
    ASSERT_GT(step.size(), 1U);
    // Takes the last block of the board data that a hint carries. If it is the same in both hints,
    // the second was made from the same state as the first, without the player's changes.
    const auto userBlockOf = [](const IHint& hint) { return hint.getSudokuDataPtr()->blocks().back().data; };
    const auto first = game().getHint();

    // Makes a part of the step and then erases a cell outside it, so the board differs from the
    // start in both ways before the second hint is asked for.
    enterNote(step[0].cell, step[0].digit);
    const Cell other = bystander();
    tapCell(other);
    tap(find<EraseButtonModern>());
    const auto second = game().getHint();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getHintType(), HINT_TYPE::UniqueRectangle1);
    EXPECT_EQ(userBlockOf(*second), userBlockOf(*first));
    tap(find<UndoButtonModern>());

    // The button that carries out the hint is tapped next, and it is looked for on the last step.
    readHint();
    saveScreenshot("training-hint");
    tapText(texts().getTextOfHintExecute());
    waitFor<TrainCompletedLayer>();
    saveScreenshot("training-completed");
    tap(engine::Vec2{20, 20});
    ASSERT_TRUE(page<GameLayerModern>()) << "the game stays under its dialog";
    pressBack();
    EXPECT_TRUE(page<SudokuSkillListLayer>()) << "the back key is the dialog's back button, not a dead end";
    EXPECT_FALSE(find<TrainCompletedLayer>());
}

TEST_F(Training, AnAppliedHintMakesItsStepEvenInCellsThatHaveLostTheirNotes) {
    train(Fish2);
    // Empties the player's cells directly on the items, notes included, so there is nothing left
    // for the hint to strike and it has to make its step regardless.
    for (const Cell cell : AllCells)
        if (item(cell).getSudokuItemType() == SudokuItemType::Player)
            item(cell).setCellState({});
    game().applyHint(*game().getHint());
    EXPECT_TRUE(gamePage().isCompleted());
}

TEST_F(Training, ALastCandidateMayBeEnteredAsADigitWithoutLosingOtherNotes) {
    // With this switch on, a digit usually strikes the same note from the cells around it. In
    // training those would be lost notes outside the step, so the completion below shows that they
    // were left alone.
    SettingMgr::getInstance()->setAutoRemoveCandidates(true);
    train(UniqueRectangle1);
    const std::vector<Candidate> step = notesToStrike();
    DigitSet left = item(step[0].cell).getNumbers();
    // Takes out the digits of all the step's notes, whichever cell they are in, which fits as long
    // as the step lies in this one cell. Notes 2, 5 and 8 with a step that strikes 2 and 5 would
    // leave 8.
    for (const Candidate note : step)
        left.erase(note.digit);
    ASSERT_EQ(left.size(), 1);

    enterNumber(step[0].cell, left.first());
    waitFor<TrainCompletedLayer>();
}

TEST_F(Training, NewGameBringsAnotherPuzzleOfTheSameTechnique) {
    launch(Language::German);
    choose(ExoFinnedFish3);
    begin(ExoFinnedFish3);
    const std::vector<CellState> first = board().getCellStates();
    game().applyHint(*game().getHint());
    waitFor<TrainCompletedLayer>();
    saveScreenshot("training-completed-german");

    // No new seed is set this time, so the worker's generator carries on from where the first
    // puzzle left it and yields a different one.
    tapText(texts().getTextOfNewGame());
    begin(ExoFinnedFish3);
    EXPECT_NE(board().getCellStates(), first);
    EXPECT_TRUE(showsText(nameOf(ExoFinnedFish3)));
    game().applyHint(*game().getHint());
    waitFor<TrainCompletedLayer>();
    tapText(texts().getTextOfBack());
    saveScreenshot("skills-german");
}

TEST_F(Training, TheNameOpensTheDescriptionAndChineseRowsAreAlsoInEnglish) {
    launch(Language::Chinese);
    tapName("Button_collection");
    advance(1);
    saveScreenshot("collections-chinese");
    pressBack();
    tapName("Button_sudoku_skill");
    EXPECT_TRUE(showsText("Naked Single"));
    saveScreenshot("skills-chinese");
    // Back to the menu, because choose() begins with the menu's own button.
    pressBack();

    choose(ContinuousNiceLoop);
    begin(ContinuousNiceLoop);
    // begin() has closed the description, so a box that is found now was opened by this tap on the
    // name.
    tapText(nameOf(ContinuousNiceLoop));
    EXPECT_TRUE(find<MessageBoxInPage>());
    saveScreenshot("training-chinese");
}

} // namespace
} // namespace tilvaro::test
