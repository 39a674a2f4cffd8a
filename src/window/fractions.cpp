// Fraction arithmetic: the sum, difference, product or quotient of two
// fractions in lowest terms, Panel8. The radio group "Дія" chooses the
// operation and shows its sub-panel (Panel9 to Panel12); each sub-panel has
// its own six boxes, so what is typed for one operation stays with it.

#include "widgets/accessible.h"
#include "widgets/layout.h"
#include "window/Unit1.h"
#include "window/boxes.h"

#include <array>
#include <cstddef>
#include <tuple>

using namespace widgets;

namespace {

// One sub-panel's boxes: first numerator, first denominator, second
// numerator, second denominator, result numerator, result denominator.
using FractionBoxes = std::array<TForm1::TEdit*, 6>;

// The items of RadioGroup2, each with its own sub-panel.
enum SubPanel : std::size_t { kAddition, kSubtraction, kMultiplication, kDivision };

// Each sub-panel's boxes, by item.
std::array<FractionBoxes, 4> SubPanelBoxes(const TForm1& f) {
    // The row order follows SubPanel and the column order follows FractionBoxes, and nothing
    // checks either: Compute takes positions 0 to 3 as operands and 4 and 5 as the result, so a
    // box moved within a row changes its role. For example, row kMultiplication, position 4 is
    // Edit40, the numerator of the product. The table copies the form's pointers on each call and
    // owns none of them, so it is only of use once Build has filled those fields.
    return {{
        {f.Edit24, f.Edit25, f.Edit26, f.Edit27, f.Edit28, f.Edit29},
        {f.Edit30, f.Edit31, f.Edit32, f.Edit33, f.Edit34, f.Edit35},
        {f.Edit36, f.Edit37, f.Edit38, f.Edit39, f.Edit40, f.Edit41},
        {f.Edit42, f.Edit43, f.Edit44, f.Edit45, f.Edit46, f.Edit47},
    }};
}

// What each sub-panel's compute button computes, by item.
constexpr core::Task kTasks[] = {core::Task::FractionSum, core::Task::FractionDifference,
                                 core::Task::FractionProduct, core::Task::FractionQuotient};

// Reads the four operands in order (the first bad box stops it), computes,
// then writes the result; on failure the result boxes keep their texts.
void Compute(const FractionBoxes& boxes, SubPanel item, char32_t decimalSymbol,
             core::Working* working) {
    // The item serves only as an index into kTasks, while the boxes come separately, so the caller
    // must pass the row of the same item; a mismatch would compute one operation from another's
    // boxes. For kDivision the operands are Edit42 to Edit45, and the result goes to Edit46 and
    // Edit47.
    sections::Compute(kTasks[item], {boxes[0], boxes[1], boxes[2], boxes[3]}, decimalSymbol,
                      working, boxes[4], boxes[5]);
}

// Empties the result boxes along with the operands, so no old answer stays beside blank operands.
// The working is not touched here; each clear handler drops it separately.
void Clear(const FractionBoxes& boxes) {
    // A std::array is tuple-like, so std::apply can spread its six pointers into one call with six
    // arguments. The qualifier selects the function in sections rather than this one, which takes
    // a whole row.
    std::apply([](auto*... box) { sections::Clear(box...); }, boxes);
}

} // namespace

// The order of steps matters: Build fills the member pointers, and hiding, describing and
// connecting all use them afterwards. In the table, each panel comes before the controls that name
// it as their parent. The panels are listed in a different order from the radio items, but their
// tab numbers 1 to 4 follow the items. Inside each panel the tab numbers start again at 0: six
// boxes, then compute, then clear.
void TForm1::CreateFractionsSection() {
    // A bar label spans 64 to 101 from the top of its panel. The numerator box covers 56 to 84 and
    // the denominator box starts at 104, so only the strip from 84 to 101 shows, and the
    // underscores have to fall there. Changing this font size or either box's top can hide the
    // bar.
    const Font bar = Bold(32);
    // The operation sign has to fit between the first pair of boxes, which ends at 16 + 113 = 129,
    // and the second, which starts at 176. The widest, "+", runs from 136 to 166.
    const Font sign = Bold(48);
    const Font text = Bold(16);
    // Labels lie beneath the boxes: each bar shows between a numerator box and
    // the denominator box below it.
    Build(*this,
          {
              // field     name       parent    left top  w    h   text  font  tab  kind
              {&Panel11, "Panel11", "Panel8", 160, 0, 473, 297, "", text, 3},
              {&Panel12, "Panel12", "Panel8", 160, 0, 473, 297, "", text, 4},
              {&Panel9, "Panel9", "Panel8", 160, 0, 473, 297, "", text, 1},
              {&Panel10, "Panel10", "Panel8", 160, 0, 473, 297, "", text, 2},
              {&RadioGroup2, "RadioGroup2", "Panel8", 16, 152, 137, 129, "Дія", text, 0, bkCustom,
               nullptr, "Додавання\nВіднімання\nМноження\nДілення"},
              // The addition sub-panel.
              {&Label56, "Label56", "Panel9", 16, 64, 115, 37, "______", bar},
              {&Label57, "Label57", "Panel9", 136, 64, 30, 58, "+", sign},
              {&Label58, "Label58", "Panel9", 176, 64, 115, 37, "______", bar},
              {&Label59, "Label59", "Panel9", 304, 64, 30, 58, "=", sign},
              {&Label60, "Label60", "Panel9", 344, 64, 115, 37, "______", bar},
              {&Label61, "Label61", "Panel9", 24, 24, 85, 20, "Доданок1", text},
              {&Label62, "Label62", "Panel9", 192, 24, 85, 20, "Доданок2", text},
              {&Label63, "Label63", "Panel9", 360, 24, 43, 20, "Сума", text},
              {&Edit24, "Edit24", "Panel9", 16, 56, 113, 28, "", text, 0},
              {&Edit25, "Edit25", "Panel9", 16, 104, 113, 28, "", text, 1},
              {&Edit26, "Edit26", "Panel9", 176, 56, 113, 28, "", text, 2},
              {&Edit27, "Edit27", "Panel9", 176, 104, 113, 28, "", text, 3},
              {&Edit28, "Edit28", "Panel9", 344, 56, 113, 28, "", text, 4},
              {&Edit29, "Edit29", "Panel9", 344, 104, 113, 28, "", text, 5},
              {&BitBtn12, "BitBtn12", "Panel9", 272, 200, 129, 49, "Обчислити", text, 6, bkAll},
              {&BitBtn13, "BitBtn13", "Panel9", 104, 200, 113, 49, "Очистити", text, 7, bkRetry},
              // The subtraction sub-panel.
              {&Label64, "Label64", "Panel10", 16, 64, 115, 37, "______", bar},
              {&Label65, "Label65", "Panel10", 136, 64, 18, 58, "-", sign},
              {&Label66, "Label66", "Panel10", 176, 64, 115, 37, "______", bar},
              {&Label67, "Label67", "Panel10", 304, 64, 30, 58, "=", sign},
              {&Label68, "Label68", "Panel10", 344, 64, 115, 37, "______", bar},
              {&Label69, "Label69", "Panel10", 16, 24, 107, 20, "Зменшуване", text},
              {&Label70, "Label70", "Panel10", 192, 24, 87, 20, "Від*ємник", text},
              {&Label71, "Label71", "Panel10", 360, 24, 65, 20, "Різниця", text},
              {&Edit30, "Edit30", "Panel10", 16, 56, 113, 28, "", text, 0},
              {&Edit31, "Edit31", "Panel10", 16, 104, 113, 28, "", text, 1},
              {&Edit32, "Edit32", "Panel10", 176, 56, 113, 28, "", text, 2},
              {&Edit33, "Edit33", "Panel10", 176, 104, 113, 28, "", text, 3},
              {&Edit34, "Edit34", "Panel10", 344, 56, 113, 28, "", text, 4},
              {&Edit35, "Edit35", "Panel10", 344, 104, 113, 28, "", text, 5},
              {&BitBtn14, "BitBtn14", "Panel10", 272, 200, 129, 49, "Обчислити", text, 6, bkAll},
              {&BitBtn15, "BitBtn15", "Panel10", 104, 200, 113, 49, "Очистити", text, 7, bkRetry},
              // The multiplication sub-panel.
              {&Label72, "Label72", "Panel11", 16, 64, 115, 37, "______", bar},
              {&Label73, "Label73", "Panel11", 136, 64, 22, 58, "*", sign},
              {&Label74, "Label74", "Panel11", 176, 64, 115, 37, "______", bar},
              {&Label75, "Label75", "Panel11", 304, 64, 30, 58, "=", sign},
              {&Label76, "Label76", "Panel11", 344, 64, 115, 37, "______", bar},
              {&Label77, "Label77", "Panel11", 24, 24, 86, 20, "Множник1", text},
              {&Label78, "Label78", "Panel11", 192, 24, 86, 20, "Множник2", text},
              {&Label79, "Label79", "Panel11", 360, 24, 71, 20, "Добуток", text},
              {&Edit36, "Edit36", "Panel11", 16, 56, 113, 28, "", text, 0},
              {&Edit37, "Edit37", "Panel11", 16, 104, 113, 28, "", text, 1},
              {&Edit38, "Edit38", "Panel11", 176, 56, 113, 28, "", text, 2},
              {&Edit39, "Edit39", "Panel11", 176, 104, 113, 28, "", text, 3},
              {&Edit40, "Edit40", "Panel11", 344, 56, 113, 28, "", text, 4},
              {&Edit41, "Edit41", "Panel11", 344, 104, 113, 28, "", text, 5},
              {&BitBtn16, "BitBtn16", "Panel11", 272, 200, 129, 49, "Обчислити", text, 6, bkAll},
              {&BitBtn17, "BitBtn17", "Panel11", 104, 200, 113, 49, "Очистити", text, 7, bkRetry},
              // The division sub-panel.
              {&Label80, "Label80", "Panel12", 16, 64, 115, 37, "______", bar},
              {&Label81, "Label81", "Panel12", 136, 64, 16, 58, "/", sign},
              {&Label82, "Label82", "Panel12", 176, 64, 115, 37, "______", bar},
              {&Label83, "Label83", "Panel12", 304, 64, 30, 58, "=", sign},
              {&Label84, "Label84", "Panel12", 344, 64, 115, 37, "______", bar},
              {&Label85, "Label85", "Panel12", 40, 24, 59, 20, "Ділене", text},
              {&Label86, "Label86", "Panel12", 192, 24, 68, 20, "Дільник", text},
              {&Label87, "Label87", "Panel12", 360, 24, 62, 20, "Частка", text},
              {&Edit42, "Edit42", "Panel12", 16, 56, 113, 28, "", text, 0},
              {&Edit43, "Edit43", "Panel12", 16, 104, 113, 28, "", text, 1},
              {&Edit44, "Edit44", "Panel12", 176, 56, 113, 28, "", text, 2},
              {&Edit45, "Edit45", "Panel12", 176, 104, 113, 28, "", text, 3},
              {&Edit46, "Edit46", "Panel12", 344, 56, 113, 28, "", text, 4},
              {&Edit47, "Edit47", "Panel12", 344, 104, 113, 28, "", text, 5},
              {&BitBtn18, "BitBtn18", "Panel12", 272, 200, 129, 49, "Обчислити", text, 6, bkAll},
              {&BitBtn19, "BitBtn19", "Panel12", 104, 200, 113, 49, "Очистити", text, 7, bkRetry},
          });
    // No operation is chosen at start: only the radio group shows.
    for (TPanel* panel : {Panel9, Panel10, Panel11, Panel12}) {
        // All four panels share one rectangle (160, 0, 473 by 297), so they would cover one
        // another if more than one were visible. From here on RadioGroup2Click decides which one
        // shows.
        panel->hide();
    }
    // The panels have an empty text in the table above, so these titles tell them apart by
    // operation.
    Describe({
        {Panel9, "Додавання дробів"},
        {Panel10, "Віднімання дробів"},
        {Panel11, "Множення дробів"},
        {Panel12, "Ділення дробів"},
    });
    // Every sub-panel's six boxes, named by what they hold.
    const std::array<const char*, 6> holds = {
        "Чисельник першого дробу", "Знаменник першого дробу", "Чисельник другого дробу",
        "Знаменник другого дробу", "Чисельник результату",    "Знаменник результату",
    };
    // One list of names serves all four rows because every row keeps the same positions: index 3
    // is the second denominator in Edit27, Edit33, Edit39 and Edit45 alike.
    for (const FractionBoxes& boxes : SubPanelBoxes(*this)) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Describe({{boxes[i], holds[i]}});
        }
        // Positions 4 and 5 are the boxes Compute writes to, such as Edit28 and Edit29 for
        // addition.
        MarkAnswer({boxes[4], boxes[5]});
    }
    // The compute and clear buttons alternate, in item order: even numbers from BitBtn12 compute
    // and odd numbers from BitBtn13 clear.
    OnClick(RadioGroup2, &TForm1::RadioGroup2Click);
    OnClick(BitBtn12, &TForm1::BitBtn12Click);
    OnClick(BitBtn13, &TForm1::BitBtn13Click);
    OnClick(BitBtn14, &TForm1::BitBtn14Click);
    OnClick(BitBtn15, &TForm1::BitBtn15Click);
    OnClick(BitBtn16, &TForm1::BitBtn16Click);
    OnClick(BitBtn17, &TForm1::BitBtn17Click);
    OnClick(BitBtn18, &TForm1::BitBtn18Click);
    OnClick(BitBtn19, &TForm1::BitBtn19Click);
}

// The item index picks a panel by its place in the array, so the array must follow the lines of
// the radio group's text, not the order in which the panels are built. Choosing "Множення", index
// 2, shows Panel11.
void TForm1::RadioGroup2Click() {
    // By item: addition, subtraction, multiplication, division.
    ShowOnly(std::array{Panel9, Panel10, Panel11, Panel12}, RadioGroup2->itemIndex());
}

void TForm1::BitBtn12Click() {
    // The item is given three times, for the boxes, the task and the working, and all three must
    // agree. NewWorking is an argument, so it runs before any box is read, even when an operand
    // then proves bad. With 1/2 and 1/3 typed, 5 goes to Edit28 and 6 to Edit29.
    Compute(SubPanelBoxes(*this)[kAddition], kAddition, decimalSymbol(),
            NewWorking(kFractions, kAddition));
}
void TForm1::BitBtn13Click() {
    Clear(SubPanelBoxes(*this)[kAddition]);
    // The working is dropped under the same section and item that the compute handler used, so it
    // does not outlast the numbers it explains.
    ClearWorking(kFractions, kAddition);
}
void TForm1::BitBtn14Click() {
    // The order of operands counts here: Edit30 and Edit31 hold the fraction subtracted from.
    // Typing 1, 2, 1, 3 gives 1/6.
    Compute(SubPanelBoxes(*this)[kSubtraction], kSubtraction, decimalSymbol(),
            NewWorking(kFractions, kSubtraction));
}
void TForm1::BitBtn15Click() {
    Clear(SubPanelBoxes(*this)[kSubtraction]);
    ClearWorking(kFractions, kSubtraction);
}
void TForm1::BitBtn16Click() {
    // The result is reduced: 2/3 times 3/4 is 6/12, shown as 1 in Edit40 and 2 in Edit41.
    Compute(SubPanelBoxes(*this)[kMultiplication], kMultiplication, decimalSymbol(),
            NewWorking(kFractions, kMultiplication));
}
void TForm1::BitBtn17Click() {
    Clear(SubPanelBoxes(*this)[kMultiplication]);
    ClearWorking(kFractions, kMultiplication);
}
void TForm1::BitBtn18Click() {
    // The second fraction is the divisor: 1/2 divided by 3/4 is 4/6, shown as 2 over 3.
    Compute(SubPanelBoxes(*this)[kDivision], kDivision, decimalSymbol(),
            NewWorking(kFractions, kDivision));
}
void TForm1::BitBtn19Click() {
    Clear(SubPanelBoxes(*this)[kDivision]);
    ClearWorking(kFractions, kDivision);
}
