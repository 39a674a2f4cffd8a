// SPDX-License-Identifier: GPL-3.0-or-later
// Fraction reduction: a numerator and a denominator in lowest terms.

#include "window/reduction_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

using namespace widgets;

namespace window {

// Builds the fraction page from one table, then names its boxes for screen readers and connects
// its two buttons. Those later calls use the member pointers that the table fills, so the table
// must come first. Reducing, checking and practice all use the same two given boxes, numerator
// first, and that order has to stay the same in the three methods.
ReductionSection::ReductionSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    // The fraction bars are labels made of underscores, so this font size also sets how long and
    // thick the bars look.
    const Font bar = Bold(32);
    const Font heading = Bold(19);
    const Font text = Bold(16);
    // Labels lie beneath the boxes: each bar shows between a numerator box and
    // the denominator box below it.
    // clang-format off
    Build(this->window(), {
        // member    name       parent    left top  w    h   text  font  tab
        {&givenBar, "givenBar", "reduction", 312, 56, 96, 37, "_____", bar},
        {&givenTitle, "givenTitle", "reduction", 240, 16, 203, 24, "Дріб до скорочення:", heading},
        {&numeratorCaption, "numeratorCaption", "reduction", 136, 56, 168, 20, "Введіть чисельник:", text},
        {&denominatorCaption, "denominatorCaption", "reduction", 136, 96, 169, 20, "Введіть знаменник:", text},
        {&reducedTitle, "reducedTitle", "reduction", 232, 128, 228, 24, "Дріб після скорочення:", heading},
        {&reducedBar, "reducedBar", "reduction", 312, 168, 96, 37, "_____", bar},
        {&reducedDenominatorCaption, "reducedDenominatorCaption", "reduction", 192, 216, 99, 20, "Знаменник:", text},
        {&reducedNumeratorCaption, "reducedNumeratorCaption", "reduction", 192, 168, 98, 20, "Чисельник:", text},
        {&numeratorBox, "numeratorBox", "reduction", 312, 48, 97, 28, "", text, 0},
        {&denominatorBox, "denominatorBox", "reduction", 312, 96, 97, 28, "", text, 1},
        {&reducedNumeratorBox, "reducedNumeratorBox", "reduction", 312, 160, 97, 28, "", text, 4},
        {&reducedDenominatorBox, "reducedDenominatorBox", "reduction", 312, 208, 97, 28, "", text, 5},
        {&reduceButton, "reduceButton", "reduction", 400, 248, 129, 33, "Скоротити", text, 2},
        {&clearButton, "clearButton", "reduction", 112, 248, 129, 33, "Очистити", text, 3},
    });
    // clang-format on
    Describe({{numeratorBox, numeratorCaption},
              {denominatorBox, denominatorCaption},
              {reducedNumeratorBox, reducedNumeratorCaption},
              {reducedDenominatorBox, reducedDenominatorCaption}});
    // Numerator before denominator, so that the answer is told in the order a fraction is read.
    MarkAnswer({reducedNumeratorBox, reducedDenominatorBox});
    onClick(reduceButton, [this] { reduce(); });
    onClick(clearButton, [this] { clear(); });
}

// newWorking() is evaluated before Compute starts, so the previous working is already gone even
// when a box cannot be read. With 6 and 8 typed, the result boxes get 3 and 4.
void ReductionSection::reduce() {
    sections::Compute(core::Task::Reduction, {numeratorBox, denominatorBox}, decimalSymbol(),
                      newWorking(), reducedNumeratorBox, reducedDenominatorBox);
}

// The page has one form, so newWorking() and clearWorking() both use the default 0 and the working
// is emptied whenever this runs.
void ReductionSection::clear() {
    sections::Clear(numeratorBox, denominatorBox, reducedNumeratorBox, reducedDenominatorBox);
    clearWorking();
}

// Hands over the texts as they stand in the boxes, without the result boxes.
Section::TypedTask ReductionSection::typedTask() const {
    return {{core::Task::Reduction}, sections::Texts({numeratorBox, denominatorBox})};
}

// The task is compared before anything is emptied, so asking for a task of another section leaves
// the pupil's numbers and answer in place.
std::vector<QLineEdit*> ReductionSection::practiceBoxes(core::Task task) {
    if (task != core::Task::Reduction) {
        return {};
    }
    clear();
    return {numeratorBox, denominatorBox};
}

} // namespace window
