// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Section: one page of the window's tab strip, such as the calculator or the
// quadratic equation. The main window makes each section's panel from its
// table of sections as it opens, and the section, which fills the panel,
// when the section is first needed. A section knows the window only as its
// host (window/section_host.h): where its controls are built, the guard its
// handlers run through, and that a computation has begun.
//
// How a section is built (src/window/<name>_section.h/.cpp):
//
// 1. Members. The section's class derives from Section and owns its controls
//    as private members named for what they are, `widgets::NumberBox* aBox =
//    nullptr;`, and one private method per handler, `void solve();`. Its
//    constructor takes the host and the panel (already built, hidden, at
//    its place on the tab strip and named as in the table of sections). It
//    may run after the window has opened, so it builds only inside its panel.
//
// 2. Layout. The constructor builds the controls from one table:
//
//        Build(this->window(), {
//            // member  name  parent  left top  w    h   text  font  tab  kind
//            {&aBox, "aBox", "linear", 232, 112, 49, 32, "", Bold(19), 0},
//            {&solveButton, "solveButton", "linear", 360, 240, 153, 41, "Обчислити", {}, 3,
//             ButtonKind::Default},
//        });
//
//    (between `// clang-format off` and `on`, a row a line). Each control's
//    object name is its member's name; tests find controls by it, inside the
//    section's panel. Rows are created in table order: that
//    is the creation order, which decides the Enter search and which control
//    lies over which. `parent` is the section's panel or a control built
//    before in the table. Fonts: widgets::Bold(px), BoldUnderline(px),
//    Regular(px), or {} for the parent's font. Labels size themselves (one
//    on a hidden panel when the panel is first shown). Optional trailing
//    fields: `hint` (tool tip) and `items` (a radio group's items, "\n"
//    between them). Panels that start hidden are hidden after the table.
//
// 3. Tab order: the `tab` column, the place among the parent's controls
//    (-1 or left out: no Tab stop). Tab runs the tab strip, the visible
//    section's controls in that order (a panel's own controls right after
//    the panel), the exit button. A section's order follows its form: a
//    radio group that chooses the form first, then the boxes as the task
//    reads them (a, b, c; numerator before denominator), the compute
//    button, the clear button, and last the result boxes, so that a pupil
//    types the numbers with Tab between them and lands on the compute button.
//
// 4. Default and cancel buttons: a GlyphButton of kind ButtonKind::Default
//    is a default button (Enter clicks it when the focus is not on a push
//    button and it is enabled and visible with all its parents); the exit
//    button alone is ButtonKind::Cancel. Retry, Ignore and All only draw
//    their glyph.
//
// 5. Handlers: connect each after the table with onClick(button, [this] {
//    solve(); }) (buttons and radio groups); it runs through the window's
//    guard. A compute handler is one call of sections::Compute
//    (window/boxes.h): the task, the boxes in the order core reads them,
//    decimalSymbol(), newWorking() and the result controls; it catches
//    nothing. On a failure Compute empties the result controls it did not
//    write, and the core::Error it throws ends the handler there and shows
//    the error box.
//
// 6. Working: a compute handler passes newWorking() to sections::Compute,
//    which keeps core's working and its picture's numbers in the section; a
//    clear button calls clearWorking(). A section with more than one form
//    names the form in both calls. The working window follows by itself after every handler,
//    also one that ends by an error.
//
// 7. Screen readers: after the table, widgets::Describe (widgets/accessible.h)
//    names what a caption in words does not: {firstBox, firstCaption} makes
//    the caption beside a box its buddy and name, {aBox, "Коефіцієнт a"}
//    names a box by what it holds or a sign button by its action, and a
//    described label, {resultLine, "Результат"}, is a result display whose
//    text is read out and can be copied. A panel the section builds is named
//    by what it holds; the section's own panel takes its tab's caption from
//    the window. widgets::MarkAnswer lists the controls that show the
//    answer, in the order the window shows them: after a computation screen
//    readers are told the new answer of the panel whose button computed it.
//    widgets::DescribeByCaptions makes the captions that say what to type
//    ("Введіть коефіцієнти за зразком: ax=c") the panel's description,
//    which its tab also gives.

#include "core/tasks/sections.h"
#include "window/boxes.h"
#include "window/section_host.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace widgets {
class Panel;
class PixelWindow;
class RadioGroup;
} // namespace widgets

namespace window {

class Section : public QObject {
    Q_OBJECT
  public:
    Section(SectionHost& host, widgets::Panel* panel);

    widgets::Panel* panel() const { return panel_; }
    // The working of the section's last computation and the picture beside
    // it, empty when there is none (or its clear button emptied it).
    const sections::WorkingAndPicture& working() const { return working_; }

    // Called after every switch of section, whichever is shown: a section
    // puts back what a switch resets.
    virtual void switched() {}

    // What «Перевір себе» checks a pupil's working against: the tasks the
    // boxes shown serve (the calculator's operations, НСД and НСК share
    // theirs; the pupil's lines tell which), and the texts of the boxes in
    // the order core reads them. Nothing is computed or shown.
    struct TypedTask {
        std::vector<core::Task> tasks;
        std::vector<std::string> boxes;
    };
    virtual TypedTask typedTask() const = 0;

    // For a practice task of `task`: shows the form that computes it,
    // empties that form (its boxes, answers and working), and gives its
    // boxes in the order core reads them, for the task's numbers to be typed
    // into; none when the section does not compute `task`.
    virtual std::vector<QLineEdit*> practiceBoxes(core::Task task) = 0;

  protected:
    // The window the section's controls are built in.
    widgets::PixelWindow& window() const { return host_.sectionWindow(); }
    // The decimal symbol of the user's locale, as the boxes are read.
    char32_t decimalSymbol() const;

    // Connects a button's click, or a radio group's change, to a handler
    // that runs through the window's guard. After a computation that
    // succeeded, screen readers are told the answer shown in the panel of
    // `button`.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    void onClick(widgets::RadioGroup* group, std::function<void()> handler);

    // Empties the section's working for a computation by `form` (which of
    // the section's forms or operations computes; 0 when it has one) and
    // returns it for the handler to fill.
    sections::WorkingAndPicture* newWorking(int form = 0);
    // Empties the section's working when `form` computed it.
    void clearWorking(int form = 0);

  private:
    SectionHost& host_;
    widgets::Panel* panel_;
    sections::WorkingAndPicture working_;
    int form_ = 0;
};

} // namespace window
