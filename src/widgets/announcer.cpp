// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/announcer.h"

#include "widgets/accessible.h"

#include <QAccessible>

namespace widgets {

Announcer::Announcer(QWidget* window) : QWidget(window), notice_(nullptr) {
    // The roles are set before anything asks for them (SetAccessibleRole).
    SetAccessibleRole(this, QAccessible::StatusBar);
    setObjectName("announcer");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    notice_ = new QWidget(this);
    SetAccessibleRole(notice_, QAccessible::Notification);
    notice_->setObjectName("notice");
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setGeometry(0, 0, 0, 0);
}

void Announcer::say(const QString& news) {
    if (news.isEmpty()) {
        return;
    }
    // The name first: a screen reader reads it when it hears of the showing.
    notice_->setAccessibleName(news);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    Announce(shown);
}

} // namespace widgets
