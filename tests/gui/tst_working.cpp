// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Хід розв'язання" on the real MainWindow: the menu item and its
// shortcut, where the window opens, how it follows the main window (section
// switches, computations that succeed or fail, clear buttons), the keyboard
// staying in the main window, Esc, and what it gives the user and screen
// readers.

#include "gui_test.h"
#include "widgets/radio_group.h"
#include "widgets/text_window.h"
#include "window/working_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

namespace {

// Drives the main window as a user would, with menu triggers, key presses and mouse clicks, and
// compares the lines that the separate text window then holds with expected ones. The fixture
// supplies form, the main window, and dialogs, which records the message boxes shown. The larger
// tables describe a computation as data, which Run plays on the form before the test reads
// window->lines(). The text window does not exist until it is first asked for. That first request
// leaves the keyboard in the main window and a second one moves it to the text, so the number and
// order of requests matter.
const QString kNothingYet = "Обчисліть відповідь, щоб побачити хід розв'язання.";

// One computation as the user makes it: the section from the menu, an item
// of a radio group ("quadratic/formGroup/1"; empty for none), texts typed into
// boxes, and the button pressed.
struct Computation {
    // Index into sectionMenu()->actions(), counted from 0: the rows use 0 for the calculator, 1
    // quadratic, 2 linear, 3 system, 4 gcd, 5 reduction and 6 fractions. A change in the menu's
    // order would send the rows to the wrong section.
    int section;
    QString item;
    // Pairs of a box's object name and its text, typed in list order. An empty text is passed on
    // too, which is how a row asks for a box with no number in it.
    QList<QPair<QString, QString>> typed;
    QString button;
};

} // namespace

// Test tables hold their cells as metatypes, so addColumn and QFETCH need this type known to Qt.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and after
// the struct is complete.
Q_DECLARE_METATYPE(Computation)

class WorkingTest : public WindowFixture {
    Q_OBJECT

  public:
    WorkingTest() : WindowFixture(-1, true) {}

  private slots:
    void menuItemComesBeforeAboutWithItsShortcut() {
        const QList<QAction*> help = form->helpMenu()->actions();
        QCOMPARE(help.size(), 5);
        QCOMPARE(help[0], form->workingItem());
        QCOMPARE(form->workingItem()->text(), QString("Хід розв'язання"));
        QCOMPARE(help[1], form->checkItem());
        QCOMPARE(help[2], form->practiceItem());
        QCOMPARE(help[3], form->aboutItem());
        QCOMPARE(help[4], form->authorItem());
        QCOMPARE(form->workingItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    }

    // From the menu or with Ctrl+H wherever the focus is in the main window,
    // the window opens, shows the hint, and the keyboard stays where it was;
    // what is typed in the box stays as typed.
    void menuItemAndShortcutOpenTheWindow_data() {
        // Qt Test calls a slot ending in _data first and then runs the slot of the same name once
        // for each row. The focus column holds an object name, which the test looks up as a plain
        // QWidget because the rows mix a tab strip, a box and a button.
        QTest::addColumn<bool>("shortcut");
        QTest::addColumn<QString>("focus");
        QTest::newRow("menu item") << false << "tabStrip";
        QTest::newRow("Ctrl+H on the tab strip") << true << "tabStrip";
        QTest::newRow("Ctrl+H in a box") << true << "calculator/firstBox";
        QTest::newRow("Ctrl+H on a button") << true << "calculator/addButton";
    }
    void menuItemAndShortcutOpenTheWindow() {
        QFETCH(bool, shortcut);
        QFETCH(QString, focus);
        // The calculator has to be the section shown before its box or button can take the focus,
        // since Qt does not give the keyboard to a hidden widget.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "12");
        QWidget* focused = Find<QWidget>(*form, focus);
        focused->setFocus();
        // The window is made by the first request, so this is still null here. It also proves that
        // the pointer read below comes from the menu item or shortcut under test.
        QVERIFY(!form->workingWindow());
        if (shortcut) {
            QTest::keyClick(focused, Qt::Key_H, Qt::ControlModifier);
        } else {
            form->workingItem()->trigger();
        }
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Хід розв'язання"));
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QCOMPARE(window->view()->toPlainText(), kNothingYet);
        QVERIFY(!window->isModal());
        // Activation arrives as an event. Without this pass the two checks below could succeed
        // simply because a change of active window was still waiting in the queue.
        Settle();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), focused);
        QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("12"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Asked for again, the one window comes forward and takes the keyboard, so
    // that the text can be reached without a mouse; Esc there closes it
    // alone and gives the keyboard back to the main window, and then it opens
    // again.
    void askedAgainItComesForwardAndEscClosesItAlone() {
        // The same key is pressed twice from the same box: the first press opens the window beside
        // the user's work, and the second, with the window already open, moves the keyboard into
        // it.
        form->sectionItem(MainWindow::kLinear)->trigger();
        Find<NumberBox>(*form, "linear/aBox")->setFocus();
        QTest::keyClick(Find<NumberBox>(*form, "linear/aBox"), Qt::Key_H, Qt::ControlModifier);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        Settle();
        QTest::keyClick(Find<NumberBox>(*form, "linear/aBox"), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(form->workingWindow(), window);
        // The window is a child of the form, so counting the form's children shows that the second
        // request reused it and did not leave another one hidden behind.
        QCOMPARE(form->findChildren<widgets::TextWindow*>().size(), 1);
        // Here the focus is expected to move, and the platform may take a while to do it, so the
        // check is repeated until it holds or times out. Settle suits the opposite case, where
        // nothing should move.
        QTRY_COMPARE(Focused(), window->view());

        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
        QTRY_COMPARE(Focused(), Find<NumberBox>(*form, "linear/aBox"));

        // Closing has only hidden the window: the pointer taken before Esc is still used here, and
        // the form hands out the same object again.
        form->workingItem()->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(form->workingWindow(), window);
    }

    // F6 moves the keyboard into the working window, opening it when it is
    // closed, and F6 there moves it back to where it was in the main window;
    // what is typed stays. Esc there then closes it alone.
    void f6MovesTheKeyboardIntoTheWindowAndBack_data() {
        // The two rows differ in what the first F6 has to do: make and show the window before
        // moving the keyboard, or move it into a window that is already there.
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("window closed") << false;
        QTest::newRow("window open beside") << true;
    }
    void f6MovesTheKeyboardIntoTheWindowAndBack() {
        QFETCH(bool, openFirst);
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "12");
        if (openFirst) {
            form->workingItem()->trigger();
            Settle();
            // Makes sure that opening the window did not already move the focus, so that the F6
            // below really starts from the box.
            QCOMPARE(Focused(), Find<NumberBox>(*form, "calculator/firstBox"));
        }
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_F6);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(window->view()));

        // F6 is a round trip and not a close: the main window becomes active with the focus back
        // in the box it left, while the working window stays visible.
        QTest::keyClick(window->view(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QTRY_COMPARE(Focused(), Find<NumberBox>(*form, "calculator/firstBox"));
        QVERIFY(window->isVisible());
        QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("12"));

        // Goes in a second time with the window still open, so that Esc is tried after the
        // keyboard has already travelled there and back.
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_F6);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(window->view()));
        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
        QTRY_COMPARE(Focused(), Find<NumberBox>(*form, "calculator/firstBox"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Esc with a modifier leaves it open; closing it by its close box leaves
    // the program running.
    void onlyEscAloneOrTheCloseBoxCloseIt() {
        form->workingItem()->trigger();
        widgets::TextWindow* window = form->workingWindow();
        // Opening leaves the main window active, so the working window must be activated, and the
        // activation waited for, before keys sent to its view stand for a user typing there.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->view(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window->isVisible());
        // close() takes the same path as the close box and returns true when the window accepts
        // the close event. That the form is still visible afterwards shows that the program goes
        // on.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
    }

    // Esc in the main window still clicks its exit button; the working
    // window closes with it.
    void escInTheMainWindowStillEndsItAll() {
        form->sectionItem(MainWindow::kCalculator)->trigger();
        form->workingItem()->trigger();
        QVERIFY(form->workingWindow()->isVisible());
        // The key goes to a box of the main window, not to the text view, and that decides what
        // Esc ends. Both windows are hidden and not deleted, as the checks below still call into
        // them.
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->workingWindow()->isVisible());
    }

    // Beside the main window: to its right when it fits on the screen, else
    // to its left, level with its top; else at the screen's right edge, with
    // the main window moved aside (tst_working_place has the rule's table).
    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << "right";
        QTest::newRow("room on the left only") << "left";
        QTest::newRow("room on neither side") << "edge";
    }
    void opensBesideTheMainWindow() {
        QFETCH(QString, side);
        // The main window takes a quarter of the screen at its left or right
        // edge, leaving more room than the working window needs on its other
        // side; or all of it but 300 pixels on each side, less than it needs.
        const QRect screen = form->screen()->availableGeometry();
        // The sizes below are derived from the screen's width. At 800 the quarter is 200, which
        // leaves 600 beside it, and the edge case gives a main window of 800 − 600 = 200. A width
        // of 600 or less would leave that case nothing.
        QVERIFY(screen.width() >= 800);
        // Placing the main window 20 pixels below the top tells a working window that is level
        // with it from one that merely sits at the top of the screen.
        const int top = screen.top() + 20;
        form->resize(side == "edge" ? screen.width() - 600 : screen.width() / 4, 400);
        // The resize has to be delivered before the move, because the left case reads the frame's
        // width to work out its position.
        QCoreApplication::processEvents();
        if (side == "right") {
            form->move(screen.left(), top);
        } else if (side == "left") {
            // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919
            // with a frame 480 wide, the window moves to 1919 + 1 − 480 = 1440 and covers 1440 to
            // 1919, flush with the edge.
            form->move(screen.right() + 1 - form->frameGeometry().width(), top);
        } else {
            form->move(screen.left() + 300, top);
        }
        QCoreApplication::processEvents();
        form->workingItem()->trigger();
        // Read after the working window has opened and not before, since in the edge case opening
        // it moves the main window.
        const QRect main = form->frameGeometry();
        const QRect working = form->workingWindow()->frameGeometry();
        QCOMPARE(working.top(), main.top());
        QVERIFY(screen.contains(working));
        if (side == "right") {
            // The frames touch without overlapping: if the main window's last column is 479, the
            // working window starts at 480. The left case mirrors this with − 1.
            QCOMPARE(working.left(), main.right() + 1);
        } else if (side == "left") {
            QCOMPARE(working.right(), main.left() - 1);
        } else {
            QCOMPARE(working.right(), screen.right());
        }
    }

    // A computation replaces the working; its first line states the task, its
    // last line ends at the answer the section shows, and the keyboard stays
    // in the main window.
    void computationShowsItsWorking_data() {
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        using Typed = QList<QPair<QString, QString>>;
        struct Case {
            const char* name;
            Computation computation;
            const char* firstLine;
            const char* lastLine;
            const char* result;
            const char* shown;
        };
        const Case cases[] = {
            {"calculator",
             {0, "", Typed{{"calculator/firstBox", "1"}, {"calculator/secondBox", "3"}},
              "calculator/divideButton"},
             "1 : 3 = 1/3 ≈ 0.333333333333333",
             "1 : 3 = 1/3 ≈ 0.333333333333333",
             "calculator/resultBox",
             "0.333333333333333"},
            {"square root",
             {0, "", Typed{{"calculator/firstBox", "2"}}, "calculator/squareRootButton"},
             "√2 ≈ 1.4142135623731",
             "√2 ≈ 1.4142135623731",
             "calculator/resultBox",
             "1.4142135623731"},
            {"quadratic, full form",
             {1, "",
              Typed{{"quadratic/aBox", "1"}, {"quadratic/bBox", "-3"}, {"quadratic/cBox", "2"}},
              "quadratic/solveButton"},
             "x² − 3x + 2 = 0",
             "x₂ = (−b + √D) : (2a) = (3 + 1) : (2·1) = 2",
             "quadratic/secondRootLine",
             "2 розвязок x2=2"},
            {"quadratic, incomplete form",
             {1, "quadratic/formGroup/1",
              Typed{{"quadratic/incompleteABox", "2"}, {"quadratic/incompleteBBox", "-4"}},
              "quadratic/incompleteSolveButton"},
             "2x² − 4x = 0",
             "x₂ = −b : a = 4 : 2 = 2",
             "quadratic/otherRootLine",
             "x2=2"},
            {"linear",
             {2, "", Typed{{"linear/aBox", "2"}, {"linear/cBox", "5"}}, "linear/solveButton"},
             "2x = 5",
             "x = 2.5",
             "linear/rootBox",
             "2.5"},
            {"system",
             {3, "",
              Typed{{"system/a1Box", "2"},
                    {"system/b1Box", "1"},
                    {"system/c1Box", "5"},
                    {"system/a2Box", "1"},
                    {"system/b2Box", "-1"},
                    {"system/c2Box", "1"}},
              "system/solveButton"},
             "2x + y = 5; x − y = 1",
             "(x; y) = (2; 1)",
             "system/yLine",
             "y = 1"},
            {"greatest common divisor",
             {4, "", Typed{{"gcd/firstBox", "1071"}, {"gcd/secondBox", "462"}}, "gcd/gcdButton"},
             "НСД(1071; 462)",
             "НСД(1071; 462) = 3·7 = 21",
             "gcd/resultLine",
             "НСД=21"},
            {"least common multiple",
             {4, "", Typed{{"gcd/firstBox", "1071"}, {"gcd/secondBox", "462"}}, "gcd/lcmButton"},
             "НСК(1071; 462)",
             "НСК(1071; 462) = 2·3²·7·11·17 = 23562",
             "gcd/resultLine",
             "НСК=23562"},
            {"reduction",
             {5, "", Typed{{"reduction/numeratorBox", "12"}, {"reduction/denominatorBox", "18"}},
              "reduction/reduceButton"},
             "12/18",
             "12/18 = (12 : 6)/(18 : 6) = 2/3",
             "reduction/reducedDenominatorBox",
             "3"},
            {"fraction sum",
             {6, "fractions/operationGroup/0",
              Typed{{"fractions/addition/firstNumeratorBox", "1"},
                    {"fractions/addition/firstDenominatorBox", "4"},
                    {"fractions/addition/secondNumeratorBox", "1"},
                    {"fractions/addition/secondDenominatorBox", "6"}},
              "fractions/addition/solveButton"},
             "1/4 + 1/6",
             "дріб нескоротний: 5/12",
             "fractions/addition/resultDenominatorBox",
             "12"},
            {"fraction quotient",
             {6, "fractions/operationGroup/3",
              Typed{{"fractions/division/firstNumeratorBox", "1"},
                    {"fractions/division/firstDenominatorBox", "2"},
                    {"fractions/division/secondNumeratorBox", "3"},
                    {"fractions/division/secondDenominatorBox", "4"}},
              "fractions/division/solveButton"},
             "(1/2) : (3/4)",
             "4/6 = (4 : 2)/(6 : 2) = 2/3",
             "fractions/division/resultDenominatorBox",
             "3"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << c.computation << QString(c.firstLine) << QString(c.lastLine)
                                  << QString(c.result) << QString(c.shown);
        }
    }
    void computationShowsItsWorking() {
        QFETCH(Computation, computation);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        widgets::TextWindow* window = openWorking();
        QWidget* button = Run(computation);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(Text(result), shown);
        QCOMPARE(window->lines().first(), firstLine);
        QCOMPARE(window->lines().last(), lastLine);
        QCOMPARE(window->view()->toPlainText(), window->lines().join('\n'));
        // A point (x; y) ends at y.
        QString end = lastLine;
        if (end.endsWith(')')) {
            end.chop(1);
        }
        QVERIFY(end.endsWith(shown.mid(shown.lastIndexOf(QRegularExpression("[ =]")) + 1)));
        // The keyboard stayed in the main window, on the button pressed.
        Settle();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), button);
    }

    // A failed computation shows the working up to the step that failed and
    // then the reason, while the main window shows its error box as before.
    void failureShowsTheReason_data() {
        // The lines column holds the entire working, so a missing or an extra step fails the row.
        // The error column is the message box's text, which is worded differently from the reason
        // given in the working.
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        using Typed = QList<QPair<QString, QString>>;
        // Both boxes hold numbers here, so the first line states the task with them, and the
        // reason then names the operand that stops the division.
        QTest::newRow("calculator, division by zero")
            << Computation{0, "",
                           Typed{{"calculator/firstBox", "1"}, {"calculator/secondBox", "0"}},
                           "calculator/divideButton"}
            << QStringList{"1 : 0", "друге число = 0: ділення на нуль неможливе"}
            << "Floating point division by zero.";
        // When a box cannot be read, the first line keeps the general form with names in place of
        // numbers, even though the other box is fine. The second line names the box at fault.
        QTest::newRow("calculator, empty box")
            << Computation{0, "", Typed{{"calculator/firstBox", ""}, {"calculator/secondBox", "1"}},
                           "calculator/addButton"}
            << QStringList{"перше число + друге число", "перше число: число не введено"}
            << "'' is not a valid floating point value.";
        // The zero term with x is left out, but 0·x² is written so that the reader sees why it
        // fails. With a = b = 0 the root formula comes to 0 : 0, an invalid operation in floating
        // point, while the incomplete form with b = 1 divides a nonzero number by zero and reports
        // that.
        QTest::newRow("quadratic, a zero")
            << Computation{1, "",
                           Typed{{"quadratic/aBox", "0"},
                                 {"quadratic/bBox", "0"},
                                 {"quadratic/cBox", "1"}},
                           "quadratic/solveButton"}
            << QStringList{"0·x² + 1 = 0", "a = 0: рівняння не є квадратним"}
            << "Invalid floating point operation.";
        // Text that is no number is quoted in «» in the working and in straight quotes in the
        // error box. The boxes a and b are valid, yet the equation stays in its general form.
        QTest::newRow("quadratic, c no number")
            << Computation{1, "",
                           Typed{{"quadratic/aBox", "1"},
                                 {"quadratic/bBox", "2"},
                                 {"quadratic/cBox", "2x"}},
                           "quadratic/solveButton"}
            << QStringList{"ax² + bx + c = 0", "c = «2x»: це не число"}
            << "'2x' is not a valid floating point value.";
        QTest::newRow("incomplete form, a zero")
            << Computation{1, "quadratic/formGroup/1",
                           Typed{{"quadratic/incompleteABox", "0"},
                                 {"quadratic/incompleteBBox", "1"}},
                           "quadratic/incompleteSolveButton"}
            << QStringList{"0·x² + x = 0", "a = 0: рівняння не є квадратним"}
            << "Floating point division by zero.";
        // 1e400 is well formed but beyond the largest double, about 1.8e308. The working therefore
        // calls it too large, and not "no number", and repeats it without quotes.
        QTest::newRow("linear, a too large")
            << Computation{2, "", Typed{{"linear/aBox", "1e400"}, {"linear/cBox", "1"}},
                           "linear/solveButton"}
            << QStringList{"ax = c", "a = 1e400: число завелике"} << "Floating point overflow.";
        // Each coefficient fits in a double, but the product 1e200·1e200 = 1e400 does not, so the
        // failure comes in the middle of the solution. The step that leads to it is shown, and the
        // last line still writes the value out as 1E400.
        QTest::newRow("system, determinant too large")
            << Computation{3, "",
                           Typed{{"system/a1Box", "1e200"},
                                 {"system/b1Box", "0"},
                                 {"system/c1Box", "1"},
                                 {"system/a2Box", "0"},
                                 {"system/b2Box", "1e200"},
                                 {"system/c2Box", "1"}},
                           "system/solveButton"}
            << QStringList{"1E200·x = 1; 1E200·y = 1", "Δ = a₁b₂ − a₂b₁ = 1E200·1E200 − 0·0",
                           "Δ = 1E400: число завелике"}
            << "Floating point overflow.";
        QTest::newRow("system, b2 empty")
            << Computation{3, "",
                           Typed{{"system/a1Box", "1"},
                                 {"system/b1Box", "1"},
                                 {"system/c1Box", "1"},
                                 {"system/a2Box", "1"},
                                 {"system/b2Box", ""},
                                 {"system/c2Box", "1"}},
                           "system/solveButton"}
            << QStringList{"a₁x + b₁y = c₁; a₂x + b₂y = c₂", "b₂: число не введено"}
            << "'' is not a valid floating point value.";
        // The multiple is a·b divided by the divisor, and the divisor of 0 and 0 is 0. The working
        // gets as far as finding that divisor, so it has three lines where most input errors have
        // two.
        QTest::newRow("least common multiple of zeros")
            << Computation{4, "", Typed{{"gcd/firstBox", "0"}, {"gcd/secondBox", "0"}},
                           "gcd/lcmButton"}
            << QStringList{"НСК(0; 0)", "НСД(0; 0) = 0",
                           "НСК(0; 0): ділення на НСД(0; 0) = 0 неможливе"}
            << "Division by zero.";
        // 1.5 would do as a number in other sections, but here the boxes take integers, and the
        // reason says so.
        QTest::newRow("divisor of no integer")
            << Computation{4, "", Typed{{"gcd/firstBox", "12"}, {"gcd/secondBox", "1.5"}},
                           "gcd/gcdButton"}
            << QStringList{"НСД(перше число; друге число)", "друге число = «1.5»: це не ціле число"}
            << "'1.5' is not a valid integer value.";
        QTest::newRow("reduction, zero denominator")
            << Computation{5, "",
                           Typed{{"reduction/numeratorBox", "5"},
                                 {"reduction/denominatorBox", "0"}},
                           "reduction/reduceButton"}
            << QStringList{"5/0", "знаменник = 0: ділення на нуль неможливе"}
            << "Division by zero.";
        // 2147483648 is 2³¹, one more than a signed 32-bit integer can hold. The error box calls
        // it no valid integer, while the working tells the user the permitted range.
        QTest::newRow("fraction product, numerator out of range")
            << Computation{6, "fractions/operationGroup/2",
                           Typed{{"fractions/multiplication/firstNumeratorBox", "2147483648"},
                                 {"fractions/multiplication/firstDenominatorBox", "1"},
                                 {"fractions/multiplication/secondNumeratorBox", "1"},
                                 {"fractions/multiplication/secondDenominatorBox", "1"}},
                           "fractions/multiplication/solveButton"}
            << QStringList{"(перший дріб)·(другий дріб)",
                           "чисельник першого дробу = 2147483648: число поза межами від "
                           "−2147483648 до 2147483647"}
            << "'2147483648' is not a valid integer value.";
        // 0/4 is a proper fraction and is written as such in the first line. Dividing by it turns
        // its numerator into a factor of the denominator, 2·0, so the reason names the second
        // numerator.
        QTest::newRow("fraction quotient by a zero fraction")
            << Computation{6, "fractions/operationGroup/3",
                           Typed{{"fractions/division/firstNumeratorBox", "1"},
                                 {"fractions/division/firstDenominatorBox", "2"},
                                 {"fractions/division/secondNumeratorBox", "0"},
                                 {"fractions/division/secondDenominatorBox", "4"}},
                           "fractions/division/solveButton"}
            << QStringList{"(1/2) : (0/4)",
                           "чисельник другого дробу = 0: ділення на нуль неможливе"}
            << "Division by zero.";
    }
    void failureShowsTheReason() {
        QFETCH(Computation, computation);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        widgets::TextWindow* window = openWorking();
        QWidget* button = Run(computation);
        // Exactly one box: the failure is reported once, and the working window adds no message of
        // its own.
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(dialogs->seen.front().text, error);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(window->lines(), lines);
        // The main window keeps its focus widget; the working window never
        // took the keyboard (this platform leaves no window active once the
        // error box has gone, with or without it).
        Settle();
        QVERIFY(!window->isActiveWindow());
        QCOMPARE(form->focusWidget(), button);
    }

    // The working of the section shown follows every switch, by the menu, the
    // tab strip and the keyboard; a section with nothing computed shows the
    // hint, and so does the window before any section is shown.
    void followsSectionSwitches() {
        widgets::TextWindow* window = openWorking();
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        using Typed = QList<QPair<QString, QString>>;
        Run({4, "", Typed{{"gcd/firstBox", "4"}, {"gcd/secondBox", "6"}}, "gcd/gcdButton"});
        const QStringList gcd = window->lines();
        QCOMPARE(gcd.last(), QString("НСД(4; 6) = 2"));
        Run({2, "", Typed{{"linear/aBox", "2"}, {"linear/cBox", "4"}}, "linear/solveButton"});
        const QStringList linear = window->lines();
        QCOMPARE(linear.last(), QString("x = 2"));

        form->sectionItem(MainWindow::kSystem)->trigger(); // the system: nothing computed
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QTest::keyClick(form->tabStrip(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window->lines(), gcd);
        QTest::mouseClick(form->tabStrip(), Qt::LeftButton, {},
                          form->tabStrip()->tabRect(2).center());
        QCOMPARE(window->lines(), linear);
        form->sectionItem(MainWindow::kGcd)->trigger();
        QCOMPARE(window->lines(), gcd);
        // What each section shows stays too.
        QCOMPARE(Find<AutoLabel>(*form, "gcd/resultLine")->text(), QString("НСД=2"));
    }

    // The working is kept while the window is closed, and shows when it
    // opens again.
    void workingKeptWhileTheWindowIsClosed() {
        using Typed = QList<QPair<QString, QString>>;
        // Computes before any window has been asked for, so the working has to be stored apart
        // from the window that displays it.
        Run({5, "", Typed{{"reduction/numeratorBox", "12"}, {"reduction/denominatorBox", "18"}},
             "reduction/reduceButton"});
        QVERIFY(!form->workingWindow());
        widgets::TextWindow* window = openWorking();
        QCOMPARE(window->lines(),
                 QStringList({"12/18", "НСД(12; 18) = 6", "12/18 = (12 : 6)/(18 : 6) = 2/3"}));
        window->close();
        // Computes again while the window is closed. On reopening it must show this newer working:
        // 2 and 3 have the divisor 1, so the fraction is reported as irreducible, and the lines of
        // 12/18 are gone.
        Run({5, "", Typed{{"reduction/numeratorBox", "2"}, {"reduction/denominatorBox", "3"}},
             "reduction/reduceButton"});
        form->workingItem()->trigger();
        QCOMPARE(window->lines(), QStringList({"2/3", "НСД(2; 3) = 1", "дріб нескоротний: 2/3"}));
    }

    // A clear button empties the section's working, back to the hint; in the
    // sections with several forms, only when its form made the working.
    void clearButtonEmptiesTheWorking_data() {
        // The clear column is a list of steps separated by single spaces, each a radio item to
        // mark or a button to click. The emptied column tells whether the hint or the unchanged
        // working is expected afterwards.
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<bool>("emptied");
        using Typed = QList<QPair<QString, QString>>;
        const Computation calculator{
            0, "", Typed{{"calculator/firstBox", "1"}, {"calculator/secondBox", "2"}},
            "calculator/addButton"};
        const Computation full{
            1, "", Typed{{"quadratic/aBox", "1"}, {"quadratic/bBox", "2"}, {"quadratic/cBox", "1"}},
            "quadratic/solveButton"};
        const Computation incomplete{
            1, "quadratic/formGroup/1",
            Typed{{"quadratic/incompleteABox", "1"}, {"quadratic/incompleteBBox", "2"}},
            "quadratic/incompleteSolveButton"};
        const Computation linear{2, "", Typed{{"linear/aBox", "1"}, {"linear/cBox", "2"}},
                                 "linear/solveButton"};
        const Computation system{3, "",
                                 Typed{{"system/a1Box", "1"},
                                       {"system/b1Box", "0"},
                                       {"system/c1Box", "1"},
                                       {"system/a2Box", "0"},
                                       {"system/b2Box", "1"},
                                       {"system/c2Box", "1"}},
                                 "system/solveButton"};
        const Computation reduction{
            5, "", Typed{{"reduction/numeratorBox", "2"}, {"reduction/denominatorBox", "4"}},
            "reduction/reduceButton"};
        const Computation product{6, "fractions/operationGroup/2",
                                  Typed{{"fractions/multiplication/firstNumeratorBox", "1"},
                                        {"fractions/multiplication/firstDenominatorBox", "2"},
                                        {"fractions/multiplication/secondNumeratorBox", "1"},
                                        {"fractions/multiplication/secondDenominatorBox", "2"}},
                                  "fractions/multiplication/solveButton"};
        QTest::newRow("calculator") << calculator << "calculator/clearButton" << true;
        QTest::newRow("quadratic, full form") << full << "quadratic/clearButton" << true;
        QTest::newRow("quadratic, incomplete form")
            << incomplete << "quadratic/incompleteClearButton" << true;
        // Computes with the full form, then switches to the incomplete form and clears that. The
        // working belongs to the form that made it, so it must survive.
        QTest::newRow("quadratic, the other form's clear")
            << full << "quadratic/formGroup/1 quadratic/incompleteClearButton" << false;
        QTest::newRow("linear") << linear << "linear/clearButton" << true;
        QTest::newRow("system") << system << "system/clearButton" << true;
        QTest::newRow("reduction") << reduction << "reduction/clearButton" << true;
        QTest::newRow("fractions, the same operation")
            << product << "fractions/multiplication/clearButton" << true;
        // Multiplies first, then marks operation 0, the addition, and clears there; the product's
        // working must stay.
        QTest::newRow("fractions, another operation")
            << product << "fractions/operationGroup/0 fractions/addition/clearButton" << false;
    }
    void clearButtonEmptiesTheWorking() {
        QFETCH(Computation, computation);
        QFETCH(QString, clear);
        QFETCH(bool, emptied);
        widgets::TextWindow* window = openWorking();
        Run(computation);
        const QStringList computed = window->lines();
        // Guards the rows that expect the working to stay: had the computation shown nothing, they
        // would compare the hint with itself and pass.
        QVERIFY(computed != QStringList{kNothingYet});
        for (const QString& step : clear.split(' ')) {
            // A step ending in a digit, such as quadratic/formGroup/1, is a radio item and
            // anything else is a button, so a button whose name ends in a digit could not be used
            // here. back() needs a step that is not empty, which rules out double spaces in the
            // table.
            if (step.back().isDigit()) { // a radio item
                Choose(step);
            } else {
                QTest::mouseClick(Find<QAbstractButton>(*form, step), Qt::LeftButton);
            }
        }
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(window->lines(), emptied ? QStringList{kNothingYet} : computed);
        // A section switch does not bring a cleared working back.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        // Leaving and returning makes the window load the section's stored working anew, which
        // would reveal one that was cleared on screen but kept in store. The calculator's row
        // stays in its own section throughout.
        form->sectionMenu()->actions()[computation.section]->trigger();
        QCOMPARE(window->lines(), emptied ? QStringList{kNothingYet} : computed);
    }

    // The keyboard stays where the user is typing: Enter in a box computes,
    // the working changes, and the box keeps the focus, also after the error
    // box of a failure has come and gone.
    void keyboardStaysInTheBox() {
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        widgets::TextWindow* window = openWorking();
        TypeInto(Find<NumberBox>(*form, "quadratic/aBox"), "1");
        TypeInto(Find<NumberBox>(*form, "quadratic/bBox"), "0");
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "-4");
        // Enter is sent to the box and not to a button. With a = 1, b = 0 and c = −4, D is 16 and
        // its root 4, so the second root is (0 + 4) : 2 = 2.
        QTest::keyClick(Find<NumberBox>(*form, "quadratic/cBox"), Qt::Key_Return);
        QCOMPARE(window->lines().last(), QString("x₂ = (−b + √D) : (2a) = (0 + 4) : (2·1) = 2"));
        Settle();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), Find<NumberBox>(*form, "quadratic/cBox"));
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "x");
        QTest::keyClick(Find<NumberBox>(*form, "quadratic/cBox"), Qt::Key_Return);
        // The count covers the whole test, so 1 also shows that the first, successful computation
        // raised no box.
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(window->lines().last(), QString("c = «x»: це не число"));
        Settle();
        QVERIFY(!window->isActiveWindow());
        QCOMPARE(form->focusWidget(), Find<NumberBox>(*form, "quadratic/cBox"));
        QCOMPARE(Find<NumberBox>(*form, "quadratic/cBox")->text(), QString("x"));
        QVERIFY(window->isVisible());
    }

    // The text can be selected and copied, it is read only, it is one text
    // view named for screen readers, one line of working on each line.
    void textIsNamedSelectableAndCopied() {
        using Typed = QList<QPair<QString, QString>>;
        widgets::TextWindow* window = openWorking();
        Run({4, "", Typed{{"gcd/firstBox", "1071"}, {"gcd/secondBox", "462"}}, "gcd/gcdButton"});
        QPlainTextEdit* view = window->view();
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->document()->blockCount(), 4);
        QCOMPARE(view->document()->findBlockByNumber(0).text(), QString("НСД(1071; 462)"));
        QCOMPARE(view->document()->findBlockByNumber(2).text(), QString("462 = 2·3·7·11"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Хід розв'язання"));
        QCOMPARE(spoken->role(), QAccessible::EditableText);
        QVERIFY(spoken->state().readOnly);
        QCOMPARE(view->findChildren<QPlainTextEdit*>().size(), 0);
        QCOMPARE(window->findChildren<QPlainTextEdit*>().size(), 1);

        Settle();
        QTest::keyClick(Find<NumberBox>(*form, "gcd/secondBox"), Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), view);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("НСД(1071; 462)\n1071 = 3·3·7·17 = 3²·7·17\n462 = 2·3·7·11\n"
                         "НСД(1071; 462) = 3·7 = 21"));
        // Typing changes nothing.
        QTest::keyClicks(view, "9");
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(window->lines().last(), QString("НСД(1071; 462) = 3·7 = 21"));
        QCOMPARE(view->toPlainText(), window->lines().join('\n'));
    }

  private:
    // Lets the platform deliver what it has queued, window activation among
    // it.
    static void Settle() {
        // Handling one batch of events can queue others, which the second pass delivers. This does
        // not wait for anything still to come, so it serves checks that the focus stayed put;
        // expected moves use QTRY_COMPARE.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Meant to be called once, while the window is closed: with the window already open the same
    // trigger would move the keyboard into it and upset the focus checks. The form owns the window
    // returned.
    widgets::TextWindow* openWorking() {
        form->workingItem()->trigger();
        return form->workingWindow();
    }

    // Marks a radio group's item as the user does: "quadratic/formGroup/1".
    void Choose(const QString& item) {
        // Object names contain slashes themselves, so the split is at the last one:
        // "quadratic/formGroup/1" gives the group quadratic/formGroup and item 1. Items count from
        // 0, and toInt also yields 0 for text that is no number, so a mistyped item would pick the
        // first.
        const qsizetype slash = item.lastIndexOf('/');
        auto* group = Find<widgets::RadioGroup>(*form, item.left(slash));
        QTest::mouseClick(group->item(item.mid(slash + 1).toInt()), Qt::LeftButton);
    }

    // Makes the computation as the user does and returns the button pressed.
    QWidget* Run(const Computation& computation) {
        // The order matters: the section is shown first, then the radio item selects the form
        // whose boxes are to be filled, and the button comes last. Success is not checked here, so
        // callers look at dialogs->seen and the lines themselves.
        form->sectionMenu()->actions()[computation.section]->trigger();
        if (!computation.item.isEmpty()) {
            Choose(computation.item);
        }
        for (const auto& [box, text] : computation.typed) {
            QWidget* edit = Find<QWidget>(*form, box);
            TypeInto(edit, text);
        }
        auto* button = Find<QAbstractButton>(*form, computation.button);
        QTest::mouseClick(button, Qt::LeftButton);
        return button;
    }

    // Answers appear in labels in some sections and in line edits in others, so both are tried. A
    // control named in the result column has to be one of the two.
    QString Text(const QString& control) const {
        QWidget* widget = Find<QWidget>(*form, control);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text();
        }
        return qobject_cast<QLineEdit*>(widget)->text();
    }
};

QTEST_MAIN(WorkingTest)
#include "tst_working.moc"
