// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// MainWindow: the program's one window. It keeps the shell: the heading, the
// menu, the tab strip and the switching between sections, the exit button,
// the error box guard and the window "Хід розв'язання". The sections
// themselves (window/section.h) come from one table in main_window.cpp that
// the tabs, the menu, the working and the screen-reader names all read.
//
// The window shows no section when it opens, so it opens with the sections'
// panels empty (window/section_pages.h): each section builds its controls
// when it is first needed (shown, asked for by a screen reader or by
// sectionPanel), and those not yet needed are built one at a time once the
// window has first been drawn, after its icon. Soon after it opens the
// window is whole, as if built at once.

#include "core/tasks/sections.h"
#include "widgets/pixel_window.h"
#include "window/practice_dialog.h"
#include "window/section_host.h"

#include <QPointer>
#include <array>
#include <functional>
#include <iterator>

class QAction;
class QAbstractButton;
class QMenu;

namespace widgets {
class AutoLabel;
class GlyphButton;
class Panel;
class TabStrip;
} // namespace widgets

namespace window {

class CheckWindow;
class PracticeDialog;
class Section;
class SectionPages;
class VariantsDialog;
class WorkingWindow;

class MainWindow : public widgets::PixelWindow, private SectionHost {
    Q_OBJECT
  public:
    // The sections by their tab index, in core's order of the sections.
    enum SectionIndex : int {
        kCalculator = static_cast<int>(core::SectionKind::Calculator),
        kQuadratic = static_cast<int>(core::SectionKind::Quadratic),
        kLinear = static_cast<int>(core::SectionKind::Linear),
        kSystem = static_cast<int>(core::SectionKind::System),
        kGcd = static_cast<int>(core::SectionKind::Divisors),
        kReduction = static_cast<int>(core::SectionKind::Reduction),
        kFractions = static_cast<int>(core::SectionKind::Fractions),
        kSectionCount = static_cast<int>(std::size(core::kSections))
    };

    explicit MainWindow(QWidget* parent = nullptr);

    widgets::AutoLabel* heading() const { return heading_; }
    widgets::TabStrip* tabStrip() const { return tabStrip_; }
    widgets::GlyphButton* exitButton() const { return exitButton_; }
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* sectionMenu() const { return sectionMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    // The menu item that chooses the section at tab `index`.
    QAction* sectionItem(int index) const { return sectionItems_.at(index); }
    QAction* variantsItem() const { return variantsItem_; }
    QAction* exitItem() const { return exitItem_; }
    QAction* workingItem() const { return workingItem_; }
    QAction* checkItem() const { return checkItem_; }
    QAction* aboutItem() const { return aboutItem_; }
    QAction* authorItem() const { return authorItem_; }
    // The panel of the section at tab `index`, with its controls (built now
    // if they were not yet).
    widgets::Panel* sectionPanel(int index);
    // Whether every section has built its controls.
    bool sectionsBuilt() const;

    // Shows the section at tab `index` and hides the others, as the tab strip
    // and the menu do; an index out of range changes nothing.
    void showSection(int index);

    // Opens the window "Хід розв'язання" beside this one, leaving the keyboard
    // here, and tells screen readers so with its first line; brings it to the
    // front with the keyboard when it is open.
    void openWorking();
    // F6: moves the keyboard into the window "Хід розв'язання", opening it
    // if need be (F6 there moves it back).
    void enterWorking();
    // The window "Хід розв'язання" once it has been opened, else null.
    WorkingWindow* workingWindow() const { return workingWindow_; }

    // Opens the window «Перевір себе» for the section shown, with the
    // keyboard in its line; the pupil's lines are checked against the
    // numbers its boxes hold when each line is added.
    void openCheck();
    // Makes the window «Перевір себе» if need be; does not show it.
    CheckWindow* makeCheckWindow();
    // «Тренажер» (Ctrl+T): asks for the task, method and level of the
    // section shown, then puts a task made for practice into its boxes and
    // opens «Перевір себе» on it.
    void openPractice();
    // The question «Тренажер» asks, while it is open; else null.
    PracticeDialog* practiceDialog() const { return practiceDialog_; }
    QAction* practiceItem() const { return practiceItem_; }
    // The window «Перевір себе» once it has been opened, else null.
    CheckWindow* checkWindow() const { return checkWindow_; }

    // Opens the dialog «Варіанти», where a teacher saves variants of a test
    // with their answer key as a PDF.
    void openVariants();
    // The dialog «Варіанти» once it has been opened, else null.
    VariantsDialog* variantsDialog() const { return variantsDialog_; }

  private:
    // What the sections ask of the window (SectionHost).
    widgets::PixelWindow& sectionWindow() override { return *this; }
    void runSectionHandler(const std::function<void()>& handler,
                           const QAbstractButton* button) override;
    void computationBegun() override { computing_ = true; }

    void createShell();
    void createMenu();
    // The menu moves the tab strip without its change event, then switches.
    void chooseSection(int index);

    // Connects a menu item to a handler, run through the guard.
    void onTrigger(QAction* item, std::function<void()> handler);
    // Runs a handler through the guard; after a computation that succeeded,
    // screen readers are told the answer shown in the panel of `button`.
    void run(const std::function<void()>& handler, const QAbstractButton* button = nullptr);

    // Opens the window "Хід розв'язання" with the working that «Перевір себе»
    // solved (the section's own stays as it was), as openWorking does.
    void openSolvedWorking(const core::Outcome& outcome);
    // Makes the working window if need be and fills it; does not show it.
    WorkingWindow* openWorkingWindow();
    // Shows the visible section's working in the working window while it is
    // open; a closed one takes it as it opens (openWorkingWindow).
    void showWorking();
    // Gives the working window the visible section's working and picture.
    void fillWorking();
    // The index of the section shown, or -1 before the first is.
    int visibleSection() const;

    widgets::AutoLabel* heading_ = nullptr;
    widgets::TabStrip* tabStrip_ = nullptr;
    widgets::GlyphButton* exitButton_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* sectionMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* exitItem_ = nullptr;
    QAction* workingItem_ = nullptr;
    QAction* checkItem_ = nullptr;
    QAction* practiceItem_ = nullptr;
    QAction* variantsItem_ = nullptr;
    QAction* aboutItem_ = nullptr;
    QAction* authorItem_ = nullptr;
    SectionPages* pages_ = nullptr;
    std::array<QAction*, kSectionCount> sectionItems_ = {};
    WorkingWindow* workingWindow_ = nullptr;
    CheckWindow* checkWindow_ = nullptr;
    QPointer<PracticeDialog> practiceDialog_;
    VariantsDialog* variantsDialog_ = nullptr;
    // Whether the handler running has begun a computation.
    bool computing_ = false;
};

} // namespace window
