// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace widgets {

// Builds a column of radio buttons in a group box and keeps index, captions and geometry in step.
// Each button joins an exclusive QButtonGroup under its position in the list, so the group's
// checked id is the item index. Layout is lazy: a change of items, size or font clears placed_,
// and the geometry is worked out at once only while the group is visible, otherwise in showEvent.
RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // Moving the mark toggles two buttons, the old one off and the new one on. Passing on only
        // the second gives one click per change.
        if (checked && !settingIndex_) {
            emit click();
        }
    });
}

void RadioGroup::setItems(const QStringList& items) {
    // A deleted button leaves group_ by itself, so the ids can start at 0 again and no item is
    // marked afterwards.
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setFocusPolicy(Qt::StrongFocus);
        group_->addButton(button, i);
        buttons_.append(button);
        // Within a group not yet shown an item shows with it; showing it
        // now would only measure its caption before it is needed.
        if (isVisible()) {
            button->show();
        }
    }
    placeItems();
}

QStringList RadioGroup::items() const {
    QStringList result;
    for (const QRadioButton* button : buttons_) {
        result.append(button->text());
    }
    return result;
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    settingIndex_ = true;
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // this one step. An index out of range thus clears the mark, and itemIndex() is -1 again.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    settingIndex_ = false;
}

QRadioButton* RadioGroup::focusItem() const {
    if (auto* checked = qobject_cast<QRadioButton*>(group_->checkedButton())) {
        return checked;
    }
    return buttons_.isEmpty() ? nullptr : buttons_.front();
}

QRadioButton* RadioGroup::item(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        placeItems();
    }
}

void RadioGroup::showEvent(QShowEvent* event) {
    if (!placed_) {
        placeItemsNow();
    }
    QGroupBox::showEvent(event);
}

void RadioGroup::placeItems() {
    placed_ = false;
    if (isVisible()) {
        placeItemsNow();
    }
}

// The items share the height below the caption equally, each centred in its
// share, indented a little from the frame.
void RadioGroup::placeItemsNow() {
    placed_ = true;
    if (buttons_.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(font());
    const int top = metrics.height();
    const int bottom = height() - 4;
    // With height 104, a font height of 16 and 3 items, share is (100 - 16) / 3 = 28; buttons 20
    // high then lie at y = 20, 48 and 76. The lower limit of 1 keeps the items in order in a box
    // too low for them.
    const int share = std::max(1, (bottom - top) / static_cast<int>(buttons_.size()));
    for (int i = 0; i < buttons_.size(); ++i) {
        QRadioButton* button = buttons_[i];
        const int buttonHeight = button->sizeHint().height();
        const int y = top + i * share + (share - buttonHeight) / 2;
        button->setGeometry(8, y, width() - 12, buttonHeight);
    }
}

} // namespace widgets
