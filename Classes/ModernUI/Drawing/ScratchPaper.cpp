/*
 * Lays a sheet for drawing over the screen, with a canvas, a share button, a bar of five tools and
 * a picker each for pen and eraser. Touches on a tool pass through onButtonTouchEvent to the
 * tool's action, and _currentTool decides which icon stays enlarged afterwards. showPaper opens
 * the sheet or asks it to close, and the sheet's dismiss callback then hides the whole layer
 * through putAway.
 */
#include "ModernUI/Drawing/ScratchPaper.h"

#include "Engine/Widgets/Button.h"
#include "ModernUI/Drawing/DrawingBoardShareLayer.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/DragSheet.h"
#include "Toolkit/Feedback.h"
#include "XUI/Drawing/DrawingBoard.h"
#include "XUI/Drawing/ScratchPaperKeeper.h"
#include "XUI/Drawing/ToolPickers.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size ToolbarSize{728, 155};
// Five equal slots, each 728 / 5 = 145.6 wide.
constexpr Size ToolSize{ToolbarSize.width / 5, ToolbarSize.height};
/// From the page's top edge to the middle of the share button.
constexpr float ShareDepth = 75;

const PickerStyle& pickerStyle() {
    // Built on the first call and shared by both pickers.
    static const PickerStyle style{
        .pen = {.size = {320, 200}, .base = "base-rectangle.png", .widthRowY = 12},
        .eraser = {.size = {320, 100}, .base = "base-rectangle.png", .widthRowY = 10},
        .triangle = "icon-triangle.png",
        .triangleY = -6,
        .colorRowY = 112,
        .penColors = {colors::Red, colors::Blue, colors::White},
        .colorScale = 0.8F,
        .widthMark = "base-rectangle-3.png",
        .widthMarkColor = style::Cream,
        .widthIcons = {"line-light.png", "line-medium.png", "line-heavy.png"},
        .eraserColor = style::Cream,
    };
    return style;
}

/// The callbacks for a picker's light, medium and heavy option.
std::array<NodeCallback, 3> widthCallbacks(DrawingBoard& canvas, void (DrawingBoard::*setWidth)(float)) {
    std::array<NodeCallback, 3> callbacks;
    // The index is captured by value, so each callback keeps its own width. The canvas is captured
    // by reference and must outlive the callbacks.
    for (size_t i = 0; i < callbacks.size(); ++i)
        callbacks[i] = [&canvas, setWidth, i](Node*) { (canvas.*setWidth)(DrawingBoard::Widths[i]); };
    return callbacks;
}

} // namespace

/// An icon that grows and rises a little while it is selected.
class ScratchPaper::ToolButton : public Button {
public:
    explicit ToolButton(const std::string& icon) : _icon(add<Sprite>(icon)) {
        setName(icon);
        // The touch area is the whole slot, whatever the size of the icon, and scaling the icon
        // does not change it.
        Button::setContentSize(ToolSize);
        // The button's own zoom is off because selectButton shows the press on the icon.
        setPressZoom(0);
        selectButton(false);
    }

    using Button::isPressed;

    void selectButton(bool selected) {
        _icon->setScale(selected ? 1.1F : 0.75F);
        // The rise is 0.025 of the slot's height, just under 4 units.
        _icon->setPosition(ToolSize.at({0.5, selected ? 0.525 : 0.5}));
    }

private:
    Node* _icon;
};

void ScratchPaper::open(Node& screen, Node& board, const SharedPuzzle& puzzle) {
    ScratchPaperKeeper::open<ScratchPaper>(screen, board, puzzle);
}

ScratchPaper::ScratchPaper() {
    // The order matters: initUI creates the sheet and the canvas that initKeyboard builds on.
    initUI();
    initKeyboard();
    setVisible(false);
}

void ScratchPaper::initUI() {
    const Size page = getPageSize();
    _sheet = add<DragSheet>(DragSheet::Options{.size = page, .gripHeight = TopHeight, .dimsScreen = false});
    // The layer is hidden from here, not from showPaper, so it stays visible until the sheet
    // reports that it was dismissed.
    _sheet->setDismissCallback([this] { putAway(); });
    addCanvas(_sheet->panel(), Look::Modern, DrawingBoard::Rules::AlongTheBottom, ToolbarSize.height);

    auto* share = _sheet->panel().add<Button>("btn-share-3.png");
    share->setName("btn-share-3.png");
    // The middle of the button lies one button width from the right edge, which leaves a gap of
    // half a width.
    share->setPosition({page.width - share->getContentSize().width, page.height - ShareDepth});
    share->setPressZoom(0);
    fadeWhilePressed(*share, *share);
    share->setClickCallback([this](Node*) { onShareDrawing(); });
}

void ScratchPaper::initKeyboard() {
    auto* toolbar = _sheet->panel().add<NineSlice>("base-rectangle-2.webp");
    toolbar->setContentSize(ToolbarSize);
    toolbar->setPosition({getPageSize().width / 2, getBottomHeight() + ToolbarSize.height / 2});

    // The order of these calls is the order of the tools from left to right.
    _brushButton = addToolButton(*toolbar, "icon-pen-with-shadow.png", &ScratchPaper::onBrush);
    _eraserButton = addToolButton(*toolbar, "icon-erase-with-shadow.png", &ScratchPaper::onErase);
    addToolButton(*toolbar, "icon-undo-with-shadow.png", &ScratchPaper::onUndo);
    addToolButton(*toolbar, "icon-clear-with-shadow.png", &ScratchPaper::onClear);
    addToolButton(*toolbar, "icon-exit-with-shadow.png", &ScratchPaper::onExitLayer);
    // Set before any touch arrives, so that exactly one icon is enlarged from the start.
    _currentTool = _brushButton;
    _currentTool->selectButton(true);

    // The pickers come after the toolbar and its buttons are in place, because their position is
    // computed from the button's.
    _brushPicker = addPicker(createBrushPicker(), *_brushButton);
    _eraserPicker = addPicker(createEraserPicker(), *_eraserButton);
}

ScratchPaper::ToolButton* ScratchPaper::addToolButton(Node& toolbar, const std::string& icon, Action action) {
    auto* button = toolbar.add<ToolButton>(icon);
    // The number of buttons so far is the slot index, so this must come before the push_back: the
    // fourth button has its centre at 3 * 145.6 + 72.8 = 509.6.
    button->setPosition(ToolSize.at({_buttons.size(), 0}) + ToolSize.center());
    // A touch callback rather than a click callback, since the icon has to react to the press and
    // to movement as well.
    button->setTouchCallback([this, button, action](TouchPhase phase) { onButtonTouchEvent(*button, phase, action); });
    _buttons.push_back(button);
    return button;
}

void ScratchPaper::onButtonTouchEvent(ToolButton& button, TouchPhase phase, Action action) {
    if (phase == TouchPhase::Began)
        vibrateOnPress();
    // The action runs before the icons are refreshed below, so a newly chosen tool is already the
    // current one by then.
    if (phase == TouchPhase::Ended) {
        playClickSound();
        (this->*action)();
    }
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        // During the touch the icon follows the press and may shrink again before the finger
        // lifts.
        button.selectButton(button.isPressed());
        return;
    }
    // Reached when the touch ends or is cancelled. Undo, clear and exit do not become the current
    // tool, so their icons shrink back and the pen or the eraser stays enlarged.
    for (ToolButton* each : _buttons)
        each->selectButton(each == _currentTool);
}

ToolPicker* ScratchPaper::createBrushPicker() {
    auto* picker = make<BrushSelectLayer>(pickerStyle());
    // The picker starts from the canvas's present size and colour, so its marks agree with what
    // will be drawn.
    picker->setBrushSize(canvas().getBrushSize());
    picker->setBrushColor(canvas().getBrushColor());
    // The names follow the order of DrawingBoard::Widths.
    const auto [light, medium, heavy] = widthCallbacks(canvas(), &DrawingBoard::setBrushSize);
    picker->setCallbackInterface(light, medium, heavy, [this](Color color) { canvas().setBrushColor(color); });
    return picker;
}

ToolPicker* ScratchPaper::createEraserPicker() {
    auto* picker = make<EraserSelectLayer>(pickerStyle());
    picker->setEraserSize(canvas().getEraserSize());
    const auto [light, medium, heavy] = widthCallbacks(canvas(), &DrawingBoard::setEraserSize);
    picker->setCallbackInterface(light, medium, heavy);
    return picker;
}

ToolPicker* ScratchPaper::addPicker(ToolPicker* picker, const ToolButton& tool) {
    Node& panel = _sheet->panel();
    panel.addChild(picker);
    // The tool sits in the toolbar and the picker in the panel, so the tool's top edge is
    // converted through world coordinates.
    picker->setPosition(panel.convertToNodeSpace(tool.convertToWorldSpace(ToolSize.at(anchor::Top))));
    picker->setVisible(false);
    return picker;
}

void ScratchPaper::onBrush() {
    canvas().setBrushMode();
    chooseTool(_brushButton, *_brushPicker, *_eraserPicker);
}

void ScratchPaper::onErase() {
    canvas().setEraseMode();
    chooseTool(_eraserButton, *_eraserPicker, *_brushPicker);
}

void ScratchPaper::chooseTool(ToolButton* tool, ToolPicker& picker, ToolPicker& otherPicker) {
    _currentTool = tool;
    // A second tap on the same tool closes its picker. The pen is current from the start, yet its
    // first tap opens the picker, because only visibility is tested.
    picker.setVisible(!picker.isVisible());
    otherPicker.setVisible(false);
}

void ScratchPaper::onShareDrawing() {
    playClickSound();
    // Only the canvas's render layer is passed on, so the toolbar and the share button stay out of
    // the picture.
    DrawingBoardShareLayer::open(canvas().getRenderLayer(), getSudokuInfo());
}

void ScratchPaper::showPaper(bool show) {
    if (!show) {
        _sheet->dismiss();
        return;
    }
    // The layer is made visible and put on top before the sheet reopens, undoing what putAway did.
    setVisible(true);
    setAsTopLayer(true);
    _sheet->reopen();
}

void ScratchPaper::onBack(bool& handled) {
    // The sheet decides whether it consumes the back action and reports that through the flag.
    _sheet->onBack(handled);
}

// Reverses the two settings made by showPaper and leaves the canvas as it is.
void ScratchPaper::putAway() {
    setVisible(false);
    setAsTopLayer(false);
}

} // namespace tilvaro
