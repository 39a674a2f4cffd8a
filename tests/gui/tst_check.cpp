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

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

// The contrast ratio of two colours, as the accessibility guidelines
// measure it: (L1 + 0,05) : (L2 + 0,05) of their relative luminances.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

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

    // Numbers that cannot be read: the pupil is told in a sentence which box
    // and why; each line typed waits in the list, the line box empty for
    // the next; once the numbers are typed, Enter checks them all.
    void unreadableNumbersKeepTheLines_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("why");
        QTest::newRow("c empty") << QString("1") << QString("") << QString("Спершу введіть c.");
        QTest::newRow("a empty") << QString("") << QString("6") << QString("Спершу введіть a.");
        QTest::newRow("c not a number")
            << QString("1") << QString("-") << QString("Спершу виправте c: це не число.");
        QTest::newRow("not quadratic") << QString("0") << QString("6")
                                       << QString("Спершу виправте a: рівняння не є квадратним.");
    }
    void unreadableNumbersKeepTheLines() {
        QFETCH(QString, a);
        QFETCH(QString, c);
        QFETCH(QString, why);
        CheckWindow* check = openWith(a, "-5", c);
        typeLine(check, "x1 = 2");
        QVERIFY(check->lineBox()->text().isEmpty());
        QCOMPARE(check->verdictLabel()->text(), why);
        QCOMPARE(lastSaid(check), why);
        typeLine(check, "x2 = 3");
        QCOMPARE(check->texts(),
                 QStringList({"○ x1 = 2 — ще не перевірено", "○ x2 = 3 — ще не перевірено", why}));
        TypeInto(numberBox("aBox"), "1");
        TypeInto(numberBox("cBox"), "6");
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
        QCOMPARE(check->texts(), QStringList({"✓ x1 = 2", "✓ x2 = 3", "Відповідь: правильна"}));
    }

    // A line brought back and mended: F2 (or Enter) on it in the list puts
    // it into the line box, Enter puts the mended line in its place, and
    // the lines after it, judged against the wrong one before, are judged
    // again; Up in the empty line brings back the last line, and an empty
    // line leaves it as it was.
    void aLineIsMendedAndTheLinesBelowJudgedAgain() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 25 - 24 = 2");
        typeLine(check, "x1 = (5 - sqrt D) : 2 = 2");
        typeLine(check, "x2 = 3");
        QListWidget* list = check->checkedLines();
        QVERIFY(list->item(0)->text().startsWith("✗"));
        QVERIFY(list->item(0)->font().bold());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(check->focusWidget(), check->lineBox());
        QCOMPARE(check->lineBox()->text(), QString("D = 25 - 24 = 2"));
        QVERIFY(check->mendLabel()->isVisible());
        QVERIFY(lastSaid(check).startsWith("Виправлення рядка 1."));
        QTest::keyClick(check->lineBox(), Qt::Key_Backspace);
        typeLine(check, "1");
        QCOMPARE(check->texts(), QStringList({"✓ D = 25 - 24 = 1", "✓ x1 = (5 - sqrt D) : 2 = 2",
                                              "✓ x2 = 3", "Відповідь: правильна"}));
        QVERIFY(!list->item(0)->font().bold());
        QVERIFY(!check->mendLabel()->isVisible());
        QCOMPARE(lastSaid(check), QString("правильно. Відповідь: правильна"));

        QTest::keyClick(check->lineBox(), Qt::Key_Up);
        QCOMPARE(check->lineBox()->text(), QString("x2 = 3"));
        QCOMPARE(list->currentRow(), 2);
        QTest::keyClick(check->lineBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(check->lineBox(), Qt::Key_Delete);
        QTest::keyClick(check->lineBox(), Qt::Key_Return);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QString("✓ x2 = 3"));

        // Enter on a line of the list; the mended one wrong now.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(check->lineBox()->text(), QString("x1 = (5 - sqrt D) : 2 = 2"));
        QTest::keyClick(check->lineBox(), Qt::Key_Backspace);
        typeLine(check, "4");
        QVERIFY(list->item(1)->text().startsWith("✗ x1 = (5 - sqrt D) : 2 = 4"));
        QVERIFY(list->item(1)->font().bold());
        QCOMPARE(list->count(), 3);
        QVERIFY(check->verdictLabel()->text() != QString("Відповідь: правильна"));
    }

    // Each mark in its own colour, with enough contrast on the list and on
    // the window, and in words for screen readers.
    void marksTellApartByColourAndWords() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 1");
        typeLine(check, "D = 2");
        typeLine(check, "x1 = )(");
        QListWidget* list = check->checkedLines();
        QCOMPARE(list->count(), 3);
        const QStringList signs = {"✓", "✗", "?"};
        const QStringList words = {"правильно: D = 1", "неправильно: D = 2",
                                   "не прочитано: x1 = )("};
        QSet<QRgb> colours;
        for (int i = 0; i < 3; ++i) {
            QListWidgetItem* item = list->item(i);
            QVERIFY(item->text().startsWith(signs[i]));
            QVERIFY2(item->data(Qt::AccessibleTextRole).toString().startsWith(words[i]),
                     qPrintable(item->data(Qt::AccessibleTextRole).toString()));
            const QColor colour = item->foreground().color();
            colours.insert(colour.rgb());
            QVERIFY(Contrast(colour, list->palette().color(QPalette::Base)) >= 4.5);
            QVERIFY(Contrast(colour, check->palette().color(QPalette::Window)) >= 4.5);
        }
        QCOMPARE(colours.size(), 3);
        // Green, red and amber: the hue of each.
        QVERIFY(list->item(0)->foreground().color().greenF() >
                list->item(0)->foreground().color().redF());
        QVERIFY(list->item(1)->foreground().color().redF() >
                2 * list->item(1)->foreground().color().greenF());
        // On a dark background too.
        for (const QColor background : {QColor(Qt::white), QColor(0x20, 0x20, 0x20)}) {
            for (const core::LineMark mark :
                 {core::LineMark::Right, core::LineMark::Wrong, core::LineMark::Unreadable}) {
                QVERIFY(Contrast(window::MarkColour(mark, background, Qt::black), background) >=
                        4.5);
            }
        }
    }

    // Screen readers see a window named by its caption, and each checked
    // line with its mark in words.
    void screenReadersSeeAWindowAndTheMarksInWords() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 2");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(check);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Перевір себе"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(check->checkedLines());
        QVERIFY(list);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i) {
            names.append(list->child(i)->text(QAccessible::Name));
        }
        QVERIFY2(names.filter("неправильно: D = 2").size() == 1, qPrintable(names.join('|')));
    }

    // «Почати знову» asks first: Enter keeps the lines; the second button
    // clears them.
    void restartAsksFirst() {
        CheckWindow* check = openWith("1", "-5", "6");
        typeLine(check, "D = 1");
        auto* again = check->findChild<QPushButton*>("restartButton");
        again->setFocus();
        QTest::keyClick(again, Qt::Key_Space);
        QTRY_VERIFY(check->restartQuestion() && check->restartQuestion()->isVisible());
        QTest::keyClick(check->restartQuestion(), Qt::Key_Return);
        QTRY_VERIFY(!check->restartQuestion());
        QCOMPARE(check->checkedLines()->count(), 1);
        again->setFocus();
        QTest::keyClick(again, Qt::Key_Space);
        QTRY_VERIFY(check->restartQuestion() && check->restartQuestion()->isVisible());
        auto* clear = check->restartQuestion()->findChild<QPushButton*>("clearButton");
        QVERIFY(clear);
        clear->setFocus();
        QTest::keyClick(clear, Qt::Key_Space);
        QTRY_VERIFY(!check->restartQuestion());
        QCOMPARE(check->checkedLines()->count(), 0);
        QVERIFY(check->texts().isEmpty());
    }

    // Tab runs every button, the signs' too, and back to the line; Esc
    // closes the window.
    void tabReachesEveryButtonAndEscCloses() {
        CheckWindow* check = openWith("1", "-5", "6");
        QTRY_VERIFY(check->lineBox()->hasFocus());
        QStringList reached;
        for (int i = 0; i < 20 && (i == 0 || Focused() != check->lineBox()); ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            reached.append(Focused()->objectName());
        }
        for (const char* name :
             {"checkButton", "squareButton", "rootButton", "minusButton", "timesButton",
              "divideButton", "firstIndexButton", "secondIndexButton", "showWorkingButton",
              "restartButton", "saveButton", "checkedLines"}) {
            QVERIFY2(reached.contains(name), name);
        }
        QCOMPARE(Focused(), check->lineBox());
        // A sign reached by Tab types into the line, where the keyboard goes.
        check->findChild<QPushButton*>("squareButton")->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Space);
        QCOMPARE(check->lineBox()->text(), QString("²"));
        QCOMPARE(Focused(), check->lineBox());
        QTest::keyClick(check->lineBox(), Qt::Key_Escape);
        QTRY_VERIFY(!check->isVisible());
    }

    // The plain spellings the help names are read: a working written with
    // them alone is right.
    void theHelpsPlainSpellingsAreRead() {
        CheckWindow* check = openWith("1", "-5", "6");
        const QString help = check->findChild<QLabel*>("keysLabel")->text();
        for (const char* spelling : {"x1", "^2", "*", "sqrt", "-", "/"}) {
            QVERIFY2(help.contains(spelling), spelling);
        }
        typeLine(check, "D = (-5)^2 - 4*1*6 = 1");
        typeLine(check, "x1 = (5 - sqrt(1)) / 2 = 2");
        typeLine(check, "x2 = (5 + sqrt D) / (2*1) = 3");
        QCOMPARE(check->texts(),
                 QStringList({"✓ D = (-5)^2 - 4*1*6 = 1", "✓ x1 = (5 - sqrt(1)) / 2 = 2",
                              "✓ x2 = (5 + sqrt D) / (2*1) = 3", "Відповідь: правильна"}));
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

    // «Показати хід розв'язання» solves the task and opens its working,
    // with nothing computed in the section before; the section's answers
    // stay empty.
    void workingShownOnlyWhenAsked() {
        CheckWindow* check = openWith("1", "-5", "6");
        QVERIFY(!form->workingWindow());
        auto* working = check->findChild<QPushButton*>("showWorkingButton");
        working->setFocus();
        QTest::keyClick(working, Qt::Key_Space);
        QVERIFY(form->workingWindow());
        QTRY_VERIFY(form->workingWindow()->isVisible());
        const QStringList lines = form->workingWindow()->lines();
        QVERIFY(lines.size() > 3);
        QVERIFY2(lines.filter("D = ").size() > 0, qPrintable(lines.join('\n')));
        QVERIFY(lines.filter("x₁").size() > 0);
        QVERIFY(lines.filter("Обчисліть").isEmpty());
        QVERIFY(autoLabel("firstRootLine")->text().isEmpty());
    }

    // The working shown is in the method the pupil's lines follow: the
    // discriminant until they tell, Vieta's theorem once they write it.
    void workingFollowsThePupilsMethod_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("nothing written")
            << QString() << QString("D = b² − 4ac") << QString("Вієта");
        QTest::newRow("Vieta") << QString("x1 + x2 = 5") << QString("За теоремою Вієта")
                               << QString("D = b²");
    }
    void workingFollowsThePupilsMethod() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        CheckWindow* check = openWith("1", "-5", "6");
        if (!line.isEmpty()) {
            typeLine(check, line);
        }
        auto* working = check->findChild<QPushButton*>("showWorkingButton");
        working->setFocus();
        QTest::keyClick(working, Qt::Key_Space);
        QTRY_VERIFY(form->workingWindow() && form->workingWindow()->isVisible());
        const QString lines = form->workingWindow()->lines().join('\n');
        QVERIFY2(lines.contains(shown), qPrintable(lines));
        QVERIFY2(!lines.contains(notShown), qPrintable(lines));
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
