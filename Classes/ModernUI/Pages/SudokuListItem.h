#pragma once

#include "Core/Names.h"
#include "Toolkit/TouchLayer.h"

#include <span>

namespace engine {
class ScrollView;
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

class ScrollingTitle;

/// The card of a variant: a picture of its board above its name.
class SudokuListItem : public TouchLayer {
public:
    static constexpr engine::Size CardSize{360, 438};

    static SudokuListItem* create() { return engine::make<SudokuListItem>(); }
    SudokuListItem();

    /// A scrolling list of cards for a page, two to a row, that tells `chosen` which one was tapped.
    static engine::ScrollView* createList(engine::Size pageSize, std::span<const SudokuType> types,
                                          const std::function<void(SudokuType)>& chosen);

    void setTitle(const std::string& title);
    SudokuType getSudokuType() const { return _type; }
    /// Shows the variant's thumbnail as soon as there is one.
    void setSudokuType(SudokuType type);
    void setSudokuTexture(engine::Texture* texture);

    void onClicked(engine::Vec2 point) override;

    engine::NodeCallback _clickCallback;

private:
    SudokuType _type = SudokuType::Unknown;
    ScrollingTitle* _title = nullptr;
    engine::Sprite* _picture = nullptr;
};

} // namespace tilvaro
