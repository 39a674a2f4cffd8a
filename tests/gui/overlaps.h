// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds controls that lie over one another, so a test can show that every
// caption stands clear of its neighbours.

#include <QLabel>
#include <QStringList>
#include <QWidget>

// The pairs "A/B" of visible controls directly inside `container` whose
// rectangles meet. A label with no text takes no room and is left out, and
// so are the pairs named in `allowed`.
inline QStringList Overlaps(const QWidget* container, const QStringList& allowed = {}) {
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(child);
        if (child->isVisible() && !(label && label->text().isEmpty())) {
            controls.append(child);
        }
    }
    QStringList found;
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            if (!controls[i]->geometry().intersects(controls[j]->geometry())) {
                continue;
            }
            QStringList names = {controls[i]->objectName(), controls[j]->objectName()};
            names.sort();
            const QString pair = names.join(u'/');
            if (!allowed.contains(pair)) {
                found.append(pair);
            }
        }
    }
    return found;
}
