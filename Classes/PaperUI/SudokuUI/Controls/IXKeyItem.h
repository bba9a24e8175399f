#pragma once

#include "SudokuUI/Controls/HoldableKey.h"

#include <map>
#include <optional>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

/// What the paper keys have in common: a paper tile that is swapped for a flatter one while pressed, with the
/// lettering a little lower, and a count of the digit's cells still to fill. A derived key supplies its pictures and
/// the lettering of the digit and the count; the keys look the same whatever the keypad's mode.
class IXKeyItem : public HoldableKey {
public:
    void setKey(int key) override;

    /// By the parent of the keys and the picture.
    using FaceLayers = std::map<std::pair<engine::Node*, engine::Texture*>, engine::Node*>;

    /// Moves the pictures into `layers`, beside the key, so that the keys of a keypad draw their pictures together:
    /// one child of the key's parent for each picture, behind the keys. To be called once the key is in its place.
    void moveFacesBeside(FaceLayers& layers);
    void setPosition(engine::Vec2 position) override;
    /// Null for a key without pictures.
    engine::Node* getFace() const;
    engine::Node* getPressedFace() const;

protected:
    explicit IXKeyItem(engine::Size size);

    /// The picture at rest and the one while pressed, which stands `pressedOffset` from the middle.
    void addFaces(const std::string& picture, const std::string& pressedPicture, engine::Vec2 pressedOffset = {},
                  std::optional<engine::Color> pressedTint = {});
    /// Takes the nodes of the lettering once they are in their places; the count may be null. A press lowers them.
    void setLettering(engine::Node& digit, engine::Node* count, float digitDrop, float countDrop);
    virtual void showDigit(int digit) = 0;
    virtual void showCount(int count, bool tooMany) = 0;

    void drawCount(int count) override;
    void updatePressed() override;

private:
    void placeFaces();

    engine::Sprite* _face = nullptr;
    engine::Sprite* _pressedFace = nullptr;
    engine::Vec2 _pressedOffset;
    bool _facesBeside = false;
    engine::Node* _digitNode = nullptr;
    engine::Node* _countNode = nullptr;
    engine::Vec2 _digitHome;
    engine::Vec2 _countHome;
    float _digitDrop = 0;
    float _countDrop = 0;
};

} // namespace tilvaro
