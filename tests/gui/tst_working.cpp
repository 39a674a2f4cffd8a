// The window "Хід розв'язання" on the real TForm1: the menu item and its
// shortcut, where the window opens, how it follows the main window (section
// switches, computations that succeed or fail, clear buttons), the keyboard
// staying in the main window, Esc, and what it gives the user and screen
// readers.

#include "gui_test.h"
#include "widgets/radiogroup.h"
#include "widgets/textwindow.h"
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

const QString kNothingYet = "Обчисліть відповідь, щоб побачити хід розв'язання.";

// One computation as the user makes it: the section from the menu, an item
// of a radio group ("RadioGroup1/1"; empty for none), texts typed into
// boxes, and the button pressed.
struct Computation {
    int section;
    QString item;
    QList<QPair<QString, QString>> typed;
    QString button;
};

} // namespace

Q_DECLARE_METATYPE(Computation)

class WorkingTest : public WindowFixture {
    Q_OBJECT

  public:
    WorkingTest() : WindowFixture(nullptr, true) {}

  private slots:
    void menuItemComesBeforeAboutWithItsShortcut() {
        const QList<QAction*> help = form->N1->actions();
        QCOMPARE(help.size(), 3);
        QCOMPARE(help[0], form->N13);
        QCOMPARE(form->N13->text(), QString("Хід розв'язання"));
        QCOMPARE(help[1], form->N11);
        QCOMPARE(help[2], form->N12);
        QCOMPARE(form->N13->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    }

    // From the menu or with Ctrl+H wherever the focus is in the main window,
    // the window opens, shows the hint, and the keyboard stays where it was;
    // what is typed in the box stays as typed.
    void menuItemAndShortcutOpenTheWindow_data() {
        QTest::addColumn<bool>("shortcut");
        QTest::addColumn<QString>("focus");
        QTest::newRow("menu item") << false << "TabControl1";
        QTest::newRow("Ctrl+H on the tab strip") << true << "TabControl1";
        QTest::newRow("Ctrl+H in a box") << true << "Edit15";
        QTest::newRow("Ctrl+H on a button") << true << "Button1";
    }
    void menuItemAndShortcutOpenTheWindow() {
        QFETCH(bool, shortcut);
        QFETCH(QString, focus);
        form->N4->trigger();
        TypeInto(form->Edit15, "12");
        QWidget* focused = form->findChild<QWidget*>(focus);
        focused->setFocus();
        QVERIFY(!form->workingWindow());
        if (shortcut) {
            QTest::keyClick(focused, Qt::Key_H, Qt::ControlModifier);
        } else {
            form->N13->trigger();
        }
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Хід розв'язання"));
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QCOMPARE(window->view()->toPlainText(), kNothingYet);
        QVERIFY(!window->isModal());
        Settle();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), focused);
        QCOMPARE(form->Edit15->text(), QString("12"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Asked for again, the one window comes forward and takes the keyboard, so
    // that the text can be reached without a mouse; Esc there closes it
    // alone and gives the keyboard back to the main window, and then it opens
    // again.
    void askedAgainItComesForwardAndEscClosesItAlone() {
        form->N6->trigger();
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_H, Qt::ControlModifier);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        Settle();
        QTest::keyClick(form->Edit1, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(form->workingWindow(), window);
        QCOMPARE(form->findChildren<widgets::TextWindow*>().size(), 1);
        QTRY_COMPARE(Focused(), window->view());

        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
        QTRY_COMPARE(Focused(), form->Edit1);

        form->N13->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(form->workingWindow(), window);
    }

    // F6 moves the keyboard into the working window, opening it when it is
    // closed, and F6 there moves it back to where it was in the main window;
    // what is typed stays. Esc there then closes it alone.
    void f6MovesTheKeyboardIntoTheWindowAndBack_data() {
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("window closed") << false;
        QTest::newRow("window open beside") << true;
    }
    void f6MovesTheKeyboardIntoTheWindowAndBack() {
        QFETCH(bool, openFirst);
        form->N4->trigger();
        TypeInto(form->Edit15, "12");
        if (openFirst) {
            form->N13->trigger();
            Settle();
            QCOMPARE(Focused(), form->Edit15);
        }
        QTest::keyClick(form->Edit15, Qt::Key_F6);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(window->view()));

        QTest::keyClick(window->view(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QTRY_COMPARE(Focused(), form->Edit15);
        QVERIFY(window->isVisible());
        QCOMPARE(form->Edit15->text(), QString("12"));

        QTest::keyClick(form->Edit15, Qt::Key_F6);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(window->view()));
        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
        QTRY_COMPARE(Focused(), form->Edit15);
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Esc with a modifier leaves it open; closing it by its close box leaves
    // the program running.
    void onlyEscAloneOrTheCloseBoxCloseIt() {
        form->N13->trigger();
        widgets::TextWindow* window = form->workingWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->view(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window->isVisible());
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(form->isVisible());
    }

    // Esc in the main window still clicks its exit button; the working
    // window closes with it.
    void escInTheMainWindowStillEndsItAll() {
        form->N4->trigger();
        form->N13->trigger();
        QVERIFY(form->workingWindow()->isVisible());
        QTest::keyClick(form->Edit15, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->workingWindow()->isVisible());
    }

    // Beside the main window: to its right when it fits on the screen, else
    // to its left, else at the screen's right edge; level with its top.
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
        QVERIFY(screen.width() >= 800);
        const int top = screen.top() + 20;
        form->resize(side == "edge" ? screen.width() - 600 : screen.width() / 4, 400);
        QCoreApplication::processEvents();
        if (side == "right") {
            form->move(screen.left(), top);
        } else if (side == "left") {
            form->move(screen.right() + 1 - form->frameGeometry().width(), top);
        } else {
            form->move(screen.left() + 300, top);
        }
        QCoreApplication::processEvents();
        form->N13->trigger();
        const QRect main = form->frameGeometry();
        const QRect working = form->workingWindow()->frameGeometry();
        QCOMPARE(working.top(), main.top());
        QVERIFY(screen.contains(working));
        if (side == "right") {
            QCOMPARE(working.left(), main.right() + 1);
        } else if (side == "left") {
            QCOMPARE(working.right(), main.left() - 1);
        } else {
            QCOMPARE(working.right(), screen.right());
        }
    }

    // A computation replaces the working; its last line ends at the answer
    // the section shows, and the keyboard stays in the main window.
    void computationShowsItsWorking_data() {
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        using Typed = QList<QPair<QString, QString>>;
        struct Case {
            const char* name;
            Computation computation;
            const char* lastLine;
            const char* result;
            const char* shown;
        };
        const Case cases[] = {
            {"calculator",
             {0, "", Typed{{"Edit15", "1"}, {"Edit16", "3"}}, "Button5"},
             "1 : 3 = 1/3 ≈ 0.333333333333333",
             "Edit17",
             "0.333333333333333"},
            {"square root",
             {0, "", Typed{{"Edit15", "2"}}, "Button3"},
             "√2 ≈ 1.4142135623731",
             "Edit17",
             "1.4142135623731"},
            {"quadratic, full form",
             {1, "", Typed{{"Edit4", "1"}, {"Edit5", "-3"}, {"Edit6", "2"}}, "BitBtn4"},
             "x₂ = (−b + √D) : (2a) = (3 + 1) : (2·1) = 2",
             "Label13",
             "2 розвязок x2=2"},
            {"quadratic, incomplete form",
             {1, "RadioGroup1/1", Typed{{"Edit7", "2"}, {"Edit8", "-4"}}, "BitBtn6"},
             "x₂ = −b : a = 4 : 2 = 2",
             "Label29",
             "x2=2"},
            {"linear",
             {2, "", Typed{{"Edit1", "3"}, {"Edit2", "1"}}, "BitBtn2"},
             "x = 1 : 3 = 1/3 ≈ 0.333333333333333",
             "Edit3",
             "0.333333333333333"},
            {"system",
             {3, "",
              Typed{{"Edit9", "2"},
                    {"Edit11", "1"},
                    {"Edit13", "5"},
                    {"Edit14", "1"},
                    {"Edit10", "-1"},
                    {"Edit12", "1"}},
              "BitBtn9"},
             "(x; y) = (2; 1)",
             "Label39",
             "y = 1"},
            {"greatest common divisor",
             {4, "", Typed{{"Edit18", "1071"}, {"Edit19", "462"}}, "BitBtn10"},
             "НСД(1071; 462) = 21",
             "Label47",
             "НСД=21"},
            {"least common multiple",
             {4, "", Typed{{"Edit18", "1071"}, {"Edit19", "462"}}, "BitBtn11"},
             "НСК(1071; 462) = 1071·462 : 21 = 494802 : 21 = 23562",
             "Label47",
             "НСК=23562"},
            {"reduction",
             {5, "", Typed{{"Edit20", "12"}, {"Edit21", "18"}}, "Button7"},
             "12/18 = (12 : 6)/(18 : 6) = 2/3",
             "Edit23",
             "3"},
            {"fraction sum",
             {6, "RadioGroup2/0",
              Typed{{"Edit24", "1"}, {"Edit25", "4"}, {"Edit26", "1"}, {"Edit27", "6"}},
              "BitBtn12"},
             "дріб нескоротний: 5/12",
             "Edit29",
             "12"},
            {"fraction quotient",
             {6, "RadioGroup2/3",
              Typed{{"Edit42", "1"}, {"Edit43", "2"}, {"Edit44", "3"}, {"Edit45", "4"}},
              "BitBtn18"},
             "4/6 = (4 : 2)/(6 : 2) = 2/3",
             "Edit47",
             "3"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << c.computation << QString(c.lastLine) << QString(c.result)
                                  << QString(c.shown);
        }
    }
    void computationShowsItsWorking() {
        QFETCH(Computation, computation);
        QFETCH(QString, lastLine);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        widgets::TextWindow* window = openWorking();
        QWidget* button = Run(computation);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(Text(result), shown);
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
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        using Typed = QList<QPair<QString, QString>>;
        QTest::newRow("calculator, division by zero")
            << Computation{0, "", Typed{{"Edit15", "1"}, {"Edit16", "0"}}, "Button5"}
            << QStringList{"1 : 0", "друге число = 0: ділення на нуль неможливе"}
            << "Floating point division by zero.";
        QTest::newRow("calculator, empty box")
            << Computation{0, "", Typed{{"Edit15", ""}, {"Edit16", "1"}}, "Button1"}
            << QStringList{"перше число: число не введено"}
            << "'' is not a valid floating point value.";
        QTest::newRow("quadratic, a zero")
            << Computation{1, "", Typed{{"Edit4", "0"}, {"Edit5", "0"}, {"Edit6", "1"}}, "BitBtn4"}
            << QStringList{"a = 0: рівняння не є квадратним"}
            << "Invalid floating point operation.";
        QTest::newRow("quadratic, c no number")
            << Computation{1, "", Typed{{"Edit4", "1"}, {"Edit5", "2"}, {"Edit6", "2x"}}, "BitBtn4"}
            << QStringList{"c = «2x»: це не число"} << "'2x' is not a valid floating point value.";
        QTest::newRow("incomplete form, a zero")
            << Computation{1, "RadioGroup1/1", Typed{{"Edit7", "0"}, {"Edit8", "1"}}, "BitBtn6"}
            << QStringList{"a = 0: рівняння не є квадратним"} << "Floating point division by zero.";
        QTest::newRow("linear, a too large")
            << Computation{2, "", Typed{{"Edit1", "1e400"}, {"Edit2", "1"}}, "BitBtn2"}
            << QStringList{"a = 1e400: число завелике"} << "Floating point overflow.";
        QTest::newRow("system, determinant too large")
            << Computation{3, "",
                           Typed{{"Edit9", "1e200"},
                                 {"Edit11", "0"},
                                 {"Edit13", "1"},
                                 {"Edit14", "0"},
                                 {"Edit10", "1e200"},
                                 {"Edit12", "1"}},
                           "BitBtn9"}
            << QStringList{"Δ = a₁b₂ − a₂b₁ = 1E200·1E200 − 0·0", "Δ = 1E400: число завелике"}
            << "Floating point overflow.";
        QTest::newRow("system, b2 empty")
            << Computation{3, "",
                           Typed{{"Edit9", "1"},
                                 {"Edit11", "1"},
                                 {"Edit13", "1"},
                                 {"Edit14", "1"},
                                 {"Edit10", ""},
                                 {"Edit12", "1"}},
                           "BitBtn9"}
            << QStringList{"b₂: число не введено"} << "'' is not a valid floating point value.";
        QTest::newRow("least common multiple of zeros")
            << Computation{4, "", Typed{{"Edit18", "0"}, {"Edit19", "0"}}, "BitBtn11"}
            << QStringList{"НСД(0; 0) = 0", "НСК(0; 0): ділення на НСД(0; 0) = 0 неможливе"}
            << "Division by zero.";
        QTest::newRow("divisor of no integer")
            << Computation{4, "", Typed{{"Edit18", "12"}, {"Edit19", "1.5"}}, "BitBtn10"}
            << QStringList{"друге число = «1.5»: це не ціле число"}
            << "'1.5' is not a valid integer value.";
        QTest::newRow("reduction, zero denominator")
            << Computation{5, "", Typed{{"Edit20", "5"}, {"Edit21", "0"}}, "Button7"}
            << QStringList{"знаменник = 0: ділення на нуль неможливе"} << "Division by zero.";
        QTest::newRow("fraction product, numerator out of range")
            << Computation{6, "RadioGroup2/2",
                           Typed{{"Edit36", "2147483648"},
                                 {"Edit37", "1"},
                                 {"Edit38", "1"},
                                 {"Edit39", "1"}},
                           "BitBtn16"}
            << QStringList{"чисельник першого дробу = 2147483648: число поза межами від "
                           "−2147483648 до 2147483647"}
            << "'2147483648' is not a valid integer value.";
        QTest::newRow("fraction quotient by a zero fraction")
            << Computation{6, "RadioGroup2/3",
                           Typed{
                               {"Edit42", "1"}, {"Edit43", "2"}, {"Edit44", "0"}, {"Edit45", "4"}},
                           "BitBtn18"}
            << QStringList{"чисельник другого дробу = 0: ділення на нуль неможливе"}
            << "Division by zero.";
    }
    void failureShowsTheReason() {
        QFETCH(Computation, computation);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        widgets::TextWindow* window = openWorking();
        QWidget* button = Run(computation);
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
        Run({4, "", Typed{{"Edit18", "4"}, {"Edit19", "6"}}, "BitBtn10"});
        const QStringList gcd = window->lines();
        QCOMPARE(gcd.last(), QString("НСД(4; 6) = 2"));
        Run({2, "", Typed{{"Edit1", "2"}, {"Edit2", "4"}}, "BitBtn2"});
        const QStringList linear = window->lines();
        QCOMPARE(linear.last(), QString("x = 4 : 2 = 2"));

        form->N7->trigger(); // the system: nothing computed
        QCOMPARE(window->lines(), QStringList{kNothingYet});
        QTest::keyClick(form->TabControl1, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window->lines(), gcd);
        QTest::mouseClick(form->TabControl1, Qt::LeftButton, {},
                          form->TabControl1->tabRect(2).center());
        QCOMPARE(window->lines(), linear);
        form->N8->trigger();
        QCOMPARE(window->lines(), gcd);
        // What each section shows stays too.
        QCOMPARE(form->Label47->text(), QString("НСД=2"));
    }

    // The working is kept while the window is closed, and shows when it
    // opens again.
    void workingKeptWhileTheWindowIsClosed() {
        using Typed = QList<QPair<QString, QString>>;
        Run({5, "", Typed{{"Edit20", "12"}, {"Edit21", "18"}}, "Button7"});
        QVERIFY(!form->workingWindow());
        widgets::TextWindow* window = openWorking();
        QCOMPARE(window->lines(),
                 QStringList({"НСД(12; 18) = 6", "12/18 = (12 : 6)/(18 : 6) = 2/3"}));
        window->close();
        Run({5, "", Typed{{"Edit20", "2"}, {"Edit21", "3"}}, "Button7"});
        form->N13->trigger();
        QCOMPARE(window->lines(), QStringList({"НСД(2; 3) = 1", "дріб нескоротний: 2/3"}));
    }

    // A clear button empties the section's working, back to the hint; in the
    // sections with several forms, only when its form made the working.
    void clearButtonEmptiesTheWorking_data() {
        QTest::addColumn<Computation>("computation");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<bool>("emptied");
        using Typed = QList<QPair<QString, QString>>;
        const Computation calculator{0, "", Typed{{"Edit15", "1"}, {"Edit16", "2"}}, "Button1"};
        const Computation full{1, "", Typed{{"Edit4", "1"}, {"Edit5", "2"}, {"Edit6", "1"}},
                               "BitBtn4"};
        const Computation incomplete{1, "RadioGroup1/1", Typed{{"Edit7", "1"}, {"Edit8", "2"}},
                                     "BitBtn6"};
        const Computation linear{2, "", Typed{{"Edit1", "1"}, {"Edit2", "2"}}, "BitBtn2"};
        const Computation system{3, "",
                                 Typed{{"Edit9", "1"},
                                       {"Edit11", "0"},
                                       {"Edit13", "1"},
                                       {"Edit14", "0"},
                                       {"Edit10", "1"},
                                       {"Edit12", "1"}},
                                 "BitBtn9"};
        const Computation reduction{5, "", Typed{{"Edit20", "2"}, {"Edit21", "4"}}, "Button7"};
        const Computation product{
            6, "RadioGroup2/2",
            Typed{{"Edit36", "1"}, {"Edit37", "2"}, {"Edit38", "1"}, {"Edit39", "2"}}, "BitBtn16"};
        QTest::newRow("calculator") << calculator << "Button6" << true;
        QTest::newRow("quadratic, full form") << full << "BitBtn5" << true;
        QTest::newRow("quadratic, incomplete form") << incomplete << "BitBtn7" << true;
        QTest::newRow("quadratic, the other form's clear")
            << full << "RadioGroup1/1 BitBtn7" << false;
        QTest::newRow("linear") << linear << "BitBtn3" << true;
        QTest::newRow("system") << system << "BitBtn8" << true;
        QTest::newRow("reduction") << reduction << "Button8" << true;
        QTest::newRow("fractions, the same operation") << product << "BitBtn17" << true;
        QTest::newRow("fractions, another operation")
            << product << "RadioGroup2/0 BitBtn13" << false;
    }
    void clearButtonEmptiesTheWorking() {
        QFETCH(Computation, computation);
        QFETCH(QString, clear);
        QFETCH(bool, emptied);
        widgets::TextWindow* window = openWorking();
        Run(computation);
        const QStringList computed = window->lines();
        QVERIFY(computed != QStringList{kNothingYet});
        for (const QString& step : clear.split(' ')) {
            if (step.contains('/')) {
                Choose(step);
            } else {
                QTest::mouseClick(form->findChild<QAbstractButton*>(step), Qt::LeftButton);
            }
        }
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(window->lines(), emptied ? QStringList{kNothingYet} : computed);
        // A section switch does not bring a cleared working back.
        form->N4->trigger();
        form->N2->actions()[computation.section]->trigger();
        QCOMPARE(window->lines(), emptied ? QStringList{kNothingYet} : computed);
    }

    // The keyboard stays where the user is typing: Enter in a box computes,
    // the working changes, and the box keeps the focus, also after the error
    // box of a failure has come and gone.
    void keyboardStaysInTheBox() {
        form->N5->trigger();
        widgets::TextWindow* window = openWorking();
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "0");
        TypeInto(form->Edit6, "-4");
        QTest::keyClick(form->Edit6, Qt::Key_Return);
        QCOMPARE(window->lines().last(), QString("x₂ = (−b + √D) : (2a) = (0 + 4) : (2·1) = 2"));
        Settle();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), form->Edit6);
        TypeInto(form->Edit6, "x");
        QTest::keyClick(form->Edit6, Qt::Key_Return);
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(window->lines().last(), QString("c = «x»: це не число"));
        Settle();
        QVERIFY(!window->isActiveWindow());
        QCOMPARE(form->focusWidget(), form->Edit6);
        QCOMPARE(form->Edit6->text(), QString("x"));
        QVERIFY(window->isVisible());
    }

    // The text can be selected and copied, it is read only, it is one text
    // view named for screen readers, one line of working on each line.
    void textIsNamedSelectableAndCopied() {
        using Typed = QList<QPair<QString, QString>>;
        widgets::TextWindow* window = openWorking();
        Run({4, "", Typed{{"Edit18", "1071"}, {"Edit19", "462"}}, "BitBtn10"});
        QPlainTextEdit* view = window->view();
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->document()->blockCount(), 4);
        QCOMPARE(view->document()->findBlockByNumber(1).text(), QString("462 = 3·147 + 21"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Хід розв'язання"));
        QCOMPARE(spoken->role(), QAccessible::EditableText);
        QVERIFY(spoken->state().readOnly);
        QCOMPARE(view->findChildren<QPlainTextEdit*>().size(), 0);
        QCOMPARE(window->findChildren<QPlainTextEdit*>().size(), 1);

        Settle();
        QTest::keyClick(form->Edit19, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), view);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("1071 = 2·462 + 147\n462 = 3·147 + 21\n147 = 7·21\nНСД(1071; 462) = 21"));
        // Typing changes nothing.
        QTest::keyClicks(view, "9");
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(window->lines().last(), QString("НСД(1071; 462) = 21"));
        QCOMPARE(view->toPlainText(), window->lines().join('\n'));
    }

  private:
    // Lets the platform deliver what it has queued, window activation among
    // it.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    widgets::TextWindow* openWorking() {
        form->N13->trigger();
        return form->workingWindow();
    }

    // Marks a radio group's item as the user does: "RadioGroup1/1".
    void Choose(const QString& item) {
        const QStringList parts = item.split('/');
        auto* group = form->findChild<widgets::TRadioGroup*>(parts[0]);
        QVERIFY(group);
        QTest::mouseClick(group->item(parts[1].toInt()), Qt::LeftButton);
    }

    // Makes the computation as the user does and returns the button pressed.
    QWidget* Run(const Computation& computation) {
        form->N2->actions()[computation.section]->trigger();
        if (!computation.item.isEmpty()) {
            Choose(computation.item);
        }
        for (const auto& [box, text] : computation.typed) {
            QWidget* edit = form->findChild<QWidget*>(box);
            TypeInto(edit, text);
        }
        auto* button = form->findChild<QAbstractButton*>(computation.button);
        QTest::mouseClick(button, Qt::LeftButton);
        return button;
    }

    QString Text(const QString& control) const {
        if (auto* label = form->findChild<QLabel*>(control)) {
            return label->text();
        }
        return form->findChild<QLineEdit*>(control)->text();
    }
};

QTEST_MAIN(WorkingTest)
#include "tst_working.moc"
