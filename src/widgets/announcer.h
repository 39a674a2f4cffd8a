// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

// Where a window tells screen readers of news that appears away from the
// keyboard focus (an answer written beside the button pressed, a window
// opened without taking the keyboard): a status line that is drawn nowhere
// and holds one notification. say() names the notification with the news
// and tells screen readers it has shown, which they speak at once, wherever
// the focus is, and only once. Orca speaks a notification in a status line
// by its name alone, without a role.
//
// Nothing of it is seen, clicked or reached by Tab: it has no size and takes
// no focus.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);

    // Tells screen readers `news`; an empty text tells nothing.
    void say(const QString& news);

    // The notification whose showing screen readers are told of.
    QWidget* notice() const { return notice_; }

  private:
    QWidget* notice_;
};

} // namespace widgets
