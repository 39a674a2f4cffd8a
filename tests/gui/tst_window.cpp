// SPDX-License-Identifier: GPL-3.0-or-later
// The window's shell on the real MainWindow: start-up, section switching, the
// keyboard, the menu's messages, scrolling.

#include "gui_test.h"
#include "widgets/application.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

namespace {

// Drives the real MainWindow with simulated clicks and key presses and checks what a user would
// notice: the visible section, the selected tab, the focus, the messages opened and whether the
// window is still there. The tests act on `form` from the fixture and count on it starting with no
// section shown. Sections are reached in two ways that the tests keep apart: a selection on the
// tab strip emits its change signal, while a menu item moves the tab silently. Signal spies and
// dialog catchers are therefore set up before the action they watch.
void ClickTab(MainWindow& form, int index) {
    QTest::mouseClick(form.tabStrip(), Qt::LeftButton, {},
                      form.tabStrip()->tabRect(index).center());
}

// The widgets below `parent`, depth first in creation order, each with what
// a user sees and hears of it: its class, name, place, font, whether it is
// shown, its text for screen readers and its Tab stop.
void Outline(const QWidget& parent, QStringList& lines, int depth = 0) {
    // Direct children only, because the function calls itself for each child; a recursive search
    // here would list deeper widgets several times over.
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        // Each arg() fills the lowest-numbered markers left, so the calls must stay in marker
        // order. isHidden() tells whether the widget itself is hidden, regardless of its
        // ancestors, so the line does not depend on the whole window being on screen.
        lines.append(QString("%1%2 %3 %4,%5 %6x%7 %8px%9 %10 «%11» «%12» %13")
                         .arg(QString(2 * qsizetype(depth), u' '), child->metaObject()->className(),
                              child->objectName())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(child->font().pixelSize())
                         .arg(child->font().bold() ? " bold" : "")
                         .arg(child->isHidden() ? "hidden" : "shown", child->accessibleName(),
                              child->accessibleDescription())
                         .arg(widgets::TabOrderOf(child)));
        Outline(*child, lines, depth + 1);
    }
}

// Starts below the client widget, whose own line is left out, so two windows can be compared by
// their contents alone.
QStringList Outlined(const MainWindow& form) {
    QStringList lines;
    Outline(*form.client(), lines);
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, if there is one. QFETCH finds a column by name and type, so renaming or
// retyping a column means changing both slots.
class WindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void startsWithNoSectionShown() {
        QCOMPARE(form->windowTitle(), QString("Числовир"));
        QCOMPARE(form->heading()->text(), QString("Числовир"));
        QCOMPARE(form->tabStrip()->tabIndex(), 0);
        // A caption's position here is the section index used by the other tests: "Системи
        // рівнянь" stands at 3, so ClickTab(*form, 3) opens the system.
        QCOMPARE(
            form->tabStrip()->tabs(),
            QStringList({"Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
                         "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"}));
        // The strip already reports tab 0, yet no section is visible: a selected tab does not
        // prove that its section is shown.
        QVERIFY(VisibleSections(*form).isEmpty());
        QCOMPARE(Focused(), form->tabStrip());
        QCOMPARE(form->exitButton()->kind(), widgets::ButtonKind::Cancel);
        QCOMPARE(form->pos(), QPoint(193, 106));
        // Polled, since the icon may arrive only after the window is up; the sizes below can be
        // read only once it is there.
        QTRY_VERIFY(!form->windowIcon().isNull());
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        for (const int size : {16, 24, 32, 48, 64, 72, 96, 128}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
    }

    // The window opens with its sections' panels empty and fills them once
    // it has been drawn. A section needed before then is built at once: one
    // chosen from the menu, or one whose tab a screen reader describes.
    // Whatever the order, the window ends up as one built all at once.
    void sectionsAreBuiltWhenFirstNeeded() {
        // A second window beside the fixture's, not shown until ShowActive below, so the steps
        // before that test building on demand and not building after the first drawing.
        MainWindow fresh;
        QVERIFY(!fresh.sectionsBuilt());
        QVERIFY(fresh.findChildren<NumberBox*>().isEmpty());
        // The panels exist from the start, one per section and none nested; only their contents
        // come later.
        QCOMPARE(fresh.findChildren<Panel*>(Qt::FindChildrenRecursively).size(),
                 int(MainWindow::kSectionCount));

        // Child indices of the strip's accessible interface are section indices. Asking for a
        // tab's description has to give the section's own text even though the window has not been
        // drawn.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(fresh.tabStrip());
        QCOMPARE(tabs->child(MainWindow::kLinear)->text(QAccessible::Description),
                 QString("Введіть коефіцієнти за зразком: ax=c"));
        fresh.sectionItem(MainWindow::kSystem)->trigger();
        // isVisibleTo() and not isVisible(), which would be false for every widget while the
        // window itself is not shown.
        QVERIFY(Find<Panel>(fresh, "system")->isVisibleTo(fresh.client()));
        QVERIFY(Find<NumberBox>(fresh, "system/a1Box")->isVisibleTo(fresh.client()));
        // Building the sections asked for must not count as having built them all.
        QVERIFY(!fresh.sectionsBuilt());

        QVERIFY(ShowActive(fresh));
        // The remaining sections are filled from the event loop after drawing, so this has to wait
        // and cannot check once.
        QTRY_VERIFY(fresh.sectionsBuilt());
        // The outline records which widgets are hidden, so both windows must show the same section
        // before they are compared.
        form->sectionItem(MainWindow::kSystem)->trigger();
        QCOMPARE(Outlined(fresh), Outlined(*form));
    }

    // At start the first tab is drawn selected over an empty panel; choosing
    // it again (a click, Enter or Space on the strip) shows its section
    // without a change event. Once a section is shown, the selected tab
    // chosen again does nothing, and Enter on the strip goes on to the
    // section's default button.
    void selectedTabChosenAgainShowsItsSection_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("keypad Enter") << "keypad Enter";
        QTest::newRow("Space") << "Space";
    }
    void selectedTabChosenAgainShowsItsSection() {
        QFETCH(QString, how);
        // Only the click uses `index`; the keys act on whichever tab is selected, so callers must
        // pass the index of the selected tab for the rows to mean the same.
        const auto chooseAgain = [this, &how](int index) {
            if (how == "click") {
                ClickTab(*form, index);
            } else if (how == "Enter") {
                QTest::keyClick(form->tabStrip(), Qt::Key_Return);
            } else if (how == "keypad Enter") {
                // The keypad's Enter is a different key code from the main Enter key, which Qt
                // calls Key_Return, so each needs its own row.
                QTest::keyClick(form->tabStrip(), Qt::Key_Enter, Qt::KeypadModifier);
            } else {
                QTest::keyClick(form->tabStrip(), Qt::Key_Space);
            }
        };
        QSignalSpy changes(form->tabStrip(), &widgets::TabStrip::change);
        QCOMPARE(Focused(), form->tabStrip());
        QVERIFY(VisibleSections(*form).isEmpty());
        chooseAgain(0);
        QCOMPARE(VisibleSections(*form), QList<int>{0});
        QCOMPARE(form->tabStrip()->tabIndex(), 0);
        // The index went from 0 to 0, so the section had to appear without the signal; code
        // listening only to change would miss this case.
        QCOMPARE(changes.count(), 0);
        // The calculator, shown, has no default button: nothing more happens.
        chooseAgain(0);
        QCOMPARE(VisibleSections(*form), QList<int>{0});
        // A tab other than the selected one is a real change, 0 to 3, and gives the single signal
        // counted below.
        ClickTab(*form, 3);
        QCOMPARE(VisibleSections(*form), QList<int>{3});
        QCOMPARE(changes.count(), 1);
        // In the system Enter on the strip computes; the section stays.
        const QStringList coefficients = {"2", "3", "7", "1", "-1", "1"};
        // Matched with the coefficients by position: 2x + 3y = 7 and x − y = 1, solved by x = 2, y
        // = 1.
        const QStringList boxes = {"a1Box", "b1Box", "c1Box", "a2Box", "b2Box", "c2Box"};
        for (int i = 0; i < boxes.size(); ++i) {
            TypeInto(Find<NumberBox>(*form, "system/" + boxes[i]), coefficients[i]);
        }
        // Brings the keyboard back to the strip after the boxes were filled, so the keys start
        // from there as in the first round.
        form->tabStrip()->setFocus();
        chooseAgain(3);
        QCOMPARE(VisibleSections(*form), QList<int>{3});
        // endsWith covers both "Enter" and "keypad Enter". A click or Space on the selected tab
        // must compute nothing, so the line stays empty for them.
        QCOMPARE(Find<AutoLabel>(*form, "system/xLine")->text(),
                 how.endsWith("Enter") ? QString("x = 2") : QString());
        QCOMPARE(changes.count(), 1);
    }

    void arrowKeysOnTheStripSwitch() {
        form->tabStrip()->setFocus();
        // Plain arrows stop at the ends, unlike Ctrl+Tab. As the index stays 0, no section appears
        // either.
        QTest::keyClick(form->tabStrip(), Qt::Key_Left); // already the first tab
        QVERIFY(VisibleSections(*form).isEmpty());
        QTest::keyClick(form->tabStrip(), Qt::Key_Right);
        QCOMPARE(form->tabStrip()->tabIndex(), 1);
        QCOMPARE(VisibleSections(*form), QList<int>{1});
        // Going back from 1 to 0 is a change of index, so the first section now shows, although
        // the Left key above did not bring it up.
        QTest::keyClick(form->tabStrip(), Qt::Key_Left);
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
        // Typed as flags because a row's value must have exactly its column's type; a bare
        // Qt::ControlModifier is the enum and would not match. The keys are cast to int for the
        // same reason.
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers ctrlShift(Qt::ControlModifier | Qt::ShiftModifier);
        // With no section chosen the step still counts from the selected tab 0, so the next one is
        // 1; going back from the same state gives 6.
        QTest::newRow("Ctrl+Tab at start") << -1 << "tabStrip" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Tab in a box")
            << 0 << "calculator/secondBox" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Page Down") << 2 << "linear/aBox" << int(Qt::Key_PageDown) << ctrl << 3;
        // Seven sections have indices 0 to 6, so one step past 6 comes round to 0.
        QTest::newRow("Ctrl+Tab past the last")
            << 6 << "exitButton" << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+Page Down past the last")
            << 6 << "tabStrip" << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+Tab as Backtab, before the first")
            << 0 << "calculator/squareRootButton" << int(Qt::Key_Backtab) << ctrlShift << 6;
        QTest::newRow("Ctrl+Shift+Tab")
            << 4 << "gcd/firstBox" << int(Qt::Key_Tab) << ctrlShift << 3;
        QTest::newRow("Ctrl+Page Up before the first")
            << -1 << "exitButton" << int(Qt::Key_PageUp) << ctrl << 6;
        QTest::newRow("Ctrl+Page Up")
            << 5 << "reduction/denominatorBox" << int(Qt::Key_PageUp) << ctrl << 4;
    }
    void ctrlTabSwitchesSections() {
        QFETCH(int, from);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        if (from >= 0) {
            form->sectionItem(from)->trigger();
        }
        // The path must name a control of section `from`, or one outside the sections: a control
        // in a hidden section cannot take the focus, and the check below would stop the row.
        auto* target = Find<QWidget>(*form, focus);
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(Focused(), target);
        // Created after the menu and focus steps, so that it counts the key press alone.
        QSignalSpy changes(form->tabStrip(), &widgets::TabStrip::change);
        DialogCatcher dialogs;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        // Exactly one signal: the shortcut counts as a selection by the user, unlike the menu's
        // silent switch.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form->tabStrip()->tabIndex(), to);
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
        // Menu items and tabs share one numbering; equal captions at the same index confirm it
        // before the switch is tested.
        QCOMPARE(form->sectionItem(section)->text(), form->tabStrip()->tabs()[section]);
        QSignalSpy changes(form->tabStrip(), &widgets::TabStrip::change);
        form->sectionItem(section)->trigger();
        QCOMPARE(form->tabStrip()->tabIndex(), section);
        QCOMPARE(VisibleSections(*form), QList<int>{section});
        // The strip shows the new tab but stays silent, so the section must have been shown by the
        // menu's own path and not by a handler of change.
        QCOMPARE(changes.count(), 0);
        // The same item again keeps the section shown.
        form->sectionItem(section)->trigger();
        QCOMPARE(VisibleSections(*form), QList<int>{section});
    }

    void showSectionIgnoresOtherIndices() {
        form->showSection(2);
        // -1 and 7 are the nearest indices outside 0 to 6. They must neither hide section 2 nor
        // show another.
        for (const int index : {-1, 7, 100}) {
            form->showSection(index);
            QCOMPARE(VisibleSections(*form), QList<int>{2});
        }
        QCOMPARE(form->tabStrip()->tabIndex(), 0); // the callers move the tab
    }

    void entriesStayAcrossSwitches() {
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "12");
        // Not a number on purpose: leaving a section must not check, correct or empty what was
        // typed.
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "abc");
        // Written straight into the box with no computation behind it, so it can survive only if
        // the switches leave the box alone.
        Find<NumberBox>(*form, "calculator/resultBox")->setText("42");
        ClickTab(*form, 5);
        form->sectionItem(MainWindow::kLinear)->trigger();
        ClickTab(*form, 0);
        QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("12"));
        QCOMPARE(Find<NumberBox>(*form, "calculator/secondBox")->text(), QString("abc"));
        QCOMPARE(Find<NumberBox>(*form, "calculator/resultBox")->text(), QString("42"));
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
        form->sectionItem(MainWindow::kCalculator)->trigger();
        // A box, a button and the strip, since each kind of control handles keys in its own way
        // and none may swallow Escape or react to it with a modifier.
        for (QWidget* target : QList<QWidget*>{
                 Find<NumberBox>(*form, "calculator/secondBox"),
                 Find<QPushButton>(*form, "calculator/squareRootButton"), form->tabStrip()}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape, modifiers);
            QCOMPARE(form->isVisible(), !closes);
            if (closes) {
                // The next target needs an open window again. Closing only hides it, so the same
                // object and its chosen section can be used further.
                QVERIFY(ShowActive(*form));
            }
        }
    }

    // The menu item and the button are tried in turn on one window, which has to be shown again
    // between them.
    void exitCommandsClose() {
        form->exitItem()->trigger();
        QVERIFY(!form->isVisible());
        QVERIFY(ShowActive(*form));
        QTest::mouseClick(form->exitButton(), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void enterWithoutDefaultButtonClicksNothing() {
        DialogCatcher dialogs;
        // The calculator has no default button: Enter in a box or on the
        // strip does nothing.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"),
                 "x"); // would fail loudly if anything ran
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "1");
        // Both Enter keys are tried, each in a different box, and then Enter on the strip, where
        // another section would press its default button.
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_Return);
        QTest::keyClick(Find<NumberBox>(*form, "calculator/secondBox"), Qt::Key_Enter,
                        Qt::KeypadModifier);
        QTest::keyClick(form->tabStrip(), Qt::Key_Return);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(form->isVisible());
        // No error message is not enough, since a successful computation would be silent too; the
        // empty result shows that nothing ran.
        QCOMPARE(Find<NumberBox>(*form, "calculator/resultBox")->text(), QString());
    }

    void enterClicksTheFocusedButton() {
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "1");
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "2");
        // With 1 and 2 only multiplication gives 2: the sum is 3, the difference -1 and the
        // quotient 0.5. The result therefore tells which button Enter pressed.
        Find<QPushButton>(*form, "calculator/multiplyButton")->setFocus();
        QTest::keyClick(Find<QPushButton>(*form, "calculator/multiplyButton"), Qt::Key_Return);
        QCOMPARE(Find<NumberBox>(*form, "calculator/resultBox")->text(), QString("2"));
        form->exitButton()->setFocus();
        QTest::keyClick(form->exitButton(), Qt::Key_Return);
        QVERIFY(!form->isVisible());
    }

    void tabRunsThroughTheVisibleSection() {
        // With no section shown the strip and the exit button are the only stops.
        const QList<QWidget*> none = {form->tabStrip(), form->exitButton()};
        const QList<QWidget*> calculator = {form->tabStrip(),
                                            Find<NumberBox>(*form, "calculator/firstBox"),
                                            Find<NumberBox>(*form, "calculator/secondBox"),
                                            Find<QPushButton>(*form, "calculator/addButton"),
                                            Find<QPushButton>(*form, "calculator/subtractButton"),
                                            Find<QPushButton>(*form, "calculator/multiplyButton"),
                                            Find<QPushButton>(*form, "calculator/divideButton"),
                                            Find<QPushButton>(*form, "calculator/squareRootButton"),
                                            Find<QPushButton>(*form, "calculator/clearButton"),
                                            Find<NumberBox>(*form, "calculator/resultBox"),
                                            form->exitButton()};
        for (const QList<QWidget*>& order : {none, calculator}) {
            // Tells the two lists apart by length, 2 against 11. `none` must come first, because
            // once the calculator is opened its controls stay in the order.
            if (order.size() > 2) {
                form->sectionItem(MainWindow::kCalculator)->trigger();
            }
            QCOMPARE(TabRound(order), order);
            QCOMPARE(TabRound(order, true), order);
        }
        // The calculator's boxes drop out of the order once another section shows.
        form->sectionItem(MainWindow::kLinear)->trigger();
        form->tabStrip()->setFocus();
        // Shift+Tab from the first stop goes round to the last one.
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), form->exitButton());
    }

    void aboutAndAuthorMessages_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        // 11 and 12 only tell the test which item to trigger and how to compare: 11 means the
        // about item, anything else the author item.
        QTest::newRow("about, Enter") << 11 << "Числовир" << int(Qt::Key_Return);
        QTest::newRow("about, Esc") << 11 << "Числовир" << int(Qt::Key_Escape);
        QTest::newRow("author, Enter") << 12 << "Програму створив " << int(Qt::Key_Return);
        QTest::newRow("author, Esc") << 12 << "Програму створив " << int(Qt::Key_Escape);
    }
    void aboutAndAuthorMessages() {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(int, key);
        QCOMPARE(form->aboutItem()->text(), QString("Про програму"));
        QCOMPARE(form->authorItem()->text(), QString("Автор"));
        // Must exist before the item is triggered, as the message opens and closes within that
        // call; the checks right after it already read the result.
        DialogCatcher dialogs(static_cast<Qt::Key>(key));
        (item == 11 ? form->aboutItem() : form->authorItem())->trigger();
        // A failed comparison leaves the test here, so front() below is not reached with an empty
        // list.
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        const SeenDialog& seen = dialogs.seen.front();
        QCOMPARE(seen.caption, widgets::ApplicationTitle());
        // Guards the check above: the message's caption must differ from the window's own title,
        // so the two cannot be mixed up.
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
        const QList<QAction*> top = form->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("Файл"));
        QCOMPARE(top[1]->text(), QString("Довідка"));
        QStringList file;
        for (const QAction* action : form->fileMenu()->actions()) {
            file.append(action->text());
        }
        QCOMPARE(file, QStringList({"Вибрати розділ", "Варіанти…", "Вихід"}));
        QStringList sections;
        for (const QAction* action : form->sectionMenu()->actions()) {
            sections.append(action->text());
            // The section items carry no shortcuts of their own; the keyboard switches sections
            // with Ctrl+Tab and Ctrl+Page Up or Down.
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(sections, form->tabStrip()->tabs());
    }

    void scrollsWhenSmallerThanItsContent() {
        auto* scroll = Find<QScrollArea>(*form, "scrollArea");
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        // Too small in both directions: the exit button alone reaches to 528 + 137 = 665 across
        // and 416 + 33 = 449 down.
        form->resize(300, 200);
        // The bars appear when the resize has been processed, hence the wait. Once the horizontal
        // one is there, the vertical one is checked without waiting.
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        form->resize(1000, 800);
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        // Back at a size with room for everything, the controls stand at fixed places: the extra
        // space neither moves nor stretches them, and no scroll offset is left over.
        QCOMPARE(form->tabStrip()->pos(), QPoint(32, 48));
        QCOMPARE(form->exitButton()->geometry(), QRect(528, 416, 137, 33));
    }
};

// Supplies main() with a QApplication and runs the class. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
