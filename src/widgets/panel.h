#pragma once

#include <QFrame>
#include <span>

namespace widgets {

// A raised panel that holds other controls. It paints its background, so a
// panel laid over others hides them; hiding it hides its content from view,
// from Tab and from Enter. Screen readers see it as a panel; give it an
// accessible name that says what it holds.
class TPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent = nullptr);
};

// Shows panels[index] and hides the others, as the section switch and the
// fraction operations do. An index out of range changes nothing and gives
// false.
bool ShowOnly(std::span<TPanel* const> panels, int index);

} // namespace widgets
