// SPDX-License-Identifier: GPL-3.0-or-later
// Greatest common divisor and least common multiple of two integers.

#include "window/gcd_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

using namespace widgets;

namespace window {

// Lays out two number boxes that both buttons share: each button passes them to sections::Compute
// with its own task, and either answer goes to the one result line. Build fills the member
// pointers, which start as null, so it must run before Describe, MarkAnswer and onClick use them.
GcdSection::GcdSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font caption = Bold(19);
    const Font box = Bold(16);
    // clang-format off
    Build(this->window(), {
        // member    name        parent    left top  w    h   text  font  tab  kind
        {&titleLabel, "titleLabel", "gcd", 160, 16, 323, 24, "Знаходження НСД та НСК чисел", caption},
        {&firstCaption, "firstCaption", "gcd", 40, 72, 135, 24, "Перше число:", caption},
        {&secondCaption, "secondCaption", "gcd", 48, 112, 129, 24, "Друге число:", caption},
        {&resultLine, "resultLine", "gcd", 128, 168, 8, 29, "", Bold(24)},
        {&firstBox, "firstBox", "gcd", 192, 72, 145, 28, "", box, 0},
        {&secondBox, "secondBox", "gcd", 192, 112, 145, 28, "", box, 1},
        {&gcdButton, "gcdButton", "gcd", 96, 232, 161, 49, "НСД", caption, 2, ButtonKind::Default},
        {&lcmButton, "lcmButton", "gcd", 376, 232, 161, 49, "НСК", caption, 3, ButtonKind::Ignore},
    });
    // clang-format on
    Describe({{firstBox, firstCaption}, {secondBox, secondCaption}, {resultLine, "Результат"}});
    MarkAnswer({resultLine});
    onClick(gcdButton, [this] { computeGcd(); });
    onClick(lcmButton, [this] { computeLcm(); });
}

void GcdSection::computeGcd() {
    sections::Compute(core::Task::Gcd, {firstBox, secondBox}, decimalSymbol(), newWorking(),
                      resultLine);
}

// Differs from computeGcd only in the task: newWorking() gets no index in either, so both buttons
// ask for the same working.
void GcdSection::computeLcm() {
    sections::Compute(core::Task::Lcm, {firstBox, secondBox}, decimalSymbol(), newWorking(),
                      resultLine);
}

// Nothing in the boxes tells which of the two results is wanted, so the whole of kDivisorTasks
// goes with the texts, first number first.
Section::TypedTask GcdSection::typedTask() const {
    return {{std::begin(core::kDivisorTasks), std::end(core::kDivisorTasks)},
            sections::Texts({firstBox, secondBox})};
}

// A task other than Gcd or Lcm gets an empty list and leaves the boxes as they were.
std::vector<QLineEdit*> GcdSection::practiceBoxes(core::Task task) {
    if (task != core::Task::Gcd && task != core::Task::Lcm) {
        return {};
    }
    // The old numbers, result and working go before the boxes are handed out for a new task.
    sections::Clear(firstBox, secondBox, resultLine);
    clearWorking();
    return {firstBox, secondBox};
}

} // namespace window
