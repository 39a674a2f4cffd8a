// SPDX-License-Identifier: GPL-3.0-or-later
// Fraction arithmetic: the radio group "Дія" shows the chosen operation's
// panel, and each operation computes from its own boxes.

#include "window/fractions_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

using namespace widgets;

namespace window {

namespace {

// The items of the radio group, each with its own panel.
enum Item : std::size_t { kAddition, kSubtraction, kMultiplication, kDivision };

// What each operation's compute button computes, by item: the section's
// tasks in their order.
constexpr std::span<const core::Task> kTasks = core::kFractionTasks;

// A caption over a fraction: its left edge, width and text.
struct Caption {
    int left;
    int width;
    const char* text;
};

// What sets the operations' panels apart, by item; the rest of each panel is
// the same: the boxes, the bars, "=", the buttons and their places.
struct OperationLayout {
    const char* panelName;
    int panelTab;
    // What screen readers call the panel.
    const char* title;
    const char* sign;
    int signWidth;
    Caption first;
    Caption second;
    Caption result;
};

// clang-format off
constexpr OperationLayout kLayouts[] = {
    {"addition", 1, "Додавання дробів", "+", 30, {24, 85, "Доданок1"}, {192, 85, "Доданок2"}, {360, 43, "Сума"}},
    {"subtraction", 2, "Віднімання дробів", "-", 18, {16, 107, "Зменшуване"}, {192, 87, "Від*ємник"}, {360, 65, "Різниця"}},
    {"multiplication", 3, "Множення дробів", "*", 22, {24, 86, "Множник1"}, {192, 86, "Множник2"}, {360, 71, "Добуток"}},
    {"division", 4, "Ділення дробів", "/", 16, {40, 59, "Ділене"}, {192, 68, "Дільник"}, {360, 62, "Частка"}},
};
// clang-format on

// The order the panels are made in: it decides which lies over which and the
// order in which screen readers list them.
constexpr Item kPanelOrder[] = {kMultiplication, kDivision, kAddition, kSubtraction};

} // namespace

FractionsSection::FractionsSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font bar = Bold(32);
    const Font sign = Bold(48);
    const Font text = Bold(16);
    std::vector<Row> rows;
    for (const Item item : kPanelOrder) {
        const OperationLayout& l = kLayouts[item];
        rows.push_back({&operations[item].panel, l.panelName, "fractions", 160, 0, 473, 297, "",
                        text, l.panelTab});
    }
    rows.push_back({&operationGroup, "operationGroup", "fractions", 16, 152, 137, 129, "Дія", text,
                    0, ButtonKind::Plain, nullptr, "Додавання\nВіднімання\nМноження\nДілення"});
    // Labels lie beneath the boxes: each bar shows between a numerator box and
    // the denominator box below it.
    for (std::size_t item = 0; item < operations.size(); ++item) {
        Operation& o = operations[item];
        const OperationLayout& l = kLayouts[item];
        const char* const p = l.panelName;
        // clang-format off
        rows.insert(rows.end(), {
            // member  name  parent  left top  w    h   text  font  tab  kind
            {&o.firstBar, "firstBar", p, 16, 64, 115, 37, "______", bar},
            {&o.signLabel, "signLabel", p, 136, 64, l.signWidth, 58, l.sign, sign},
            {&o.secondBar, "secondBar", p, 176, 64, 115, 37, "______", bar},
            {&o.equalsLabel, "equalsLabel", p, 304, 64, 30, 58, "=", sign},
            {&o.resultBar, "resultBar", p, 344, 64, 115, 37, "______", bar},
            {&o.firstCaption, "firstCaption", p, l.first.left, 24, l.first.width, 20, l.first.text, text},
            {&o.secondCaption, "secondCaption", p, l.second.left, 24, l.second.width, 20, l.second.text, text},
            {&o.resultCaption, "resultCaption", p, l.result.left, 24, l.result.width, 20, l.result.text, text},
            {&o.firstNumeratorBox, "firstNumeratorBox", p, 16, 56, 113, 28, "", text, 0},
            {&o.firstDenominatorBox, "firstDenominatorBox", p, 16, 104, 113, 28, "", text, 1},
            {&o.secondNumeratorBox, "secondNumeratorBox", p, 176, 56, 113, 28, "", text, 2},
            {&o.secondDenominatorBox, "secondDenominatorBox", p, 176, 104, 113, 28, "", text, 3},
            {&o.resultNumeratorBox, "resultNumeratorBox", p, 344, 56, 113, 28, "", text, 6},
            {&o.resultDenominatorBox, "resultDenominatorBox", p, 344, 104, 113, 28, "", text, 7},
            {&o.solveButton, "solveButton", p, 272, 200, 129, 49, "Обчислити", text, 4, ButtonKind::All},
            {&o.clearButton, "clearButton", p, 104, 200, 113, 49, "Очистити", text, 5, ButtonKind::Retry},
        });
        // clang-format on
    }
    Build(this->window(), rows);
    // No operation is chosen at start: only the radio group shows.
    for (const Operation& operation : operations) {
        operation.panel->hide();
    }
    for (std::size_t item = 0; item < operations.size(); ++item) {
        Describe({{operations[item].panel, kLayouts[item].title}});
    }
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

Section::TypedTask FractionsSection::typedTask() const {
    const std::size_t item = static_cast<std::size_t>(std::max(0, operationGroup->itemIndex()));
    const Operation& o = operations[item];
    return {{kTasks[item]},
            sections::Texts({o.firstNumeratorBox, o.firstDenominatorBox, o.secondNumeratorBox,
                             o.secondDenominatorBox})};
}

std::vector<QLineEdit*> FractionsSection::practiceBoxes(core::Task task) {
    const auto found = std::find(kTasks.begin(), kTasks.end(), task);
    if (found == kTasks.end()) {
        return {};
    }
    const auto item = static_cast<std::size_t>(found - kTasks.begin());
    operationGroup->setItemIndex(static_cast<int>(item));
    chooseOperation();
    clear(item);
    const Operation& o = operations[item];
    return {o.firstNumeratorBox, o.firstDenominatorBox, o.secondNumeratorBox,
            o.secondDenominatorBox};
}

} // namespace window
