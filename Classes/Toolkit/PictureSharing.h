#pragma once

#include "Core/Names.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace tilvaro {

/// Pixels to a point in every picture that may leave the game.
constexpr float PictureScale = 2;

/// The puzzle that a picture shows. In training, `level` is the technique.
struct SharedPuzzle {
    SudokuType type = SudokuType::Standard;
    SudokuGameMode mode = SudokuGameMode::Practise;
    SudokuDifficulty difficulty = SudokuDifficulty::Easy;
    int level = 0;
};

// Every picture leaves the game through these two. Each tells the player in a tip over `page` whether it worked.

void sharePicture(const engine::Image& picture, engine::Node& page);
void savePictureToAlbum(const engine::Image& picture, engine::Node& page);

} // namespace tilvaro
