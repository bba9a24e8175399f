#pragma once

#include "Hint/HintStepData.h"
#include "Hint/Targets.h"

namespace tilvaro {

// The marks that explanations are drawn with. The hint colour stands for what is true or may be, the error colour for
// what is ruled out.

/// The cells that show the digit as a note.
CellSet notedCells(const HintStepData& state, int digit);

/// Those of the candidates that show as notes.
Targets noted(const HintStepData& state, Targets candidates);

/// The digit as the cell's number, in the hint colour.
void showNumber(HintStepData& state, Candidate candidate);

/// Exactly these notes, in the hint colour.
void showNotes(HintStepData& state, Cell cell, DigitSet notes);

/// The number in white on a coloured ground.
void markNumber(HintStepData& state, Candidate candidate, ColorId color);

/// The note in white on a coloured ground.
void markNote(HintStepData& state, Candidate candidate, ColorId color);
void markNotes(HintStepData& state, const Targets& candidates, ColorId color);

/// `markNote` in a highlighted cell.
void spotlightNote(HintStepData& state, Candidate candidate, ColorId color);

/// Their grounds stay, to show where they were.
void hideNotes(HintStepData& state, const Targets& candidates);

/// Hides the note and leaves a ground in the error colour.
void strikeNote(HintStepData& state, Candidate candidate);

/// Shows a single's digit in its cell, which becomes the highlighted and current one, with its labels.
void presentAnswer(HintStepData& state, Candidate single);

} // namespace tilvaro
