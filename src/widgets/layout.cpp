// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/layout.h"

#include "widgets/pixel_window.h"

#include <QHash>
#include <QList>
#include <QString>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace widgets {

namespace {

QWidget* FindParent(PixelWindow& window, const char* name) {
    const QString wanted = QString::fromUtf8(name);
    if (wanted == window.objectName()) {
        return window.client();
    }
    auto* parent = window.client()->findChild<QWidget*>(wanted);
    if (!parent) {
        throw std::logic_error(std::string("layout: no parent control ") + name);
    }
    return parent;
}

QStringList Lines(const char* text) {
    return text ? QString::fromUtf8(text).split(u'\n') : QStringList();
}

// Creates the control in its field and gives it the settings of its kind.
QWidget* Create(const Row& row, QWidget* parent) {
    return std::visit(
        [&](auto** field) -> QWidget* {
            using Widget = std::remove_pointer_t<std::remove_pointer_t<decltype(field)>>;
            auto* widget = new Widget(parent);
            *field = widget;
            const QString text = QString::fromUtf8(row.text ? row.text : "");
            if constexpr (std::is_same_v<Widget, GlyphButton>) {
                widget->setKind(row.kind);
            }
            if constexpr (std::is_same_v<Widget, AutoLabel> || std::is_same_v<Widget, NumberBox> ||
                          std::is_base_of_v<QPushButton, Widget>) {
                widget->setText(text);
            } else if constexpr (std::is_same_v<Widget, RadioGroup>) {
                widget->setTitle(text);
                widget->setItems(Lines(row.items));
            } else if constexpr (std::is_same_v<Widget, TabStrip>) {
                widget->setTabs(Lines(row.text));
            }
            return widget;
        },
        row.control);
}

} // namespace

void Build(PixelWindow& window, std::span<const Row> rows) {
    QList<QWidget*> lowered;
    // The parents met so far and the controls built, by name: the rows of a
    // table share a few parents, and searching the window for each row
    // costs more than building it.
    QHash<QString, QWidget*> known;
    for (const Row& row : rows) {
        const QString parentName = QString::fromUtf8(row.parent);
        QWidget* parent = known.value(parentName);
        if (!parent) {
            parent = FindParent(window, row.parent);
            known.insert(parentName, parent);
        }
        QWidget* widget = Create(row, parent);
        const QString name = QString::fromUtf8(row.name);
        widget->setObjectName(name);
        known.insert(name, widget);
        ApplyFont(widget, row.font);
        if (qobject_cast<AutoLabel*>(widget)) {
            widget->move(row.left, row.top);
        } else {
            widget->setGeometry(row.left, row.top, row.width, row.height);
        }
        if (qobject_cast<AutoLabel*>(widget) || qobject_cast<PictureView*>(widget)) {
            widget->setFocusPolicy(Qt::NoFocus);
            lowered.prepend(widget);
        }
        if (row.tabOrder >= 0) {
            SetTabOrder(widget, row.tabOrder);
        }
        if (row.hint) {
            widget->setToolTip(QString::fromUtf8(row.hint));
        }
        if (parent->isVisible()) {
            widget->show();
        }
    }
    // Lowest first: the last label goes down first, so labels keep their
    // order among themselves, all beneath the other controls.
    for (QWidget* widget : lowered) {
        widget->lower();
    }
}

} // namespace widgets
