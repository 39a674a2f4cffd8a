// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible.h"

#include "widgets/auto_label.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace widgets {

namespace {

// Holds what screen readers are told about the widgets: names, descriptions, roles, the answer
// text and events. Roles and answer order are kept as dynamic properties on the widgets
// themselves, so they last exactly as long as the widget does. SetAccessibleRole writes the role
// that RoleFactory reads when Qt first asks for the widget's interface, and MarkAnswer writes the
// numbers by which AnswerIn sorts. Announce hands an event to the observer, if one is set, before
// Qt.
constexpr const char* kRoleProperty = "chyslovyrAccessibleRole";
// A control's place among the answer's controls (MarkAnswer).
constexpr const char* kAnswerProperty = "chyslovyrAnswerOrder";

// Qt asks the factories for each class of an object from the most derived
// one up; the first interface given is kept for the object's life.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    // Without the property the widget was given no role here; null lets Qt go on to its other
    // factories.
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toUInt()));
}

AnnouncementObserver& AnnouncementObserverInstance() {
    // Built on first use and empty until set, which Announce tests as false.
    static AnnouncementObserver observer;
    return observer;
}

} // namespace

void Describe(std::initializer_list<Description> descriptions) {
    for (const Description& description : descriptions) {
        QWidget* control = description.control;
        if (description.caption) {
            description.caption->setBuddy(control);
            // The name is a copy of the caption's present text: a later change of the caption does
            // not reach it.
            control->setAccessibleName(description.caption->text());
            continue;
        }
        if (auto* label = qobject_cast<AutoLabel*>(control)) {
            // Its text is its name; what it holds describes it.
            label->setAccessibleDescription(QString::fromUtf8(description.name));
            label->setResultDisplay();
            continue;
        }
        control->setAccessibleName(QString::fromUtf8(description.name));
    }
}

void MarkAnswer(std::initializer_list<QWidget*> controls) {
    int order = 0;
    for (QWidget* control : controls) {
        // Numbering starts at 0 in each call, so the controls of one panel belong in a single
        // call; a second call would repeat the numbers.
        control->setProperty(kAnswerProperty, order++);
    }
}

QString AnswerIn(const QWidget* panel) {
    QList<const QWidget*> controls;
    for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property(kAnswerProperty).isValid()) {
            controls.append(child);
        }
    }
    // Equal numbers keep the order in which findChildren gave the controls.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kAnswerProperty).toInt() < b->property(kAnswerProperty).toInt();
    });
    QStringList parts;
    for (const QWidget* control : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->text().isEmpty()) {
                parts.append(label->text());
            }
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            if (!box->text().isEmpty()) {
                parts.append(box->accessibleName() + u' ' + box->text());
            }
        }
    }
    return parts.join(QStringLiteral(", "));
}

void DescribeByCaptions(QWidget* panel, std::initializer_list<const QWidget*> captions) {
    QStringList words;
    for (const QWidget* caption : captions) {
        const auto* label = qobject_cast<const QLabel*>(caption);
        const QString text =
            label && !label->text().isEmpty() ? label->text() : caption->accessibleName();
        // Splitting drops leading, trailing and doubled blanks: "a  b " and "c" give the words a,
        // b, c, joined below as "a b c".
        words.append(text.split(u' ', Qt::SkipEmptyParts));
    }
    panel->setAccessibleDescription(words.join(u' '));
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // The static's initialiser runs on the first call only, so the factory is installed once,
    // before any role is stored.
    static const bool installed = [] {
        QAccessible::installFactory(&RoleFactory);
        return true;
    }();
    (void)installed;
    // Stored as an unsigned number because RoleFactory reads it back with toUInt.
    widget->setProperty(kRoleProperty, static_cast<uint>(role));
}

void Announce(QAccessibleEvent& event) {
    if (AnnouncementObserverInstance()) {
        AnnouncementObserverInstance()(event);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
    }
}

void SetAnnouncementObserver(AnnouncementObserver observer) {
    // An empty function ends the observing.
    AnnouncementObserverInstance() = std::move(observer);
}

} // namespace widgets
