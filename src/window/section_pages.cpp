// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_pages.h"

#include "widgets/panel.h"
#include "widgets/pixel_window.h"
#include "window/section.h"

#include <QTimer>
#include <algorithm>

namespace window {

// The window becomes the QObject parent, so it deletes this object along with its other children.
SectionPages::SectionPages(SectionHost& host) : QObject(&host.sectionWindow()), host_(host) {}

void SectionPages::add(widgets::Panel* panel, Make make) {
    // The three vectors grow together, so one index means the same page in each.
    panels_.push_back(panel);
    makes_.push_back(make);
    sections_.push_back(nullptr);
}

Section* SectionPages::section(int index) {
    // A reference into the vector, so that the pointer assigned below is kept for the next call;
    // at() throws for an index out of range.
    Section*& built = sections_.at(index);
    if (!built) {
        built = makes_[index](host_, panels_[index]);
    }
    return built;
}

bool SectionPages::built() const {
    return std::find(sections_.begin(), sections_.end(), nullptr) == sections_.end();
}

void SectionPages::buildRest() {
    const auto next = std::find(sections_.begin(), sections_.end(), nullptr);
    if (next == sections_.end()) {
        return;
    }
    section(static_cast<int>(next - sections_.begin()));
    if (!built()) {
        // The zero timer gives control back to the event loop between two sections. With `this` as
        // its context, a pending call is dropped if the object is destroyed first.
        QTimer::singleShot(0, this, &SectionPages::buildRest);
    }
}

void SectionPages::show(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels_.size()) {
        return;
    }
    section(index);
    widgets::ShowOnly(panels_, index);
    for (Section* built : sections_) {
        if (built) {
            built->switched();
        }
    }
}

int SectionPages::shown() const {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (!panels_[i]->isHidden()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace window
