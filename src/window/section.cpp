// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section.h"

#include "widgets/pixel_window.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <utility>

namespace window {

// Runs the handlers of a section through its host and keeps a single working, tagged with the form
// that computed it. The section is a QObject child of the window, which deletes it.
Section::Section(SectionHost& host, widgets::Panel* panel)
    : QObject(&host.sectionWindow()), host_(host), panel_(panel) {}

char32_t Section::decimalSymbol() const {
    return host_.sectionWindow().decimalSymbol();
}

void Section::onClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this, [this, button, handler = std::move(handler)] {
        host_.runSectionHandler(handler, button);
    });
}

// No button goes with a radio group's change, hence the null.
void Section::onClick(widgets::RadioGroup* group, std::function<void()> handler) {
    connect(group, &widgets::RadioGroup::click, this,
            [this, handler = std::move(handler)] { host_.runSectionHandler(handler, nullptr); });
}

sections::WorkingAndPicture* Section::newWorking(int form) {
    host_.computationBegun();
    working_ = {};
    form_ = form;
    return &working_;
}

// After newWorking(1), clearWorking(0) leaves the working alone, since it belongs to the other
// form.
void Section::clearWorking(int form) {
    if (form_ == form) {
        working_ = {};
    }
}

} // namespace window
