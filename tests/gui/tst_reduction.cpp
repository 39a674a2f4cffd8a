// The fraction reduction section on the real TForm1: its layout, "Скоротити",
// "Очистити", Enter, and the error box for each failure.

#include "gui_test.h"

#include <memory>

class ReductionTest : public WindowFixture {
    Q_OBJECT

  public:
    ReductionTest() : WindowFixture(&TForm1::N9, true) {}

  private slots:
    void layout() {
        QCOMPARE(form->Label49->text(), QString("Дріб до скорочення:"));
        QCOMPARE(form->Label52->text(), QString("Дріб після скорочення:"));
        QCOMPARE(form->Button7->text(), QString("Скоротити"));
        QCOMPARE(form->Button8->text(), QString("Очистити"));
        // Plain buttons: neither is a default button.
        QVERIFY(!qobject_cast<widgets::TBitBtn*>(form->Button7));
        QVERIFY(!qobject_cast<widgets::TBitBtn*>(form->Button8));
        // Each bar lies beneath the boxes and shows in the gap between them.
        const QList<std::pair<TForm1::TLabel*, QList<QWidget*>>> bars = {
            {form->Label48, {form->Edit20, form->Edit21}},
            {form->Label53, {form->Edit22, form->Edit23}}};
        for (const auto& [bar, boxes] : bars) {
            QCOMPARE(bar->text(), QString("_____"));
            const QRect gap(boxes[0]->x(), boxes[0]->geometry().bottom() + 1, boxes[0]->width(),
                            boxes[1]->y() - boxes[0]->geometry().bottom() - 1);
            QVERIFY(bar->geometry().intersects(gap));
            for (const QWidget* box : boxes) {
                QVERIFY(Beneath(bar, box));
            }
        }
        // Each caption stands clear of the box right of it.
        const QList<std::pair<TForm1::TLabel*, QWidget*>> captions = {
            {form->Label50, form->Edit20},
            {form->Label51, form->Edit21},
            {form->Label55, form->Edit22},
            {form->Label54, form->Edit23}};
        for (const auto& [caption, box] : captions) {
            QVERIFY2(caption->geometry().right() < box->x(), qPrintable(caption->text()));
        }
        const QList<QWidget*> order = {form->TabControl1, form->Edit20, form->Edit21,
                                       form->Edit22,      form->Edit23, form->Button7,
                                       form->Button8,     form->BitBtn1};
        QCOMPARE(TabRound(order), order);
    }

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
    void reducesTheFraction() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, reducedNumerator);
        QFETCH(QString, reducedDenominator);
        TypeInto(form->Edit20, numerator);
        TypeInto(form->Edit21, denominator);
        QTest::mouseClick(form->Button7, Qt::LeftButton);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(form->Edit22->text(), reducedNumerator);
        QCOMPARE(form->Edit23->text(), reducedDenominator);
        QCOMPARE(form->Edit20->text(), numerator);
        QCOMPARE(form->Edit21->text(), denominator);
    }

    void enterInTheBoxesRunsNothing() {
        TypeInto(form->Edit20, "12");
        TypeInto(form->Edit21, "18");
        for (QWidget* box :
             QList<QWidget*>{form->Edit20, form->Edit21, form->Edit22, form->Edit23}) {
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(form->Edit22->text(), QString());
        QCOMPARE(form->Edit23->text(), QString());
        // Enter on a focused button clicks it.
        form->Button7->setFocus();
        QTest::keyClick(form->Button7, Qt::Key_Return);
        QCOMPARE(form->Edit22->text(), QString("2"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    void clearEmptiesOnlyItsOwnBoxes() {
        form->N8->trigger();
        TypeInto(form->Edit18, "12");
        form->N9->trigger();
        TypeInto(form->Edit20, "12");
        TypeInto(form->Edit21, "abc");
        form->Edit22->setText("2");
        form->Edit23->setText("3");
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        for (const QLineEdit* box : {form->Edit20, form->Edit21, form->Edit22, form->Edit23}) {
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(form->Edit18->text(), QString("12"));
        QVERIFY(dialogs->seen.isEmpty());
    }

    void failuresShowTheErrorBoxAndKeepTheResult_data() {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("message");
        struct Case {
            const char* name;
            const char* numerator;
            const char* denominator;
            const char* quoted; // the text the message names, or null
        };
        const Case cases[] = {
            {"empty numerator", "", "5", ""},
            {"both invalid: the numerator is named", "1.5", "x", "1.5"},
            {"invalid denominator", "1", "0x", "0x"},
            {"denominator past 32 bits", "1", "-2147483649", "-2147483649"},
            {"zero over zero", "0", "0", nullptr},
            {"zero denominator", "5", "0", nullptr},
        };
        for (const Case& c : cases) {
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << QString(c.numerator) << QString(c.denominator) << message;
        }
    }
    void failuresShowTheErrorBoxAndKeepTheResult() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, message);
        TypeInto(form->Edit20, "6");
        TypeInto(form->Edit21, "8");
        QTest::mouseClick(form->Button7, Qt::LeftButton);

        TypeInto(form->Edit20, numerator);
        TypeInto(form->Edit21, denominator);
        QTest::mouseClick(form->Button7, Qt::LeftButton);
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        QCOMPARE(form->Edit22->text(), QString("3"));
        QCOMPARE(form->Edit23->text(), QString("4"));
        QCOMPARE(form->Edit20->text(), numerator);
        QCOMPARE(form->Edit21->text(), denominator);
        // The window goes on.
        TypeInto(form->Edit20, "10");
        TypeInto(form->Edit21, "4");
        QTest::mouseClick(form->Button7, Qt::LeftButton);
        QCOMPARE(form->Edit22->text(), QString("5"));
        QCOMPARE(form->Edit23->text(), QString("2"));
    }
};

QTEST_MAIN(ReductionTest)
#include "tst_reduction.moc"
