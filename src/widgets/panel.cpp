// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel.h"

#include "widgets/accessible.h"

namespace widgets {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // A panel, not a window: screen readers name it by what it holds.
    SetAccessibleRole(this, QAccessible::Pane);
}

bool ShowOnly(std::span<Panel* const> panels, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) {
        return false;
    }
    Panel* chosen = panels[static_cast<std::size_t>(index)];
    chosen->show();
    for (Panel* panel : panels) {
        if (panel != chosen) {
            panel->hide();
        }
    }
    return true;
}

} // namespace widgets
