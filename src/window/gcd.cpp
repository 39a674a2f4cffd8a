// Greatest common divisor and least common multiple of two integers: Panel6.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

using namespace widgets;

// Builds the controls on Panel6 and wires two buttons that share their inputs and output. Build
// comes first because it fills the fields through their addresses; the later calls take the
// pointers themselves and need them set.
void TForm1::CreateGcdSection() {
    const Font caption = Bold(19);
    const Font box = Bold(16);
    // By the widths given, the captions end at 40 + 135 = 175 and 48 + 129 = 177, just left of the
    // boxes at 192.
    Build(*this,
          {
              // field     name        parent    left top  w    h   text  font  tab  kind
              {&Label44, "Label44", "Panel6", 160, 16, 323, 24, "Знаходження НСД та НСК чисел",
               caption},
              {&Label45, "Label45", "Panel6", 40, 72, 135, 24, "Перше число:", caption},
              {&Label46, "Label46", "Panel6", 48, 112, 129, 24, "Друге число:", caption},
              {&Label47, "Label47", "Panel6", 128, 168, 8, 29, "", Bold(24)},
              {&Edit18, "Edit18", "Panel6", 192, 72, 145, 28, "", box, 0},
              {&Edit19, "Edit19", "Panel6", 192, 112, 145, 28, "", box, 1},
              {&BitBtn10, "BitBtn10", "Panel6", 96, 232, 161, 49, "НСД", caption, 2, bkYes},
              {&BitBtn11, "BitBtn11", "Panel6", 376, 232, 161, 49, "НСК", caption, 3, bkIgnore},
          });
    Describe({{Edit18, Label45}, {Edit19, Label46}, {Label47, "Результат"}});
    MarkAnswer({Label47});
    OnClick(BitBtn10, &TForm1::BitBtn10Click);
    OnClick(BitBtn11, &TForm1::BitBtn11Click);
}

void TForm1::BitBtn10Click() {
    sections::Compute(core::Task::Gcd, {Edit18, Edit19}, decimalSymbol(), NewWorking(kGcd),
                      Label47);
}

// Uses the same boxes, Label47 and kGcd working as BitBtn10Click, so one answer replaces the
// other: 12 and 18 give 6 there, 36 here.
void TForm1::BitBtn11Click() {
    sections::Compute(core::Task::Lcm, {Edit18, Edit19}, decimalSymbol(), NewWorking(kGcd),
                      Label47);
}
