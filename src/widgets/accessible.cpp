#include "widgets/accessible.h"

#include "widgets/label.h"

#include <QAccessibleWidget>
#include <QString>
#include <QVariant>

namespace widgets {

namespace {

constexpr const char* kRoleProperty = "chyslovyrAccessibleRole";

// Qt asks the factories for each class of an object from the most derived
// one up; the first interface given is kept for the object's life.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toUInt()));
}

AnnouncementObserver& Observer() {
    static AnnouncementObserver observer;
    return observer;
}

} // namespace

void Describe(std::initializer_list<Description> descriptions) {
    for (const Description& description : descriptions) {
        QWidget* control = description.control;
        if (description.caption) {
            description.caption->setBuddy(control);
            control->setAccessibleName(description.caption->text());
            continue;
        }
        control->setAccessibleName(QString::fromUtf8(description.name));
        if (auto* label = qobject_cast<TLabel*>(control)) {
            label->setResultDisplay();
        }
    }
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(&RoleFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<uint>(role));
}

void Announce(QAccessibleEvent& event) {
    if (Observer()) {
        Observer()(event);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
    }
}

void SetAnnouncementObserver(AnnouncementObserver observer) {
    Observer() = std::move(observer);
}

} // namespace widgets
