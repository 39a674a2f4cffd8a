#include "window/Unit1.h"

#include "widgets/accessible.h"
#include "widgets/dialogs.h"
#include "widgets/layout.h"
#include "window/guard.h"
#include "window/icon.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace {

// The window's outer size laid out is 696 × 513 with its frame, caption bar
// and menu; what remains for the menu bar and the client area is this.
constexpr int kClientWidth = 680;
constexpr int kClientHeight = 454;
constexpr int kLeft = 193;
constexpr int kTop = 106;

const char* const kTitle = "Числовир";
const char* const kAbout = "Числовир";
const char* const kAuthor = "Програму створив колектив розробників Числовира";

} // namespace

using namespace widgets;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(kTitle));
    // The icon is drawn once the event loop runs, just after the window
    // first shows: its eight images need not hold the window back.
    QTimer::singleShot(0, this, [this] { setWindowIcon(app::WindowIcon()); });
    client()->setFont(MakeFont(Regular(11)));

    CreateShell();
    // Each section fills its own panel.
    CreateQuadraticSection();
    CreateLinearSection();
    CreateSystemSection();
    CreateCalculatorSection();
    CreateGcdSection();
    CreateReductionSection();
    CreateFractionsSection();
    // The menu last: its bar's overflow button reads an icon file, for which
    // the image format plugins load meanwhile on another core (main.cpp).
    CreateMenu();

    // A tab tells screen readers what its section asks to type.
    const std::array<TPanel*, 7> panels = SectionPanels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        TabControl1->setTabDescription(static_cast<int>(i), panels[i]->accessibleDescription());
    }

    // At start tab 0 is drawn as selected, but no section is shown yet.
    for (TPanel* panel : panels) {
        panel->hide();
    }
    if (Panel5) {
        Panel5->hide();
    }

    fitClientToContent();
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    move(kLeft, kTop);
    TabControl1->setFocus();
}

void TForm1::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    aa1 = MainMenu1->addMenu(QString::fromUtf8("Файл"));
    aa1->setObjectName("aa1");
    N2 = aa1->addMenu(QString::fromUtf8("Вибрати розділ"));
    N2->setObjectName("N2");
    N4 = item(N2, "N4", "Калькулятор");
    N5 = item(N2, "N5", "Квадратні рівняння");
    N6 = item(N2, "N6", "Лінійні рівняння");
    N7 = item(N2, "N7", "Системи рівнянь");
    N8 = item(N2, "N8", "НСД і НСК чисел");
    N9 = item(N2, "N9", "Скорочення дробів");
    N10 = item(N2, "N10", "Дії з дробами");
    N3 = item(aa1, "N3", "Вихід");
    N1 = MainMenu1->addMenu(QString::fromUtf8("Довідка"));
    N1->setObjectName("N1");
    N13 = item(N1, "N13", "Хід розв'язання");
    // Ctrl+H: H as in the working's help; no box, button or key of the
    // window uses it (a box leaves Ctrl+H to the menu).
    N13->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // F6 moves the keyboard between the panes and windows of a program: here
    // into the working window (and, there, back). No menu item shows it.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, this, [this] { Run(&TForm1::EnterWorking); });
    N11 = item(N1, "N11", "Про програму");
    N12 = item(N1, "N12", "Автор");

    OnClick(N4, &TForm1::N4Click);
    OnClick(N5, &TForm1::N5Click);
    OnClick(N6, &TForm1::N6Click);
    OnClick(N7, &TForm1::N7Click);
    OnClick(N8, &TForm1::N8Click);
    OnClick(N9, &TForm1::N9Click);
    OnClick(N10, &TForm1::N10Click);
    OnClick(N3, &TForm1::N3Click);
    OnClick(N13, &TForm1::N13Click);
    OnClick(N11, &TForm1::N11Click);
    OnClick(N12, &TForm1::N12Click);
}

void TForm1::CreateShell() {
    const Font heading = {32, kBold, Face::Sans, Colour::Red};
    const Font strip = Bold(16);
    const char* const tabs = "Калькулятор\nКвадратні рівняння\nЛінійні рівняння\nСистеми рівнянь\n"
                             "НСД і НСК чисел\nСкорочення дробів\nДії з дробами";
    Build(*this, {
                     {&Label1, "Label1", "Form1", 176, 8, 0, 37, kTitle, heading},
                     {&TabControl1, "TabControl1", "Form1", 32, 48, 633, 353, tabs, strip, 0},
                     // The section panels, in creation order.
                     {&Panel2, "Panel2", "TabControl1", 0, 56, 633, 297, "", {}, 1},
                     {&Panel3, "Panel3", "TabControl1", 0, 56, 633, 297, "", Bold(19), 2},
                     {&Panel4, "Panel4", "TabControl1", 0, 56, 633, 297, "", {}, 3},
                     {&Panel1, "Panel1", "TabControl1", -8, 56, 641, 297, "", {}, 0},
                     {&Panel6, "Panel6", "TabControl1", 0, 56, 633, 297, "", {}, 4},
                     {&Panel7, "Panel7", "TabControl1", 0, 56, 633, 297, "", {}, 5},
                     {&Panel8, "Panel8", "TabControl1", 0, 56, 633, 297, "", {}, 6},
                     {&BitBtn1, "BitBtn1", "Form1", 528, 416, 137, 33, "Вихід", strip, 1, bkCancel},
                 });
    Describe({{TabControl1, "Розділи"}});
    // Screen readers name each section panel by its tab.
    const std::array<TPanel*, 7> panels = SectionPanels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->setAccessibleName(TabControl1->tabs()[static_cast<qsizetype>(i)]);
    }
    OnChange(TabControl1, &TForm1::TabControl1Change);
    OnClick(BitBtn1, &TForm1::BitBtn1Click);
}

std::array<TForm1::TPanel*, 7> TForm1::SectionPanels() const {
    return {Panel1, Panel2, Panel3, Panel4, Panel6, Panel7, Panel8};
}

void TForm1::ShowSection(int index) {
    if (!ShowOnly(SectionPanels(), index)) {
        return;
    }
    if (Panel5) {
        Panel5->hide();
    }
}

void TForm1::TabControl1Change() {
    ShowSection(TabControl1->tabIndex());
}

// The menu moves the tab strip without its change event, then switches once.
void TForm1::ChooseSection(int index) {
    TabControl1->setTabIndex(index);
    ShowSection(index);
}
void TForm1::N4Click() {
    ChooseSection(0);
}
void TForm1::N5Click() {
    ChooseSection(1);
}
void TForm1::N6Click() {
    ChooseSection(2);
}
void TForm1::N7Click() {
    ChooseSection(3);
}
void TForm1::N8Click() {
    ChooseSection(4);
}
void TForm1::N9Click() {
    ChooseSection(5);
}
void TForm1::N10Click() {
    ChooseSection(6);
}

void TForm1::BitBtn1Click() {
    close();
}
void TForm1::N3Click() {
    close();
}
void TForm1::N11Click() {
    ShowMessage(this, QString::fromUtf8(kAbout));
}
void TForm1::N12Click() {
    ShowMessage(this, QString::fromUtf8(kAuthor));
}

// After every handler the working window shows the visible section's working:
// a section switch shows another section's, a computation or clear button
// has just replaced its own. A handler that ends by an error has kept its
// working up to the failing step (NewWorking gave it the section's own), so
// the window shows the reason before the guard opens the error box.
//
// A computation that succeeded has written its answer beside the button, away
// from the keyboard focus: screen readers are told it, once. A clear button
// computes nothing and tells nothing; a failure is told by the error box.
void TForm1::Run(Handler handler, const QAbstractButton* button) {
    app::RunGuarded(this, [this, handler, button] {
        computing_ = false;
        try {
            (this->*handler)();
        } catch (...) {
            computing_ = false;
            ShowWorking();
            throw;
        }
        ShowWorking();
        if (computing_ && button) {
            computing_ = false;
            announce(AnswerIn(button->parentWidget()));
        }
    });
}

void TForm1::OnClick(QAbstractButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler, button] { Run(handler, button); });
}

void TForm1::OnClick(TRadioGroup* group, Handler handler) {
    connect(group, &TRadioGroup::click, this, [this, handler] { Run(handler); });
}

void TForm1::OnClick(QAction* item, Handler handler) {
    connect(item, &QAction::triggered, this, [this, handler] { Run(handler); });
}

void TForm1::OnChange(TTabControl* tabs, Handler handler) {
    connect(tabs, &TTabControl::change, this, [this, handler] { Run(handler); });
}
