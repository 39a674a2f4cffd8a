// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the window's tests.

#include "widgets/auto_label.h"
#include "widgets/dialogs.h"
#include "widgets/glyph_button.h"
#include "widgets/number_box.h"
#include "widgets/panel.h"
#include "widgets/picture_view.h"
#include "widgets/radio_group.h"
#include "widgets/tab_strip.h"
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <memory>
#include <string>

// Every tst_*.cpp is compiled into one program, gui_tests, which runs one test
// class per process: `gui_tests tst_quadratic [Qt Test options and functions]`
// (gui_test_main.cpp). A test file registers its class under its own file
// name, with QTEST_MAIN as a test program of its own would, or with
// GUI_TEST_MAIN_AFTER when the process needs setting up before the
// application is made.
namespace gui_test {

struct TestClass {
    const char* file = nullptr; // the test's source, for Qt Test's messages
    std::unique_ptr<QObject> (*make)() = nullptr;
    void (*beforeApplication)() = nullptr; // runs first, when given
    bool asQtTestMain = false;             // the application set up as QTEST_MAIN does
};

// The registered classes by file name ("tst_quadratic").
inline std::map<std::string, TestClass>& Classes() {
    static std::map<std::string, TestClass> classes;
    return classes;
}

inline bool Register(const TestClass& testClass) {
    std::string name = testClass.file;
    name.erase(0, name.find_last_of('/') + 1);
    name.erase(name.find('.'));
    if (!Classes().emplace(name, testClass).second) {
        qFatal("two test classes in files named %s", name.c_str());
    }
    return true;
}

} // namespace gui_test

#undef QTEST_MAIN
#define QTEST_MAIN(Class)                                                                          \
    static const bool registered##Class = gui_test::Register(                                      \
        {__FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); },         \
         &QTest::Internal::callInitMain<Class>, true});

// For a test whose process needs `before()` (an environment variable Qt reads
// at start-up) before the plain QApplication is made.
#define GUI_TEST_MAIN_AFTER(Class, before)                                                         \
    static const bool registered##Class = gui_test::Register(                                      \
        {__FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); }, before, \
         false});

using widgets::AutoLabel;
using widgets::GlyphButton;
using widgets::NumberBox;
using widgets::Panel;
using widgets::PictureView;
using widgets::RadioGroup;
using window::MainWindow;
using window::WorkingWindow;

// A control of the window by the object names on its way down, "/" between
// them: a section's panel (named as in the window's table of sections), a
// panel inside it, the control ("quadratic/incompleteForm",
// "fractions/addition/solveButton"); a menu item or a control of the shell
// by its name alone ("aboutItem"). The test stops when there is none.
template <typename T> T* Find(const QObject& window, const QString& path) {
    const QObject* found = &window;
    for (const QString& name : path.split(u'/')) {
        found = found ? found->findChild<QObject*>(name) : nullptr;
    }
    auto* control = qobject_cast<T*>(const_cast<QObject*>(found));
    if (!control) {
        qFatal("no control %s", qPrintable(path));
    }
    return control;
}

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
inline bool ShowActive(MainWindow& form) {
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

// The section panels as the tab strip numbers them, with their controls.
inline QList<QWidget*> Panels(MainWindow& form) {
    QList<QWidget*> panels;
    for (int i = 0; i < MainWindow::kSectionCount; ++i) {
        panels.append(form.sectionPanel(i));
    }
    return panels;
}

// Indices of the section panels visible (with all their parents) in the window.
inline QList<int> VisibleSections(MainWindow& form) {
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

// The set-up every window test shares. Before each test: a new MainWindow,
// shown and active, and whole as a user finds it (every section built); when
// `catchDialogs`, a DialogCatcher that records and closes every message
// dialog and error box the test opens; then the section at tab index
// `section`, chosen from the menu, when one is given. After each test both
// are gone.
class WindowFixture : public QObject {
    Q_OBJECT
  public:
    explicit WindowFixture(int section = -1, bool catchDialogs = false)
        : section_(section), catchDialogs_(catchDialogs) {}

  protected:
    // A control of the fixture's section by its path inside the section's
    // panel (see Find).
    template <typename T> T* control(const QString& path) const {
        return Find<T>(*form->sectionPanel(section_), path);
    }
    NumberBox* numberBox(const QString& path) const { return control<NumberBox>(path); }
    AutoLabel* autoLabel(const QString& path) const { return control<AutoLabel>(path); }
    QPushButton* pushButton(const QString& path) const { return control<QPushButton>(path); }
    GlyphButton* glyphButton(const QString& path) const { return control<GlyphButton>(path); }

    std::unique_ptr<MainWindow> form;
    std::unique_ptr<DialogCatcher> dialogs;

  private slots:
    void init() {
        form = std::make_unique<MainWindow>();
        QVERIFY(ShowActive(*form));
        QTRY_VERIFY(form->sectionsBuilt());
        if (catchDialogs_) {
            dialogs = std::make_unique<DialogCatcher>();
        }
        if (section_ >= 0) {
            form->sectionItem(section_)->trigger();
        }
    }
    void cleanup() {
        dialogs.reset();
        form.reset();
    }

  private:
    int section_;
    bool catchDialogs_;
};
