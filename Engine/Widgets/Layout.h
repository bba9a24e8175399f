#pragma once

#include "Engine/Scene/Layer.h"

#include <span>

namespace engine {

/// The root of a tree of nodes read from a layout file.
///
/// The file is JSON: `{"children": [node, ...]}`, where a node is an object with
///
///     "type"       "panel" (the default), "sprite", "nineSlice", "label", "button" or "scrollView"
///     "name", "children", "visible", "z", "scale", "rotation", "opacity"
///     "position"   [x, y]; "size": [width, height]. Each length is a number of points, or a share of the parent's
///                  size with an optional offset: "50%", "100%-24"
///     "anchor"     [x, y]; giving one places the node by it, also a panel
///     "color"      [r, g, b], the tint
///     "picture", "insets"                        sprite, nineSlice, button; insets are [left, top, right, bottom]
///     "text", "font", "fontSize", "textColor"    label, button
///     "align"      "left", "center" or "right"   label
///     "background" [r, g, b, a], "clip", "touch" panel, scrollView
class Layout : public Layer {
public:
    /// Builds the tree, laid out for the visible size. Logs what is wrong under `name` and gives null when the bytes
    /// are no layout.
    static Layout* load(std::span<const uint8_t> bytes, std::string_view name);

    /// Gives every node the position and size that the file asks for, e.g. after the root was resized.
    void doLayout();

private:
    class Reader;

    struct Length {
        float share = 0;
        float offset = 0;
    };
    struct Placement {
        Retained<Node> node;
        bool isSize;
        Length x;
        Length y;
    };

    std::vector<Placement> _placements; // Parents before their children.
};

} // namespace engine
