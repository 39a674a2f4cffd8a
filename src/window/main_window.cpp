// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"

#include "core/tasks/notation_writer.h"
#include "widgets/accessible.h"
#include "widgets/dialogs.h"
#include "widgets/first_drawing.h"
#include "widgets/layout.h"
#include "widgets/utf8.h"
#include "window/calculator_section.h"
#include "window/check_window.h"
#include "window/fractions_section.h"
#include "window/gcd_section.h"
#include "window/guard.h"
#include "window/icon.h"
#include "window/linear_section.h"
#include "window/practice_dialog.h"
#include "window/quadratic_section.h"
#include "window/reduction_section.h"
#include "window/section_pages.h"
#include "window/system_section.h"
#include "window/variants_dialog.h"
#include "window/working_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStringList>

using namespace widgets;

namespace window {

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
const char* const kWorkingCaption = "Хід розв'язання";
const char* const kNothingYet = "Обчисліть відповідь, щоб побачити хід розв'язання.";
// The working's text, as large as the numbers in the sections' boxes.
constexpr int kWorkingPixels = 19;

template <typename Kind> Section* Make(SectionHost& host, Panel* panel) {
    return new Kind(host, panel);
}

// How the window lays out each section, in the order of core's sections
// (core::kSections, which gives each its caption, its panel's object name
// and its tasks): what builds the section, and its panel's left edge, width
// and font (its top and height are the same for all).
struct SectionLayout {
    Section* (*make)(SectionHost&, Panel*);
    int left;
    int width;
    Font font;
};

const SectionLayout kSectionLayouts[] = {
    {Make<CalculatorSection>, -8, 641, {}},  {Make<QuadraticSection>, 0, 633, {}},
    {Make<LinearSection>, 0, 633, Bold(19)}, {Make<SystemSection>, 0, 633, {}},
    {Make<GcdSection>, 0, 633, {}},          {Make<ReductionSection>, 0, 633, {}},
    {Make<FractionsSection>, 0, 633, {}},
};
static_assert(std::size(kSectionLayouts) == MainWindow::kSectionCount);

} // namespace

MainWindow::MainWindow(QWidget* parent) : PixelWindow(parent) {
    setObjectName("mainWindow");
    setWindowTitle(QString::fromUtf8(kTitle));
    client()->setFont(MakeFont(Regular(11)));

    createShell();
    // The menu last: its bar's overflow button reads an icon file, for which
    // the image format plugins load meanwhile on another core (main.cpp).
    createMenu();
    // The icon's eight images and the sections not yet needed wait until the
    // window has been drawn.
    AfterFirstDrawing(*this, [this] {
        setWindowIcon(WindowIcon());
        pages_->buildRest();
    });

    fitClientToContent();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kLeft, kTop);
    tabStrip_->setFocus();
}

void MainWindow::createShell() {
    const Font heading = {32, kBold, Face::Sans, Colour::Red};
    const Font strip = Bold(16);
    Build(*this, {
                     {&heading_, "heading", "mainWindow", 176, 8, 0, 37, kTitle, heading},
                     {&tabStrip_, "tabStrip", "mainWindow", 32, 48, 633, 353, "", strip, 0},
                     {&exitButton_, "exitButton", "mainWindow", 528, 416, 137, 33, "Вихід", strip,
                      1, ButtonKind::Cancel},
                 });
    Describe({{tabStrip_, "Розділи"}});
    QStringList tabs;
    for (const core::SectionDescriptor& section : core::kSections) {
        tabs.append(QString::fromUtf8(section.caption.data(),
                                      static_cast<qsizetype>(section.caption.size())));
    }
    tabStrip_->setTabs(tabs);

    // Each section's panel is made hidden at its place on the tab strip: at
    // start tab 0 is drawn as selected, but no section is shown. The section
    // fills it when first needed.
    pages_ = new SectionPages(*this);
    for (int i = 0; i < kSectionCount; ++i) {
        const SectionLayout& layout = kSectionLayouts[i];
        const std::string name(core::kSections[i].id);
        Panel* panel = nullptr;
        Build(*this, {{&panel, name.c_str(), "tabStrip", layout.left, 56, layout.width, 297, "",
                       layout.font, i}});
        // Screen readers name each section panel by its tab.
        panel->setAccessibleName(tabs[i]);
        panel->hide();
        pages_->add(panel, layout.make);
    }
    // A tab tells screen readers what its section asks to type.
    tabStrip_->setTabDescriber(
        [this](int index) { return pages_->section(index)->panel()->accessibleDescription(); });

    connect(tabStrip_, &TabStrip::change, this,
            [this] { run([this] { showSection(tabStrip_->tabIndex()); }); });
    // The window opens with the first tab selected and no section shown:
    // choosing that tab again shows its section.
    tabStrip_->setOnChosenAgain([this] {
        if (pages_->shown() >= 0) {
            return false;
        }
        run([this] { showSection(tabStrip_->tabIndex()); });
        return true;
    });
    connect(exitButton_, &QAbstractButton::clicked, this, [this] { run([this] { close(); }); });
}

void MainWindow::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    auto item = [](QMenu* menu, const QString& name, std::string_view caption) {
        QAction* action = menu->addAction(widgets::Utf8(caption));
        action->setObjectName(name);
        return action;
    };
    fileMenu_ = bar->addMenu(QString::fromUtf8("Файл"));
    fileMenu_->setObjectName("fileMenu");
    sectionMenu_ = fileMenu_->addMenu(QString::fromUtf8("Вибрати розділ"));
    sectionMenu_->setObjectName("sectionMenu");
    for (int i = 0; i < kSectionCount; ++i) {
        const core::SectionDescriptor& section = core::kSections[i];
        sectionItems_[i] = item(sectionMenu_, widgets::Utf8(section.id) + "Item", section.caption);
        onTrigger(sectionItems_[i], [this, i] { chooseSection(i); });
    }
    variantsItem_ = item(fileMenu_, "variantsItem", "Варіанти…");
    exitItem_ = item(fileMenu_, "exitItem", "Вихід");
    helpMenu_ = bar->addMenu(QString::fromUtf8("Довідка"));
    helpMenu_->setObjectName("helpMenu");
    workingItem_ = item(helpMenu_, "workingItem", kWorkingCaption);
    // Ctrl+H: H as in the working's help; no box, button or key of the
    // window uses it (a box leaves Ctrl+H to the menu).
    workingItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // F6 moves the keyboard between the panes and windows of a program: here
    // into the working window (and, there, back). No menu item shows it.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, this, [this] { run([this] { enterWorking(); }); });
    checkItem_ = item(helpMenu_, "checkItem", "Перевір себе");
    // Ctrl+P: П as in «Перевір»; no box, button or key of the window uses it.
    checkItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    practiceItem_ = item(helpMenu_, "practiceItem", "Тренажер");
    // Ctrl+T: Т as in «Тренажер»; no box, button or key of the window uses it.
    practiceItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    aboutItem_ = item(helpMenu_, "aboutItem", "Про програму");
    authorItem_ = item(helpMenu_, "authorItem", "Автор");

    onTrigger(exitItem_, [this] { close(); });
    onTrigger(workingItem_, [this] { openWorking(); });
    onTrigger(checkItem_, [this] { openCheck(); });
    onTrigger(practiceItem_, [this] { openPractice(); });
    onTrigger(variantsItem_, [this] { openVariants(); });
    onTrigger(aboutItem_, [this] { ShowMessage(this, QString::fromUtf8(kAbout)); });
    onTrigger(authorItem_, [this] { ShowMessage(this, QString::fromUtf8(kAuthor)); });
}

Panel* MainWindow::sectionPanel(int index) {
    return pages_->section(index)->panel();
}

bool MainWindow::sectionsBuilt() const {
    return pages_->built();
}

void MainWindow::showSection(int index) {
    pages_->show(index);
}

void MainWindow::chooseSection(int index) {
    tabStrip_->setTabIndex(index);
    showSection(index);
}

// After every handler the working window shows the visible section's working:
// a section switch shows another section's, a computation or clear button
// has just replaced its own. A handler that ends by an error has kept its
// working up to the failing step (newWorking gave it the section's own), so
// the window shows the reason before the guard opens the error box.
//
// A computation that succeeded has written its answer beside the button, away
// from the keyboard focus: screen readers are told it, once. A clear button
// computes nothing and tells nothing; a failure is told by the error box.
void MainWindow::run(const std::function<void()>& handler, const QAbstractButton* button) {
    RunGuarded(this, [this, &handler, button] {
        computing_ = false;
        try {
            handler();
        } catch (...) {
            computing_ = false;
            showWorking();
            throw;
        }
        showWorking();
        if (computing_ && button) {
            computing_ = false;
            announce(AnswerIn(button->parentWidget()));
        }
    });
}

void MainWindow::runSectionHandler(const std::function<void()>& handler,
                                   const QAbstractButton* button) {
    run(handler, button);
}

void MainWindow::onTrigger(QAction* item, std::function<void()> handler) {
    connect(item, &QAction::triggered, this,
            [this, handler = std::move(handler)] { run(handler); });
}

// The window "Хід розв'язання": the working behind the last answer of the
// section shown, kept by each section (Section::newWorking) and shown after
// every handler (run), with the picture drawn from the same exact numbers.
// Neither the window nor a picture is made before the window first opens,
// and none is drawn while it is closed: it takes the working as it opens.

WorkingWindow* MainWindow::openWorkingWindow() {
    if (!workingWindow_) {
        workingWindow_ =
            new WorkingWindow(this, QString::fromUtf8(kWorkingCaption), kWorkingPixels);
        workingWindow_->setObjectName("workingWindow");
        // The sections' boxes and answers stay in sight beside the working.
        workingWindow_->setKeepClear(tabStrip_);
        connect(workingWindow_, &WorkingWindow::methodChosen, this,
                [this] { RunGuarded(this, [this] { fillWorking(); }); });
    }
    fillWorking();
    return workingWindow_;
}

void MainWindow::openWorking() {
    WorkingWindow* window = openWorkingWindow();
    const bool opening = !window->isVisible();
    window->showBeside();
    // Opened beside this window, it leaves the keyboard here: screen readers
    // hear of it all the same, and what it begins with.
    if (opening) {
        announce(QString::fromUtf8(kWorkingCaption) + QStringLiteral(". ") +
                 window->lines().value(0));
    }
}

void MainWindow::openSolvedWorking(const core::Outcome& outcome) {
    WorkingWindow* window = openWorkingWindow();
    QStringList lines;
    for (const std::string& line : outcome.working.lines) {
        lines.append(QString::fromStdString(line));
    }
    window->setWorking(lines, core::MakePicture(outcome.picture, core::Notation(decimalSymbol())));
    const bool opening = !window->isVisible();
    window->showBeside();
    if (opening) {
        announce(QString::fromUtf8(kWorkingCaption) + QStringLiteral(". ") + lines.value(0));
    }
}

void MainWindow::enterWorking() {
    openWorkingWindow()->enter();
}

void MainWindow::openVariants() {
    if (!variantsDialog_) {
        variantsDialog_ = new VariantsDialog(this);
        variantsDialog_->setObjectName("variantsDialog");
    }
    variantsDialog_->show();
    variantsDialog_->raise();
    variantsDialog_->activateWindow();
}

CheckWindow* MainWindow::makeCheckWindow() {
    if (!checkWindow_) {
        checkWindow_ = new CheckWindow(
            this,
            [this] {
                const int section = visibleSection();
                return section < 0 ? Section::TypedTask{} : pages_->section(section)->typedTask();
            },
            [this](const core::Outcome& outcome) {
                RunGuarded(this, [this, &outcome] { openSolvedWorking(outcome); });
            });
        checkWindow_->setObjectName("checkWindow");
        // A practice task goes into the boxes of the section shown.
        checkWindow_->setPracticeFill([this](const core::PracticeTask& made) {
            const int section = visibleSection();
            if (section < 0) {
                return false;
            }
            const std::vector<QLineEdit*> boxes =
                pages_->section(section)->practiceBoxes(made.task);
            if (boxes.size() != made.boxes.size()) {
                return false;
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                boxes[i]->setText(QString::fromStdString(made.boxes[i]));
            }
            showWorking();
            return true;
        });
    }
    return checkWindow_;
}

void MainWindow::openCheck() {
    makeCheckWindow();
    // Beside the main window, clear of the boxes the pupil may still change.
    if (!checkWindow_->isVisible()) {
        checkWindow_->placeBeside(tabStrip_);
    }
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
    checkWindow_->lineBox()->setFocus();
}

void MainWindow::openPractice() {
    const int section = visibleSection();
    if (section < 0) {
        return;
    }
    if (practiceDialog_) {
        practiceDialog_->raise();
        practiceDialog_->activateWindow();
        return;
    }
    practiceDialog_ = new PracticeDialog(this, core::kSections[section].tasks);
    practiceDialog_->setObjectName("practiceDialog");
    practiceDialog_->setAttribute(Qt::WA_DeleteOnClose);
    PracticeDialog* dialog = practiceDialog_;
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        run([this, dialog] {
            // The task first, so that the window is placed at the size it
            // has with the task shown.
            const bool opening = !makeCheckWindow()->isVisible();
            if (checkWindow_->startPractice(dialog->task(), dialog->method(), dialog->level(),
                                            dialog->number())) {
                openCheck();
                if (opening) {
                    checkWindow_->announceTask();
                }
            }
        });
    });
    dialog->open();
}

int MainWindow::visibleSection() const {
    return pages_->shown();
}

void MainWindow::showWorking() {
    if (workingWindow_ && workingWindow_->isVisible()) {
        fillWorking();
    }
}

void MainWindow::fillWorking() {
    const int section = visibleSection();
    QStringList lines;
    core::Picture picture;
    const sections::WorkingAndPicture* kept =
        section >= 0 ? &pages_->section(section)->working() : nullptr;
    // The choice offers the methods of the task computed, its default first.
    workingWindow_->setMethods(kept && kept->task ? core::Describe(*kept->task).methods
                                                  : std::span<const core::Method>());
    if (kept) {
        // The working in the method chosen, as core writes it.
        const sections::WorkingAndPicture shown =
            sections::WorkingIn(*kept, workingWindow_->method(), decimalSymbol());
        for (const std::string& line : shown.working.lines) {
            lines.append(QString::fromStdString(line));
        }
        picture = core::MakePicture(shown.picture, core::Notation(decimalSymbol()));
    }
    if (lines.isEmpty()) {
        lines.append(QString::fromUtf8(kNothingYet));
    }
    workingWindow_->setWorking(lines, std::move(picture));
}

} // namespace window
