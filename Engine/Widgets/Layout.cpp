/*
 * Turns the bytes of a JSON file into a tree of nodes. `load` parses them, and the `Reader` then
 * walks the children depth first, making and styling each node but only noting down its size and
 * position. `doLayout` works these out against the parents' sizes, which is why it can be run
 * again after a resize. Whatever is wrong with the data is thrown as an exception from any depth
 * and ends in `load` as a log entry and a null result.
 */
#include "Engine/Widgets/Layout.h"

#include "Engine/Base/Log.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// Counts nested objects and arrays alike. A level of nodes takes two, the object and its
// "children" array, so the recursion in `addChildren` ends after about 32 levels.
constexpr int MaxDepth = 64;
constexpr float MaxNumber = 1e5F;

float checked(double number) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::abs(number) <= MaxNumber))
        throw std::runtime_error("a number is out of range");
    return static_cast<float>(number);
}

float toNumber(const Json& json) {
    return checked(json.get<double>());
}

// The fraction is cut off, so 2.9 gives 2. The range check comes first and keeps the value within
// what an int can hold.
int toInteger(const Json& json) {
    return static_cast<int>(toNumber(json));
}

Color toColor(const Json& json) {
    return {toInteger(json.at(0)), toInteger(json.at(1)), toInteger(json.at(2)),
            json.size() > 3 ? toInteger(json[3]) : 255};
}

std::optional<Insets> insetsOf(const Json& json) {
    // The check must come first, as `[]` on a constant object requires that the key exists. The
    // `at` calls below throw when there are fewer than four sides.
    if (!json.contains("insets"))
        return std::nullopt;
    const Json& sides = json["insets"];
    return Insets{toNumber(sides.at(0)), toNumber(sides.at(1)), toNumber(sides.at(2)), toNumber(sides.at(3))};
}

/// Calls `use` with the value of `key`, if there is one.
void with(const Json& json, const char* key, const std::function<void(const Json&)>& use) {
    // A missing key leaves the node's default alone, while a key whose value is null counts as
    // present.
    if (const auto found = json.find(key); found != json.end())
        use(*found);
}

Label* styleText(Label& label, const Json& json) {
    with(json, "text", [&](const Json& value) { label.setText(value); });
    with(json, "font", [&](const Json& value) { label.setFontName(value); });
    with(json, "fontSize", [&](const Json& value) { label.setFontSize(toNumber(value)); });
    with(json, "textColor", [&](const Json& value) { label.setTextColor(toColor(value)); });
    with(json, "align", [&](const Json& value) {
        // Any other value keeps the alignment the label has, which is centred for a new one.
        if (value == "left" || value == "right")
            label.setAlignment(value == "left" ? HAlign::Left : HAlign::Right);
    });
    return &label;
}

Panel* stylePanel(Panel& panel, const Json& json) {
    with(json, "background", [&](const Json& value) { panel.setBackgroundColor(toColor(value)); });
    with(json, "clip", [&](const Json& value) { panel.setClipping(value); });
    with(json, "touch", [&](const Json& value) { panel.setTouchEnabled(value); });
    return &panel;
}

Node* makeNode(const Json& json) {
    const std::string type = json.value("type", "panel");
    const std::string picture = json.value("picture", "");
    if (type == "panel")
        return stylePanel(*make<Panel>(), json);
    if (type == "scrollView")
        return stylePanel(*make<ScrollView>(), json);
    if (type == "sprite")
        return picture.empty() ? make<Sprite>() : make<Sprite>(picture);
    if (type == "nineSlice")
        return make<NineSlice>(picture, insetsOf(json));
    if (type == "label")
        return styleText(*make<Label>("", "", 24), json);
    if (type != "button")
        throw std::runtime_error("unknown type \"" + type + '"');

    auto* button = make<Button>(picture);
    // Called without insets, `setNineSlice` would cut the picture into thirds, so a button that
    // names none is left as it was made.
    if (const auto insets = insetsOf(json))
        button->setNineSlice(insets);
    styleText(button->title(), json);
    return button;
}

void applyCommon(Node& node, const Json& json) {
    with(json, "name", [&](const Json& value) { node.setName(value); });
    with(json, "visible", [&](const Json& value) { node.setVisible(value); });
    with(json, "z", [&](const Json& value) { node.setZOrder(toInteger(value)); });
    with(json, "scale", [&](const Json& value) { node.setScale(toNumber(value)); });
    with(json, "rotation", [&](const Json& value) { node.setRotation(toNumber(value)); });
    with(json, "opacity", [&](const Json& value) { node.setOpacity(toInteger(value)); });
    with(json, "color", [&](const Json& value) { node.setColor(toColor(value)); });
    with(json, "anchor", [&](const Json& value) {
        node.setAnchor({toNumber(value.at(0)), toNumber(value.at(1))});
        // Otherwise a panel would go on being placed by its corner, whatever its anchor.
        node.setPlacedByCorner(false);
    });
}

} // namespace

// Fills the layout's list of placements while it builds the tree. It only borrows the layout and
// lives no longer than the call in `load`.
class Layout::Reader {
public:
    explicit Reader(Layout& layout) : _layout(layout) {}

    void addChildren(Node& parent, const Json& json) {
        with(json, "children", [&](const Json& children) {
            for (const Json& child : children) {
                Node* node = makeNode(child);
                applyCommon(*node, child);
                // In a scroll view this leads into the inner container, which becomes the node's
                // parent, so percentages there are shares of the content's size and not of the
                // view's.
                parent.addChild(node);
                with(child, "size", [&](const Json& value) { addPlacement(node, true, value); });
                with(child, "position", [&](const Json& value) { addPlacement(node, false, value); });
                // Comes after the node's own placements, so that parents stay ahead of their
                // children in the list, as `doLayout` needs.
                addChildren(*node, child);
            }
        });
    }

private:
    void addPlacement(Node* node, bool isSize, const Json& json) {
        _layout._placements.push_back({node, isSize, toLength(json.at(0)), toLength(json.at(1))});
    }

    // A number is a plain offset: 10 gives a share of 0 and an offset of 10. "100%-24" gives a
    // share of 1 and an offset of -24, and "50%" a share of 0.5 and no offset.
    static Length toLength(const Json& json) {
        if (json.is_number())
            return {0, toNumber(json)};
        const std::string_view text = json.get_ref<const std::string&>();
        const size_t percent = text.find('%');
        if (percent == std::string_view::npos)
            throw std::runtime_error("a length is neither a number nor a percentage");
        const std::string_view offset = text.substr(percent + 1);
        return {parse(text.substr(0, percent)) / 100, offset.empty() ? 0 : parse(offset)};
    }

    static float parse(std::string_view text) {
        // `from_chars` takes a minus sign but no plus, which "50%+8" would hand it.
        text.remove_prefix(text.starts_with('+') ? 1 : 0);
        double number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        // The whole text must be used up, so "12px" fails, as does a space after the percent sign.
        // "inf" and "nan" do parse, but `checked` refuses them.
        if (error != std::errc{} || end != text.end())
            throw std::runtime_error("a length is malformed");
        return checked(number);
    }

    Layout& _layout;
};

Layout* Layout::load(std::span<const uint8_t> bytes, std::string_view name) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw std::runtime_error("it is nested too deeply");
        return true;
    };
    try {
        const Json json = Json::parse(bytes.begin(), bytes.end(), limitDepth);
        if (!json.contains("children"))
            throw std::runtime_error("it has no nodes");
        auto* layout = make<Layout>();
        Reader(*layout).addChildren(*layout, json);
        layout->doLayout();
        return layout;
    } catch (const std::exception& error) {
        // Empty input fails to parse and so ends up here as well, where it is reported as missing.
        logError("The layout \"", name, bytes.empty() ? "\" is missing: " : "\" is damaged: ", error.what());
        return nullptr;
    }
}

void Layout::doLayout() {
    for (const auto& [node, isSize, x, y] : _placements) {
        // A node that has since been taken out of the tree has no parent to measure against.
        if (!node->getParent())
            continue;
        // In a parent 480 wide, "100%-24" comes to 480 * 1 - 24 = 456. The parent's own size is
        // already up to date, as its placement came earlier in the list.
        const Vec2 value = node->getParent()->getContentSize().at({x.share, y.share}) + Vec2{x.offset, y.offset};
        if (isSize)
            node->setContentSize({value.x, value.y});
        else
            node->setPosition(value);
    }
}

} // namespace engine
