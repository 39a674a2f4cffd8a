// Linear equation a·x = c: Panel3.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

using namespace widgets;

void TForm1::CreateLinearSection() {
    const Font large = Bold(32);
    // The hint of Edit1 ends in the Cyrillic а, that of Edit2 in the Latin c.
    const char* const hintA = "Введіть \u0430";
    const char* const hintC = "Введіть c";
    // Panel3 has its own font, 19 px bold; {} takes it.
    Build(*this,
          {
              // field    name       parent    left top  w    h   text     font   tab  kind  hint
              {&Label2, "Label2", "Panel3", 288, 112, 23, 37, "X", large},
              {&Label3, "Label3", "Panel3", 320, 112, 21, 37, "=", large},
              {&Label4, "Label4", "Panel3", 184, 16, 298, 37, "Введіть коефіцієнти", large},
              {&Label5, "Label5", "Panel3", 224, 64, 122, 24, "за зразком: ", {}},
              {&Label6, "Label6", "Panel3", 368, 56, 73, 37, "ax=c", large},
              {&Label7, "Label7", "Panel3", 424, 184, 43, 37, "X=", large},
              {&Edit1, "Edit1", "Panel3", 232, 112, 49, 32, "", Bold(19), 0, bkCustom, hintA},
              {&Edit2, "Edit2", "Panel3", 352, 112, 57, 32, "", {}, 1, bkCustom, hintC},
              {&Edit3, "Edit3", "Panel3", 472, 184, 89, 32, "", {}, 2},
              {&BitBtn2, "BitBtn2", "Panel3", 360, 240, 153, 41, "Обчислити", {}, 3, bkYes},
              {&BitBtn3, "BitBtn3", "Panel3", 144, 240, 153, 41, "Очистити", {}, 4, bkRetry},
          });
    Describe({{Edit1, hintA}, {Edit2, hintC}, {Edit3, Label7}});
    MarkAnswer({Edit3});
    DescribeByCaptions(Panel3, {Label4, Label5, Label6});
    OnClick(BitBtn2, &TForm1::BitBtn2Click);
    OnClick(BitBtn3, &TForm1::BitBtn3Click);
}

// Reads a, then c; Edit3 changes only when all went well.
void TForm1::BitBtn2Click() {
    sections::Compute(core::Task::Linear, {Edit1, Edit2}, decimalSymbol(), NewWorking(kLinear),
                      Edit3);
}

void TForm1::BitBtn3Click() {
    sections::Clear(Edit1, Edit2, Edit3);
    ClearWorking(kLinear);
}
