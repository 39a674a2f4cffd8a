// Calculator: two real numbers, their sum, difference, product or quotient,
// or the square root of the first, in Panel1.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

using namespace widgets;

// Builds the calculator's boxes and buttons on Panel1 and runs one core task for each sign button.
// A click goes through the guard that OnClick sets up. The handler then passes the input boxes,
// the decimal symbol and the section's working to sections::Compute, which writes Edit17 and, on
// failure, throws for the guard to show. Build has to run first, because it fills the control
// pointers that all the later calls use.
void TForm1::CreateCalculatorSection() {
    const Font box = Bold(19);
    const Font caption = Bold(32);
    const Font sign = Bold(48);
    Build(*this,
          {
              // field    name       parent    left top  w    h   text           font    tab
              {&Label40, "Label40", "Panel1", 168, 0, 310, 58, "Калькулятор", BoldUnderline(48)},
              {&Label41, "Label41", "Panel1", 40, 72, 205, 37, "Перше число:", caption},
              {&Label42, "Label42", "Panel1", 48, 128, 195, 37, "Друге число:", caption},
              {&Label43, "Label43", "Panel1", 288, 244, 165, 37, "Результат:", caption},
              {&Edit15, "Edit15", "Panel1", 256, 72, 217, 32, "", box, 0},
              {&Edit16, "Edit16", "Panel1", 256, 128, 217, 32, "", box, 1},
              {&Edit17, "Edit17", "Panel1", 472, 248, 145, 32, "", box, 2},
              {&Button1, "Button1", "Panel1", 64, 176, 57, 57, "+", sign, 3},
              {&Button2, "Button2", "Panel1", 160, 176, 57, 57, "-", sign, 4},
              {&Button3, "Button3", "Panel1", 536, 176, 57, 57, "sqrt", Bold(29), 5},
              {&Button4, "Button4", "Panel1", 256, 176, 57, 57, "*", sign, 6},
              {&Button5, "Button5", "Panel1", 352, 176, 57, 57, "/", caption, 7},
              {&Button6, "Button6", "Panel1", 448, 176, 57, 57, "с", caption, 8},
          });
    // The boxes take their names from the captions beside them. The buttons show only a sign or a
    // short word, so they are named by action; without that a screen reader would have just "с"
    // for the clear button.
    Describe({
        {Edit15, Label41},
        {Edit16, Label42},
        {Edit17, Label43},
        {Button1, "Додати"},
        {Button2, "Відняти"},
        {Button3, "Квадратний корінь першого числа"},
        {Button4, "Помножити"},
        {Button5, "Поділити"},
        {Button6, "Очистити"},
    });
    // Button6 begins no computation, so clearing this box is not announced as a new answer.
    MarkAnswer({Edit17});
    OnClick(Button1, &TForm1::Button1Click);
    OnClick(Button2, &TForm1::Button2Click);
    OnClick(Button3, &TForm1::Button3Click);
    OnClick(Button4, &TForm1::Button4Click);
    OnClick(Button5, &TForm1::Button5Click);
    OnClick(Button6, &TForm1::Button6Click);
}

// Each sign button reads the first box, then the second; the square root
// reads the first only. On failure Edit17 keeps its text.
void TForm1::Button1Click() {
    // NewWorking is evaluated before Compute starts, so the previous working is already gone if
    // core rejects a number. When core shows no text, Compute empties Edit17 before it throws.
    sections::Compute(core::Task::CalculatorSum, {Edit15, Edit16}, decimalSymbol(),
                      NewWorking(kCalculator), Edit17);
}

void TForm1::Button2Click() {
    sections::Compute(core::Task::CalculatorDifference, {Edit15, Edit16}, decimalSymbol(),
                      NewWorking(kCalculator), Edit17);
}

void TForm1::Button3Click() {
    // Only Edit15 is passed, so whatever stands in Edit16, even unreadable text, cannot make the
    // root fail.
    sections::Compute(core::Task::CalculatorSquareRoot, {Edit15}, decimalSymbol(),
                      NewWorking(kCalculator), Edit17);
}

void TForm1::Button4Click() {
    sections::Compute(core::Task::CalculatorProduct, {Edit15, Edit16}, decimalSymbol(),
                      NewWorking(kCalculator), Edit17);
}

void TForm1::Button5Click() {
    // The order of the boxes matters here and in the difference: swapped, 6 / 3 would become 3 /
    // 6.
    sections::Compute(core::Task::CalculatorQuotient, {Edit15, Edit16}, decimalSymbol(),
                      NewWorking(kCalculator), Edit17);
}

void TForm1::Button6Click() {
    // Emptying the boxes does not touch the stored working, so the second call is needed too;
    // without it the working window would still show steps for numbers that are gone.
    sections::Clear(Edit15, Edit16, Edit17);
    ClearWorking(kCalculator);
}
