// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction reduction section on the real MainWindow: its layout, "Скоротити",
// "Очистити", Enter, and the error box for each failure.

#include "gui_test.h"

#include <memory>

// Drives the fraction reduction section by typing a fraction, pressing a button and reading back
// the two result boxes and any error box that came up. Each private slot is one Qt Test case, and
// a slot ending in _data fills the table that the slot of the same name runs through, once per
// row. The tests read the fixture's form, the window, and its dialogs, the record of error boxes.
// Boxes are compared as text, so the exact digits and the place of the sign count, not just the
// value of the fraction.
class ReductionTest : public WindowFixture {
    Q_OBJECT

  public:
    // Boxes and buttons of this section are then fetched by bare name; a box of another section
    // needs Find with its section in front, such as gcd/firstBox below.
    ReductionTest() : WindowFixture(MainWindow::kReduction, true) {}

  private slots:
    void layout() {
        QCOMPARE(autoLabel("givenTitle")->text(), QString("Дріб до скорочення:"));
        QCOMPARE(autoLabel("reducedTitle")->text(), QString("Дріб після скорочення:"));
        QCOMPARE(pushButton("reduceButton")->text(), QString("Скоротити"));
        QCOMPARE(pushButton("clearButton")->text(), QString("Очистити"));
        // Plain buttons: neither is a default button.
        QVERIFY(!qobject_cast<widgets::GlyphButton*>(pushButton("reduceButton")));
        QVERIFY(!qobject_cast<widgets::GlyphButton*>(pushButton("clearButton")));
        // Each bar lies beneath the boxes and shows in the gap between them.
        const QList<std::pair<widgets::AutoLabel*, QList<QWidget*>>> bars = {
            {autoLabel("givenBar"), {numberBox("numeratorBox"), numberBox("denominatorBox")}},
            {autoLabel("reducedBar"),
             {numberBox("reducedNumeratorBox"), numberBox("reducedDenominatorBox")}}};
        for (const auto& [bar, boxes] : bars) {
            QCOMPARE(bar->text(), QString("_____"));
            // QRect::bottom is the last row inside a box, so the free rows start one below it. An
            // upper box at y 10 with height 20 ends at row 29; with the lower box at y 40 the gap
            // starts at 30 and is 10 rows high. Boxes that touch would leave a height of zero,
            // which intersects nothing.
            const QRect gap(boxes[0]->x(), boxes[0]->geometry().bottom() + 1, boxes[0]->width(),
                            boxes[1]->y() - boxes[0]->geometry().bottom() - 1);
            QVERIFY(bar->geometry().intersects(gap));
            for (const QWidget* box : boxes) {
                QVERIFY(Beneath(bar, box));
            }
        }
        // Each caption stands clear of the box right of it.
        const QList<std::pair<widgets::AutoLabel*, QWidget*>> captions = {
            {autoLabel("numeratorCaption"), numberBox("numeratorBox")},
            {autoLabel("denominatorCaption"), numberBox("denominatorBox")},
            {autoLabel("reducedNumeratorCaption"), numberBox("reducedNumeratorBox")},
            {autoLabel("reducedDenominatorCaption"), numberBox("reducedDenominatorBox")}};
        for (const auto& [caption, box] : captions) {
            // QRect::right is the last column inside the caption, so a caption ending at column 99
            // passes beside a box that starts at 100, and fails if they share a column. The
            // caption's text goes into the failure message to tell which pair it was.
            QVERIFY2(caption->geometry().right() < box->x(), qPrintable(caption->text()));
        }
        // Tab: the fraction typed, the buttons, then the reduced fraction.
        const QList<QWidget*> order = {form->tabStrip(),
                                       numberBox("numeratorBox"),
                                       numberBox("denominatorBox"),
                                       pushButton("reduceButton"),
                                       pushButton("clearButton"),
                                       numberBox("reducedNumeratorBox"),
                                       numberBox("reducedDenominatorBox"),
                                       form->exitButton()};
        QCOMPARE(TabRound(order), order);
    }

    // Column names must match the names in the QFETCH lines of reducesTheFraction, because values
    // are looked up by name at run time.
    void reducesTheFraction_data() {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("reducedNumerator");
        QTest::addColumn<QString>("reducedDenominator");
        struct Case {
            const char* name;
            const char* numerator;
            const char* denominator;
            const char* reducedNumerator;
            const char* reducedDenominator;
        };
        // For 4 over -6 the common divisor 2 leaves 2 over -3, and the sign moves up to give -2
        // over 3. In the last row the same move turns -2147483648 into 2147483648, one more than a
        // signed 32-bit number holds, so the result needs a wider type than the input.
        // Neighbouring numbers share no divisor but 1, so a search that tried each candidate below
        // 2147483647 would take about two billion steps.
        const Case cases[] = {
            {"proper", "12", "18", "2", "3"},
            {"improper stays improper", "18", "12", "3", "2"},
            {"equal parts", "5", "5", "1", "1"},
            {"already lowest", "7", "3", "7", "3"},
            {"whole number over 1", "100", "10", "10", "1"},
            {"hexadecimal", "4", "x8", "1", "2"},
            {"negative numerator", "-4", "6", "-2", "3"},
            {"sign moves to the numerator", "4", "-6", "-2", "3"},
            {"both negative", "-4", "-6", "2", "3"},
            {"zero numerator", "0", "5", "0", "1"},
            {"largest over 1 answers at once", "2147483647", "1", "2147483647", "1"},
            {"largest over its neighbour answers at once", "2147483647", "2147483646", "2147483647",
             "2147483646"},
            {"denominator past 32 bits", "1", "-2147483648", "-1", "2147483648"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << QString(c.numerator) << QString(c.denominator)
                                  << QString(c.reducedNumerator) << QString(c.reducedDenominator);
        }
    }
    // Checks for error boxes before the results, so a refused input is reported as such and not as
    // an empty result box.
    void reducesTheFraction() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, reducedNumerator);
        QFETCH(QString, reducedDenominator);
        TypeInto(numberBox("numeratorBox"), numerator);
        TypeInto(numberBox("denominatorBox"), denominator);
        QTest::mouseClick(pushButton("reduceButton"), Qt::LeftButton);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(numberBox("reducedNumeratorBox")->text(), reducedNumerator);
        QCOMPARE(numberBox("reducedDenominatorBox")->text(), reducedDenominator);
        // Reducing must not rewrite what was typed: the row with x8 expects x8 to stay, not 8.
        QCOMPARE(numberBox("numeratorBox")->text(), numerator);
        QCOMPARE(numberBox("denominatorBox")->text(), denominator);
    }

    // Types a fraction that can be reduced, so the result boxes stay empty only because Enter
    // started nothing.
    void enterInTheBoxesRunsNothing() {
        TypeInto(numberBox("numeratorBox"), "12");
        TypeInto(numberBox("denominatorBox"), "18");
        for (QWidget* box : QList<QWidget*>{numberBox("numeratorBox"), numberBox("denominatorBox"),
                                            numberBox("reducedNumeratorBox"),
                                            numberBox("reducedDenominatorBox")}) {
            QTest::keyClick(box, Qt::Key_Return);
            // Return and the keypad's Enter are separate key codes in Qt, and the keypad one also
            // carries a modifier, so both are tried in each box.
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(numberBox("reducedNumeratorBox")->text(), QString());
        QCOMPARE(numberBox("reducedDenominatorBox")->text(), QString());
        // Enter on a focused button clicks it.
        pushButton("reduceButton")->setFocus();
        QTest::keyClick(pushButton("reduceButton"), Qt::Key_Return);
        // 12 over 18 has the common divisor 6, which leaves 2 on top. This also shows that the
        // typed numbers were fit to reduce all along.
        QCOMPARE(numberBox("reducedNumeratorBox")->text(), QString("2"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Leaves a number in another section first, then fills this section and clears it, to show
    // that the button reaches no further than its own four boxes.
    void clearEmptiesOnlyItsOwnBoxes() {
        form->sectionItem(MainWindow::kGcd)->trigger();
        TypeInto(Find<NumberBox>(*form, "gcd/firstBox"), "12");
        form->sectionItem(MainWindow::kReduction)->trigger();
        TypeInto(numberBox("numeratorBox"), "12");
        TypeInto(numberBox("denominatorBox"), "abc");
        // The results are set directly, since a numerator of 12 over abc could not produce them.
        numberBox("reducedNumeratorBox")->setText("2");
        numberBox("reducedDenominatorBox")->setText("3");
        QTest::mouseClick(pushButton("clearButton"), Qt::LeftButton);
        for (const QLineEdit* box :
             {numberBox("numeratorBox"), numberBox("denominatorBox"),
              numberBox("reducedNumeratorBox"), numberBox("reducedDenominatorBox")}) {
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(Find<NumberBox>(*form, "gcd/firstBox")->text(), QString("12"));
        // Clearing does not read the numbers: abc in the denominator raises no error box.
        QVERIFY(dialogs->seen.isEmpty());
    }

    void failuresShowTheErrorBoxAndEmptyTheResult_data() {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("message");
        struct Case {
            const char* name;
            const char* numerator;
            const char* denominator;
            const char* quoted; // the text the message names, or null
        };
        // The pointer in quoted picks the message: null stands for division by zero, and any text
        // is put into the message about an invalid integer. -2147483649 is one below the smallest
        // signed 32-bit number, so it is refused as text that is no valid integer.
        const Case cases[] = {
            {"empty numerator", "", "5", ""},
            {"both invalid: the numerator is named", "1.5", "x", "1.5"},
            {"invalid denominator", "1", "0x", "0x"},
            {"denominator past 32 bits", "1", "-2147483649", "-2147483649"},
            {"zero over zero", "0", "0", nullptr},
            {"zero denominator", "5", "0", nullptr},
        };
        for (const Case& c : cases) {
            // A quoted text of 1.5 gives: '1.5' is not a valid integer value.
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << QString(c.numerator) << QString(c.denominator) << message;
        }
    }
    void failuresShowTheErrorBoxAndEmptyTheResult() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, message);
        // 6 over 8 is reduced first, so that the result boxes hold 3 and 4 when the failing input
        // arrives; otherwise their being empty afterwards would prove nothing.
        TypeInto(numberBox("numeratorBox"), "6");
        TypeInto(numberBox("denominatorBox"), "8");
        QTest::mouseClick(pushButton("reduceButton"), Qt::LeftButton);

        TypeInto(numberBox("numeratorBox"), numerator);
        TypeInto(numberBox("denominatorBox"), denominator);
        QTest::mouseClick(pushButton("reduceButton"), Qt::LeftButton);
        // Exactly one box is expected even where both numbers are bad, as with 1.5 over x, where
        // only the numerator is named.
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        // No earlier answer stays beside the new numbers.
        QCOMPARE(numberBox("reducedNumeratorBox")->text(), QString());
        QCOMPARE(numberBox("reducedDenominatorBox")->text(), QString());
        QCOMPARE(numberBox("numeratorBox")->text(), numerator);
        QCOMPARE(numberBox("denominatorBox")->text(), denominator);
        // The window goes on.
        TypeInto(numberBox("numeratorBox"), "10");
        TypeInto(numberBox("denominatorBox"), "4");
        // After the failure 10 over 4 still reduces, by 2, to 5 over 2.
        QTest::mouseClick(pushButton("reduceButton"), Qt::LeftButton);
        QCOMPARE(numberBox("reducedNumeratorBox")->text(), QString("5"));
        QCOMPARE(numberBox("reducedDenominatorBox")->text(), QString("2"));
    }
};

// Supplies main, which creates the application object and runs the slots in the order they are
// declared. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(ReductionTest)
#include "tst_reduction.moc"
