// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator: two real numbers, their sum, difference, product or quotient,
// or the square root of the first.

#include "window/calculator_section.h"

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/boxes.h"

using namespace widgets;

namespace window {

// Lays out a two-operand calculator page and turns each button press into one named task. Build
// takes the address of each member pointer and the later calls use those pointers, so it has to
// run before Describe, MarkAnswer and onClick. An operation button hands its task, the boxes it
// reads, the decimal symbol and a new working to sections::Compute, with resultBox as the place
// for the answer. The same two input boxes also serve self-checking through typedTask and practice
// through practiceBoxes.
CalculatorSection::CalculatorSection(SectionHost& host, Panel* panel) : Section(host, panel) {
    const Font box = Bold(19);
    const Font caption = Bold(32);
    const Font sign = Bold(48);
    // clang-format off
    Build(this->window(), {
        // member   name       parent    left top  w    h   text           font    tab
        {&titleLabel, "titleLabel", "calculator", 168, 0, 310, 58, "Калькулятор", BoldUnderline(48)},
        {&firstCaption, "firstCaption", "calculator", 40, 72, 205, 37, "Перше число:", caption},
        {&secondCaption, "secondCaption", "calculator", 48, 128, 195, 37, "Друге число:", caption},
        {&resultCaption, "resultCaption", "calculator", 288, 244, 165, 37, "Результат:", caption},
        {&firstBox, "firstBox", "calculator", 256, 72, 217, 32, "", box, 0},
        {&secondBox, "secondBox", "calculator", 256, 128, 217, 32, "", box, 1},
        {&resultBox, "resultBox", "calculator", 472, 248, 145, 32, "", box, 8},
        {&addButton, "addButton", "calculator", 64, 176, 57, 57, "+", sign, 2},
        {&subtractButton, "subtractButton", "calculator", 160, 176, 57, 57, "-", sign, 3},
        {&squareRootButton, "squareRootButton", "calculator", 536, 176, 57, 57, "sqrt", Bold(29), 6},
        {&multiplyButton, "multiplyButton", "calculator", 256, 176, 57, 57, "*", sign, 4},
        {&divideButton, "divideButton", "calculator", 352, 176, 57, 57, "/", caption, 5},
        {&clearButton, "clearButton", "calculator", 448, 176, 57, 57, "с", caption, 7},
    });
    // clang-format on
    Describe({
        {firstBox, firstCaption},
        {secondBox, secondCaption},
        {resultBox, resultCaption},
        {addButton, "Додати"},
        {subtractButton, "Відняти"},
        {squareRootButton, "Квадратний корінь першого числа"},
        {multiplyButton, "Помножити"},
        {divideButton, "Поділити"},
        {clearButton, "Очистити"},
    });
    MarkAnswer({resultBox});
    onClick(addButton, [this] { add(); });
    onClick(subtractButton, [this] { subtract(); });
    onClick(squareRootButton, [this] { squareRoot(); });
    onClick(multiplyButton, [this] { multiply(); });
    onClick(divideButton, [this] { divide(); });
    onClick(clearButton, [this] { clear(); });
}

// Each sign button reads the first box, then the second; the square root
// reads the first only. On failure resultBox is emptied.
void CalculatorSection::add() {
    sections::Compute(core::Task::CalculatorSum, {firstBox, secondBox}, decimalSymbol(),
                      newWorking(), resultBox);
}

void CalculatorSection::subtract() {
    // The order of the boxes matters here, as it does not for the sum: swapping them would flip
    // the sign of the result.
    sections::Compute(core::Task::CalculatorDifference, {firstBox, secondBox}, decimalSymbol(),
                      newWorking(), resultBox);
}

void CalculatorSection::squareRoot() {
    // secondBox is not passed, so whatever stands in it cannot affect the root or make it fail.
    sections::Compute(core::Task::CalculatorSquareRoot, {firstBox}, decimalSymbol(), newWorking(),
                      resultBox);
}

void CalculatorSection::multiply() {
    sections::Compute(core::Task::CalculatorProduct, {firstBox, secondBox}, decimalSymbol(),
                      newWorking(), resultBox);
}

void CalculatorSection::divide() {
    // Order matters here too: with the boxes swapped the result would be the reciprocal.
    sections::Compute(core::Task::CalculatorQuotient, {firstBox, secondBox}, decimalSymbol(),
                      newWorking(), resultBox);
}

void CalculatorSection::clear() {
    sections::Clear(firstBox, secondBox, resultBox);
    clearWorking();
}

// Offers the calculator's whole list of tasks at once, with the texts of the two inputs; resultBox
// is left out because it holds an answer, not a given number.
Section::TypedTask CalculatorSection::typedTask() const {
    return {{std::begin(core::kCalculatorTasks), std::end(core::kCalculatorTasks)},
            sections::Texts({firstBox, secondBox})};
}

// Asking for the boxes has a side effect: for a calculator task the page is cleared first, so the
// caller gets empty boxes to fill. A task of another section gets an empty list and leaves the
// page as it was. Both boxes are returned even for the square root, which reads the first alone.
std::vector<QLineEdit*> CalculatorSection::practiceBoxes(core::Task task) {
    if (core::Describe(task).section != "calculator") {
        return {};
    }
    clear();
    return {firstBox, secondBox};
}

} // namespace window
