#include "widgets/panel.h"

#include "widgets/accessible.h"

namespace widgets {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // A panel, not a window: screen readers name it by what it holds.
    SetAccessibleRole(this, QAccessible::Pane);
}

bool ShowOnly(std::span<TPanel* const> panels, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) {
        return false;
    }
    TPanel* chosen = panels[static_cast<std::size_t>(index)];
    chosen->show();
    for (TPanel* panel : panels) {
        if (panel != chosen) {
            panel->hide();
        }
    }
    return true;
}

} // namespace widgets
