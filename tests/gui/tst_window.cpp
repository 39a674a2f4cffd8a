// The window's shell on the real TForm1: start-up, section switching, the
// keyboard, the menu's messages, scrolling.

#include "gui_test.h"
#include "widgets/application.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

namespace {

void ClickTab(TForm1& form, int index) {
    QTest::mouseClick(form.TabControl1, Qt::LeftButton, {},
                      form.TabControl1->tabRect(index).center());
}

} // namespace

class WindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void startsWithNoSectionShown() {
        QCOMPARE(form->windowTitle(), QString("Числовир"));
        QCOMPARE(form->Label1->text(), QString("Числовир"));
        QCOMPARE(form->TabControl1->tabIndex(), 0);
        QCOMPARE(
            form->TabControl1->tabs(),
            QStringList({"Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
                         "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"}));
        QVERIFY(VisibleSections(*form).isEmpty());
        QCOMPARE(Focused(), form->TabControl1);
        QCOMPARE(form->BitBtn1->kind(), widgets::bkCancel);
        QCOMPARE(form->pos(), QPoint(193, 106));
        QTRY_VERIFY(!form->windowIcon().isNull());
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        for (const int size : {16, 24, 32, 48, 64, 72, 96, 128}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
    }

    void clickOnSelectedTabShowsNothing() {
        QSignalSpy changes(form->TabControl1, &widgets::TTabControl::change);
        ClickTab(*form, 0);
        QCOMPARE(changes.count(), 0);
        QVERIFY(VisibleSections(*form).isEmpty());
        ClickTab(*form, 3);
        QCOMPARE(VisibleSections(*form), QList<int>{3});
        ClickTab(*form, 0);
        QCOMPARE(VisibleSections(*form), QList<int>{0});
        QCOMPARE(changes.count(), 2);
    }

    void arrowKeysOnTheStripSwitch() {
        form->TabControl1->setFocus();
        QTest::keyClick(form->TabControl1, Qt::Key_Left); // already the first tab
        QVERIFY(VisibleSections(*form).isEmpty());
        QTest::keyClick(form->TabControl1, Qt::Key_Right);
        QCOMPARE(form->TabControl1->tabIndex(), 1);
        QCOMPARE(VisibleSections(*form), QList<int>{1});
        QTest::keyClick(form->TabControl1, Qt::Key_Left);
        QCOMPARE(VisibleSections(*form), QList<int>{0});
    }

    // Ctrl+Tab and Ctrl+Page Down go to the next section, Ctrl+Shift+Tab (a
    // Backtab from the keyboard) and Ctrl+Page Up to the previous one, round
    // the ends, from wherever the focus is, as the user's selection does.
    void ctrlTabSwitchesSections_data() {
        QTest::addColumn<int>("from"); // the section chosen before, -1: none yet
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("to");
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab at start") << -1 << "TabControl1" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Tab in a box") << 0 << "Edit16" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Page Down") << 2 << "Edit1" << int(Qt::Key_PageDown) << ctrl << 3;
        QTest::newRow("Ctrl+Tab past the last") << 6 << "BitBtn1" << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+Page Down past the last")
            << 6 << "TabControl1" << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+Tab as Backtab, before the first")
            << 0 << "Button3" << int(Qt::Key_Backtab) << ctrlShift << 6;
        QTest::newRow("Ctrl+Shift+Tab") << 4 << "Edit18" << int(Qt::Key_Tab) << ctrlShift << 3;
        QTest::newRow("Ctrl+Page Up before the first")
            << -1 << "BitBtn1" << int(Qt::Key_PageUp) << ctrl << 6;
        QTest::newRow("Ctrl+Page Up") << 5 << "Edit21" << int(Qt::Key_PageUp) << ctrl << 4;
    }
    void ctrlTabSwitchesSections() {
        QFETCH(int, from);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        const QList<QAction*> items = {form->N4, form->N5, form->N6, form->N7,
                                       form->N8, form->N9, form->N10};
        if (from >= 0) {
            items[from]->trigger();
        }
        auto* target = form->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(Focused(), target);
        QSignalSpy changes(form->TabControl1, &widgets::TTabControl::change);
        DialogCatcher dialogs;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form->TabControl1->tabIndex(), to);
        QCOMPARE(VisibleSections(*form), QList<int>{to});
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(form->isVisible());
        // The focus stays in the window, on a control a user can reach.
        QVERIFY(form->tabStops().contains(Focused()));
    }

    void menuSwitchMovesTheTabWithoutItsEvent_data() {
        QTest::addColumn<int>("section");
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("section %d", i) << i;
        }
    }
    void menuSwitchMovesTheTabWithoutItsEvent() {
        QFETCH(int, section);
        const QList<QAction*> items = {form->N4, form->N5, form->N6, form->N7,
                                       form->N8, form->N9, form->N10};
        QCOMPARE(items[section]->text(), form->TabControl1->tabs()[section]);
        QSignalSpy changes(form->TabControl1, &widgets::TTabControl::change);
        items[section]->trigger();
        QCOMPARE(form->TabControl1->tabIndex(), section);
        QCOMPARE(VisibleSections(*form), QList<int>{section});
        QCOMPARE(changes.count(), 0);
        // The same item again keeps the section shown.
        items[section]->trigger();
        QCOMPARE(VisibleSections(*form), QList<int>{section});
    }

    void showSectionIgnoresOtherIndices() {
        form->ShowSection(2);
        for (const int index : {-1, 7, 100}) {
            form->ShowSection(index);
            QCOMPARE(VisibleSections(*form), QList<int>{2});
        }
        QCOMPARE(form->TabControl1->tabIndex(), 0); // the callers move the tab
    }

    void entriesStayAcrossSwitches() {
        form->N4->trigger();
        TypeInto(form->Edit15, "12");
        TypeInto(form->Edit16, "abc");
        form->Edit17->setText("42");
        ClickTab(*form, 5);
        form->N6->trigger();
        ClickTab(*form, 0);
        QCOMPARE(form->Edit15->text(), QString("12"));
        QCOMPARE(form->Edit16->text(), QString("abc"));
        QCOMPARE(form->Edit17->text(), QString("42"));
    }

    void escapeAloneCloses_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+Esc") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Esc") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }
    void escapeAloneCloses() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        form->N4->trigger();
        for (QWidget* target : QList<QWidget*>{form->Edit16, form->Button3, form->TabControl1}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape, modifiers);
            QCOMPARE(form->isVisible(), !closes);
            if (closes) {
                QVERIFY(ShowActive(*form));
            }
        }
    }

    void exitCommandsClose() {
        form->N3->trigger();
        QVERIFY(!form->isVisible());
        QVERIFY(ShowActive(*form));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void enterWithoutDefaultButtonClicksNothing() {
        DialogCatcher dialogs;
        // Before any section is shown, and in the calculator, there is no
        // default button: Enter in a box or on the strip does nothing.
        QTest::keyClick(form->TabControl1, Qt::Key_Return);
        form->N4->trigger();
        TypeInto(form->Edit15, "x"); // would fail loudly if anything ran
        TypeInto(form->Edit16, "1");
        QTest::keyClick(form->Edit15, Qt::Key_Return);
        QTest::keyClick(form->Edit16, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(form->TabControl1, Qt::Key_Return);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit17->text(), QString());
    }

    void enterClicksTheFocusedButton() {
        form->N4->trigger();
        TypeInto(form->Edit15, "1");
        TypeInto(form->Edit16, "2");
        form->Button4->setFocus();
        QTest::keyClick(form->Button4, Qt::Key_Return);
        QCOMPARE(form->Edit17->text(), QString("2"));
        form->BitBtn1->setFocus();
        QTest::keyClick(form->BitBtn1, Qt::Key_Return);
        QVERIFY(!form->isVisible());
    }

    void tabRunsThroughTheVisibleSection() {
        const QList<QWidget*> none = {form->TabControl1, form->BitBtn1};
        const QList<QWidget*> calculator = {form->TabControl1, form->Edit15,  form->Edit16,
                                            form->Edit17,      form->Button1, form->Button2,
                                            form->Button3,     form->Button4, form->Button5,
                                            form->Button6,     form->BitBtn1};
        for (const QList<QWidget*>& order : {none, calculator}) {
            if (order.size() > 2) {
                form->N4->trigger();
            }
            QCOMPARE(TabRound(order), order);
            QCOMPARE(TabRound(order, true), order);
        }
        // The calculator's boxes drop out of the order once another section shows.
        form->N6->trigger();
        form->TabControl1->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), form->BitBtn1);
    }

    void aboutAndAuthorMessages_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::newRow("about, Enter") << 11 << "Числовир" << int(Qt::Key_Return);
        QTest::newRow("about, Esc") << 11 << "Числовир" << int(Qt::Key_Escape);
        QTest::newRow("author, Enter") << 12 << "Програму створив " << int(Qt::Key_Return);
        QTest::newRow("author, Esc") << 12 << "Програму створив " << int(Qt::Key_Escape);
    }
    void aboutAndAuthorMessages() {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(int, key);
        QCOMPARE(form->N11->text(), QString("Про програму"));
        QCOMPARE(form->N12->text(), QString("Автор"));
        DialogCatcher dialogs(static_cast<Qt::Key>(key));
        (item == 11 ? form->N11 : form->N12)->trigger();
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        const SeenDialog& seen = dialogs.seen.front();
        QCOMPARE(seen.caption, widgets::ApplicationTitle());
        QVERIFY(seen.caption != "Числовир");
        QVERIFY(!seen.hasIcon);
        QVERIFY(seen.modal);
        if (item == 11) {
            QCOMPARE(seen.text, text);
        } else {
            QVERIFY(seen.text.startsWith(text));
            QVERIFY(seen.text.size() > text.size()); // the authors follow
        }
        QVERIFY(form->isVisible()); // Esc closed only the message
    }

    void menuHasEveryItem() {
        const QList<QAction*> top = form->MainMenu1->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("Файл"));
        QCOMPARE(top[1]->text(), QString("Довідка"));
        QStringList file;
        for (const QAction* action : form->aa1->actions()) {
            file.append(action->text());
        }
        QCOMPARE(file, QStringList({"Вибрати розділ", "Вихід"}));
        QStringList sections;
        for (const QAction* action : form->N2->actions()) {
            sections.append(action->text());
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(sections, form->TabControl1->tabs());
    }

    void scrollsWhenSmallerThanItsContent() {
        auto* scroll = form->findChild<QScrollArea*>("scrollArea");
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        form->resize(300, 200);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        form->resize(1000, 800);
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(form->TabControl1->pos(), QPoint(32, 48));
        QCOMPARE(form->BitBtn1->geometry(), QRect(528, 416, 137, 33));
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
