// The GCD and LCM section on the real TForm1: its layout, both buttons,
// Enter, and the error box for each failure.

#include "gui_test.h"

#include <memory>

class GcdTest : public WindowFixture {
    Q_OBJECT

  public:
    GcdTest() : WindowFixture(&TForm1::N8, true) {}

  private slots:
    void layout() {
        QCOMPARE(form->Label44->text(), QString("Знаходження НСД та НСК чисел"));
        QCOMPARE(form->Label45->text(), QString("Перше число:"));
        QCOMPARE(form->Label46->text(), QString("Друге число:"));
        QCOMPARE(form->Label47->text(), QString());
        QCOMPARE(form->BitBtn10->text(), QString("НСД"));
        QCOMPARE(form->BitBtn10->kind(), widgets::bkYes);
        QCOMPARE(form->BitBtn11->text(), QString("НСК"));
        QCOMPARE(form->BitBtn11->kind(), widgets::bkIgnore);
        QCOMPARE(form->Edit18->geometry(), QRect(192, 72, 145, 28));
        QCOMPARE(form->Edit19->geometry(), QRect(192, 112, 145, 28));
        // Each caption stands clear of its box.
        QVERIFY(form->Label45->geometry().right() < form->Edit18->x());
        QVERIFY(form->Label46->geometry().right() < form->Edit19->x());
        // Tab runs through the boxes, then the buttons.
        const QList<QWidget*> order = {form->TabControl1, form->Edit18,   form->Edit19,
                                       form->BitBtn10,    form->BitBtn11, form->BitBtn1};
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
        TypeInto(form->Edit18, first);
        TypeInto(form->Edit19, second);
        QTest::mouseClick(multiple ? form->BitBtn11 : form->BitBtn10, Qt::LeftButton);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(form->Label47->text(), result);
        QCOMPARE(form->Edit18->text(), first);
        QCOMPARE(form->Edit19->text(), second);
    }

    void enterInEitherBoxRunsTheDivisor() {
        TypeInto(form->Edit18, "12");
        TypeInto(form->Edit19, "18");
        QTest::keyClick(form->Edit18, Qt::Key_Return);
        QCOMPARE(form->Label47->text(), QString("НСД=6"));
        TypeInto(form->Edit19, "8");
        QTest::keyClick(form->Edit19, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form->Label47->text(), QString("НСД=4"));
        // On a button Enter clicks that button.
        form->BitBtn11->setFocus();
        QTest::keyClick(form->BitBtn11, Qt::Key_Return);
        QCOMPARE(form->Label47->text(), QString("НСК=24"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    void resultStaysAcrossSectionSwitches() {
        TypeInto(form->Edit18, "4");
        TypeInto(form->Edit19, "6");
        QTest::mouseClick(form->BitBtn11, Qt::LeftButton);
        form->N4->trigger();
        form->N8->trigger();
        QCOMPARE(form->Label47->text(), QString("НСК=12"));
        QCOMPARE(form->Edit18->text(), QString("4"));
    }

    void failuresShowTheErrorBoxAndKeepTheResult_data() {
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
        const Case cases[] = {
            {"empty first", "", "5", false, ""},
            {"both invalid: the first is named", "x", "y", true, "x"},
            {"trailing blank", "12", "12 ", false, "12 "},
            {"past 32 bits", "2147483648", "1", true, "2147483648"},
            {"sign before a prefix", "3", "-$1", false, "-$1"},
            {"multiple of two zeros", "0", "0", true, nullptr},
        };
        for (const Case& c : cases) {
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << QString(c.first) << QString(c.second) << c.multiple << message;
        }
    }
    void failuresShowTheErrorBoxAndKeepTheResult() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, multiple);
        QFETCH(QString, message);
        TypeInto(form->Edit18, "9");
        TypeInto(form->Edit19, "6");
        QTest::mouseClick(form->BitBtn10, Qt::LeftButton);
        QCOMPARE(form->Label47->text(), QString("НСД=3"));

        TypeInto(form->Edit18, first);
        TypeInto(form->Edit19, second);
        QTest::mouseClick(multiple ? form->BitBtn11 : form->BitBtn10, Qt::LeftButton);
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        QVERIFY(dialogs->seen.front().hasIcon);
        QCOMPARE(form->Label47->text(), QString("НСД=3"));
        QCOMPARE(form->Edit18->text(), first);
        QCOMPARE(form->Edit19->text(), second);
        // The window goes on.
        TypeInto(form->Edit18, "10");
        TypeInto(form->Edit19, "4");
        QTest::mouseClick(form->BitBtn11, Qt::LeftButton);
        QCOMPARE(form->Label47->text(), QString("НСК=20"));
    }
};

QTEST_MAIN(GcdTest)
#include "tst_gcd.moc"
