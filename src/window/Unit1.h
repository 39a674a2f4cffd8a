#pragma once

// TForm1: the program's one window. Its fields are its controls, under their
// designer names; its methods are the event handlers.
//
// How a section is built (src/window/<section>.cpp, one file per section):
//
// 1. Fields. In this class, in the section's block below, declare one public
//    field per control, `widgets::TEdit* Edit15 = nullptr;`, and one method
//    per handler, `void Button1Click();`. The section panel itself (Panel1 ..
//    Panel8) is already declared and built by the shell, hidden, at its
//    place in TabControl1; `Panel5` and `Panel9` to `Panel12` are built by
//    their sections.
//
// 2. Layout. `void TForm1::Create<Section>Section()` (already declared, and
//    called by the constructor) builds the controls from one table:
//
//        widgets::Build(*this, {
//            // field    name       parent    left top  w    h   text  font  tab  kind
//            {&Edit15, "Edit15", "Panel1", 256, 72, 217, 32, "", Bold(19), 0},
//            {&BitBtn2, "BitBtn2", "Panel3", 360, 240, 153, 41, "Обчислити", {}, 3, bkYes},
//        });
//
//    Rows are created in table order: that is the creation order, which
//    decides the Enter search and which control lies over which. `parent` is
//    a control built before (or "Form1"). Fonts: widgets::Bold(px),
//    BoldUnderline(px), Regular(px), or {} for the parent's font. Labels size
//    themselves (one on a hidden panel when the panel is first shown).
//    Optional trailing fields: `hint` (tool tip) and `items` (a radio
//    group's items, "\n" between them). Panels that start hidden are hidden
//    after the table (`Panel5->hide();`).
//
// 3. Tab order: the `tab` column, the place among the parent's controls
//    (-1 or left out: no Tab stop). Tab runs TabControl1, the visible
//    section's controls in that order (a panel's own controls right after
//    the panel), BitBtn1.
//
// 4. Default and cancel buttons: a TBitBtn of kind bkYes is a default button
//    (Enter clicks it when the focus is not on a push button and it is
//    enabled and visible with all its parents); bkCancel is the cancel
//    button (BitBtn1 only). bkRetry, bkIgnore, bkAll only draw their glyph.
//
// 5. Handlers: connect each after the table with OnClick(Button1,
//    &TForm1::Button1Click) (buttons, radio groups, menu items) or OnChange.
//    A compute handler is one call of sections::Compute (window/boxes.h):
//    the task, the boxes in the order core reads them, decimalSymbol(), the
//    working and the result controls; it catches nothing. The core::Error it
//    throws ends it there and shows the error box.
//
// 6. Working: a compute handler passes NewWorking(kSection) to
//    sections::Compute, which keeps core's working there; a clear button
//    calls ClearWorking(kSection). A section with more than one form names
//    the form in both calls. The working window follows by itself
//    after every handler, also one that ends by an error (see Run).
//
// 7. Screen readers: after the table, widgets::Describe (widgets/accessible.h)
//    names what a caption in words does not: {Edit15, Label41} makes the
//    caption beside a box its buddy and name, {Edit4, "Коефіцієнт a"} names
//    a box by what it holds or a sign button by its action, and a described
//    label, {Label47, "Результат"}, is a result display whose text is read
//    out and can be copied. A panel a section builds is named by what it
//    holds, {Panel9, "Додавання дробів"}; the section panels take their
//    tab's caption from the shell. widgets::MarkAnswer lists the controls
//    that show the answer, in the order the window shows them: after a
//    computation screen readers are told the new answer of the panel whose
//    button computed it (see Run). widgets::DescribeByCaptions makes the
//    captions that say what to type ("Введіть коефіцієнти за зразком:
//    ax=c") the panel's description, which its tab also gives.
//
// Tests drive the real TForm1 (tests/gui); widgets::SetDialogObserver lets
// them read and close the message dialogs and error boxes.

#include "core/working.h"
#include "widgets/bitbtn.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"
#include "widgets/tabcontrol.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

class WorkingWindow;

class TForm1 : public widgets::TForm {
    Q_OBJECT
  public:
    using TPanel = widgets::TPanel;
    using TLabel = widgets::TLabel;
    using TEdit = widgets::TEdit;
    using TButton = widgets::TButton;
    using TBitBtn = widgets::TBitBtn;
    using TRadioGroup = widgets::TRadioGroup;
    using TImage = widgets::TImage;
    using TTabControl = widgets::TTabControl;
    using Handler = void (TForm1::*)();

    explicit TForm1(QWidget* parent = nullptr);

    // ---- Window, menu and section switching ---------------------------------
    TLabel* Label1 = nullptr;
    TTabControl* TabControl1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* aa1 = nullptr; // "Файл"
    QMenu* N2 = nullptr;  // "Вибрати розділ"
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    QAction* N3 = nullptr;  // "Вихід"
    QMenu* N1 = nullptr;    // "Довідка"
    QAction* N13 = nullptr; // "Хід розв'язання", Ctrl+H
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;

    // The section panels, by section index 0 to 6.
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    TPanel* Panel8 = nullptr;

    void ShowSection(int index);
    void TabControl1Change();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void BitBtn1Click();
    void N3Click();
    void N11Click();
    void N12Click();

    // ---- The working window (window/working.cpp) ------------------------------
    // The sections by their tab index.
    enum Section : int {
        kCalculator,
        kQuadratic,
        kLinear,
        kSystem,
        kGcd,
        kReduction,
        kFractions,
        kSectionCount
    };

    // Opens the window "Хід розв'язання" beside this one, leaving the keyboard
    // here, and tells screen readers so with its first line; brings it to the
    // front with the keyboard when it is open.
    void N13Click();
    // F6: moves the keyboard into the window "Хід розв'язання", opening it
    // if need be (F6 there moves it back).
    void EnterWorking();
    // The window "Хід розв'язання" once it has been opened, else null.
    WorkingWindow* workingWindow() const { return workingWindow_; }

    // ---- Calculator (sections/calculator.cpp) -------------------------------
    TLabel* Label40 = nullptr;
    TLabel* Label41 = nullptr;
    TLabel* Label42 = nullptr;
    TLabel* Label43 = nullptr;
    TEdit* Edit15 = nullptr;
    TEdit* Edit16 = nullptr;
    TEdit* Edit17 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // ---- Quadratic equation (sections/quadratic.cpp) -----------------------
    TLabel* Label9 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* Label18 = nullptr;
    TLabel* Label19 = nullptr;          // the first result line
    TLabel* Label13 = nullptr;          // the second result line
    TRadioGroup* RadioGroup1 = nullptr; // "Тип рівняння": full or incomplete form
    TEdit* Edit4 = nullptr;             // a
    TEdit* Edit5 = nullptr;             // b
    TBitBtn* BitBtn4 = nullptr;         // "Обчислити", the default button
    TBitBtn* BitBtn5 = nullptr;         // "Очистити"
    TEdit* Edit6 = nullptr;             // c
    TPanel* Panel5 = nullptr;           // the incomplete-equation form inside Panel2
    TLabel* Label20 = nullptr;
    TLabel* Label21 = nullptr;
    TLabel* Label22 = nullptr;
    TLabel* Label23 = nullptr;
    TLabel* Label24 = nullptr;
    TLabel* Label25 = nullptr;
    TLabel* Label26 = nullptr;
    TLabel* Label27 = nullptr;
    TLabel* Label28 = nullptr;  // the first root, "x1=0"
    TLabel* Label29 = nullptr;  // the second root
    TEdit* Edit7 = nullptr;     // a
    TEdit* Edit8 = nullptr;     // b
    TBitBtn* BitBtn6 = nullptr; // "Обчислити"
    TBitBtn* BitBtn7 = nullptr; // "Очистити"

    void BitBtn4Click();
    void BitBtn5Click();
    void RadioGroup1Click();
    void BitBtn6Click();
    void BitBtn7Click();

    // ---- Linear equation (sections/linear.cpp) ------------------------------
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* Edit1 = nullptr;     // a
    TEdit* Edit2 = nullptr;     // c
    TEdit* Edit3 = nullptr;     // the answer
    TBitBtn* BitBtn2 = nullptr; // "Обчислити", the default button
    TBitBtn* BitBtn3 = nullptr; // "Очистити"

    void BitBtn2Click();
    void BitBtn3Click();

    // ---- System of two linear equations (sections/system.cpp) --------------
    TImage* Image1 = nullptr; // the picture of the system
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TLabel* Label32 = nullptr;
    TLabel* Label33 = nullptr;
    TLabel* Label34 = nullptr;
    TLabel* Label35 = nullptr;
    TLabel* Label36 = nullptr;
    TLabel* Label37 = nullptr;  // the verdict
    TLabel* Label38 = nullptr;  // x
    TLabel* Label39 = nullptr;  // y
    TEdit* Edit9 = nullptr;     // a1
    TEdit* Edit10 = nullptr;    // b2
    TEdit* Edit11 = nullptr;    // b1
    TEdit* Edit12 = nullptr;    // c2
    TEdit* Edit13 = nullptr;    // c1
    TEdit* Edit14 = nullptr;    // a2
    TBitBtn* BitBtn8 = nullptr; // "Очистити"
    TBitBtn* BitBtn9 = nullptr; // "Обчислити", the default button

    void BitBtn8Click();
    void BitBtn9Click();

    // ---- GCD and LCM (sections/gcd.cpp) -------------------------------------
    TLabel* Label44 = nullptr;
    TLabel* Label45 = nullptr;
    TLabel* Label46 = nullptr;
    TLabel* Label47 = nullptr; // the result
    TEdit* Edit18 = nullptr;
    TEdit* Edit19 = nullptr;
    TBitBtn* BitBtn10 = nullptr; // "НСД", the default button
    TBitBtn* BitBtn11 = nullptr; // "НСК"

    void BitBtn10Click();
    void BitBtn11Click();

    // ---- Fraction reduction (sections/reduction.cpp) ------------------------
    TLabel* Label48 = nullptr;
    TLabel* Label49 = nullptr;
    TLabel* Label50 = nullptr;
    TLabel* Label51 = nullptr;
    TLabel* Label52 = nullptr;
    TLabel* Label53 = nullptr;
    TLabel* Label54 = nullptr;
    TLabel* Label55 = nullptr;
    TEdit* Edit20 = nullptr;
    TEdit* Edit21 = nullptr;
    TEdit* Edit22 = nullptr;
    TEdit* Edit23 = nullptr;
    TButton* Button7 = nullptr; // "Скоротити"
    TButton* Button8 = nullptr; // "Очистити"

    void Button7Click();
    void Button8Click();

    // ---- Fraction arithmetic (sections/fractions.cpp) -----------------------
    TRadioGroup* RadioGroup2 = nullptr; // "Дія"
    // The sub-panels inside Panel8: addition, subtraction, multiplication,
    // division. Each holds its labels, six boxes and two buttons.
    TPanel* Panel9 = nullptr;
    TPanel* Panel10 = nullptr;
    TPanel* Panel11 = nullptr;
    TPanel* Panel12 = nullptr;
    TLabel* Label56 = nullptr;
    TLabel* Label57 = nullptr;
    TLabel* Label58 = nullptr;
    TLabel* Label59 = nullptr;
    TLabel* Label60 = nullptr;
    TLabel* Label61 = nullptr;
    TLabel* Label62 = nullptr;
    TLabel* Label63 = nullptr;
    TLabel* Label64 = nullptr;
    TLabel* Label65 = nullptr;
    TLabel* Label66 = nullptr;
    TLabel* Label67 = nullptr;
    TLabel* Label68 = nullptr;
    TLabel* Label69 = nullptr;
    TLabel* Label70 = nullptr;
    TLabel* Label71 = nullptr;
    TLabel* Label72 = nullptr;
    TLabel* Label73 = nullptr;
    TLabel* Label74 = nullptr;
    TLabel* Label75 = nullptr;
    TLabel* Label76 = nullptr;
    TLabel* Label77 = nullptr;
    TLabel* Label78 = nullptr;
    TLabel* Label79 = nullptr;
    TLabel* Label80 = nullptr;
    TLabel* Label81 = nullptr;
    TLabel* Label82 = nullptr;
    TLabel* Label83 = nullptr;
    TLabel* Label84 = nullptr;
    TLabel* Label85 = nullptr;
    TLabel* Label86 = nullptr;
    TLabel* Label87 = nullptr;
    TEdit* Edit24 = nullptr;
    TEdit* Edit25 = nullptr;
    TEdit* Edit26 = nullptr;
    TEdit* Edit27 = nullptr;
    TEdit* Edit28 = nullptr;
    TEdit* Edit29 = nullptr;
    TEdit* Edit30 = nullptr;
    TEdit* Edit31 = nullptr;
    TEdit* Edit32 = nullptr;
    TEdit* Edit33 = nullptr;
    TEdit* Edit34 = nullptr;
    TEdit* Edit35 = nullptr;
    TEdit* Edit36 = nullptr;
    TEdit* Edit37 = nullptr;
    TEdit* Edit38 = nullptr;
    TEdit* Edit39 = nullptr;
    TEdit* Edit40 = nullptr;
    TEdit* Edit41 = nullptr;
    TEdit* Edit42 = nullptr;
    TEdit* Edit43 = nullptr;
    TEdit* Edit44 = nullptr;
    TEdit* Edit45 = nullptr;
    TEdit* Edit46 = nullptr;
    TEdit* Edit47 = nullptr;
    TBitBtn* BitBtn12 = nullptr;
    TBitBtn* BitBtn13 = nullptr;
    TBitBtn* BitBtn14 = nullptr;
    TBitBtn* BitBtn15 = nullptr;
    TBitBtn* BitBtn16 = nullptr;
    TBitBtn* BitBtn17 = nullptr;
    TBitBtn* BitBtn18 = nullptr;
    TBitBtn* BitBtn19 = nullptr;

    void RadioGroup2Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn19Click();

  private:
    void CreateShell();
    void CreateMenu();
    void CreateCalculatorSection();
    void CreateQuadraticSection();
    void CreateLinearSection();
    void CreateSystemSection();
    void CreateGcdSection();
    void CreateReductionSection();
    void CreateFractionsSection();

    // Connects a control's event to a handler, run through the guard.
    void OnClick(QAbstractButton* button, Handler handler);
    void OnClick(TRadioGroup* group, Handler handler);
    void OnClick(QAction* item, Handler handler);
    void OnChange(TTabControl* tabs, Handler handler);
    // Runs a handler through the guard; after a computation that succeeded,
    // screen readers are told the answer shown in the panel of `button`.
    void Run(Handler handler, const QAbstractButton* button = nullptr);

    std::array<TPanel*, 7> SectionPanels() const;
    void ChooseSection(int index);

    // The working of each section's last computation, empty when there is
    // none, and which of the section's forms computed it: the quadratic
    // section's full (0) or incomplete (1) form, the fraction section's
    // operation by its item; 0 in the other sections.
    struct SectionWorking {
        core::Working working;
        int form = 0;
    };
    std::array<SectionWorking, kSectionCount> workings_;
    WorkingWindow* workingWindow_ = nullptr;
    // Whether the handler running has begun a computation (NewWorking).
    bool computing_ = false;

    // Makes the working window if need be and fills it; does not show it.
    WorkingWindow* OpenWorkingWindow();
    // Empties the section's working for a computation by `form` and returns
    // it for the handler to fill.
    core::Working* NewWorking(Section section, int form = 0);
    // Empties the section's working when `form` computed it.
    void ClearWorking(Section section, int form = 0);
    // Shows the visible section's working and its picture in the working
    // window, if open.
    void ShowWorking();
    // The index of the section shown, or -1 before the first is.
    int VisibleSection() const;
};
