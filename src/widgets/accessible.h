// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <functional>
#include <initializer_list>

class QLabel;
class QWidget;

namespace widgets {

class AutoLabel;

// What a screen reader says for one control, given after a section's layout
// table: either the caption label beside it, or a name of its own.
//  - A caption ("Перше число:" before a box) becomes the control's buddy and
//    its accessible name is the caption's text.
//  - A name of its own is for a box without a caption (what it holds:
//    "Введіть а", "Чисельник першого дробу"), a button whose caption is a
//    sign ("+" is "Додати"), and a result label.
//  - A label given a name here is a result display (AutoLabel::setResultDisplay):
//    a screen reader reads its text as its name, and what it holds
//    ("Перший рядок відповіді") as its description; the text can be selected
//    and copied. A box is always read with its text, its value.
// Buttons and radio items with a caption in words, and caption labels, are
// spoken by their caption without an entry.
struct Description {
    Description(QWidget* control, AutoLabel* caption) : control(control), caption(caption) {}
    Description(QWidget* control, const char* name) : control(control), name(name) {}

    QWidget* control;
    AutoLabel* caption = nullptr;
    const char* name = nullptr;
};

void Describe(std::initializer_list<Description> descriptions);

// Marks the controls that show a computation's answer (result labels and
// boxes), in the order the window shows them.
void MarkAnswer(std::initializer_list<QWidget*> controls);

// The answer shown in `panel`, as a screen reader is told it after a
// computation: the texts of the controls marked in the panel itself (not in
// panels inside it), in their order, ", " between them; a box's text follows
// its name ("Результат: 3.75"), a label's stands alone; empty ones are left
// out. Empty when all are.
QString AnswerIn(const QWidget* panel);

// Makes the texts of `captions` (their words, joined by one blank; a picture
// gives its accessible name) the description of `panel`: what the user is
// asked to type there, read when a screen reader enters the panel.
void DescribeByCaptions(QWidget* panel, std::initializer_list<const QWidget*> captions);

// Exposes `widget` to screen readers with `role` instead of the one Qt gives
// its class (a panel is a QFrame, which Qt exposes as a frame, the role of a
// top-level window). Call it right after the widget is made, before a
// screen reader can ask for it or be told of it (setAccessibleName and the
// like tell it): the role is read then and kept.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells a listening screen reader of `event` (nothing when none listens).
void Announce(QAccessibleEvent& event);

// Lets tests hear what screen readers are told: while set, the observer is
// called with each event given to Announce, whether a screen reader listens
// or not.
using AnnouncementObserver = std::function<void(const QAccessibleEvent& event)>;
void SetAnnouncementObserver(AnnouncementObserver observer);

} // namespace widgets
