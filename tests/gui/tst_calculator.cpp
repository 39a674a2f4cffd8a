// The calculator section on the real TForm1: its buttons, what they write,
// and the error box for each failure.

#include "gui_test.h"
#include "widgets/application.h"

#include <QClipboard>
#include <memory>

class CalculatorTest : public WindowFixture {
    Q_OBJECT

  public:
    CalculatorTest() : WindowFixture(&TForm1::N4) {}

  private slots:
    void layout() {
        const QList<QPushButton*> row = {form->Button1, form->Button2, form->Button4,
                                         form->Button5, form->Button6, form->Button3};
        QStringList captions;
        for (int i = 0; i < row.size(); ++i) {
            captions.append(row[i]->text());
            if (i > 0) {
                QVERIFY(row[i - 1]->x() < row[i]->x());
            }
        }
        QCOMPARE(captions, QStringList({"+", "-", "*", "/", "\u0441", "sqrt"}));
        QCOMPARE(form->Panel1->geometry(), QRect(-8, 56, 641, 297));
        // Every caption stands clear of the box right of it.
        QVERIFY(form->Label41->geometry().right() < form->Edit15->x());
        QVERIFY(form->Label42->geometry().right() < form->Edit16->x());
        QVERIFY(form->Label43->geometry().right() < form->Edit17->x());
    }

    void buttonsWriteTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("sum") << "0.1"
                             << "0.2"
                             << "Button1"
                             << "0.3";
        QTest::newRow("difference") << "10"
                                    << "0.1"
                                    << "Button2"
                                    << "9.9";
        QTest::newRow("product") << "2.5"
                                 << "4"
                                 << "Button4"
                                 << "10";
        QTest::newRow("quotient") << "2"
                                  << "3"
                                  << "Button5"
                                  << "0.666666666666667";
        QTest::newRow("root ignores the second box") << "2"
                                                     << "not a number"
                                                     << "Button3"
                                                     << "1.4142135623731";
        QTest::newRow("beyond doubles") << "1e400"
                                        << "0"
                                        << "Button1"
                                        << "1E400";
    }
    void buttonsWriteTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QString, result);
        DialogCatcher dialogs;
        TypeInto(form->Edit15, first);
        TypeInto(form->Edit16, second);
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(form->Edit17->text(), result);
        QCOMPARE(form->Edit15->text(), first);
        QCOMPARE(form->Edit16->text(), second);
    }

    void clearEmptiesAllThreeBoxes() {
        TypeInto(form->Edit15, "abc");
        TypeInto(form->Edit16, "1e99999");
        form->Edit17->setText("5");
        QTest::mouseClick(form->Button6, Qt::LeftButton);
        QCOMPARE(form->Edit15->text(), QString());
        QCOMPARE(form->Edit16->text(), QString());
        QCOMPARE(form->Edit17->text(), QString());
    }

    void failuresShowTheErrorBoxAndKeepTheResult_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString invalid = "'%1' is not a valid floating point value.";
        QTest::newRow("invalid first") << "1,5"
                                       << "2"
                                       << "Button1" << invalid.arg("1,5");
        QTest::newRow("invalid both: first quoted") << " x"
                                                    << "y"
                                                    << "Button2" << invalid.arg(" x");
        QTest::newRow("empty first") << ""
                                     << "2"
                                     << "Button4" << invalid.arg("");
        QTest::newRow("invalid second") << "1"
                                        << "2 3"
                                        << "Button5" << invalid.arg("2 3");
        QTest::newRow("root of invalid") << "--4"
                                         << ""
                                         << "Button3" << invalid.arg("--4");
        QTest::newRow("division by zero") << "1"
                                          << "0"
                                          << "Button5"
                                          << "Floating point division by zero.";
        QTest::newRow("below doubles as divisor") << "1"
                                                  << "1e-400"
                                                  << "Button5"
                                                  << "Floating point division by zero.";
        QTest::newRow("zero by zero") << "0"
                                      << "0"
                                      << "Button5"
                                      << "Invalid floating point operation.";
        QTest::newRow("root of negative") << "-4"
                                          << ""
                                          << "Button3"
                                          << "Invalid floating point operation.";
        QTest::newRow("sum overflows") << "1e4932"
                                       << "1e4932"
                                       << "Button1"
                                       << "Floating point overflow.";
        QTest::newRow("product overflows") << "1e3000"
                                           << "1e3000"
                                           << "Button4"
                                           << "Floating point overflow.";
        QTest::newRow("difference overflows") << "-1e4932"
                                              << "1e4932"
                                              << "Button2"
                                              << "Floating point overflow.";
        QTest::newRow("quotient of a number beyond doubles") << "1e400"
                                                             << "1"
                                                             << "Button5"
                                                             << "Floating point overflow.";
        QTest::newRow("root of a number beyond doubles") << "1e400"
                                                         << ""
                                                         << "Button3"
                                                         << "Floating point overflow.";
    }
    void failuresShowTheErrorBoxAndKeepTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QString, message);
        TypeInto(form->Edit15, first);
        TypeInto(form->Edit16, second);
        form->Edit17->setText("previous");
        DialogCatcher dialogs;
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        const SeenDialog& box = dialogs.seen.front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, widgets::ApplicationTitle());
        QVERIFY(box.hasIcon);
        QVERIFY(box.modal);
        QCOMPARE(form->Edit17->text(), QString("previous"));
        QCOMPARE(form->Edit15->text(), first);
        QCOMPARE(form->Edit16->text(), second);
        // The window goes on.
        QVERIFY(form->isVisible());
        TypeInto(form->Edit15, "1");
        TypeInto(form->Edit16, "1");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit17->text(), QString("2"));
    }

    // A pasted entry of 100 000 digits is kept whole, and the error box quotes
    // it whole while staying on the screen with its OK button.
    void veryLongEntryIsKeptAndQuoted() {
        const QString entry = QString(100000, u'9') + u'x';
        QApplication::clipboard()->setText(entry);
        form->Edit15->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit15, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit15->text(), entry);
        DialogCatcher dialogs;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(!dialogs.stuck);
        QCOMPARE(dialogs.seen.front().text, "'" + entry + "' is not a valid floating point value.");
        QVERIFY(dialogs.seen.front().onScreen);
        QCOMPARE(form->Edit15->text(), entry);
    }
};

QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
