#pragma once

namespace engine {
class Image;
class Node;
} // namespace engine

// Every picture leaves the game through these two. Each tells the player in a tip over `page` whether it worked.

namespace tilvaro {

void sharePicture(const engine::Image& picture, engine::Node& page);
void savePictureToAlbum(const engine::Image& picture, engine::Node& page);

} // namespace tilvaro
