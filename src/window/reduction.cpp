// Fraction reduction: a numerator and a denominator in lowest terms, Panel7.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

using namespace widgets;

// Build has to come first: it fills the fields that Describe, MarkAnswer and OnClick use, and
// above it those calls would get pointers not yet filled.
void TForm1::CreateReductionSection() {
    // In the table the upper bar runs from 56 to 93, Edit20 covers it down to 76 and Edit21 starts
    // at 96, so only the 17 pixels from 76 to 93 can show the stroke.
    const Font bar = Bold(32);
    const Font heading = Bold(19);
    const Font text = Bold(16);
    // Labels lie beneath the boxes: each bar shows between a numerator box and
    // the denominator box below it.
    Build(*this,
          {
              // field     name       parent    left top  w    h   text  font  tab
              {&Label48, "Label48", "Panel7", 312, 56, 96, 37, "_____", bar},
              {&Label49, "Label49", "Panel7", 240, 16, 203, 24, "Дріб до скорочення:", heading},
              {&Label50, "Label50", "Panel7", 136, 56, 168, 20, "Введіть чисельник:", text},
              {&Label51, "Label51", "Panel7", 136, 96, 169, 20, "Введіть знаменник:", text},
              {&Label52, "Label52", "Panel7", 232, 128, 228, 24, "Дріб після скорочення:", heading},
              {&Label53, "Label53", "Panel7", 312, 168, 96, 37, "_____", bar},
              {&Label54, "Label54", "Panel7", 192, 216, 99, 20, "Знаменник:", text},
              {&Label55, "Label55", "Panel7", 192, 168, 98, 20, "Чисельник:", text},
              {&Edit20, "Edit20", "Panel7", 312, 48, 97, 28, "", text, 0},
              {&Edit21, "Edit21", "Panel7", 312, 96, 97, 28, "", text, 1},
              {&Edit22, "Edit22", "Panel7", 312, 160, 97, 28, "", text, 2},
              {&Edit23, "Edit23", "Panel7", 312, 208, 97, 28, "", text, 3},
              {&Button7, "Button7", "Panel7", 400, 248, 129, 33, "Скоротити", text, 4},
              {&Button8, "Button8", "Panel7", 112, 248, 129, 33, "Очистити", text, 5},
          });
    // The label numbers run against the box order: Label55 captions the reduced numerator in
    // Edit22, Label54 the reduced denominator in Edit23.
    Describe({{Edit20, Label50}, {Edit21, Label51}, {Edit22, Label55}, {Edit23, Label54}});
    MarkAnswer({Edit22, Edit23});
    OnClick(Button7, &TForm1::Button7Click);
    OnClick(Button8, &TForm1::Button8Click);
}

void TForm1::Button7Click() {
    // Order matters twice: numerator before denominator going in, and Edit22 before Edit23 for the
    // results.
    sections::Compute(core::Task::Reduction, {Edit20, Edit21}, decimalSymbol(),
                      NewWorking(kReduction), Edit22, Edit23);
}

void TForm1::Button8Click() {
    sections::Clear(Edit20, Edit21, Edit22, Edit23);
    // The key matches the one Button7Click passes to NewWorking, so the working emptied belongs to
    // these boxes.
    ClearWorking(kReduction);
}
