// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic-equation section on the real MainWindow: both forms, the radio
// group that switches between them, Enter, the answers and the error box.

#include "gui_test.h"
#include "overlaps.h"

#include <QAction>
#include <QRadioButton>
#include <memory>

// Drives the section through its widgets, typing, clicking and pressing keys, then compares label
// texts, box contents and what is visible. A slot with a partner ending in _data runs once for
// each row that partner adds. The two forms share one section panel and one radio group, so the
// form shown decides which helper fits: Solve needs the full form on screen, while SolveIncomplete
// brings up its own form first. Several tests leave a good answer on screen before the solve they
// examine, so that a leftover root would be noticed. DialogCatcher collects the error boxes in
// seen, where their number and text are checked.
class QuadraticTest : public WindowFixture {
    Q_OBJECT

  public:
    QuadraticTest() : WindowFixture(MainWindow::kQuadratic) {}

  private slots:
    void layout() {
        QCOMPARE(autoLabel("promptLabel")->text(), QString("Введіть коефіцієнти"));
        QCOMPARE(autoLabel("patternCaption")->text(), QString("за зразком: "));
        QCOMPARE(autoLabel("patternLabel")->text(), QString("ax2+bx+c=0"));
        QCOMPARE(autoLabel("incompletePatternLabel")->text(), QString("ax2+bx=0"));
        QCOMPARE(control<RadioGroup>("formGroup")->title(), QString("Тип рівняння"));
        QCOMPARE(control<RadioGroup>("formGroup")->items(), QStringList({"Повне ", "Неповне "}));
        // Index -1 means that neither item is marked at the start, yet the full form is already
        // the one on screen.
        QCOMPARE(control<RadioGroup>("formGroup")->itemIndex(), -1);
        QVERIFY(!control<Panel>("incompleteForm")->isVisible());
        QCOMPARE(glyphButton("solveButton")->kind(), widgets::ButtonKind::Default);
        QCOMPARE(glyphButton("clearButton")->kind(), widgets::ButtonKind::Retry);
        QCOMPARE(glyphButton("incompleteSolveButton")->kind(), widgets::ButtonKind::Default);
        QCOMPARE(glyphButton("incompleteClearButton")->kind(), widgets::ButtonKind::Retry);
        // The answer lines get long texts directly, without a solve, so that the overlap check
        // measures them filled. An empty list from Overlaps is the passing result.
        autoLabel("firstRootLine")->setText("1 розвязок x1=-0.333333333333333");
        autoLabel("secondRootLine")->setText("2 розвязок x2=-0.666666666666667");
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kQuadratic)), QStringList());

        // The incomplete form lies over the section from x 144 and down to y 233;
        // its top strip, with its prompt, is cut off.
        QTest::mouseClick(control<RadioGroup>("formGroup")->item(1), Qt::LeftButton);
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        // The intersection with the section's own rectangle drops whatever part of the form sticks
        // out of it. What remains starts at x 144, is 489 wide and so ends before x 633, and
        // covers y 0 to 232.
        QCOMPARE(control<Panel>("incompleteForm")->geometry() &
                     form->sectionPanel(MainWindow::kQuadratic)->rect(),
                 QRect(144, 0, 489, 233));
        // The mapped point lies just under the label's last row of pixels. If that is at y 0 or
        // higher up in section coordinates, no row of the prompt falls inside the section.
        QVERIFY(autoLabel("incompletePromptLabel")
                    ->mapTo(form->sectionPanel(MainWindow::kQuadratic),
                            QPoint(0, autoLabel("incompletePromptLabel")->height()))
                    .y() <= 0);
        // A default QPoint is the button's own top-left corner, so mapTo gives its place in the
        // section, whatever the offset of the form that holds it.
        QCOMPARE(glyphButton("incompleteSolveButton")
                     ->mapTo(form->sectionPanel(MainWindow::kQuadratic), QPoint()),
                 QPoint(408, 184));
        QCOMPARE(glyphButton("incompleteClearButton")
                     ->mapTo(form->sectionPanel(MainWindow::kQuadratic), QPoint()),
                 QPoint(208, 184));
        // The incomplete form's answer lines are filled for the same reason as those of the full
        // form above, and the check is now made inside that form's panel.
        autoLabel("zeroRootLine")->setText("x1=0");
        autoLabel("otherRootLine")->setText("x2=-0.333333333333333");
        QCOMPARE(Overlaps(control<Panel>("incompleteForm")), QStringList());
        // What the user still reaches of the full form, the radio group,
        // lies clear of it.
        QVERIFY(!control<RadioGroup>("formGroup")
                     ->geometry()
                     .intersects(control<Panel>("incompleteForm")->geometry()));
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("incomplete");
        QTest::newRow("full form") << false;
        QTest::newRow("with the incomplete form") << true;
    }
    void tabOrder() {
        QFETCH(bool, incomplete);
        // Tab: the strip, the group, the boxes of the form shown in the
        // equation's order, its Обчислити and Очистити.
        QList<QWidget*> order = {form->tabStrip(), control<RadioGroup>("formGroup")->item(0)};
        if (incomplete) {
            // The click both shows the incomplete form and moves the mark, which is why the
            // expected stop in the group changes along with the boxes.
            QTest::mouseClick(control<RadioGroup>("formGroup")->item(1), Qt::LeftButton);
            // Tab comes to the group at its marked item.
            order[1] = control<RadioGroup>("formGroup")->item(1);
            order << numberBox("incompleteABox") << numberBox("incompleteBBox")
                  << glyphButton("incompleteSolveButton") << glyphButton("incompleteClearButton");
        } else {
            order << numberBox("aBox") << numberBox("bBox") << numberBox("cBox")
                  << glyphButton("solveButton") << glyphButton("clearButton");
        }
        order << form->exitButton();
        // The lists are compared whole, so a stop in the wrong place fails as well as a wrong
        // widget.
        QCOMPARE(TabRound(order), order);
    }

    // Enter computes the form shown: the full form's Обчислити, or the
    // incomplete form's while it is shown.
    void enterComputesTheFormShown_data() {
        QTest::addColumn<bool>("incomplete");
        // Holds the path by which Find looks up the widget that gets Enter. "Неповне" is the
        // exception: it stands for the radio item and is handled apart in the test.
        QTest::addColumn<QString>("from");
        QTest::newRow("full form, in a") << false << "quadratic/aBox";
        QTest::newRow("full form, in c") << false << "quadratic/cBox";
        QTest::newRow("full form, on the tab strip") << false << "tabStrip";
        QTest::newRow("incomplete form, in a") << true << "quadratic/incompleteABox";
        QTest::newRow("incomplete form, in b") << true << "quadratic/incompleteBBox";
        QTest::newRow("incomplete form, on the radio group") << true << "Неповне";
        QTest::newRow("incomplete form, on the tab strip") << true << "tabStrip";
    }
    void enterComputesTheFormShown() {
        QFETCH(bool, incomplete);
        QFETCH(QString, from);
        // The full form is filled in the incomplete rows too. If Enter went to the wrong form
        // there, x² − 3x + 2 = 0 would put its roots 1 and 2 into the full form's lines and the
        // test would fail.
        TypeInto(numberBox("aBox"), "1");
        TypeInto(numberBox("bBox"), "-3");
        TypeInto(numberBox("cBox"), "2");
        if (incomplete) {
            QTest::mouseClick(control<RadioGroup>("formGroup")->item(1), Qt::LeftButton);
            TypeInto(numberBox("incompleteABox"), "2");
            TypeInto(numberBox("incompleteBBox"), "4");
        }
        // The radio item is reached through its group by index, and the other targets by their
        // path from the main window.
        QWidget* target = from == "Неповне" ? control<RadioGroup>("formGroup")->item(1)
                                            : Find<QWidget>(*form, from);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // Both pairs of lines are checked in every row: the form shown must answer and the other
        // pair must stay empty. With a = 2 and b = 4 the incomplete form gives x2 = -4/2 = -2.
        QCOMPARE(autoLabel("firstRootLine")->text(),
                 incomplete ? QString() : QString("1 розвязок x1=1"));
        QCOMPARE(autoLabel("secondRootLine")->text(),
                 incomplete ? QString() : QString("2 розвязок x2=2"));
        QCOMPARE(autoLabel("zeroRootLine")->text(), incomplete ? QString("x1=0") : QString());
        QCOMPARE(autoLabel("otherRootLine")->text(), incomplete ? QString("x2=-2") : QString());
        QCOMPARE(control<Panel>("incompleteForm")->isVisible(), incomplete);
    }

    void radioGroupSwitchesTheForm() {
        QRadioButton* full = control<RadioGroup>("formGroup")->item(0);
        QRadioButton* incomplete = control<RadioGroup>("formGroup")->item(1);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        // A second click on the marked item must not toggle anything: the form stays up and the
        // index stays 1.
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        QCOMPARE(control<RadioGroup>("formGroup")->itemIndex(), 1);
        QTest::mouseClick(full, Qt::LeftButton);
        QVERIFY(!control<Panel>("incompleteForm")->isVisible());
        QCOMPARE(control<RadioGroup>("formGroup")->itemIndex(), 0);
        // The arrow keys move the mark too, and the form follows.
        full->setFocus();
        // Down from item 0 moves the mark to item 1 without any click, so the form has to follow
        // the change of mark and not just the mouse.
        QTest::keyClick(full, Qt::Key_Down);
        QCOMPARE(control<RadioGroup>("formGroup")->itemIndex(), 1);
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
    }

    // A section switch shows the full form again and leaves "Неповне "
    // marked; marking it again fires nothing, so the full form stays until
    // "Повне " and then "Неповне " are marked.
    void sectionSwitchHidesTheIncompleteForm_data() {
        QTest::addColumn<QString>("away"); // the menu item chosen first, if any
        QTest::newRow("to the calculator and back") << "calculatorItem";
        QTest::newRow("to the systems and back") << "systemItem";
        QTest::newRow("the shown section chosen again") << "";
    }
    void sectionSwitchHidesTheIncompleteForm() {
        QFETCH(QString, away);
        QRadioButton* incomplete = control<RadioGroup>("formGroup")->item(1);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        TypeInto(numberBox("incompleteABox"), "2");
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        // Without an item to leave by, the section is never left, and the trigger below chooses
        // the section that is already on screen. That alone must bring the full form back.
        if (!away.isEmpty()) {
            Find<QAction>(*form, away)->trigger();
            // Confirms that the section was really left; otherwise the return below would prove
            // nothing about switching.
            QVERIFY(!form->sectionPanel(MainWindow::kQuadratic)->isVisible());
        }
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        QVERIFY(form->sectionPanel(MainWindow::kQuadratic)->isVisible());
        QVERIFY(!control<Panel>("incompleteForm")->isVisible());
        // The full form comes back whole, its buttons with it.
        QVERIFY(glyphButton("solveButton")->isVisible());
        QVERIFY(glyphButton("clearButton")->isVisible());
        QVERIFY(numberBox("aBox")->isVisible());
        QCOMPARE(control<RadioGroup>("formGroup")->itemIndex(), 1);
        // The index is already 1, so this click changes no mark and the incomplete form must stay
        // hidden.
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(!control<Panel>("incompleteForm")->isVisible());
        // Moving the mark to 0 and back to 1 makes a real change, which shows the form again. The
        // "2" typed before the switch must still be in its box.
        QTest::mouseClick(control<RadioGroup>("formGroup")->item(0), Qt::LeftButton);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        QCOMPARE(numberBox("incompleteABox")->text(), QString("2"));
    }

    // While the incomplete form is shown, only it can be reached: the full
    // form's boxes beneath it and its buttons beside it are hidden, and come
    // back, with what was typed and answered, with "Повне ".
    void incompleteFormHidesTheFullForm() {
        TypeInto(numberBox("aBox"), "1");
        TypeInto(numberBox("bBox"), "-3");
        TypeInto(numberBox("cBox"), "2");
        // Solving first leaves 1 and 2 in the answer lines, so the end of the test can tell
        // whether the answers outlived the time the form was hidden.
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
        const QList<QWidget*> full = {numberBox("aBox"), numberBox("bBox"), numberBox("cBox"),
                                      glyphButton("solveButton"), glyphButton("clearButton")};
        QTest::mouseClick(control<RadioGroup>("formGroup")->item(1), Qt::LeftButton);
        for (QWidget* widget : full) {
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        }
        for (QWidget* widget : QList<QWidget*>{
                 numberBox("incompleteABox"), numberBox("incompleteBBox"),
                 glyphButton("incompleteSolveButton"), glyphButton("incompleteClearButton")}) {
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        }
        // Nothing visible of the section shows through where they were.
        for (QWidget* widget : full) {
            // childAt skips hidden children and returns null where there is none. Over the centre
            // of a hidden widget it may therefore find bare panel, the incomplete form or
            // something inside that form, but no other child of the section.
            QWidget* at =
                form->sectionPanel(MainWindow::kQuadratic)->childAt(widget->geometry().center());
            QVERIFY(!at || at == control<Panel>("incompleteForm") ||
                    control<Panel>("incompleteForm")->isAncestorOf(at));
        }
        // 2x² − 6x = 0 with Enter: the incomplete form answers.
        TypeInto(numberBox("incompleteABox"), "2");
        // The second root is -(-6)/2 = 3.
        TypeInto(numberBox("incompleteBBox"), "-6");
        QTest::keyClick(numberBox("incompleteBBox"), Qt::Key_Return);
        QCOMPARE(autoLabel("zeroRootLine")->text(), QString("x1=0"));
        QCOMPARE(autoLabel("otherRootLine")->text(), QString("x2=3"));

        QTest::mouseClick(control<RadioGroup>("formGroup")->item(0), Qt::LeftButton);
        for (QWidget* widget : full) {
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        }
        QCOMPARE(numberBox("cBox")->text(), QString("2"));
        QCOMPARE(autoLabel("secondRootLine")->text(), QString("2 розвязок x2=2"));
        // The full form must compute again after its return, not just show old text. For x² − 3x −
        // 4 = 0 the discriminant is 9 + 16 = 25, which gives (3 − 5)/2 = -1 and (3 + 5)/2 = 4.
        TypeInto(numberBox("cBox"), "-4");
        QTest::keyClick(numberBox("cBox"), Qt::Key_Return);
        QCOMPARE(autoLabel("firstRootLine")->text(), QString("1 розвязок x1=-1"));
        QCOMPARE(autoLabel("secondRootLine")->text(), QString("2 розвязок x2=4"));
    }

    // Each answer follows the two roots of x² − 3x + 2 = 0; an answer without
    // a second line empties secondRootLine, so no earlier root stays beside it.
    void fullFormAnswers_data() {
        // The column types must match those named in QFETCH, and the values of a row must follow
        // the order in which the columns are added.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        struct Case {
            const char* name;
            const char* a;
            const char* b;
            const char* c;
            const char* first;
            const char* second;
        };
        // x1 is the root taken with the minus sign before the square root: for -1, 3, -2 it is (-3
        // − 1)/-2 = 2, so it comes out larger than x2. A coefficient of 1e-400 is too small for a
        // double and reads as zero. For the roots far apart, 1e18 − 4 rounds to 1e18 in doubles,
        // so plain subtraction would give x1 = 0; the row demands 1E-9.
        const Case cases[] = {
            {"two roots", "1", "-5", "6", "1 розвязок x1=2", "2 розвязок x2=3"},
            {"a below zero: x1 the larger", "-1", "3", "-2", "1 розвязок x1=2", "2 розвязок x2=1"},
            {"irrational roots", "1", "0", "-2", "1 розвязок x1=-1.4142135623731",
             "2 розвязок x2=1.4142135623731"},
            {"one root", "2", "4", "2", "1 розвязок-1", ""},
            {"one root, minus zero shows 0", "1", "0", "0", "1 розвязок0", ""},
            {"b below doubles is zero", "1", "1e-400", "0", "1 розвязок0", ""},
            {"no root", "1", "0", "1", "розвязків немає", ""},
            {"decimal coefficients, one root", "1", "-0.6", "0.09", "1 розвязок0.3", ""},
            {"decimal coefficients, a root of zero", "-7.45", "-12.9", "0", "1 розвязок x1=0",
             "2 розвязок x2=-1.73154362416107"},
            {"roots far apart", "1", "-1000000000", "1", "1 розвязок x1=1E-9",
             "2 розвязок x2=1000000000"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << QString(c.a) << QString(c.b) << QString(c.c)
                                  << QString(c.first) << QString(c.second);
        }
    }
    void fullFormAnswers() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Created before both solves, so an error box from either one would break the check that
        // seen is empty.
        DialogCatcher dialogs;
        Solve("1", "-3", "2");
        // Makes sure there is a second root on screen to be emptied; without it, the rows that
        // expect no second line could pass without testing that.
        QCOMPARE(autoLabel("secondRootLine")->text(), QString("2 розвязок x2=2"));
        Solve(a, b, c);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(autoLabel("firstRootLine")->text(), first);
        QCOMPARE(autoLabel("secondRootLine")->text(), second);
        // The boxes must keep the text exactly as typed: 1e-400 stays 1e-400 although it counts as
        // zero.
        QCOMPARE(numberBox("aBox")->text(), a);
        QCOMPARE(numberBox("bBox")->text(), b);
        QCOMPARE(numberBox("cBox")->text(), c);
    }

    void fullFormFailures_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        const QString invalid = "'%1' is not a valid floating point value.";
        const QString overflow = "Floating point overflow.";
        const QString invalidOperation = "Invalid floating point operation.";
        QTest::newRow("empty c") << "1"
                                 << "-3"
                                 << "" << invalid.arg("");
        // This row and the next two fix the order of reading: the boxes are taken as a, b, c, and
        // the first bad one is reported, whether its fault is the format or the size.
        QTest::newRow("a and c bad: a reported") << "a"
                                                 << "1"
                                                 << "c" << invalid.arg("a");
        QTest::newRow("b bad before c overflows") << "1"
                                                  << "1..2"
                                                  << "1e400" << invalid.arg("1..2");
        QTest::newRow("a beyond doubles") << "1e400"
                                          << "x"
                                          << "1" << overflow;
        QTest::newRow("c beyond doubles") << "1"
                                          << "1"
                                          << "-1e400" << overflow;
        // Each coefficient fits a double here, but b² = 1e400 does not, so the failure comes from
        // the calculation and not from reading a box.
        QTest::newRow("discriminant beyond doubles") << "1"
                                                     << "1e200"
                                                     << "0" << overflow;
        // With a = 0 and b = 0 the discriminant is 0 whatever c is, and the single root becomes
        // 0/0, an invalid operation and not a division by zero.
        QTest::newRow("a and b zero") << "0"
                                      << "0"
                                      << "7" << invalidOperation;
        // The discriminant is 9, so x1 would be (-3 − 3)/0: a nonzero number over zero.
        QTest::newRow("a zero, b above zero") << "0"
                                              << "3"
                                              << "1"
                                              << "Floating point division by zero.";
        // Only the sign of b differs from the row above, but now x1 would be (3 − 3)/0, which is
        // 0/0 and gives the other message.
        QTest::newRow("a zero, b below zero") << "0"
                                              << "-3"
                                              << "1" << invalidOperation;
    }
    void fullFormFailures() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, message);
        Solve("1", "-3", "2");
        // Created after the good solve, so seen counts only the boxes of the failing one.
        DialogCatcher dialogs;
        Solve(a, b, c);
        // QCOMPARE leaves the test when it fails, so front() below is not reached with an empty
        // list.
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        // No earlier root stays beside the new coefficients.
        QCOMPARE(autoLabel("firstRootLine")->text(), QString());
        QCOMPARE(autoLabel("secondRootLine")->text(), QString());
        QCOMPARE(numberBox("aBox")->text(), a);
        QCOMPARE(numberBox("bBox")->text(), b);
        QCOMPARE(numberBox("cBox")->text(), c);
    }

    void incompleteFormAnswers_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("second");
        // The second root is -b/a, here -4/2 = -2. In the next row -0/3 must show as plain 0,
        // without a minus sign.
        QTest::newRow("whole") << "2"
                               << "4"
                               << "x2=-2";
        QTest::newRow("b zero") << "3"
                                << "0"
                                << "x2=0";
        QTest::newRow("a below zero") << "-2"
                                      << "4"
                                      << "x2=2";
        QTest::newRow("fraction") << "3"
                                  << "1"
                                  << "x2=-0.333333333333333";
    }
    void incompleteFormAnswers() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, second);
        DialogCatcher dialogs;
        SolveIncomplete(a, b);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(autoLabel("zeroRootLine")->text(), QString("x1=0"));
        QCOMPARE(autoLabel("otherRootLine")->text(), second);
    }

    // After x1=0, x2=-2 on screen: a bad box or an overflow on reading
    // empties both lines; a failed division shows the first root, written
    // before it, and no second one (not the earlier x2).
    void incompleteFormFailures_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        // What zeroRootLine must hold after the failure: nothing if a box could not be read, x1=0
        // if reading went well and the division failed.
        QTest::addColumn<QString>("first");
        const QString invalid = "'%1' is not a valid floating point value.";
        const QString divisionByZero = "Floating point division by zero.";
        QTest::newRow("empty a") << ""
                                 << "4" << invalid.arg("") << "";
        // The comma makes "2,5" a bad number, and since b is bad as well, the row also shows that
        // a is read first.
        QTest::newRow("both bad: a reported") << "2,5"
                                              << "b" << invalid.arg("2,5") << "";
        QTest::newRow("bad b") << "2"
                               << "4b" << invalid.arg("4b") << "";
        QTest::newRow("b beyond doubles") << "2"
                                          << "1e400"
                                          << "Floating point overflow."
                                          << "";
        QTest::newRow("a zero") << "0"
                                << "5" << divisionByZero << "x1=0";
        // 1e-400 is accepted on reading but becomes zero, so it fails in the division, just like a
        // typed 0. 1e400 above fails already on reading.
        QTest::newRow("a below doubles") << "1e-400"
                                         << "5" << divisionByZero << "x1=0";
        QTest::newRow("a and b zero") << "0"
                                      << "0"
                                      << "Invalid floating point operation."
                                      << "x1=0";
    }
    void incompleteFormFailures() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        QFETCH(QString, first);
        // Puts x1=0 and x2=-2 on screen, so an otherRootLine left alone by the failing solve would
        // still show -2 and be caught.
        SolveIncomplete("2", "4");
        DialogCatcher dialogs;
        SolveIncomplete(a, b);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QCOMPARE(autoLabel("zeroRootLine")->text(), first);
        QCOMPARE(autoLabel("otherRootLine")->text(), QString());
        QCOMPARE(numberBox("incompleteABox")->text(), a);
        QCOMPARE(numberBox("incompleteBBox")->text(), b);
    }

    // The first root shows before the division, even when it then fails.
    void firstRootShowsBeforeTheDivision() {
        // No good solve comes first here, so the x1=0 found below must have been written by the
        // failing solve itself. In the table above it could also be left from the earlier answer.
        DialogCatcher dialogs;
        SolveIncomplete("0", "5");
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(autoLabel("zeroRootLine")->text(), QString("x1=0"));
        QCOMPARE(autoLabel("otherRootLine")->text(), QString());
        // A bad box stops before it.
        QTest::mouseClick(glyphButton("incompleteClearButton"), Qt::LeftButton);
        // The lines were just cleared, so an x1=0 seen after this solve would mean that it was
        // written before b was read.
        SolveIncomplete("2", "");
        // The same catcher serves both solves, so the count is a running total: one box from the
        // division and one from the empty b.
        QCOMPARE(dialogs.seen.size(), 2);
        QCOMPARE(autoLabel("zeroRootLine")->text(), QString());
    }

    void incompleteFormClear() {
        // Fills the full form first, so the checks at the end can show that the incomplete form's
        // clear button touches only its own boxes and lines.
        Solve("1", "-3", "2");
        SolveIncomplete("2", "4");
        QTest::mouseClick(glyphButton("incompleteClearButton"), Qt::LeftButton);
        for (const QString& text :
             {numberBox("incompleteABox")->text(), numberBox("incompleteBBox")->text(),
              autoLabel("zeroRootLine")->text(), autoLabel("otherRootLine")->text()}) {
            QCOMPARE(text, QString());
        }
        // Clearing does not switch back to the full form. The full form's label and box are read
        // while hidden, which works because their text does not depend on being shown.
        QVERIFY(control<Panel>("incompleteForm")->isVisible());
        QCOMPARE(autoLabel("firstRootLine")->text(), QString("1 розвязок x1=1"));
        QCOMPARE(numberBox("aBox")->text(), QString("1"));
    }

  private:
    // Types the coefficients of the full form and clicks "Обчислити".
    void Solve(const QString& a, const QString& b, const QString& c) {
        // Does not switch forms, so call it only while the full form is shown; its boxes and
        // button are hidden otherwise. A test that needs both forms calls this before
        // SolveIncomplete.
        TypeInto(numberBox("aBox"), a);
        TypeInto(numberBox("bBox"), b);
        TypeInto(numberBox("cBox"), c);
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
    }
    // Shows the incomplete form if need be, types a and b and clicks its
    // "Обчислити".
    void SolveIncomplete(const QString& a, const QString& b) {
        // Tests the form's visibility and not the marked index. After a section switch the item
        // can be marked with the form hidden, and this click would then change nothing: mark item
        // 0 first in such a test.
        if (!control<Panel>("incompleteForm")->isVisible()) {
            QTest::mouseClick(control<RadioGroup>("formGroup")->item(1), Qt::LeftButton);
        }
        TypeInto(numberBox("incompleteABox"), a);
        TypeInto(numberBox("incompleteBBox"), b);
        QTest::mouseClick(glyphButton("incompleteSolveButton"), Qt::LeftButton);
    }
};

QTEST_MAIN(QuadraticTest)
#include "tst_quadratic.moc"
