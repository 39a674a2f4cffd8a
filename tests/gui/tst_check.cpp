// SPDX-License-Identifier: GPL-3.0-or-later
// The window «Перевір себе» on the real MainWindow: opened from the menu
// «Довідка» or with its key, the pupil's lines typed with the keyboard and
// the sign buttons, each line marked as it is added against the numbers the
// section's boxes hold, the verdict, the program's own working kept hidden
// until asked, screen readers told each mark, and the checked attempt saved.

#include "gui_test.h"
#include "widgets/announcer.h"
#include "window/check_window.h"
#include "window/working_window.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

using window::CheckWindow;

class CheckTest : public WindowFixture {
    Q_OBJECT

  public:
    CheckTest() : WindowFixture(MainWindow::kQuadratic, true) {}

  private:
    // Types the task's numbers into the quadratic's boxes and opens the
    // check with its key from the last box.
    CheckWindow* openWith(const QString& a, const QString& b, const QString& c) {
        TypeInto(numberBox("aBox"), a);
        TypeInto(numberBox("bBox"), b);
        TypeInto(numberBox("cBox"), c);
        QTest::keyClick(numberBox("cBox"), Qt::Key_P, Qt::ControlModifier);
        return form->checkWindow();
    }

    // Types a line into the check's line box and presses Enter.
    static void typeLine(CheckWindow* check, const QString& line) {
        QTest::keyClicks(check->lineBox(), line);
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
    }

    // What screen readers were told last.
    static QString lastSaid(CheckWindow* check) {
        const auto* announcer = check->findChild<widgets::Announcer*>();
        return announcer ? announcer->notice()->accessibleName() : QString();
    }

  private slots:
    void menuItemNextToTheWorkingWithItsKey() {
        QCOMPARE(form->checkItem()->text(), QString("Перевір себе"));
        QCOMPARE(form->checkItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        form->checkItem()->trigger();
        QVERIFY(form->checkWindow());
        QTRY_VERIFY(form->checkWindow()->isVisible());
    }

    // The pupil's working with a mistake: each line marked as Enter adds it,
    // the first wrong line pointed to by its remark in the pupil's own
    // numbers, the verdict, and the working of the program never opened.
    void linesAreMarkedAsTheyAreTyped() {
        CheckWindow* check = openWith("1", "-5", "6");
        QVERIFY(check);
        QTRY_VERIFY(check->lineBox()->hasFocus());
        typeLine(check, "D = 25 - 24 = 2");
        QCOMPARE(check->checkedLines()->count(), 1);
        QCOMPARE(check->checkedLines()->item(0)->text(),
                 QString("✗ D = 25 - 24 = 2 — 25 - 24 ≠ 2"));
        QVERIFY(check->lineBox()->text().isEmpty());
        QCOMPARE(lastSaid(check), QString("неправильно: 25 - 24 ≠ 2. Відповідь: не дана"));
        typeLine(check, "x1 = 2");
        typeLine(check, "x2 = 3");
        QCOMPARE(check->texts(), QStringList({"✗ D = 25 - 24 = 2 — 25 - 24 ≠ 2", "✓ x1 = 2",
                                              "✓ x2 = 3", "Відповідь: правильна"}));
        QCOMPARE(lastSaid(check), QString("правильно. Відповідь: правильна"));
        QVERIFY(!form->workingWindow());
        // The section shows no answer either: nothing was computed.
        QVERIFY(autoLabel("firstRootLine")->text().isEmpty());
    }

    // The sign buttons type into the line without taking the keyboard.
    void signButtonsTypeIntoTheLine() {
        CheckWindow* check = openWith("1", "-5", "6");
        QTest::keyClicks(check->lineBox(), "x");
        QTest::mouseClick(check->findChild<QPushButton*>("secondIndexButton"), Qt::LeftButton);
        QTest::keyClicks(check->lineBox(), " = (5 + ");
        QTest::mouseClick(check->findChild<QPushButton*>("rootButton"), Qt::LeftButton);
        QTest::keyClicks(check->lineBox(), "D) ");
        QTest::mouseClick(check->findChild<QPushButton*>("divideButton"), Qt::LeftButton);
        QTest::keyClicks(check->lineBox(), " 2 = 3");
        QCOMPARE(check->focusWidget(), check->lineBox());
        QCOMPARE(check->lineBox()->text(), QString("x₂ = (5 + √D) : 2 = 3"));
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
        QCOMPARE(check->checkedLines()->item(0)->text(), QString("✓ x₂ = (5 + √D) : 2 = 3"));
    }

    // Numbers that cannot be read: the line stays in the box, and the pupil
    // is told why; once the numbers are typed it is checked.
    void unreadableNumbersKeepTheLine() {
        CheckWindow* check = openWith("1", "-5", "");
        typeLine(check, "x1 = 2");
        QCOMPARE(check->lineBox()->text(), QString("x1 = 2"));
        QCOMPARE(check->checkedLines()->count(), 0);
        QVERIFY(check->verdictLabel()->text().startsWith("Спершу введіть числа завдання"));
        TypeInto(numberBox("cBox"), "6");
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
        QCOMPARE(check->checkedLines()->count(), 1);
        QCOMPARE(check->verdictLabel()->text(), QString("Відповідь: не дана"));
    }

    // Adding a line leaves the lines before it as they were: the line the
    // pupil picked in the list stays picked, and a line too long to judge
    // is marked at once without touching the others.
    void aLineAddedLeavesTheEarlierOnes() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 25 - 24 = 2");
        typeLine(check, "x1 = 2");
        QListWidget* list = check->checkedLines();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(list->currentRow(), 1);
        check->lineBox()->setFocus();
        check->lineBox()->setText("x2 = " + QString(30000, '3'));
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->item(0)->font().bold());
        QVERIFY(!list->item(1)->font().bold());
        QVERIFY(list->item(2)->text().startsWith("? x2 = 333"));
        QVERIFY(list->item(2)->text().endsWith("— рядок задовгий"));
        QVERIFY(check->lineBox()->text().isEmpty());
        typeLine(check, "x2 = 3");
        QCOMPARE(check->texts().mid(3), QStringList({"✓ x2 = 3", "Відповідь: правильна"}));
        QCOMPARE(list->currentRow(), 1);
    }

    // The task's numbers changed in the section: the lines kept are checked
    // against the new numbers with the next line.
    void changedNumbersCheckTheLinesAgain() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "x1 = 2");
        TypeInto(numberBox("cBox"), "4");
        typeLine(check, "x2 = 4");
        const QStringList texts = check->texts();
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[0].startsWith("✗ x1 = 2 — "));
        QCOMPARE(texts.mid(1), QStringList({"✓ x2 = 4", "Відповідь: неправильна"}));
        QVERIFY(check->checkedLines()->item(0)->font().bold());
    }

    // Going to another section begins a new attempt against its task.
    void anotherSectionBeginsAnewAttempt() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "x1 = 2");
        form->sectionItem(MainWindow::kLinear)->trigger();
        Panel* linear = form->sectionPanel(MainWindow::kLinear);
        TypeInto(Find<NumberBox>(*linear, "aBox"), "2");
        TypeInto(Find<NumberBox>(*linear, "cBox"), "5");
        typeLine(check, "x = 2,5");
        QCOMPARE(check->texts(), QStringList({"✓ x = 2,5", "Відповідь: правильна"}));
    }

    // «Показати хід розв'язання» opens the program's own working.
    void workingShownOnlyWhenAsked() {
        CheckWindow* check = openWith("1", "-5", "6");
        QVERIFY(!form->workingWindow());
        QTest::mouseClick(check->findChild<QPushButton*>("showWorkingButton"), Qt::LeftButton);
        QVERIFY(form->workingWindow());
        QTRY_VERIFY(form->workingWindow()->isVisible());
    }

    // The checked attempt with its marks and remarks goes into the PDF.
    void savedAttemptHoldsTheMarks() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 25 + 24 = 49");
        QTemporaryDir folder;
        const QString path = folder.filePath("attempt.pdf");
        QVERIFY(check->saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QVERIFY(file.size() > 1000);
    }
};

QTEST_MAIN(CheckTest)
#include "tst_check.moc"
