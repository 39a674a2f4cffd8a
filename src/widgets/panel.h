#pragma once

#include <QFrame>

namespace widgets {

// A raised panel that holds other controls. It paints its background, so a
// panel laid over others hides them; hiding it hides its content from view,
// from Tab and from Enter.
class TPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent = nullptr);
};

} // namespace widgets
