// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-equation section on the real MainWindow: its layout and keyboard,
// the answer for each kind of equation, and the error box for each failure.

#include "gui_test.h"
#include "overlaps.h"

#include <memory>

// Drives the section for ax=c through key presses, clicks and box texts, then compares what the
// window shows. The tests with a _data partner run once for each row of their table. A computing
// test fills the boxes of a and c, starts the computation by Enter or the button, and reads
// rootBox. Where error boxes matter, a DialogCatcher is created before that start and its record
// is checked afterwards. A text put into rootBox beforehand shows whether the program replaced,
// emptied or left it.
class LinearTest : public WindowFixture {
    Q_OBJECT

  public:
    LinearTest() : WindowFixture(MainWindow::kLinear) {}

  private slots:
    void layout() {
        QCOMPARE(autoLabel("promptLabel")->text(), QString("Введіть коефіцієнти"));
        QCOMPARE(autoLabel("patternCaption")->text(), QString("за зразком: "));
        QCOMPARE(autoLabel("patternLabel")->text(), QString("ax=c"));
        QCOMPARE(autoLabel("rootCaption")->text(), QString("X="));
        QCOMPARE(glyphButton("solveButton")->text(), QString("Обчислити"));
        QCOMPARE(glyphButton("solveButton")->kind(), widgets::ButtonKind::Default);
        QCOMPARE(glyphButton("clearButton")->text(), QString("Очистити"));
        QCOMPARE(glyphButton("clearButton")->kind(), widgets::ButtonKind::Retry);
        // The hint of a ends in the Cyrillic а, that of c in the Latin c.
        QCOMPARE(numberBox("aBox")->toolTip(), QString::fromUtf8("Введіть \u0430"));
        QCOMPARE(numberBox("cBox")->toolTip(), QString("Введіть c"));
        // Every control stands clear of the others, with answers of both kinds.
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kLinear)), QStringList());
        numberBox("rootBox")->setText("0.333333333333333");
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kLinear)), QStringList());
        // The boxes take the panel's font: all three alike.
        QCOMPARE(numberBox("cBox")->font(), numberBox("aBox")->font());
        QCOMPARE(numberBox("rootBox")->font(), numberBox("aBox")->font());

        // Tab: a, c, the buttons, then the root.
        const QList<QWidget*> order = {form->tabStrip(),           numberBox("aBox"),
                                       numberBox("cBox"),          glyphButton("solveButton"),
                                       glyphButton("clearButton"), numberBox("rootBox"),
                                       form->exitButton()};
        QCOMPARE(TabRound(order), order);
    }

    // Qt Test calls this before enterComputes and runs that slot once per row, so the column name
    // here must match the QFETCH there.
    void enterComputes_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("in the box of a") << "linear/aBox";
        QTest::newRow("in the box of c") << "linear/cBox";
        QTest::newRow("in the answer box") << "linear/rootBox";
        QTest::newRow("on the tab strip") << "tabStrip";
    }
    void enterComputes() {
        QFETCH(QString, from);
        TypeInto(numberBox("aBox"), "4");
        TypeInto(numberBox("cBox"), "1");
        // Looked up as a plain QWidget because the rows name widgets of different classes. The
        // path starts at the form, since the tab strip lies outside the linear section.
        QWidget* target = Find<QWidget>(*form, from);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // The root is c / a, so 1 / 4 gives 0.25; swapping the two boxes would give 4.
        QCOMPARE(numberBox("rootBox")->text(), QString("0.25"));
    }

    void answers_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("answer");
        struct Case {
            const char* name;
            const char* a;
            const char* c;
            const char* answer;
        };
        // The root c / a is shown with at most 15 significant digits, so 2 / 3 ends in a rounded
        // 7. With a equal to zero the answer is a word: "безліч" when c is zero too, "немає"
        // otherwise. 1e-400 is under the smallest double and counts as zero, and 1e-300 / 1e300
        // also ends as a plain 0. The last row lies just under a tie: 535 / 327 is
        // 1.63608562691131498..., which gives ...131, while rounding first to 16 digits gives
        // ...1315 and then ...132.
        const Case cases[] = {
            {"whole", "2", "4", "2"},
            {"fraction", "4", "1", "0.25"},
            {"negative", "-4", "2", "-0.5"},
            {"one third", "3", "1", "0.333333333333333"},
            {"two thirds", "3", "2", "0.666666666666667"},
            {"blanks around", "  7 ", " -14  ", "-2"},
            {"infinitely many", "0", "0", "безліч"},
            {"none", "0", "5", "немає"},
            {"zero", "5", "0", "0"},
            {"zero, never minus zero", "-5", "0", "0"},
            {"minus zero is zero", "-0", "0", "безліч"},
            {"minus zero, none", "-0", "1", "немає"},
            {"a below doubles is zero", "1e-400", "5", "немає"},
            {"root below doubles", "1e300", "1e-300", "0"},
            {"negative root below doubles", "1e300", "-1e-300", "0"},
            {"large root", "1e-300", "1e-10", "1E290"},
            {"rounded once from the exact quotient", "-327", "535", "-1.63608562691131"},
        };
        for (const Case& c : cases) {
            // QString decodes these literals as UTF-8, which the Cyrillic answers need.
            QTest::newRow(c.name) << QString(c.a) << QString(c.c) << QString(c.answer);
        }
    }
    void answers() {
        QFETCH(QString, a);
        QFETCH(QString, c);
        QFETCH(QString, answer);
        DialogCatcher dialogs;
        // A leftover text, so that a click that computes nothing cannot pass for an answer.
        numberBox("rootBox")->setText("earlier");
        TypeInto(numberBox("aBox"), a);
        TypeInto(numberBox("cBox"), c);
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(numberBox("rootBox")->text(), answer);
        // The answer shows from its start.
        QCOMPARE(numberBox("rootBox")->cursorPosition(), 0);
        // The entries stay exactly as typed, blanks included: "  7 " is read as 7 but not
        // rewritten.
        QCOMPARE(numberBox("aBox")->text(), a);
        QCOMPARE(numberBox("cBox")->text(), c);
    }

    // The rows fix the order of the checks: a is read and judged before c, so "1e400" with "bad"
    // reports the overflow and not the unreadable c. Blanks around a number are accepted, but one
    // inside, as in " 1 2", is not, and the message quotes the text with its leading blank.
    void failures_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        const QString invalid = "'%1' is not a valid floating point value.";
        const QString overflow = "Floating point overflow.";
        QTest::newRow("empty a") << ""
                                 << "1" << invalid.arg("");
        QTest::newRow("both bad: a reported") << "2x"
                                              << "y" << invalid.arg("2x");
        QTest::newRow("bad c") << "2"
                               << " 1 2" << invalid.arg(" 1 2");
        QTest::newRow("empty c") << "2"
                                 << "" << invalid.arg("");
        QTest::newRow("a beyond doubles, before c is read") << "1e400"
                                                            << "bad" << overflow;
        QTest::newRow("c beyond doubles") << "1"
                                          << "-1e309" << overflow;
        // Both entries are valid doubles here; only the quotient, 1e600, is too large. The
        // opposite case, a root too small, is no error and gives 0.
        QTest::newRow("root beyond doubles") << "1e-300"
                                             << "1e300" << overflow;
    }
    void failures() {
        QFETCH(QString, a);
        QFETCH(QString, c);
        QFETCH(QString, message);
        numberBox("rootBox")->setText("earlier");
        TypeInto(numberBox("aBox"), a);
        TypeInto(numberBox("cBox"), c);
        // Must exist before Enter is pressed, as the error box opens during that key press.
        DialogCatcher dialogs;
        QTest::keyClick(numberBox("cBox"), Qt::Key_Return);
        // QCOMPARE leaves the slot on a mismatch, so front() below is never called on an empty
        // list.
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QVERIFY(dialogs.seen.front().hasIcon);
        // No earlier answer stays beside the new numbers.
        QCOMPARE(numberBox("rootBox")->text(), QString());
        QCOMPARE(numberBox("aBox")->text(), a);
        QCOMPARE(numberBox("cBox")->text(), c);
        // The window goes on.
        TypeInto(numberBox("aBox"), "2");
        TypeInto(numberBox("cBox"), "1");
        QTest::keyClick(numberBox("cBox"), Qt::Key_Return);
        QCOMPARE(numberBox("rootBox")->text(), QString("0.5"));
    }

    // Neither entry could be computed with, one being no number and the other beyond doubles, so
    // clearing must not depend on reading the boxes.
    void clearEmptiesAllThreeBoxes() {
        TypeInto(numberBox("aBox"), "not a number");
        TypeInto(numberBox("cBox"), "1e99999");
        TypeInto(numberBox("rootBox"), "typed");
        QTest::mouseClick(glyphButton("clearButton"), Qt::LeftButton);
        QCOMPARE(numberBox("aBox")->text(), QString());
        QCOMPARE(numberBox("cBox")->text(), QString());
        QCOMPARE(numberBox("rootBox")->text(), QString());
    }

    void entriesSurviveASectionSwitch() {
        TypeInto(numberBox("aBox"), "3");
        TypeInto(numberBox("cBox"), "1");
        QTest::keyClick(numberBox("cBox"), Qt::Key_Return);
        form->sectionItem(MainWindow::kCalculator)->trigger();
        QVERIFY(!form->sectionPanel(MainWindow::kLinear)->isVisible());
        // Hidden, the section takes no Enter.
        numberBox("rootBox")->setText("kept");
        // The tab strip stays in use while the section is hidden, and Enter on it computes when
        // the linear section is shown. Were that still so here, "kept" would turn into
        // 0.333333333333333.
        QTest::keyClick(form->tabStrip(), Qt::Key_Return);
        QCOMPARE(numberBox("rootBox")->text(), QString("kept"));
        form->sectionItem(MainWindow::kLinear)->trigger();
        QCOMPARE(numberBox("aBox")->text(), QString("3"));
        QCOMPARE(numberBox("cBox")->text(), QString("1"));
        // Coming back does not recompute either: the root box still holds the text set while
        // hidden, not 1 / 3.
        QCOMPARE(numberBox("rootBox")->text(), QString("kept"));
    }
};

// Supplies main(), which runs the private slots. As the Q_OBJECT class is defined in a .cpp file,
// the moc output has to be included after it.
QTEST_MAIN(LinearTest)
#include "tst_linear.moc"
