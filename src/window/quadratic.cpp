// Quadratic equation: the full form a·x² + b·x + c = 0 on Panel2, and the
// incomplete form a·x² + b·x = 0 on Panel5, a panel inside Panel2 that the
// radio group shows over most of it.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

using namespace widgets;

namespace {

// The section's two forms, each with its own working.
enum Form : int { kFullForm, kIncompleteForm };

} // namespace

void TForm1::CreateQuadraticSection() {
    const Font large = Bold(32);
    const Font box = Bold(19);
    const Font result = Bold(24);
    Build(*this, {
                     // field    name       parent    left top  w    h   text     font   tab  kind
                     {&Label9, "Label9", "Panel2", 216, 128, 42, 37, "X2", large},
                     {&Label8, "Label8", "Panel2", 264, 128, 21, 37, "+", large},
                     {&Label10, "Label10", "Panel2", 352, 128, 23, 37, "X", large},
                     {&Label12, "Label12", "Panel2", 384, 128, 21, 37, "+", large},
                     {&Label14, "Label14", "Panel2", 472, 128, 21, 37, "=", large},
                     {&Label15, "Label15", "Panel2", 496, 128, 20, 37, "0", large},
                     {&Label16, "Label16", "Panel2", 184, 8, 298, 37, "Введіть коефіцієнти", large},
                     {&Label17, "Label17", "Panel2", 152, 64, 122, 24, "за зразком: ", box},
                     {&Label18, "Label18", "Panel2", 312, 56, 186, 37, "ax2+bx+c=0", large},
                     {&Label19, "Label19", "Panel2", 160, 168, 8, 29, "", result},
                     {&Label13, "Label13", "Panel2", 160, 208, 8, 29, "", result},
                     {&RadioGroup1, "RadioGroup1", "Panel2", 8, 152, 129, 137, "Тип рівняння",
                      Font(), 0, bkCustom, nullptr, "Повне \nНеповне "},
                     {&Edit4, "Edit4", "Panel2", 168, 128, 41, 32, "", box, 1},
                     {&Edit5, "Edit5", "Panel2", 296, 128, 49, 32, "", box, 2},
                     {&BitBtn4, "BitBtn4", "Panel2", 408, 248, 153, 41, "Обчислити", {}, 3, bkYes},
                     {&BitBtn5, "BitBtn5", "Panel2", 208, 248, 153, 41, "Очистити", {}, 4, bkRetry},
                     {&Edit6, "Edit6", "Panel2", 416, 128, 49, 32, "", box, 5},
                     // The incomplete form lies over Panel2 from x 144 to its right
                     // edge; its upper 64 pixels stick out above Panel2 and are cut
                     // off (Label20 with them), and BitBtn4, BitBtn5 and the radio
                     // group stay uncovered.
                     {&Panel5, "Panel5", "Panel2", 144, -64, 489, 297, "", {}, 6},
                     {&Label20, "Label20", "Panel5", 39, 8, 298, 37, "Введіть коефіцієнти", large},
                     {&Label21, "Label21", "Panel5", 8, 72, 122, 24, "за зразком: ", box},
                     {&Label22, "Label22", "Panel5", 192, 64, 149, 37, "ax2+bx=0", large},
                     {&Label23, "Label23", "Panel5", 112, 128, 42, 37, "X2", large},
                     {&Label24, "Label24", "Panel5", 160, 128, 21, 37, "+", large},
                     {&Label25, "Label25", "Panel5", 240, 128, 23, 37, "X", large},
                     {&Label26, "Label26", "Panel5", 272, 128, 21, 37, "=", large},
                     {&Label27, "Label27", "Panel5", 304, 128, 20, 37, "0", large},
                     {&Label28, "Label28", "Panel5", 56, 168, 8, 29, "", result},
                     {&Label29, "Label29", "Panel5", 56, 208, 8, 29, "", result},
                     {&Edit7, "Edit7", "Panel5", 64, 128, 41, 32, "", box, 0},
                     {&Edit8, "Edit8", "Panel5", 192, 128, 41, 32, "", box, 1},
                     // A default button too, but Enter finds BitBtn4 first.
                     {&BitBtn6, "BitBtn6", "Panel5", 264, 248, 153, 41, "Обчислити", {}, 2, bkYes},
                     {&BitBtn7, "BitBtn7", "Panel5", 64, 248, 153, 41, "Очистити", {}, 3, bkRetry},
                 });
    Panel5->hide();
    Describe({
        {Panel5, "Неповне квадратне рівняння"},
        {Edit4, "Коефіцієнт a"},
        {Edit5, "Коефіцієнт b"},
        {Edit6, "Коефіцієнт c"},
        {Label19, "Перший рядок відповіді"},
        {Label13, "Другий рядок відповіді"},
        {Edit7, "Коефіцієнт a"},
        {Edit8, "Коефіцієнт b"},
        {Label28, "Перший корінь"},
        {Label29, "Другий корінь"},
    });
    MarkAnswer({Label19, Label13, Label28, Label29});
    DescribeByCaptions(Panel2, {Label16, Label17, Label18});
    DescribeByCaptions(Panel5, {Label20, Label21, Label22});
    OnClick(BitBtn4, &TForm1::BitBtn4Click);
    OnClick(BitBtn5, &TForm1::BitBtn5Click);
    OnClick(RadioGroup1, &TForm1::RadioGroup1Click);
    OnClick(BitBtn6, &TForm1::BitBtn6Click);
    OnClick(BitBtn7, &TForm1::BitBtn7Click);
}

// Reads a, b and c; writes nothing unless the whole computation succeeds. An
// answer without a second line empties Label13.
void TForm1::BitBtn4Click() {
    sections::Compute(core::Task::Quadratic, {Edit4, Edit5, Edit6}, decimalSymbol(),
                      NewWorking(kQuadratic, kFullForm), Label19, Label13);
}

void TForm1::BitBtn5Click() {
    sections::Clear(Label19, Label13, Edit4, Edit5, Edit6);
    ClearWorking(kQuadratic, kFullForm);
}

void TForm1::RadioGroup1Click() {
    switch (RadioGroup1->itemIndex()) {
    case 0:
        Panel5->hide();
        break;
    case 1:
        Panel5->show();
        break;
    default:
        break;
    }
}

// Reads a, then b; the first root, always zero, shows before the division,
// and Label29 is emptied with it, so a failed division leaves no earlier
// second root on screen.
void TForm1::BitBtn6Click() {
    sections::Compute(core::Task::IncompleteQuadratic, {Edit7, Edit8}, decimalSymbol(),
                      NewWorking(kQuadratic, kIncompleteForm), Label28, Label29);
}

void TForm1::BitBtn7Click() {
    sections::Clear(Edit7, Edit8, Label28, Label29);
    ClearWorking(kQuadratic, kIncompleteForm);
}
