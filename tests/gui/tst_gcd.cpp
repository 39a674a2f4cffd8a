// SPDX-License-Identifier: GPL-3.0-or-later
// The GCD and LCM section on the real MainWindow: its layout, both buttons,
// Enter, and the error box for each failure.

#include "gui_test.h"

#include <memory>

// Tests of the section with two number boxes, one result line and a button each for the greatest
// common divisor and the least common multiple. Both buttons write to the same line, so the prefix
// "НСД=" or "НСК=" tells which one ran. Failures are read from dialogs->seen, and the result line
// must then be empty.
class GcdTest : public WindowFixture {
    Q_OBJECT

  public:
    GcdTest() : WindowFixture(MainWindow::kGcd, true) {}

  private slots:
    void layout() {
        QCOMPARE(autoLabel("titleLabel")->text(), QString("Знаходження НСД та НСК чисел"));
        QCOMPARE(autoLabel("firstCaption")->text(), QString("Перше число:"));
        QCOMPARE(autoLabel("secondCaption")->text(), QString("Друге число:"));
        QCOMPARE(autoLabel("resultLine")->text(), QString());
        QCOMPARE(glyphButton("gcdButton")->text(), QString("НСД"));
        // enterInEitherBoxRunsTheDivisor checks the matching behaviour: Enter in a box runs this
        // button.
        QCOMPARE(glyphButton("gcdButton")->kind(), widgets::ButtonKind::Default);
        QCOMPARE(glyphButton("lcmButton")->text(), QString("НСК"));
        QCOMPARE(glyphButton("lcmButton")->kind(), widgets::ButtonKind::Ignore);
        // Each caption stands clear of its box.
        QVERIFY(autoLabel("firstCaption")->geometry().right() < numberBox("firstBox")->x());
        // QRect::right() is the last column inside the caption, so a caption that ends right where
        // the box begins still passes.
        QVERIFY(autoLabel("secondCaption")->geometry().right() < numberBox("secondBox")->x());
        // Tab runs through the boxes, then the buttons.
        const QList<QWidget*> order = {form->tabStrip(),         numberBox("firstBox"),
                                       numberBox("secondBox"),   glyphButton("gcdButton"),
                                       glyphButton("lcmButton"), form->exitButton()};
        QCOMPARE(TabRound(order), order);
    }

    void buttonsShowTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("multiple"); // "НСК" rather than "НСД"
        QTest::addColumn<QString>("result");
        struct Case {
            const char* name;
            const char* first;
            const char* second;
            bool multiple;
            const char* result;
        };
        // For 12 and 18 the divisor is 6 and the multiple 12 * 18 / 6 = 36. 65536 * 32768 is
        // 2147483648, too large for a signed 32-bit integer although the answer 65536 fits. For
        // 2147483647 and 1, taking the smaller from the larger step by step would need some two
        // billion rounds. The divisor of two equal most negative numbers, 2147483648, is itself
        // past the 32-bit range.
        const Case cases[] = {
            {"divisor", "12", "18", false, "НСД=6"},
            {"multiple", "12", "18", true, "НСК=36"},
            {"swapped", "18", "12", true, "НСК=36"},
            {"equal", "7", "7", true, "НСК=7"},
            {"product past 32 bits", "65536", "32768", true, "НСК=65536"},
            {"multiple past 32 bits", "2147483647", "2147483646", true, "НСК=4611686011984936962"},
            {"largest with 1 answers at once", "2147483647", "1", false, "НСД=1"},
            {"largest with its neighbour answers at once", "2147483647", "2147483646", false,
             "НСД=1"},
            {"both zero", "0", "0", false, "НСД=0"},
            {"zero beside a number", "0", "5", false, "НСД=5"},
            {"multiple with zero", "0", "5", true, "НСК=0"},
            {"negative operand", "-4", "6", false, "НСД=2"},
            {"multiple never negative", "-4", "6", true, "НСК=12"},
            {"most negative", "-2147483648", "-2147483648", false, "НСД=2147483648"},
            {"leading blank", " 12", "18", false, "НСД=6"},
            {"hexadecimal", "$C", "0x12", false, "НСД=6"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << QString(c.first) << QString(c.second) << c.multiple
                                  << QString(c.result);
        }
    }
    void buttonsShowTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, multiple);
        QFETCH(QString, result);
        TypeInto(numberBox("firstBox"), first);
        TypeInto(numberBox("secondBox"), second);
        // One table serves both buttons; `multiple` picks the one to click.
        QTest::mouseClick(multiple ? glyphButton("lcmButton") : glyphButton("gcdButton"),
                          Qt::LeftButton);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(autoLabel("resultLine")->text(), result);
        // Inputs keep their spelling, so " 12" still has its blank and "$C" is not turned into 12.
        QCOMPARE(numberBox("firstBox")->text(), first);
        QCOMPARE(numberBox("secondBox")->text(), second);
    }

    void enterInEitherBoxRunsTheDivisor() {
        TypeInto(numberBox("firstBox"), "12");
        TypeInto(numberBox("secondBox"), "18");
        QTest::keyClick(numberBox("firstBox"), Qt::Key_Return);
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСД=6"));
        // Only the second number changes. The divisor of 12 and 8 is 4 instead of 6, so the new
        // text proves that this Enter computed again.
        TypeInto(numberBox("secondBox"), "8");
        QTest::keyClick(numberBox("secondBox"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСД=4"));
        // On a button Enter clicks that button.
        glyphButton("lcmButton")->setFocus();
        QTest::keyClick(glyphButton("lcmButton"), Qt::Key_Return);
        // 12 * 8 / 4 = 24. The prefix also shows that the focused button ran and not the one Enter
        // runs from a box.
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСК=24"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    void resultStaysAcrossSectionSwitches() {
        TypeInto(numberBox("firstBox"), "4");
        TypeInto(numberBox("secondBox"), "6");
        QTest::mouseClick(glyphButton("lcmButton"), Qt::LeftButton);
        // Leaves the section and returns; the answer for 4 and 6, 24 / 2 = 12, must still be there
        // without a new click.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        form->sectionItem(MainWindow::kGcd)->trigger();
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСК=12"));
        QCOMPARE(numberBox("firstBox")->text(), QString("4"));
    }

    void failuresShowTheErrorBoxAndEmptyTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QString>("message");
        struct Case {
            const char* name;
            const char* first;
            const char* second;
            bool multiple;
            const char* quoted; // the text the message names, or null
        };
        // The first box is read first, so "x" is named and not "y". A trailing blank is refused,
        // while the table of good inputs accepts a leading one. The multiple of 0 and 0 would
        // divide by their divisor, which is 0; the divisor alone is a valid answer for them.
        const Case cases[] = {
            {"empty first", "", "5", false, ""},
            {"both invalid: the first is named", "x", "y", true, "x"},
            {"trailing blank", "12", "12 ", false, "12 "},
            {"past 32 bits", "2147483648", "1", true, "2147483648"},
            {"sign before a prefix", "3", "-$1", false, "-$1"},
            {"multiple of two zeros", "0", "0", true, nullptr},
        };
        for (const Case& c : cases) {
            // A null pointer selects the division message; a string, even one without characters,
            // is put between the quotes.
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << QString(c.first) << QString(c.second) << c.multiple << message;
        }
    }
    void failuresShowTheErrorBoxAndEmptyTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, multiple);
        QFETCH(QString, message);
        // A good computation comes first, so that the result line holds "НСД=3" and its emptying
        // can be seen.
        TypeInto(numberBox("firstBox"), "9");
        TypeInto(numberBox("secondBox"), "6");
        QTest::mouseClick(glyphButton("gcdButton"), Qt::LeftButton);
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСД=3"));

        // TypeInto replaces the 9 and the 6: the checks below expect the boxes to hold just the
        // new texts.
        TypeInto(numberBox("firstBox"), first);
        TypeInto(numberBox("secondBox"), second);
        QTest::mouseClick(multiple ? glyphButton("lcmButton") : glyphButton("gcdButton"),
                          Qt::LeftButton);
        // Counts since the start of the test, so it also shows that the good computation before
        // raised no error.
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        QVERIFY(dialogs->seen.front().hasIcon);
        // No earlier answer stays beside the new numbers.
        QCOMPARE(autoLabel("resultLine")->text(), QString());
        QCOMPARE(numberBox("firstBox")->text(), first);
        QCOMPARE(numberBox("secondBox")->text(), second);
        // The window goes on.
        TypeInto(numberBox("firstBox"), "10");
        TypeInto(numberBox("secondBox"), "4");
        QTest::mouseClick(glyphButton("lcmButton"), Qt::LeftButton);
        // 10 * 4 / 2 = 20: after the failure the section computes again and fills the emptied
        // line.
        QCOMPARE(autoLabel("resultLine")->text(), QString("НСК=20"));
    }
};

QTEST_MAIN(GcdTest)
#include "tst_gcd.moc"
