// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <span>

namespace widgets {

// A QFrame that is a raised panel holding other controls, named as a panel to
// screen readers. It paints its background, so a panel laid over others hides
// them; hiding it hides its content from view, from Tab and from Enter. Screen
// readers see it as a panel; give it an accessible name that says what it
// holds.
class Panel : public QFrame {
    Q_OBJECT
  public:
    explicit Panel(QWidget* parent = nullptr);
};

// Shows panels[index] and hides the others, as the section switch and the
// fraction operations do. An index out of range changes nothing and gives
// false.
bool ShowOnly(std::span<Panel* const> panels, int index);

} // namespace widgets
