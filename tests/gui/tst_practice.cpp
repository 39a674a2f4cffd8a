// SPDX-License-Identifier: GPL-3.0-or-later
// «Тренажер» on the real MainWindow, with the keyboard: Ctrl+T in a section
// asks for the task, method and level, puts the task made into the
// section's boxes and opens «Перевір себе» on it with the task and its
// number; F1 gives a hint, counted; once the answer is right the verdict
// with the hints and the score; «Наступне завдання» a task not given
// before; the score saved as a PDF; each of them told to screen readers.

#include "core/numbers/decimal_symbol.h"
#include "core/practice/practice.h"
#include "gui_test.h"
#include "widgets/announcer.h"
#include "window/check_window.h"
#include "window/practice_dialog.h"
#include "window/working_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>

using window::CheckWindow;
using window::PracticeDialog;

class PracticeTest : public WindowFixture {
    Q_OBJECT

  public:
    PracticeTest() : WindowFixture(MainWindow::kQuadratic, true) {}

  private:
    static char32_t DecimalSymbol() {
        return core::DecimalSymbolOf(QLocale::system().decimalPoint().toStdString());
    }

    static QString lastSaid(CheckWindow* check) {
        const auto* announcer = check->findChild<widgets::Announcer*>();
        return announcer ? announcer->notice()->accessibleName() : QString();
    }

    // Types `text` into `box` key by key, signs such as "−" and "²" too,
    // and presses Enter.
    static void typeLine(QLineEdit* box, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Ctrl+T from the section's first control; the level moved down `levelDown`
    // items with the keyboard; Enter starts.
    CheckWindow* startPractice(int section, int levelDown) {
        QWidget* panel = form->sectionPanel(section);
        QWidget* box = nullptr;
        for (QWidget* found : panel->findChildren<QWidget*>()) {
            if (found->isVisible() && (found->focusPolicy() & Qt::TabFocus) != 0) {
                box = found;
                break;
            }
        }
        if (!box) {
            return nullptr;
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
        if (!QTest::qWaitFor([this] { return form->practiceDialog() != nullptr; })) {
            return nullptr;
        }
        PracticeDialog* dialog = form->practiceDialog();
        dialog->levelBox()->setFocus();
        for (int i = 0; i < levelDown; ++i) {
            QTest::keyClick(dialog->levelBox(), Qt::Key_Down);
        }
        QTest::keyClick(dialog->levelBox(), Qt::Key_Return);
        if (!QTest::qWaitFor(
                [this] { return form->checkWindow() && form->checkWindow()->isVisible(); })) {
            return nullptr;
        }
        return form->checkWindow();
    }

  private slots:
    void menuItemWithItsKey() {
        QCOMPARE(form->practiceItem()->text(), QString("Тренажер"));
        QCOMPARE(form->practiceItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    }

    // A task made, a hint asked, the working finished: the verdict with the
    // hints and the score, then the next task and the score's PDF.
    void practiceTaskWithAHint() {
        CheckWindow* check = startPractice(MainWindow::kQuadratic, 1);
        QVERIFY(check);
        const core::PracticeTask* made = check->practised();
        QVERIFY(made);
        QCOMPARE(made->task, core::Task::Quadratic);
        QCOMPARE(made->level, core::Level::Middle);
        const core::PracticeTask task = *made;
        const QStringList boxes = {numberBox("aBox")->text(), numberBox("bBox")->text(),
                                   numberBox("cBox")->text()};
        QCOMPARE(boxes, QStringList({QString::fromStdString(task.boxes[0]),
                                     QString::fromStdString(task.boxes[1]),
                                     QString::fromStdString(task.boxes[2])}));
        const QString heading = check->taskLabel()->text();
        QVERIFY2(heading.startsWith(QString("Завдання № %1 (середній рівень): ").arg(task.number)),
                 qPrintable(heading));
        QVERIFY(heading.endsWith(QString::fromStdString(task.statement)));
        QCOMPARE(lastSaid(check), "Тренажер. " + heading);
        QTRY_VERIFY(check->lineBox()->hasFocus());

        // F1: the first step, one line, counted.
        QTest::keyClick(check->lineBox(), Qt::Key_F1);
        const core::Hint first = core::HintFor(task, {}, DecimalSymbol());
        QCOMPARE(first.kind, core::Hint::Kind::Step);
        const QString hinted =
            QString("Підказка: %1 (підказок: 1)").arg(QString::fromStdString(first.line));
        QCOMPARE(check->hintLabel()->text(), hinted);
        QVERIFY(check->hintLabel()->isVisible());
        QCOMPARE(lastSaid(check), hinted);

        // The working typed step by step as the program writes it.
        std::vector<std::string> typed;
        for (int i = 0; i < 12 && !check->endLabel()->isVisible(); ++i) {
            const core::Hint next = core::HintFor(task, typed, DecimalSymbol());
            if (next.kind != core::Hint::Kind::Step) {
                break;
            }
            typed.push_back(next.line);
            typeLine(check->lineBox(), QString::fromStdString(next.line));
            QVERIFY2(check->checkedLines()
                         ->item(check->checkedLines()->count() - 1)
                         ->text()
                         .startsWith("✓"),
                     qPrintable(check->texts().join('\n')));
        }
        QVERIFY2(check->endLabel()->isVisible(), qPrintable(check->texts().join('\n')));
        QVERIFY2(check->endLabel()->text().startsWith("Розв'язано з підказками: 1. "),
                 qPrintable(check->endLabel()->text()));
        QVERIFY(lastSaid(check).endsWith(check->endLabel()->text()));
        QCOMPARE(check->score().withHints, 1U);

        // «Наступне завдання»: a task not given before, its lines empty.
        check->nextButton()->setFocus();
        QTest::keyClick(check->nextButton(), Qt::Key_Space);
        QVERIFY(check->practised());
        QVERIFY(core::TaskKey(*check->practised()) != core::TaskKey(task));
        QCOMPARE(check->checkedLines()->count(), 0);
        QVERIFY(!check->hintLabel()->isVisible());
        QVERIFY(!check->endLabel()->isVisible());
        QCOMPARE(numberBox("aBox")->text(), QString::fromStdString(check->practised()->boxes[0]));
        // Given up: not solved.
        QTest::keyClick(check->nextButton(), Qt::Key_Space);
        QCOMPARE(check->score().notSolved, 1U);

        QTemporaryDir folder;
        const QString path = folder.filePath("score.pdf");
        QVERIFY(check->saveScoreTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    // The method chosen with the keyboard is the task's, and the working
    // «Показати хід розв'язання» shows is in it while the lines tell none.
    void theMethodChosenIsTheTasks() {
        form->sectionItem(MainWindow::kSystem)->trigger();
        NumberBox* box = Find<NumberBox>(*form->sectionPanel(MainWindow::kSystem), "a1Box");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(form->practiceDialog());
        PracticeDialog* dialog = form->practiceDialog();
        QVERIFY(!dialog->taskBox()->isVisible());
        const auto methods = core::Describe(core::Task::System).methods;
        QCOMPARE(dialog->methodBox()->count(), static_cast<int>(methods.size()));
        const auto addition = std::find(methods.begin(), methods.end(), core::Method::Addition);
        QVERIFY(addition != methods.end());
        dialog->methodBox()->setFocus();
        for (auto i = methods.begin(); i != addition; ++i) {
            QTest::keyClick(dialog->methodBox(), Qt::Key_Down);
        }
        QTest::keyClick(dialog->methodBox(), Qt::Key_Return);
        QTRY_VERIFY(form->checkWindow() && form->checkWindow()->isVisible());
        CheckWindow* check = form->checkWindow();
        QVERIFY(check->practised());
        QCOMPARE(check->practised()->method, core::Method::Addition);
        auto* working = check->findChild<QPushButton*>("showWorkingButton");
        working->setFocus();
        QTest::keyClick(working, Qt::Key_Space);
        QTRY_VERIFY(form->workingWindow() && form->workingWindow()->isVisible());
        const QString lines = form->workingWindow()->lines().join('\n');
        QVERIFY2(lines.contains("Додамо") && !lines.contains("Δ ="), qPrintable(lines));
    }

    // A number typed in the dialog gives that task again, as the command
    // line's --number does; the field left empty, a new one.
    void aTaskGivenAgainByItsNumber() {
        form->sectionItem(MainWindow::kLinear)->trigger();
        NumberBox* box = Find<NumberBox>(*form->sectionPanel(MainWindow::kLinear), "aBox");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(form->practiceDialog());
        PracticeDialog* dialog = form->practiceDialog();
        // Every caption's "&" letter takes the keyboard to its field.
        for (const QLabel* caption : dialog->findChildren<QLabel*>()) {
            QVERIFY2(!caption->text().contains('&') || caption->buddy(),
                     qPrintable(caption->text()));
        }
        QLineEdit* number = dialog->numberBox();
        QCOMPARE(number->accessibleName(), QString("Номер завдання"));
        number->setFocus();
        QTest::keyClicks(number, "4x7");
        QCOMPARE(number->text(), QString("47"));
        const core::Level level = dialog->level();
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(form->checkWindow() && form->checkWindow()->isVisible());
        const core::PracticeTask* made = form->checkWindow()->practised();
        QVERIFY(made);
        const core::PracticeTask expected =
            core::MakeTask(core::Task::Linear, made->method, level, 47, DecimalSymbol());
        QCOMPARE(made->number, std::uint64_t{47});
        QCOMPARE(QString::fromStdString(made->statement),
                 QString::fromStdString(expected.statement));
    }

    // Every section: its task made and typed into its boxes, which the
    // check reads without a complaint.
    void everySectionFillsItsBoxes_data() {
        QTest::addColumn<int>("section");
        for (int i = 0; i < MainWindow::kSectionCount; ++i) {
            QTest::newRow(qPrintable(QString::number(i))) << i;
        }
    }
    void everySectionFillsItsBoxes() {
        QFETCH(int, section);
        form->sectionItem(section)->trigger();
        CheckWindow* check = startPractice(section, 0);
        QVERIFY(check);
        const core::PracticeTask* made = check->practised();
        QVERIFY(made);
        // The visible boxes hold the task's numbers.
        QStringList shown;
        for (const NumberBox* box : form->sectionPanel(section)->findChildren<NumberBox*>()) {
            if (box->isVisible() && !box->text().isEmpty()) {
                shown.append(box->text());
            }
        }
        QStringList numbers;
        for (const std::string& number : made->boxes) {
            numbers.append(QString::fromStdString(number));
        }
        shown.sort();
        numbers.sort();
        QCOMPARE(shown, numbers);
        QVERIFY2(!check->verdictLabel()->text().startsWith("Спершу"),
                 qPrintable(check->verdictLabel()->text()));
        QVERIFY(check->taskLabel()->text().startsWith("Завдання № "));
    }
};

QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
