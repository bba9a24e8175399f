#pragma once

// The enumerations that the whole program shares. Their values are stored with games and settings: never renumber them.

namespace tilvaro {

/// The kind of a puzzle: a rule variant, or a collection of fixed puzzles.
enum class SudokuType : int {
    Standard = 0,
    X = 1,
    Window = 2,
    Percent = 3,
    Pyramid = 4,
    XBend = 5,
    Multi2 = 6,
    Killer = 7,
    Jigsaw = 8,
    LED = 9,
    Hardest = 10,  ///< collection
    Sudoku17 = 11, ///< collection
    Ring = 12,
    Odd = 13,
    Even = 14,
    OddEven = 15,
    Inequality = 16, ///< greater-than signs between cells
    Consecutive = 17,
    WindMill = 18,
    Multi3 = 19,
    Multi4 = 20,
    Multi5 = 21,
    Multi2Layout1 = 22,
    Multi2Layout2 = 23,
    Multi2Layout3 = 24,
    Multi2Layout4 = 25,
    Multi3Layout1 = 26,
    Multi3Layout2 = 27,
    Multi3Layout3 = 28,
    Multi3Layout4 = 29,
    AntiKnight = 30,
    NonConsecutive = 31,
    Sudoku8 = 33, ///< the 8x8 board
    CollectionEasy = 34,
    CollectionLockCandidates = 35,
    CollectionFourEmpty = 36,
    Training = 37, ///< a standard board set up for one technique
    Unknown = 38,
};

enum class SudokuDifficulty : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Expert = 3,
    Generated = 5, ///< made with a chosen number of givens
    Unrated = 6,   ///< typed in, training, or the hardest puzzle
};

enum class SudokuGameMode : int {
    Collection = 0,
    Challenge = 1,
    Practise = 2, ///< ordinary play by difficulty
    Calculator = 3,
    Training = 4,
    TypedIn = 5,
    Generated = 6,
};

/// The family of looks. `Modern` holds both the modern and the paper board.
enum class AppTheme : int { Classic = 0, Modern = 5 };

/// The board's look inside the modern family.
enum class SudokuPadTheme : int { Modern = 0, Paper = 1 };

enum class ThemeMode : int { Light = 0, Dark = 1 };

/// The look in force: the one value by which the program tells its three looks apart. It follows from the stored
/// `AppTheme` and `SudokuPadTheme` (see `lookOf`).
enum class Look : int { Modern = 0, Paper = 1, Classic = 2 };

/// The classic family is the classic look; within the modern family, the board's look decides.
constexpr Look lookOf(AppTheme theme, SudokuPadTheme pad) {
    if (theme == AppTheme::Classic)
        return Look::Classic;
    return pad == SudokuPadTheme::Paper ? Look::Paper : Look::Modern;
}

/// The stored settings that give a look.
constexpr AppTheme themeOf(Look look) {
    return look == Look::Classic ? AppTheme::Classic : AppTheme::Modern;
}
constexpr SudokuPadTheme padThemeOf(Look look) {
    return look == Look::Paper ? SudokuPadTheme::Paper : SudokuPadTheme::Modern;
}

/// Whether a look offers a variant among its games: the 8x8 board is not one of the classic look's.
constexpr bool isOfferedIn(SudokuType type, Look look) {
    return type != SudokuType::Sudoku8 || look != Look::Classic;
}

/// One panel of keys, or one for numbers and one for notes.
enum class KeyboardType : int { Single = 0, Double = 1 };

/// The languages that the game speaks. A device set to any other reports `Other` and is shown English.
enum class Language : int {
    Other = -1,
    English = 0,
    Chinese = 1,
    French = 2,
    German = 4,
    Japanese = 9,
    Portuguese = 11,
};

/// The role of a digit's colour. Games store this in place of the colour, so that they can be shown in any look.
enum class ColorId : int { Given = 1, Input = 2, Hint = 3, Error = 4, White = 5 };

} // namespace tilvaro
