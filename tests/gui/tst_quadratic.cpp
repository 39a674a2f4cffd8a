// The quadratic-equation section on the real TForm1: both forms, the radio
// group that switches between them, Enter, the answers and the error box.

#include "gui_test.h"
#include "overlaps.h"

#include <QAction>
#include <QRadioButton>
#include <memory>

class QuadraticTest : public WindowFixture {
    Q_OBJECT

  public:
    QuadraticTest() : WindowFixture(&TForm1::N5) {}

  private slots:
    void layout() {
        QCOMPARE(form->Label16->text(), QString("Введіть коефіцієнти"));
        QCOMPARE(form->Label17->text(), QString("за зразком: "));
        QCOMPARE(form->Label18->text(), QString("ax2+bx+c=0"));
        QCOMPARE(form->Label22->text(), QString("ax2+bx=0"));
        QCOMPARE(form->RadioGroup1->title(), QString("Тип рівняння"));
        QCOMPARE(form->RadioGroup1->items(), QStringList({"Повне ", "Неповне "}));
        QCOMPARE(form->RadioGroup1->itemIndex(), -1);
        QVERIFY(!form->Panel5->isVisible());
        QCOMPARE(form->BitBtn4->kind(), widgets::bkYes);
        QCOMPARE(form->BitBtn5->kind(), widgets::bkRetry);
        QCOMPARE(form->BitBtn6->kind(), widgets::bkYes);
        QCOMPARE(form->BitBtn7->kind(), widgets::bkRetry);
        form->Label19->setText("1 розвязок x1=-0.333333333333333");
        form->Label13->setText("2 розвязок x2=-0.666666666666667");
        QCOMPARE(Overlaps(form->Panel2), QStringList());

        // The incomplete form lies over Panel2 from x 144 and down to y 233;
        // its top strip, with Label20, is cut off.
        QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
        QVERIFY(form->Panel5->isVisible());
        QCOMPARE(form->Panel5->geometry(), QRect(144, -64, 489, 297));
        QCOMPARE(form->Panel5->geometry() & form->Panel2->rect(), QRect(144, 0, 489, 233));
        QVERIFY(form->Label20->mapTo(form->Panel2, QPoint(0, form->Label20->height())).y() <= 0);
        QCOMPARE(form->BitBtn6->mapTo(form->Panel2, QPoint()), QPoint(408, 184));
        QCOMPARE(form->BitBtn7->mapTo(form->Panel2, QPoint()), QPoint(208, 184));
        form->Label28->setText("x1=0");
        form->Label29->setText("x2=-0.333333333333333");
        QCOMPARE(Overlaps(form->Panel5), QStringList());
        // What the user still reaches of the full form lies clear of it.
        for (QWidget* control :
             {static_cast<QWidget*>(form->RadioGroup1), static_cast<QWidget*>(form->BitBtn4),
              static_cast<QWidget*>(form->BitBtn5)}) {
            QVERIFY2(!control->geometry().intersects(form->Panel5->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("incomplete");
        QTest::newRow("full form") << false;
        QTest::newRow("with the incomplete form") << true;
    }
    void tabOrder() {
        QFETCH(bool, incomplete);
        QList<QWidget*> order = {form->TabControl1, form->RadioGroup1->item(0),
                                 form->Edit4,       form->Edit5,
                                 form->BitBtn4,     form->BitBtn5,
                                 form->Edit6};
        if (incomplete) {
            QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
            // Tab comes to the group at its marked item.
            order[1] = form->RadioGroup1->item(1);
            order << form->Edit7 << form->Edit8 << form->BitBtn6 << form->BitBtn7;
        }
        order << form->BitBtn1;
        QCOMPARE(TabRound(order), order);
    }

    // Enter clicks BitBtn4 even while the incomplete form, with its own
    // default button, is shown.
    void enterClicksTheFullFormButton_data() {
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("from");
        QTest::newRow("full form, in a") << false << "Edit4";
        QTest::newRow("full form, in c") << false << "Edit6";
        QTest::newRow("full form, on the tab strip") << false << "TabControl1";
        QTest::newRow("incomplete form, in a") << true << "Edit7";
        QTest::newRow("incomplete form, in b") << true << "Edit8";
    }
    void enterClicksTheFullFormButton() {
        QFETCH(bool, incomplete);
        QFETCH(QString, from);
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "-3");
        TypeInto(form->Edit6, "2");
        if (incomplete) {
            QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
            TypeInto(form->Edit7, "2");
            TypeInto(form->Edit8, "4");
        }
        QWidget* target = form->findChild<QWidget*>(from);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(form->Label19->text(), QString("1 розвязок x1=1"));
        QCOMPARE(form->Label13->text(), QString("2 розвязок x2=2"));
        QCOMPARE(form->Label28->text(), QString());
        QCOMPARE(form->Panel5->isVisible(), incomplete);
    }

    void radioGroupSwitchesTheForm() {
        QRadioButton* full = form->RadioGroup1->item(0);
        QRadioButton* incomplete = form->RadioGroup1->item(1);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(form->Panel5->isVisible());
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(form->Panel5->isVisible());
        QCOMPARE(form->RadioGroup1->itemIndex(), 1);
        QTest::mouseClick(full, Qt::LeftButton);
        QVERIFY(!form->Panel5->isVisible());
        QCOMPARE(form->RadioGroup1->itemIndex(), 0);
        // The arrow keys move the mark too, and the form follows.
        full->setFocus();
        QTest::keyClick(full, Qt::Key_Down);
        QCOMPARE(form->RadioGroup1->itemIndex(), 1);
        QVERIFY(form->Panel5->isVisible());
    }

    // A section switch hides the incomplete form and leaves "Неповне "
    // marked; marking it again fires nothing, so the full form stays until
    // "Повне " and then "Неповне " are marked.
    void sectionSwitchHidesTheIncompleteForm_data() {
        QTest::addColumn<QString>("away"); // the menu item chosen first, if any
        QTest::newRow("to the calculator and back") << "N4";
        QTest::newRow("to the systems and back") << "N7";
        QTest::newRow("the shown section chosen again") << "";
    }
    void sectionSwitchHidesTheIncompleteForm() {
        QFETCH(QString, away);
        QRadioButton* incomplete = form->RadioGroup1->item(1);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        TypeInto(form->Edit7, "2");
        QVERIFY(form->Panel5->isVisible());
        if (!away.isEmpty()) {
            form->findChild<QAction*>(away)->trigger();
            QVERIFY(!form->Panel2->isVisible());
        }
        form->N5->trigger();
        QVERIFY(form->Panel2->isVisible());
        QVERIFY(!form->Panel5->isVisible());
        QCOMPARE(form->RadioGroup1->itemIndex(), 1);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(!form->Panel5->isVisible());
        QTest::mouseClick(form->RadioGroup1->item(0), Qt::LeftButton);
        QTest::mouseClick(incomplete, Qt::LeftButton);
        QVERIFY(form->Panel5->isVisible());
        QCOMPARE(form->Edit7->text(), QString("2"));
    }

    // The full form's buttons are not covered by the incomplete form and go
    // on working on the full form's boxes and labels beneath it.
    void fullFormButtonsWorkBesideTheIncompleteForm() {
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "-3");
        TypeInto(form->Edit6, "2");
        QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
        TypeInto(form->Edit7, "2");
        TypeInto(form->Edit8, "4");
        for (QPushButton* button : {form->BitBtn4, form->BitBtn5}) {
            QCOMPARE(form->Panel2->childAt(button->geometry().center()), button);
        }
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
        QCOMPARE(form->Label19->text(), QString("1 розвязок x1=1"));
        QCOMPARE(form->Label13->text(), QString("2 розвязок x2=2"));
        QCOMPARE(form->Label28->text(), QString());
        QTest::mouseClick(form->BitBtn5, Qt::LeftButton);
        for (const QString& text :
             {form->Label19->text(), form->Label13->text(), form->Edit4->text(),
              form->Edit5->text(), form->Edit6->text()}) {
            QCOMPARE(text, QString());
        }
        QVERIFY(form->Panel5->isVisible());
        QCOMPARE(form->RadioGroup1->itemIndex(), 1);
        QCOMPARE(form->Edit7->text(), QString("2"));
        QCOMPARE(form->Edit8->text(), QString("4"));
    }

    // Each answer follows the two roots of x² − 3x + 2 = 0; an answer without
    // a second line empties Label13, so no earlier root stays beside it.
    void fullFormAnswers_data() {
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
        DialogCatcher dialogs;
        Solve("1", "-3", "2");
        QCOMPARE(form->Label13->text(), QString("2 розвязок x2=2"));
        Solve(a, b, c);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(form->Label19->text(), first);
        QCOMPARE(form->Label13->text(), second);
        QCOMPARE(form->Edit4->text(), a);
        QCOMPARE(form->Edit5->text(), b);
        QCOMPARE(form->Edit6->text(), c);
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
        QTest::newRow("discriminant beyond doubles") << "1"
                                                     << "1e200"
                                                     << "0" << overflow;
        QTest::newRow("a and b zero") << "0"
                                      << "0"
                                      << "7" << invalidOperation;
        QTest::newRow("a zero, b above zero") << "0"
                                              << "3"
                                              << "1"
                                              << "Floating point division by zero.";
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
        DialogCatcher dialogs;
        Solve(a, b, c);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QCOMPARE(form->Label19->text(), QString("1 розвязок x1=1"));
        QCOMPARE(form->Label13->text(), QString("2 розвязок x2=2"));
        QCOMPARE(form->Edit4->text(), a);
        QCOMPARE(form->Edit5->text(), b);
        QCOMPARE(form->Edit6->text(), c);
    }

    void incompleteFormAnswers_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("second");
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
        QCOMPARE(form->Label28->text(), QString("x1=0"));
        QCOMPARE(form->Label29->text(), second);
    }

    // After x1=0, x2=-2 on screen: a bad box writes nothing; a failed
    // division shows the first root and no second one (not the earlier x2).
    void incompleteFormFailures_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("second");
        const QString invalid = "'%1' is not a valid floating point value.";
        QTest::newRow("empty a") << ""
                                 << "4" << invalid.arg("") << "x2=-2";
        QTest::newRow("both bad: a reported") << "2,5"
                                              << "b" << invalid.arg("2,5") << "x2=-2";
        QTest::newRow("bad b") << "2"
                               << "4b" << invalid.arg("4b") << "x2=-2";
        QTest::newRow("b beyond doubles") << "2"
                                          << "1e400"
                                          << "Floating point overflow."
                                          << "x2=-2";
        QTest::newRow("a zero") << "0"
                                << "5"
                                << "Floating point division by zero."
                                << "";
        QTest::newRow("a below doubles") << "1e-400"
                                         << "5"
                                         << "Floating point division by zero."
                                         << "";
        QTest::newRow("a and b zero") << "0"
                                      << "0"
                                      << "Invalid floating point operation."
                                      << "";
    }
    void incompleteFormFailures() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        QFETCH(QString, second);
        SolveIncomplete("2", "4");
        DialogCatcher dialogs;
        SolveIncomplete(a, b);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QCOMPARE(form->Label28->text(), QString("x1=0"));
        QCOMPARE(form->Label29->text(), second);
        QCOMPARE(form->Edit7->text(), a);
        QCOMPARE(form->Edit8->text(), b);
    }

    // The first root shows before the division, even when it then fails.
    void firstRootShowsBeforeTheDivision() {
        DialogCatcher dialogs;
        SolveIncomplete("0", "5");
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(form->Label28->text(), QString("x1=0"));
        QCOMPARE(form->Label29->text(), QString());
        // A bad box stops before it.
        QTest::mouseClick(form->BitBtn7, Qt::LeftButton);
        SolveIncomplete("2", "");
        QCOMPARE(dialogs.seen.size(), 2);
        QCOMPARE(form->Label28->text(), QString());
    }

    void incompleteFormClear() {
        Solve("1", "-3", "2");
        SolveIncomplete("2", "4");
        QTest::mouseClick(form->BitBtn7, Qt::LeftButton);
        for (const QString& text : {form->Edit7->text(), form->Edit8->text(), form->Label28->text(),
                                    form->Label29->text()}) {
            QCOMPARE(text, QString());
        }
        QVERIFY(form->Panel5->isVisible());
        QCOMPARE(form->Label19->text(), QString("1 розвязок x1=1"));
        QCOMPARE(form->Edit4->text(), QString("1"));
    }

  private:
    // Types the coefficients of the full form and clicks "Обчислити".
    void Solve(const QString& a, const QString& b, const QString& c) {
        TypeInto(form->Edit4, a);
        TypeInto(form->Edit5, b);
        TypeInto(form->Edit6, c);
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    }
    // Shows the incomplete form if need be, types a and b and clicks its
    // "Обчислити".
    void SolveIncomplete(const QString& a, const QString& b) {
        if (!form->Panel5->isVisible()) {
            QTest::mouseClick(form->RadioGroup1->item(1), Qt::LeftButton);
        }
        TypeInto(form->Edit7, a);
        TypeInto(form->Edit8, b);
        QTest::mouseClick(form->BitBtn6, Qt::LeftButton);
    }
};

QTEST_MAIN(QuadraticTest)
#include "tst_quadratic.moc"
