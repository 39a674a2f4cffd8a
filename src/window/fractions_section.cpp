// Fraction arithmetic: the radio group "Дія" shows the chosen operation's
// panel, and each operation computes from its own boxes.

#include "window/fractions_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

#include <array>
#include <cstddef>

using namespace widgets;

namespace window {

namespace {

// The items of the radio group, each with its own panel.
enum Item : std::size_t { kAddition, kSubtraction, kMultiplication, kDivision };

// What each operation's compute button computes, by item.
constexpr core::Task kTasks[] = {core::Task::FractionSum, core::Task::FractionDifference,
                                 core::Task::FractionProduct, core::Task::FractionQuotient};

} // namespace

FractionsSection::FractionsSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font bar = Bold(32);
    const Font sign = Bold(48);
    const Font text = Bold(16);
    Operation& add = operations[kAddition];
    Operation& sub = operations[kSubtraction];
    Operation& mul = operations[kMultiplication];
    Operation& div = operations[kDivision];
    // Labels lie beneath the boxes: each bar shows between a numerator box and
    // the denominator box below it.
    // clang-format off
    Build(this->window(), {
        // member  name  parent  left top  w    h   text  font  tab  kind
        {&mul.panel, "multiplication", "fractions", 160, 0, 473, 297, "", text, 3},
        {&div.panel, "division", "fractions", 160, 0, 473, 297, "", text, 4},
        {&add.panel, "addition", "fractions", 160, 0, 473, 297, "", text, 1},
        {&sub.panel, "subtraction", "fractions", 160, 0, 473, 297, "", text, 2},
        {&operationGroup, "operationGroup", "fractions", 16, 152, 137, 129, "Дія", text, 0, ButtonKind::Plain, nullptr, "Додавання\nВіднімання\nМноження\nДілення"},
        // The addition sub-panel.
        {&add.firstBar, "firstBar", "addition", 16, 64, 115, 37, "______", bar},
        {&add.signLabel, "signLabel", "addition", 136, 64, 30, 58, "+", sign},
        {&add.secondBar, "secondBar", "addition", 176, 64, 115, 37, "______", bar},
        {&add.equalsLabel, "equalsLabel", "addition", 304, 64, 30, 58, "=", sign},
        {&add.resultBar, "resultBar", "addition", 344, 64, 115, 37, "______", bar},
        {&add.firstCaption, "firstCaption", "addition", 24, 24, 85, 20, "Доданок1", text},
        {&add.secondCaption, "secondCaption", "addition", 192, 24, 85, 20, "Доданок2", text},
        {&add.resultCaption, "resultCaption", "addition", 360, 24, 43, 20, "Сума", text},
        {&add.firstNumeratorBox, "firstNumeratorBox", "addition", 16, 56, 113, 28, "", text, 0},
        {&add.firstDenominatorBox, "firstDenominatorBox", "addition", 16, 104, 113, 28, "", text, 1},
        {&add.secondNumeratorBox, "secondNumeratorBox", "addition", 176, 56, 113, 28, "", text, 2},
        {&add.secondDenominatorBox, "secondDenominatorBox", "addition", 176, 104, 113, 28, "", text, 3},
        {&add.resultNumeratorBox, "resultNumeratorBox", "addition", 344, 56, 113, 28, "", text, 6},
        {&add.resultDenominatorBox, "resultDenominatorBox", "addition", 344, 104, 113, 28, "", text, 7},
        {&add.solveButton, "solveButton", "addition", 272, 200, 129, 49, "Обчислити", text, 4, ButtonKind::All},
        {&add.clearButton, "clearButton", "addition", 104, 200, 113, 49, "Очистити", text, 5, ButtonKind::Retry},
        // The subtraction sub-panel.
        {&sub.firstBar, "firstBar", "subtraction", 16, 64, 115, 37, "______", bar},
        {&sub.signLabel, "signLabel", "subtraction", 136, 64, 18, 58, "-", sign},
        {&sub.secondBar, "secondBar", "subtraction", 176, 64, 115, 37, "______", bar},
        {&sub.equalsLabel, "equalsLabel", "subtraction", 304, 64, 30, 58, "=", sign},
        {&sub.resultBar, "resultBar", "subtraction", 344, 64, 115, 37, "______", bar},
        {&sub.firstCaption, "firstCaption", "subtraction", 16, 24, 107, 20, "Зменшуване", text},
        {&sub.secondCaption, "secondCaption", "subtraction", 192, 24, 87, 20, "Від*ємник", text},
        {&sub.resultCaption, "resultCaption", "subtraction", 360, 24, 65, 20, "Різниця", text},
        {&sub.firstNumeratorBox, "firstNumeratorBox", "subtraction", 16, 56, 113, 28, "", text, 0},
        {&sub.firstDenominatorBox, "firstDenominatorBox", "subtraction", 16, 104, 113, 28, "", text, 1},
        {&sub.secondNumeratorBox, "secondNumeratorBox", "subtraction", 176, 56, 113, 28, "", text, 2},
        {&sub.secondDenominatorBox, "secondDenominatorBox", "subtraction", 176, 104, 113, 28, "", text, 3},
        {&sub.resultNumeratorBox, "resultNumeratorBox", "subtraction", 344, 56, 113, 28, "", text, 6},
        {&sub.resultDenominatorBox, "resultDenominatorBox", "subtraction", 344, 104, 113, 28, "", text, 7},
        {&sub.solveButton, "solveButton", "subtraction", 272, 200, 129, 49, "Обчислити", text, 4, ButtonKind::All},
        {&sub.clearButton, "clearButton", "subtraction", 104, 200, 113, 49, "Очистити", text, 5, ButtonKind::Retry},
        // The multiplication sub-panel.
        {&mul.firstBar, "firstBar", "multiplication", 16, 64, 115, 37, "______", bar},
        {&mul.signLabel, "signLabel", "multiplication", 136, 64, 22, 58, "*", sign},
        {&mul.secondBar, "secondBar", "multiplication", 176, 64, 115, 37, "______", bar},
        {&mul.equalsLabel, "equalsLabel", "multiplication", 304, 64, 30, 58, "=", sign},
        {&mul.resultBar, "resultBar", "multiplication", 344, 64, 115, 37, "______", bar},
        {&mul.firstCaption, "firstCaption", "multiplication", 24, 24, 86, 20, "Множник1", text},
        {&mul.secondCaption, "secondCaption", "multiplication", 192, 24, 86, 20, "Множник2", text},
        {&mul.resultCaption, "resultCaption", "multiplication", 360, 24, 71, 20, "Добуток", text},
        {&mul.firstNumeratorBox, "firstNumeratorBox", "multiplication", 16, 56, 113, 28, "", text, 0},
        {&mul.firstDenominatorBox, "firstDenominatorBox", "multiplication", 16, 104, 113, 28, "", text, 1},
        {&mul.secondNumeratorBox, "secondNumeratorBox", "multiplication", 176, 56, 113, 28, "", text, 2},
        {&mul.secondDenominatorBox, "secondDenominatorBox", "multiplication", 176, 104, 113, 28, "", text, 3},
        {&mul.resultNumeratorBox, "resultNumeratorBox", "multiplication", 344, 56, 113, 28, "", text, 6},
        {&mul.resultDenominatorBox, "resultDenominatorBox", "multiplication", 344, 104, 113, 28, "", text, 7},
        {&mul.solveButton, "solveButton", "multiplication", 272, 200, 129, 49, "Обчислити", text, 4, ButtonKind::All},
        {&mul.clearButton, "clearButton", "multiplication", 104, 200, 113, 49, "Очистити", text, 5, ButtonKind::Retry},
        // The division sub-panel.
        {&div.firstBar, "firstBar", "division", 16, 64, 115, 37, "______", bar},
        {&div.signLabel, "signLabel", "division", 136, 64, 16, 58, "/", sign},
        {&div.secondBar, "secondBar", "division", 176, 64, 115, 37, "______", bar},
        {&div.equalsLabel, "equalsLabel", "division", 304, 64, 30, 58, "=", sign},
        {&div.resultBar, "resultBar", "division", 344, 64, 115, 37, "______", bar},
        {&div.firstCaption, "firstCaption", "division", 40, 24, 59, 20, "Ділене", text},
        {&div.secondCaption, "secondCaption", "division", 192, 24, 68, 20, "Дільник", text},
        {&div.resultCaption, "resultCaption", "division", 360, 24, 62, 20, "Частка", text},
        {&div.firstNumeratorBox, "firstNumeratorBox", "division", 16, 56, 113, 28, "", text, 0},
        {&div.firstDenominatorBox, "firstDenominatorBox", "division", 16, 104, 113, 28, "", text, 1},
        {&div.secondNumeratorBox, "secondNumeratorBox", "division", 176, 56, 113, 28, "", text, 2},
        {&div.secondDenominatorBox, "secondDenominatorBox", "division", 176, 104, 113, 28, "", text, 3},
        {&div.resultNumeratorBox, "resultNumeratorBox", "division", 344, 56, 113, 28, "", text, 6},
        {&div.resultDenominatorBox, "resultDenominatorBox", "division", 344, 104, 113, 28, "", text, 7},
        {&div.solveButton, "solveButton", "division", 272, 200, 129, 49, "Обчислити", text, 4, ButtonKind::All},
        {&div.clearButton, "clearButton", "division", 104, 200, 113, 49, "Очистити", text, 5, ButtonKind::Retry},
    });
    // clang-format on
    // No operation is chosen at start: only the radio group shows.
    for (const Operation& operation : operations) {
        operation.panel->hide();
    }
    Describe({
        {add.panel, "Додавання дробів"},
        {sub.panel, "Віднімання дробів"},
        {mul.panel, "Множення дробів"},
        {div.panel, "Ділення дробів"},
    });
    for (std::size_t item = 0; item < operations.size(); ++item) {
        const Operation& operation = operations[item];
        // Every operation's six boxes, named by what they hold.
        Describe({
            {operation.firstNumeratorBox, "Чисельник першого дробу"},
            {operation.firstDenominatorBox, "Знаменник першого дробу"},
            {operation.secondNumeratorBox, "Чисельник другого дробу"},
            {operation.secondDenominatorBox, "Знаменник другого дробу"},
            {operation.resultNumeratorBox, "Чисельник результату"},
            {operation.resultDenominatorBox, "Знаменник результату"},
        });
        MarkAnswer({operation.resultNumeratorBox, operation.resultDenominatorBox});
    }
    onClick(operationGroup, [this] { chooseOperation(); });
    for (std::size_t item = 0; item < operations.size(); ++item) {
        onClick(operations[item].solveButton, [this, item] { solve(item); });
        onClick(operations[item].clearButton, [this, item] { clear(item); });
    }
}

void FractionsSection::chooseOperation() {
    std::array<Panel*, 4> panels;
    for (std::size_t item = 0; item < operations.size(); ++item) {
        panels[item] = operations[item].panel;
    }
    ShowOnly(panels, operationGroup->itemIndex());
}

// Reads the four operands in order (the first bad box stops it), computes,
// then writes the result; on failure the result boxes are emptied.
void FractionsSection::solve(std::size_t item) {
    const Operation& o = operations[item];
    sections::Compute(
        kTasks[item],
        {o.firstNumeratorBox, o.firstDenominatorBox, o.secondNumeratorBox, o.secondDenominatorBox},
        decimalSymbol(), newWorking(static_cast<int>(item)), o.resultNumeratorBox,
        o.resultDenominatorBox);
}

void FractionsSection::clear(std::size_t item) {
    const Operation& o = operations[item];
    sections::Clear(o.firstNumeratorBox, o.firstDenominatorBox, o.secondNumeratorBox,
                    o.secondDenominatorBox, o.resultNumeratorBox, o.resultDenominatorBox);
    clearWorking(static_cast<int>(item));
}

} // namespace window
