#pragma once

#include "Toolkit/TouchLayer.h"

namespace engine {
class Label;
class Sprite;
class Texture;
} // namespace engine

namespace tilvaro {

/// The card of one collection. It lets touches through, so that the list it lies in can be dragged.
class CollectionItem : public TouchLayer {
public:
    static constexpr engine::Size CardSize{718, 374};

    static CollectionItem* create() { return engine::make<CollectionItem>(); }
    CollectionItem();

    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void setSudokuTexture(engine::Texture* texture);
    /// Shows or hides the mark of a collection that has been solved to its end.
    void setCompleted(bool completed);
    bool isCompleted() const;

    void onClicked(engine::Vec2 point) override;

    engine::NodeCallback _clickCallback;

private:
    engine::Label* _title = nullptr;
    engine::Label* _content = nullptr;
    engine::Sprite* _thumbnail = nullptr;
    engine::Sprite* _completedMark = nullptr;
};

} // namespace tilvaro
