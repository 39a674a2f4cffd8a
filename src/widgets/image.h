#pragma once

#include <QPixmap>
#include <QWidget>

namespace widgets {

// A picture drawn unscaled from the control's top-left corner; what does not
// fit in the control is cut off.
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

} // namespace widgets
