#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

/// A card with the picture of a puzzle, to share or to save, over a dimmed screen. A tap beside the card or the back
/// key closes it: it runs its exit callback and removes itself.
class ShareLayerModern : public ILayer {
public:
    /// What is shown. In training, `level` is the technique.
    struct Puzzle {
        SudokuType type = SudokuType::Standard;
        SudokuGameMode mode = SudokuGameMode::Practise;
        SudokuDifficulty difficulty = SudokuDifficulty::Easy;
        int level = 0;
    };

    /// Takes a picture of `board` and shows it over the running scene, in place of any share page that is open.
    static ShareLayerModern* open(engine::Node& board, const Puzzle& puzzle);
    static ShareLayerModern* open(const engine::Image& picture, const Puzzle& puzzle);

    /// A page that has no picture yet, for the caller to add.
    static ShareLayerModern* createLayer(engine::Size size, const Puzzle& puzzle) {
        return engine::make<ShareLayerModern>(size, puzzle);
    }
    ShareLayerModern(engine::Size size, const Puzzle& puzzle);

    /// The name of the variant, or of the technique in training.
    std::string getShareTitle() const;
    void setTitle(const std::string& title);
    /// Sharing and saving do nothing until this has been given a picture.
    void setSudokuImage(const engine::Image& image);
    /// Only shows the texture.
    void setSudokuTexture(engine::Texture* texture);

    void onBack(bool& handled) override;
    void onClicked(engine::Vec2 point) override;

private:
    using Delivery = void (*)(const engine::Image&, engine::Node& page);

    void initUI();
    void fillCard();
    void onShare();
    void onSave();
    void deliverCard(engine::Button& button, Delivery deliver);
    void close();

    using ILayer::onShare;

    Puzzle _puzzle;
    double _createdAt;
    engine::Node* _card = nullptr;
    engine::Sprite* _picture = nullptr;
    engine::Label* _title = nullptr;
    engine::Button* _saveButton = nullptr;
    engine::Button* _shareButton = nullptr;
    bool _hasImage = false;
};

} // namespace tilvaro
