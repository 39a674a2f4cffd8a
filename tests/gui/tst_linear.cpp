// The linear-equation section on the real TForm1: its layout and keyboard,
// the answer for each kind of equation, and the error box for each failure.

#include "gui_test.h"
#include "overlaps.h"

#include <memory>

class LinearTest : public WindowFixture {
    Q_OBJECT

  public:
    LinearTest() : WindowFixture(&TForm1::N6) {}

  private slots:
    void layout() {
        QCOMPARE(form->Label4->text(), QString("Введіть коефіцієнти"));
        QCOMPARE(form->Label5->text(), QString("за зразком: "));
        QCOMPARE(form->Label6->text(), QString("ax=c"));
        QCOMPARE(form->Label7->text(), QString("X="));
        QCOMPARE(form->BitBtn2->text(), QString("Обчислити"));
        QCOMPARE(form->BitBtn2->kind(), widgets::bkYes);
        QCOMPARE(form->BitBtn3->text(), QString("Очистити"));
        QCOMPARE(form->BitBtn3->kind(), widgets::bkRetry);
        QCOMPARE(form->Edit1->geometry(), QRect(232, 112, 49, 32));
        QCOMPARE(form->Edit3->geometry(), QRect(472, 184, 89, 32));
        // The hint of a ends in the Cyrillic а, that of c in the Latin c.
        QCOMPARE(form->Edit1->toolTip(), QString::fromUtf8("Введіть \u0430"));
        QCOMPARE(form->Edit2->toolTip(), QString("Введіть c"));
        // Every control stands clear of the others, with answers of both kinds.
        QCOMPARE(Overlaps(form->Panel3), QStringList());
        form->Edit3->setText("0.333333333333333");
        QCOMPARE(Overlaps(form->Panel3), QStringList());
        // The boxes take the panel's font: all three alike.
        QCOMPARE(form->Edit2->font(), form->Edit1->font());
        QCOMPARE(form->Edit3->font(), form->Edit1->font());

        const QList<QWidget*> order = {form->TabControl1, form->Edit1,   form->Edit2,  form->Edit3,
                                       form->BitBtn2,     form->BitBtn3, form->BitBtn1};
        QCOMPARE(TabRound(order), order);
    }

    void enterComputes_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("in the box of a") << "Edit1";
        QTest::newRow("in the box of c") << "Edit2";
        QTest::newRow("in the answer box") << "Edit3";
        QTest::newRow("on the tab strip") << "TabControl1";
    }
    void enterComputes() {
        QFETCH(QString, from);
        TypeInto(form->Edit1, "4");
        TypeInto(form->Edit2, "1");
        QWidget* target = form->findChild<QWidget*>(from);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(form->Edit3->text(), QString("0.25"));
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
            QTest::newRow(c.name) << QString(c.a) << QString(c.c) << QString(c.answer);
        }
    }
    void answers() {
        QFETCH(QString, a);
        QFETCH(QString, c);
        QFETCH(QString, answer);
        DialogCatcher dialogs;
        form->Edit3->setText("earlier");
        TypeInto(form->Edit1, a);
        TypeInto(form->Edit2, c);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(form->Edit3->text(), answer);
        // The answer shows from its start.
        QCOMPARE(form->Edit3->cursorPosition(), 0);
        QCOMPARE(form->Edit1->text(), a);
        QCOMPARE(form->Edit2->text(), c);
    }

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
        QTest::newRow("root beyond doubles") << "1e-300"
                                             << "1e300" << overflow;
    }
    void failures() {
        QFETCH(QString, a);
        QFETCH(QString, c);
        QFETCH(QString, message);
        form->Edit3->setText("earlier");
        TypeInto(form->Edit1, a);
        TypeInto(form->Edit2, c);
        DialogCatcher dialogs;
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QVERIFY(dialogs.seen.front().hasIcon);
        QCOMPARE(form->Edit3->text(), QString("earlier"));
        QCOMPARE(form->Edit1->text(), a);
        QCOMPARE(form->Edit2->text(), c);
        // The window goes on.
        TypeInto(form->Edit1, "2");
        TypeInto(form->Edit2, "1");
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        QCOMPARE(form->Edit3->text(), QString("0.5"));
    }

    void clearEmptiesAllThreeBoxes() {
        TypeInto(form->Edit1, "not a number");
        TypeInto(form->Edit2, "1e99999");
        TypeInto(form->Edit3, "typed");
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit3->text(), QString());
    }

    void entriesSurviveASectionSwitch() {
        TypeInto(form->Edit1, "3");
        TypeInto(form->Edit2, "1");
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        form->N4->trigger();
        QVERIFY(!form->Panel3->isVisible());
        // Hidden, the section takes no Enter.
        form->Edit3->setText("kept");
        QTest::keyClick(form->TabControl1, Qt::Key_Return);
        QCOMPARE(form->Edit3->text(), QString("kept"));
        form->N6->trigger();
        QCOMPARE(form->Edit1->text(), QString("3"));
        QCOMPARE(form->Edit2->text(), QString("1"));
        QCOMPARE(form->Edit3->text(), QString("kept"));
    }
};

QTEST_MAIN(LinearTest)
#include "tst_linear.moc"
