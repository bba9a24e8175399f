#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

/// A picture with a title, placed by its centre. It starts with the picture's size, swells a little while pressed, and
/// passes its tint on to its children.
class Button : public Widget {
public:
    explicit Button(const std::string& pictureName = {});

    /// The picture is stretched to the button's size; a button without a size takes the picture's.
    void setPicture(const std::string& pictureName);
    /// Stretches the picture as a nine-slice; without insets each border is a third of it.
    void setNineSlice(std::optional<Insets> insets = {});
    /// By what share the button grows while pressed; 0 turns that off.
    void setPressZoom(float share) { _pressZoom = share; }

    /// The node that shows the picture, to tint or fade it apart from the title.
    Node& picture() const { return *_picture; }

    /// The title: empty at first, centred, and fitted into the button.
    Label& title() const { return *_title; }
    /// Moves the title from the centre.
    void setTitleOffset(Vec2 offset);

    void setContentSize(Size size) override;

protected:
    void onStateChanged() override;

private:
    NineSlice* _picture;
    Label* _title;
    Vec2 _titleOffset;
    float _pressZoom = 0.05F;
};

} // namespace engine
