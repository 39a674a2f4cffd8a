// SPDX-License-Identifier: GPL-3.0-or-later
// Linear equation a·x = c.

#include "window/linear_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

using namespace widgets;

namespace window {

LinearSection::LinearSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font large = Bold(32);
    // The hint of aBox ends in the Cyrillic а, that of cBox in the Latin c.
    const char* const hintA = "Введіть \u0430";
    const char* const hintC = "Введіть c";
    // The section's panel has its own font, 19 px bold; {} takes it.
    // clang-format off
    Build(this->window(), {
        // member   name       parent    left top  w    h   text     font   tab  kind  hint
        {&xLabel, "xLabel", "linear", 288, 112, 23, 37, "X", large},
        {&equalsLabel, "equalsLabel", "linear", 320, 112, 21, 37, "=", large},
        {&promptLabel, "promptLabel", "linear", 184, 16, 298, 37, "Введіть коефіцієнти", large},
        {&patternCaption, "patternCaption", "linear", 224, 64, 122, 24, "за зразком: ", {}},
        {&patternLabel, "patternLabel", "linear", 368, 56, 73, 37, "ax=c", large},
        {&rootCaption, "rootCaption", "linear", 424, 184, 43, 37, "X=", large},
        {&aBox, "aBox", "linear", 232, 112, 49, 32, "", Bold(19), 0, ButtonKind::Plain, hintA},
        {&cBox, "cBox", "linear", 352, 112, 57, 32, "", {}, 1, ButtonKind::Plain, hintC},
        {&rootBox, "rootBox", "linear", 472, 184, 89, 32, "", {}, 4},
        {&solveButton, "solveButton", "linear", 360, 240, 153, 41, "Обчислити", {}, 2, ButtonKind::Default},
        {&clearButton, "clearButton", "linear", 144, 240, 153, 41, "Очистити", {}, 3, ButtonKind::Retry},
    });
    // clang-format on
    Describe({{aBox, hintA}, {cBox, hintC}, {rootBox, rootCaption}});
    MarkAnswer({rootBox});
    DescribeByCaptions(panel, {promptLabel, patternCaption, patternLabel});
    onClick(solveButton, [this] { solve(); });
    onClick(clearButton, [this] { clear(); });
}

// Reads a, then c; on failure rootBox is emptied.
void LinearSection::solve() {
    sections::Compute(core::Task::Linear, {aBox, cBox}, decimalSymbol(), newWorking(), rootBox);
}

void LinearSection::clear() {
    sections::Clear(aBox, cBox, rootBox);
    clearWorking();
}

Section::TypedTask LinearSection::typedTask() const {
    return {{core::Task::Linear}, sections::Texts({aBox, cBox})};
}

std::vector<QLineEdit*> LinearSection::practiceBoxes(core::Task task) {
    if (task != core::Task::Linear) {
        return {};
    }
    clear();
    return {aBox, cBox};
}

} // namespace window
