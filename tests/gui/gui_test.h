#pragma once

// Helpers shared by the window's tests.

#include "widgets/dialogs.h"
#include "window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QScreen>
#include <QTest>
#include <memory>

// What a test saw of one message dialog or error box.
struct SeenDialog {
    QString caption;
    QString text;
    bool hasIcon = false;
    bool modal = false;
    bool onScreen = false; // the whole box lies on its screen
};

// While alive, every message dialog and error box that opens is recorded and
// then dismissed with `key` (Enter by default), as a user would.
class DialogCatcher {
  public:
    explicit DialogCatcher(Qt::Key key = Qt::Key_Return) {
        widgets::SetDialogObserver([this, key](QDialog& dialog) {
            const auto* text = dialog.findChild<QLabel*>("text");
            seen.append({dialog.windowTitle(), text ? text->text() : QString(),
                         dialog.findChild<QLabel*>("icon") != nullptr,
                         QApplication::activeModalWidget() == &dialog,
                         dialog.screen()->availableGeometry().contains(dialog.frameGeometry())});
            QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(target, key);
            if (dialog.isVisible()) {
                stuck = true;
                dialog.done(QDialog::Rejected);
            }
        });
    }
    ~DialogCatcher() { widgets::SetDialogObserver(nullptr); }
    DialogCatcher(const DialogCatcher&) = delete;
    DialogCatcher& operator=(const DialogCatcher&) = delete;

    QList<SeenDialog> seen;
    bool stuck = false; // the key did not close a dialog
};

// Shows the window and waits until it has the keyboard.
inline bool ShowActive(TForm1& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Types into a box as the user does: focus, select all, keys.
inline void TypeInto(QWidget* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
}

// The widget that has the keyboard focus.
inline QWidget* Focused() {
    return QApplication::focusWidget();
}

// Puts the focus on the first widget of `order`, presses Tab (Shift+Tab when
// `backward`) once per widget, and lists where the focus went in the order's
// own direction: the result equals `order` when Tab runs it all round.
inline QList<QWidget*> TabRound(const QList<QWidget*>& order, bool backward = false) {
    const qsizetype count = order.size();
    QList<QWidget*> seen(count);
    order.first()->setFocus();
    for (qsizetype step = 1; step <= count; ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        seen[(backward ? count - step : step) % count] = Focused();
    }
    return seen;
}

// The section panels as the tab strip numbers them.
inline QList<QWidget*> Panels(const TForm1& form) {
    return {form.Panel1, form.Panel2, form.Panel3, form.Panel4,
            form.Panel6, form.Panel7, form.Panel8};
}

// Indices of the section panels visible (with all their parents) in the window.
inline QList<int> VisibleSections(const TForm1& form) {
    QList<int> visible;
    const QList<QWidget*> panels = Panels(form);
    for (int i = 0; i < panels.size(); ++i) {
        if (panels[i]->isVisibleTo(form.client())) {
            visible.append(i);
        }
    }
    return visible;
}

// Whether `below` lies beneath `above` among their parent's children.
inline bool Beneath(const QWidget* below, const QWidget* above) {
    const QObjectList& children = below->parentWidget()->children();
    return children.indexOf(below) < children.indexOf(above);
}

// The set-up every window test shares. Before each test: a new TForm1, shown
// and active; when `catchDialogs`, a DialogCatcher that records and closes
// every message dialog and error box the test opens; then the section of the
// menu item `section`, when one is given. After each test both are gone.
class WindowFixture : public QObject {
    Q_OBJECT
  public:
    using MenuItem = QAction* TForm1::*;
    explicit WindowFixture(MenuItem section = nullptr, bool catchDialogs = false)
        : section_(section), catchDialogs_(catchDialogs) {}

  protected:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<DialogCatcher> dialogs;

  private slots:
    void init() {
        form = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form));
        if (catchDialogs_) {
            dialogs = std::make_unique<DialogCatcher>();
        }
        if (section_ != nullptr) {
            (form.get()->*section_)->trigger();
        }
    }
    void cleanup() {
        dialogs.reset();
        form.reset();
    }

  private:
    MenuItem section_;
    bool catchDialogs_;
};
