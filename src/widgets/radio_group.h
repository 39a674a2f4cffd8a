// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace widgets {

// A QGroupBox of radio items in one column that reports only the user's
// changes. No item is marked at first (itemIndex() is -1). `click` is emitted
// only when the user changes the marked item: marking the item that is already
// marked emits nothing, and setItemIndex() never emits.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const;
    void setItemIndex(int index);

    // The item that takes the focus when Tab comes to the group: the marked
    // one, else the first.
    QRadioButton* focusItem() const;
    QRadioButton* item(int index) const;

  signals:
    void click();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Places the items now if the group is visible, else when it is shown.
    void placeItems();
    void placeItemsNow();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    bool settingIndex_ = false;
    bool placed_ = false;
};

} // namespace widgets
