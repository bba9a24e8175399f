#pragma once

#include "PaperUI/SudokuUI/Controls/IXKeyItem.h"

namespace engine {
class Label;
}

namespace tilvaro {

class LEDNumberItem;

/// A paper key lettered in the paper's number font.
class LabelKeyPaper : public IXKeyItem {
public:
    const engine::Label& getDigitLabel() const { return *_digit; }
    /// Null on a note key.
    const engine::Label* getCountLabel() const { return _count; }

protected:
    using IXKeyItem::IXKeyItem;

    void addLabels(float fontSize, engine::Color color, engine::Vec2 digitPosition,
                   std::optional<engine::Vec2> countPosition);
    void showDigit(int digit) override;
    void showCount(int count, bool tooMany) override;

private:
    engine::Label* _digit = nullptr;
    engine::Label* _count = nullptr;
};

/// A key of the one-panel keypad.
class KeyItemPaper : public LabelKeyPaper {
public:
    static constexpr engine::Size KeySize{116, 124};
    KeyItemPaper();
};

/// A number key of the two-panel keypad.
class KeyItemPaper2 : public LabelKeyPaper {
public:
    static constexpr engine::Size KeySize{81, 112};
    KeyItemPaper2();
};

/// A note key of the two-panel keypad: a pencilled tile, and no count.
class NoteKeyItemPaper : public LabelKeyPaper {
public:
    static constexpr engine::Size KeySize{81, 112};
    NoteKeyItemPaper();
};

/// A paper key whose digit and count are seven-segment figures.
class FigureKeyPaper : public IXKeyItem {
public:
    const LEDNumberItem& getDigitFigure() const { return *_digit; }
    const LEDNumberItem* getCountFigure() const { return _count; }

protected:
    using IXKeyItem::IXKeyItem;

    void addFigures(engine::Vec2 digitPosition, float digitScale, engine::Color color,
                    std::optional<engine::Vec2> countPosition, float countScale);
    void showDigit(int digit) override;
    /// One figure shows no more than 9.
    void showCount(int count, bool tooMany) override;

private:
    LEDNumberItem* _digit = nullptr;
    LEDNumberItem* _count = nullptr;
};

class KeyItemLEDPaper : public FigureKeyPaper {
public:
    KeyItemLEDPaper();
};

class KeyItemLEDPaper2 : public FigureKeyPaper {
public:
    KeyItemLEDPaper2();
};

/// Only a paler figure, without a tile.
class NoteKeyItemLEDPaper : public FigureKeyPaper {
public:
    NoteKeyItemLEDPaper();
};

} // namespace tilvaro
