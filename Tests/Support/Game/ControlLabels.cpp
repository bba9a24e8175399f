/*
 * Reports texts that don't fit the button, key, tile or row around them. For each label the
 * nearest control is found by climbing its parents, then both boxes are compared in world space
 * together with how far the text was shrunk. Empty labels and those outside a control are passed
 * over. Each misfit becomes one line of text that a failing test can print.
 */
#include "Tests/Support/Game/ControlLabels.h"

#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/ButtonEx.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/Collections/CollectionItem.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "ModernUI/Widgets/ListViewModern.h"
#include "PaperUI/SudokuUI/Controls/IXToolButtons.h"
#include "SudokuUI/Controls/IKeyItem.h"
#include "Toolkit/IMenuItem.h"
#include "Toolkit/IOptionItem.h"

#include <cxxabi.h>

namespace tilvaro::test {

using namespace engine;

namespace {

/// Labels may touch their control's edge within this much.
constexpr float Tolerance = 1;

// True if at least one cast succeeds. The casts are made at run time, so a kind may also be an
// interface that doesn't derive from Node.
template <class... Kinds>
bool isAny(const Node& node) {
    return (... || (dynamic_cast<const Kinds*>(&node) != nullptr));
}

// Widgets are decided by the first test alone; the list of kinds below is for nodes that are not
// widgets.
bool isControl(const Node& node) {
    // A panel or a scroll view holds a page's content, not a control's.
    if (dynamic_cast<const Widget*>(&node))
        return !isAny<Panel>(node);
    return isAny<IMenuItem, IOptionItem, IKeyItem, IMainMenuItem, CommonButton, ButtonEx, ListViewItem,
                 ListViewItemModern, CollectionItem, SudokuListItem, IXToolButton>(node);
}

std::string className(const Node& node) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

std::string describe(const Rect& rect) {
    const auto number = [](float value) { return std::to_string(static_cast<int>(std::round(value))); };
    return "(" + number(rect.minX()) + ", " + number(rect.minY()) + ") to (" + number(rect.maxX()) + ", " +
           number(rect.maxY()) + ")";
}

bool holds(const Rect& outer, const Rect& inner) {
    // With an outer box from 0 to 100, an inner one from -0.8 to 100.9 is held, and one that ends
    // at 101.2 is not.
    return inner.minX() >= outer.minX() - Tolerance && inner.maxX() <= outer.maxX() + Tolerance &&
           inner.minY() >= outer.minY() - Tolerance && inner.maxY() <= outer.maxY() + Tolerance;
}

} // namespace

const Node* controlOf(const Label& label) {
    for (const Node* node = label.getParent(); node; node = node->getParent())
        if (isControl(*node))
            return node;
    return nullptr;
}

std::vector<std::string> labelsUnfitForTheirControls(std::span<Label* const> labels) {
    std::vector<std::string> out;
    for (const Label* label : labels) {
        const Node* control = controlOf(*label);
        if (label->getText().empty() || !control)
            continue;
        // The two boxes are in different local spaces, so both go to world space before they are
        // compared.
        const Rect lines = label->toWorldTransform()(label->getTextBox());
        const Rect box = control->toWorldTransform()(control->getBounds());
        // A font size of 30 shown at 24 gives 0.8. The 0.001 below absorbs rounding in this
        // division for a label that is exactly at the limit.
        const float kept = label->getShownFontSize() / label->getFontSize();
        if (holds(box, lines) && kept >= Label::SmallestFit - 0.001F)
            continue;
        std::string shown;
        for (const std::string& line : label->getLines())
            shown += (shown.empty() ? "" : " / ") + line;
        out.push_back("\"" + label->getText() + "\" shown as \"" + shown + "\" at " + std::to_string(kept) +
                      " of its size, from " + describe(lines) + (holds(box, lines) ? " in" : " out of") + " its " +
                      className(*control) + " from " + describe(box));
    }
    return out;
}

} // namespace tilvaro::test
