#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace widgets {

// A tab strip whose tabs wrap onto further rows when they do not fit in one,
// drawn with the current style; the row of the selected tab lies next to the
// body. The strip only draws tabs: it does not show or hide its children, the
// program does that on `change`.
//
// `change` is emitted only when the user changes the selected tab: a click on
// another tab, or Left/Right while the strip has the focus. Setting the index
// from the program (setTabIndex) emits nothing, nor does a click on the tab
// that is already selected.
class TTabControl : public QWidget {
    Q_OBJECT
  public:
    explicit TTabControl(QWidget* parent = nullptr);

    void setTabs(const QStringList& tabs);
    const QStringList& tabs() const { return tabs_; }
    int count() const { return static_cast<int>(tabs_.size()); }

    int tabIndex() const { return index_; }
    void setTabIndex(int index);

    // Where tab `index` is drawn, in the strip's coordinates.
    QRect tabRect(int index) const;
    int rowCount() const;
    // The height of the tab rows above the body.
    int tabsHeight() const;

  signals:
    void change();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Lays the tabs out again when the width, font or selection changed.
    void layoutTabs() const;
    void invalidate();
    void describeSelection();
    void select(int index);
    int tabAt(QPoint position) const;

    QStringList tabs_;
    int index_ = -1;
    mutable bool valid_ = false;
    mutable int laidOutWidth_ = -1;
    mutable int rows_ = 0;
    mutable QList<QRect> rects_;
    mutable QList<int> rowOf_;
};

} // namespace widgets
