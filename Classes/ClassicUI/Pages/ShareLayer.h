#pragma once

#include "Engine/Rendering/Image.h"
#include "Toolkit/TouchLayer.h"

#include <optional>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

class CommonButton;

/// The classic share card: a framed picture of a board over the dimmed page, with save, back and share. It takes
/// every touch while it is shown; its buttons wait for the picture.
class ShareLayer : public TouchLayer {
public:
    static constexpr engine::Size CardSize{580, 690};
    static constexpr engine::Size PictureSize{572, 572};
    static constexpr int BackdropOpacity = 215;

    static ShareLayer* create(engine::Size size) { return engine::create<ShareLayer>(size); }

    bool init(engine::Size size);

    /// Shows the picture and keeps it to share or save.
    void setSudokuImage(const engine::Image& image);
    /// Shows the picture without keeping it, so that saving and sharing do nothing.
    void setSudokuTexture(engine::Texture* texture);

    void onShare();
    void onSave();
    void onBack();
    void fadeIn();
    void fadeOut();

    engine::Sprite* getCard() const { return _card; }
    engine::Sprite* getPicture() const { return _picture; }
    engine::Sprite* getBackdrop() const { return _backdrop; }
    CommonButton* getSaveButton() const { return _saveButton; }
    CommonButton* getBackButton() const { return _backButton; }
    CommonButton* getShareButton() const { return _shareButton; }

    /// Told the layer by the back button; the opener removes the layer there.
    engine::NodeCallback _exitCallback;

private:
    void enableButtons(bool enable);

    engine::Size _size;
    engine::Sprite* _backdrop = nullptr;
    engine::Sprite* _card = nullptr;
    engine::Sprite* _picture = nullptr;
    CommonButton* _saveButton = nullptr;
    CommonButton* _backButton = nullptr;
    CommonButton* _shareButton = nullptr;
    std::optional<engine::Image> _image;
};

} // namespace tilvaro
