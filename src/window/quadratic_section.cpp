// SPDX-License-Identifier: GPL-3.0-or-later
// Quadratic equation: the full form a·x² + b·x + c = 0 on the section's panel,
// and the incomplete form a·x² + b·x = 0 on incompleteForm, a panel inside it
// that the radio group shows over most of it.

#include "window/quadratic_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

#include <initializer_list>

using namespace widgets;

namespace window {

namespace {

// The section's two forms, each with its own working.
enum Form : int { kFullForm, kIncompleteForm };

} // namespace

QuadraticSection::QuadraticSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font large = Bold(32);
    const Font box = Bold(19);
    const Font result = Bold(24);
    // clang-format off
    Build(this->window(), {
        // member   name       parent    left top  w    h   text     font   tab  kind
        {&xSquaredLabel, "xSquaredLabel", "quadratic", 216, 128, 42, 37, "X2", large},
        {&firstPlusLabel, "firstPlusLabel", "quadratic", 264, 128, 21, 37, "+", large},
        {&xLabel, "xLabel", "quadratic", 352, 128, 23, 37, "X", large},
        {&secondPlusLabel, "secondPlusLabel", "quadratic", 384, 128, 21, 37, "+", large},
        {&equalsLabel, "equalsLabel", "quadratic", 472, 128, 21, 37, "=", large},
        {&zeroLabel, "zeroLabel", "quadratic", 496, 128, 20, 37, "0", large},
        {&promptLabel, "promptLabel", "quadratic", 184, 8, 298, 37, "Введіть коефіцієнти", large},
        {&patternCaption, "patternCaption", "quadratic", 152, 64, 122, 24, "за зразком: ", box},
        {&patternLabel, "patternLabel", "quadratic", 312, 56, 186, 37, "ax2+bx+c=0", large},
        {&firstRootLine, "firstRootLine", "quadratic", 160, 168, 8, 29, "", result},
        {&secondRootLine, "secondRootLine", "quadratic", 160, 208, 8, 29, "", result},
        {&formGroup, "formGroup", "quadratic", 8, 152, 129, 137, "Тип рівняння", Font(), 0, ButtonKind::Plain, nullptr, "Повне \nНеповне "},
        {&aBox, "aBox", "quadratic", 168, 128, 41, 32, "", box, 1},
        {&bBox, "bBox", "quadratic", 296, 128, 49, 32, "", box, 2},
        {&solveButton, "solveButton", "quadratic", 408, 248, 153, 41, "Обчислити", {}, 4, ButtonKind::Default},
        {&clearButton, "clearButton", "quadratic", 208, 248, 153, 41, "Очистити", {}, 5, ButtonKind::Retry},
        {&cBox, "cBox", "quadratic", 416, 128, 49, 32, "", box, 3},
        // The incomplete form lies over the section's panel from x 144 to
        // its right edge; its upper 64 pixels stick out above the panel and
        // are cut off (incompletePromptLabel with them). While it is shown
        // the full form's boxes and buttons are hidden (showForm), and only
        // the radio group stays of the full form.
        {&incompleteForm, "incompleteForm", "quadratic", 144, -64, 489, 297, "", {}, 6},
        {&incompletePromptLabel, "incompletePromptLabel", "incompleteForm", 39, 8, 298, 37, "Введіть коефіцієнти", large},
        {&incompletePatternCaption, "incompletePatternCaption", "incompleteForm", 8, 72, 122, 24, "за зразком: ", box},
        {&incompletePatternLabel, "incompletePatternLabel", "incompleteForm", 192, 64, 149, 37, "ax2+bx=0", large},
        {&incompleteXSquaredLabel, "incompleteXSquaredLabel", "incompleteForm", 112, 128, 42, 37, "X2", large},
        {&incompletePlusLabel, "incompletePlusLabel", "incompleteForm", 160, 128, 21, 37, "+", large},
        {&incompleteXLabel, "incompleteXLabel", "incompleteForm", 240, 128, 23, 37, "X", large},
        {&incompleteEqualsLabel, "incompleteEqualsLabel", "incompleteForm", 272, 128, 21, 37, "=", large},
        {&incompleteZeroLabel, "incompleteZeroLabel", "incompleteForm", 304, 128, 20, 37, "0", large},
        {&zeroRootLine, "zeroRootLine", "incompleteForm", 56, 168, 8, 29, "", result},
        {&otherRootLine, "otherRootLine", "incompleteForm", 56, 208, 8, 29, "", result},
        {&incompleteABox, "incompleteABox", "incompleteForm", 64, 128, 41, 32, "", box, 0},
        {&incompleteBBox, "incompleteBBox", "incompleteForm", 192, 128, 41, 32, "", box, 1},
        // A default button too: Enter finds it while solveButton is hidden.
        {&incompleteSolveButton, "incompleteSolveButton", "incompleteForm", 264, 248, 153, 41, "Обчислити", {}, 2, ButtonKind::Default},
        {&incompleteClearButton, "incompleteClearButton", "incompleteForm", 64, 248, 153, 41, "Очистити", {}, 3, ButtonKind::Retry},
    });
    // clang-format on
    incompleteForm->hide();
    Describe({
        {incompleteForm, "Неповне квадратне рівняння"},
        {aBox, "Коефіцієнт a"},
        {bBox, "Коефіцієнт b"},
        {cBox, "Коефіцієнт c"},
        {firstRootLine, "Перший рядок відповіді"},
        {secondRootLine, "Другий рядок відповіді"},
        {incompleteABox, "Коефіцієнт a"},
        {incompleteBBox, "Коефіцієнт b"},
        {zeroRootLine, "Перший корінь"},
        {otherRootLine, "Другий корінь"},
    });
    MarkAnswer({firstRootLine, secondRootLine, zeroRootLine, otherRootLine});
    DescribeByCaptions(panel, {promptLabel, patternCaption, patternLabel});
    DescribeByCaptions(incompleteForm,
                       {incompletePromptLabel, incompletePatternCaption, incompletePatternLabel});
    onClick(solveButton, [this] { solve(); });
    onClick(clearButton, [this] { clear(); });
    onClick(formGroup, [this] { chooseForm(); });
    onClick(incompleteSolveButton, [this] { solveIncomplete(); });
    onClick(incompleteClearButton, [this] { clearIncomplete(); });
}

// Reads a, b and c; a failure empties both lines. An answer without a second
// line empties secondRootLine.
void QuadraticSection::solve() {
    sections::Compute(core::Task::Quadratic, {aBox, bBox, cBox}, decimalSymbol(),
                      newWorking(kFullForm), firstRootLine, secondRootLine);
}

void QuadraticSection::clear() {
    sections::Clear(firstRootLine, secondRootLine, aBox, bBox, cBox);
    clearWorking(kFullForm);
}

void QuadraticSection::switched() {
    showForm(false);
}

void QuadraticSection::chooseForm() {
    switch (formGroup->itemIndex()) {
    case 0:
        showForm(false);
        break;
    case 1:
        showForm(true);
        break;
    default:
        break;
    }
}

// The full form's boxes lie under the incomplete form and its buttons would
// compute the equation hidden beneath it: while the incomplete form is shown
// they are hidden, so that Tab and Enter reach only the form on screen. What
// the boxes hold stays.
void QuadraticSection::showForm(bool incomplete) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{aBox, bBox, cBox, solveButton, clearButton}) {
        control->setHidden(incomplete);
    }
    incompleteForm->setVisible(incomplete);
}

// Reads a, then b; the first root, always zero, shows before the division,
// and otherRootLine is emptied with it, so a failed division leaves no earlier
// second root on screen; a bad box empties both lines.
void QuadraticSection::solveIncomplete() {
    sections::Compute(core::Task::IncompleteQuadratic, {incompleteABox, incompleteBBox},
                      decimalSymbol(), newWorking(kIncompleteForm), zeroRootLine, otherRootLine);
}

void QuadraticSection::clearIncomplete() {
    sections::Clear(incompleteABox, incompleteBBox, zeroRootLine, otherRootLine);
    clearWorking(kIncompleteForm);
}

Section::TypedTask QuadraticSection::typedTask() const {
    if (formGroup->itemIndex() == 1) {
        return {{core::Task::IncompleteQuadratic},
                sections::Texts({incompleteABox, incompleteBBox})};
    }
    return {{core::Task::Quadratic}, sections::Texts({aBox, bBox, cBox})};
}

std::vector<QLineEdit*> QuadraticSection::practiceBoxes(core::Task task) {
    if (task == core::Task::Quadratic) {
        formGroup->setItemIndex(0);
        showForm(false);
        clear();
        return {aBox, bBox, cBox};
    }
    if (task == core::Task::IncompleteQuadratic) {
        formGroup->setItemIndex(1);
        showForm(true);
        clearIncomplete();
        return {incompleteABox, incompleteBBox};
    }
    return {};
}

} // namespace window
