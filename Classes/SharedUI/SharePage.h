#pragma once

#include "Toolkit/ILayer.h"
#include "Toolkit/PictureSharing.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

/// How a look draws a share card and its buttons.
struct ShareCardStyle {
    engine::Color titleColor;
    /// The game's heading font when empty.
    std::string titleFont;
    float titleSize = 38;
    /// From the card's top edge to the middle of the title.
    float titleDepth = 44;
    /// Stretched behind the card; none when the look draws the card itself.
    std::string paper = "result-base.png";
    /// Makes the button to save (true) or to share, with that caption; without it they are plain icons.
    std::function<engine::Button*(bool save, const std::string& caption)> makeButton;
};

/// A card with a title and a picture, to share or to save, over a dimmed screen. A tap beside the card or the back key
/// closes it: it runs its exit callback and removes itself.
class SharePage : public ILayer {
public:
    /// The name of the variant, or of the technique in training.
    std::string getShareTitle() const;
    void setTitle(const std::string& title);
    /// Sharing and saving do nothing until this has been given a picture.
    void setSudokuImage(const engine::Image& image);
    /// Only shows the texture.
    void setSudokuTexture(engine::Texture* texture);

    void onBack(bool& handled) override;
    void onClicked(engine::Vec2 point) override;

protected:
    static constexpr float CardWidth = 598;

    /// The card is a picture of the look's own, titled in that colour.
    SharePage(engine::Size size, const SharedPuzzle& puzzle, engine::Color titleColor);
    SharePage(engine::Size size, const SharedPuzzle& puzzle, const ShareCardStyle& style);

    /// Shows the page with that picture over the running scene, in place of any share page that is open.
    void present(const engine::Image& picture);

    /// Sizes and places the picture, which has just taken the size of a new texture.
    virtual void fitPicture(engine::Sprite& picture) = 0;
    /// Makes the card that high, with `shareBelow` of the free height under it, and centres the buttons there.
    void placeCard(float height, float shareBelow);
    engine::Node& card() const { return *_card; }

private:
    using Delivery = void (*)(const engine::Image&, engine::Node& page);

    void initUI(const ShareCardStyle& style);
    void onShare();
    void onSave();
    void deliverCard(engine::Button& button, Delivery deliver);
    void close();

    using ILayer::onShare;

    SharedPuzzle _puzzle;
    double _createdAt;
    engine::Node* _card = nullptr;
    engine::Node* _paper = nullptr;
    engine::Sprite* _picture = nullptr;
    engine::Label* _title = nullptr;
    engine::Button* _saveButton = nullptr;
    engine::Button* _shareButton = nullptr;
    float _titleDepth;
    bool _hasImage = false;
};

} // namespace tilvaro
