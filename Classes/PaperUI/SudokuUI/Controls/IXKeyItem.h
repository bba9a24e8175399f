#pragma once

#include "SudokuUI/Controls/HoldableKey.h"

#include <optional>

namespace tilvaro {

/// What the paper keys have in common: a paper tile that is swapped for a flatter one while pressed, with the
/// lettering a little lower, and a count of the digit's cells still to fill. A derived key supplies its pictures and
/// the lettering of the digit and the count; the keys look the same whatever the keypad's mode.
class IXKeyItem : public HoldableKey {
public:
    void setKey(int key) override;
    void setNumberCount(int count) override;

    int getNumberCount() const { return _shownCount; }
    /// Null for a key without pictures.
    engine::Node* getFace() const { return _face; }
    engine::Node* getPressedFace() const { return _pressedFace; }

protected:
    explicit IXKeyItem(engine::Size size);

    /// The picture at rest and the one while pressed, which stands `pressedOffset` from the middle.
    void addFaces(const std::string& picture, const std::string& pressedPicture, engine::Vec2 pressedOffset = {},
                  std::optional<engine::Color> pressedTint = {});
    /// Takes the nodes of the lettering once they are in their places; the count may be null. A press lowers them.
    void setLettering(engine::Node& digit, engine::Node* count, float digitDrop, float countDrop);
    virtual void showDigit(int digit) = 0;
    virtual void showCount(int count, bool tooMany) = 0;

    void updatePressed() override;

private:
    engine::Node* _face = nullptr;
    engine::Node* _pressedFace = nullptr;
    engine::Node* _digitNode = nullptr;
    engine::Node* _countNode = nullptr;
    engine::Vec2 _digitHome;
    engine::Vec2 _countHome;
    float _digitDrop = 0;
    float _countDrop = 0;
    int _shownCount = 0;
};

} // namespace tilvaro
