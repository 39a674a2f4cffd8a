// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator section on the real MainWindow: its buttons, what they write,
// and the error box for each failure.

#include "gui_test.h"
#include "widgets/application.h"

#include <QClipboard>
#include <memory>

// Drives the calculator through simulated typing and mouse clicks and compares the texts left in
// its boxes. Qt Test runs the private slots as tests, and a slot whose name ends in _data fills
// the table for the test of the same name, which then runs once per row. The helpers for finding
// widgets and the form itself come from the fixture, which is told in the constructor which
// section to use. A row names its button by a path such as calculator/addButton, so one test body
// serves different operations. A DialogCatcher has to exist before the click whose message boxes
// it records.
class CalculatorTest : public WindowFixture {
    Q_OBJECT

  public:
    CalculatorTest() : WindowFixture(MainWindow::kCalculator) {}

  private slots:
    void layout() {
        const QList<QPushButton*> row = {
            pushButton("addButton"),      pushButton("subtractButton"),
            pushButton("multiplyButton"), pushButton("divideButton"),
            pushButton("clearButton"),    pushButton("squareRootButton")};
        QStringList captions;
        for (int i = 0; i < row.size(); ++i) {
            captions.append(row[i]->text());
            // The first button has no left neighbour; without this guard row[-1] would be read.
            if (i > 0) {
                QVERIFY(row[i - 1]->x() < row[i]->x());
            }
        }
        // The clear caption is the Cyrillic letter U+0441, which looks like a Latin c. The escape
        // keeps the difference visible, and a Latin letter here would fail the comparison.
        QCOMPARE(captions, QStringList({"+", "-", "*", "/", "\u0441", "sqrt"}));
        // Every caption stands clear of the box right of it.
        QVERIFY(autoLabel("firstCaption")->geometry().right() < numberBox("firstBox")->x());
        QVERIFY(autoLabel("secondCaption")->geometry().right() < numberBox("secondBox")->x());
        QVERIFY(autoLabel("resultCaption")->geometry().right() < numberBox("resultBox")->x());
    }

    void buttonsWriteTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        // Neither 0.1 nor 0.2 is exact in binary, and their sum in doubles prints as
        // 0.30000000000000004 at 17 digits. The box must show the rounded 0.3.
        QTest::newRow("sum") << "0.1"
                             << "0.2"
                             << "calculator/addButton"
                             << "0.3";
        QTest::newRow("difference") << "10"
                                    << "0.1"
                                    << "calculator/subtractButton"
                                    << "9.9";
        QTest::newRow("product") << "2.5"
                                 << "4"
                                 << "calculator/multiplyButton"
                                 << "10";
        // The endless fraction is rounded to 15 significant digits, so the last 6 becomes 7.
        QTest::newRow("quotient") << "2"
                                  << "3"
                                  << "calculator/divideButton"
                                  << "0.666666666666667";
        // The second entry would be an error for a two-number operation, so an empty dialog list
        // proves that it is not read here. To 15 significant digits the root is 1.41421356237310,
        // and the trailing zero is dropped.
        QTest::newRow("root ignores the second box") << "2"
                                                     << "not a number"
                                                     << "calculator/squareRootButton"
                                                     << "1.4142135623731";
        // A double ends near 1.8e308, so this sum passes only if reading, adding and printing all
        // keep a wider range. The exponent comes back with a capital E and no plus sign.
        QTest::newRow("beyond doubles") << "1e400"
                                        << "0"
                                        << "calculator/addButton"
                                        << "1E400";
    }
    void buttonsWriteTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QString, result);
        DialogCatcher dialogs;
        TypeInto(numberBox("firstBox"), first);
        TypeInto(numberBox("secondBox"), second);
        QTest::mouseClick(Find<QPushButton>(*form, button), Qt::LeftButton);
        // Checked before the texts, so an unexpected error box is reported as such and not as a
        // wrong result.
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(numberBox("resultBox")->text(), result);
        QCOMPARE(numberBox("firstBox")->text(), first);
        QCOMPARE(numberBox("secondBox")->text(), second);
    }

    // Clearing must work whatever the boxes hold, hence one entry that is no number and one with a
    // huge exponent. The result is set directly because these entries could not produce one.
    void clearEmptiesAllThreeBoxes() {
        TypeInto(numberBox("firstBox"), "abc");
        TypeInto(numberBox("secondBox"), "1e99999");
        numberBox("resultBox")->setText("5");
        QTest::mouseClick(pushButton("clearButton"), Qt::LeftButton);
        QCOMPARE(numberBox("firstBox")->text(), QString());
        QCOMPARE(numberBox("secondBox")->text(), QString());
        QCOMPARE(numberBox("resultBox")->text(), QString());
    }

    void failuresShowTheErrorBoxAndEmptyTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The message quotes the entry exactly as typed, spaces included; an empty entry gives two
        // quotes with nothing between them.
        const QString invalid = "'%1' is not a valid floating point value.";
        QTest::newRow("invalid first") << "1,5"
                                       << "2"
                                       << "calculator/addButton" << invalid.arg("1,5");
        // Both entries are bad, so the quoted one shows which box is reported first.
        QTest::newRow("invalid both: first quoted")
            << " x"
            << "y"
            << "calculator/subtractButton" << invalid.arg(" x");
        QTest::newRow("empty first") << ""
                                     << "2"
                                     << "calculator/multiplyButton" << invalid.arg("");
        QTest::newRow("invalid second") << "1"
                                        << "2 3"
                                        << "calculator/divideButton" << invalid.arg("2 3");
        QTest::newRow("root of invalid") << "--4"
                                         << ""
                                         << "calculator/squareRootButton" << invalid.arg("--4");
        QTest::newRow("division by zero") << "1"
                                          << "0"
                                          << "calculator/divideButton"
                                          << "Floating point division by zero.";
        // 1e-400 is not zero as typed, but it is below the smallest double and becomes 0 there, so
        // the expected message is the one for a zero divisor.
        QTest::newRow("below doubles as divisor") << "1"
                                                  << "1e-400"
                                                  << "calculator/divideButton"
                                                  << "Floating point division by zero.";
        // Zero by zero has no defined value and gets a different message from 1 by 0.
        QTest::newRow("zero by zero") << "0"
                                      << "0"
                                      << "calculator/divideButton"
                                      << "Invalid floating point operation.";
        QTest::newRow("root of negative") << "-4"
                                          << ""
                                          << "calculator/squareRootButton"
                                          << "Invalid floating point operation.";
        // 1e4932 still fits the 80-bit extended format, whose limit is about 1.19e4932, but the
        // sum 2e4932 does not. The entries are therefore readable and the addition is what fails.
        QTest::newRow("sum overflows") << "1e4932"
                                       << "1e4932"
                                       << "calculator/addButton"
                                       << "Floating point overflow.";
        QTest::newRow("product overflows") << "1e3000"
                                           << "1e3000"
                                           << "calculator/multiplyButton"
                                           << "Floating point overflow.";
        QTest::newRow("difference overflows") << "-1e4932"
                                              << "1e4932"
                                              << "calculator/subtractButton"
                                              << "Floating point overflow.";
        // The quotient would be 1e400 again, yet overflow is expected, while the sum 1e400 + 0
        // succeeds in the other table. Division and root are thus held to the range of doubles,
        // addition is not.
        QTest::newRow("quotient of a number beyond doubles") << "1e400"
                                                             << "1"
                                                             << "calculator/divideButton"
                                                             << "Floating point overflow.";
        QTest::newRow("root of a number beyond doubles") << "1e400"
                                                         << ""
                                                         << "calculator/squareRootButton"
                                                         << "Floating point overflow.";
    }
    void failuresShowTheErrorBoxAndEmptyTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QString, message);
        TypeInto(numberBox("firstBox"), first);
        TypeInto(numberBox("secondBox"), second);
        // A stale answer is planted so that the empty result checked below proves the failure
        // cleared it.
        numberBox("resultBox")->setText("previous");
        DialogCatcher dialogs;
        QTest::mouseClick(Find<QPushButton>(*form, button), Qt::LeftButton);
        // QCOMPARE leaves the test when it fails, so front() below is never called on an empty
        // list.
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        const SeenDialog& box = dialogs.seen.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, widgets::ApplicationTitle());
        QVERIFY(box.hasIcon);
        QVERIFY(box.modal);
        // No earlier answer stays beside the new numbers; the boxes keep
        // what was typed.
        QCOMPARE(numberBox("resultBox")->text(), QString());
        QCOMPARE(numberBox("firstBox")->text(), first);
        QCOMPARE(numberBox("secondBox")->text(), second);
        // The window goes on.
        QVERIFY(form->isVisible());
        // The boxes still hold the failed entries, so the answer 2 also shows that typing replaces
        // the old text.
        TypeInto(numberBox("firstBox"), "1");
        TypeInto(numberBox("secondBox"), "1");
        QTest::mouseClick(pushButton("addButton"), Qt::LeftButton);
        QCOMPARE(numberBox("resultBox")->text(), QString("2"));
    }

    // A pasted entry of 100 000 digits is kept whole, and the error box quotes
    // it whole while staying on the screen with its OK button.
    void veryLongEntryIsKeptAndQuoted() {
        // The final x makes the 100001 characters no number, which forces the error box instead of
        // a calculation.
        const QString entry = QString(100000, u'9') + u'x';
        QApplication::clipboard()->setText(entry);
        numberBox("firstBox")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(numberBox("firstBox"), Qt::Key_V, Qt::ControlModifier);
        // A QLineEdit cuts its text at 32767 characters by default; comparing the whole entry
        // would reveal such a cut.
        QCOMPARE(numberBox("firstBox")->text(), entry);
        DialogCatcher dialogs;
        QTest::mouseClick(pushButton("addButton"), Qt::LeftButton);
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        QCOMPARE(dialogs.seen.front().text, "'" + entry + "' is not a valid floating point value.");
        QVERIFY(dialogs.seen.front().onScreen);
        QCOMPARE(numberBox("firstBox")->text(), entry);
    }
};

// Expands to a main() that creates the application and runs the tests. The moc file has to be
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
