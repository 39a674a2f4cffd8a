#pragma once

#include <initializer_list>

class QWidget;

namespace widgets {

class TLabel;

// What a screen reader says for one control, given after a section's layout
// table: either the caption label beside it, or a name of its own.
//  - A caption ("Перше число:" before a box) becomes the control's buddy and
//    its accessible name is the caption's text.
//  - A name of its own is for a box without a caption (what it holds:
//    "Введіть а", "Чисельник першого дробу"), a button whose caption is a
//    sign ("+" is "Додати"), and a result label.
//  - A label named here is a result display (TLabel::setResultDisplay): a
//    screen reader announces its text, and the text can be selected and
//    copied. A box is always announced with its text, its value.
// Buttons and radio items with a caption in words, and caption labels, are
// spoken by their caption without an entry.
struct Description {
    Description(QWidget* control, TLabel* caption) : control(control), caption(caption) {}
    Description(QWidget* control, const char* name) : control(control), name(name) {}

    QWidget* control;
    TLabel* caption = nullptr;
    const char* name = nullptr;
};

void Describe(std::initializer_list<Description> descriptions);

} // namespace widgets
