// SPDX-License-Identifier: GPL-3.0-or-later
// «Спосіб:» in the window "Хід розв'язання" on the real MainWindow: which
// methods it offers for the task computed, the working and the picture it
// shows for the method chosen with the keyboard (as core writes them for
// `--solve --method`), how long the choice is kept, and what screen readers
// are told of it.

#include "core/tasks/sections.h"
#include "gui_test.h"
#include "widgets/accessible.h"
#include "window/solution_picture.h"
#include "window/working_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// One computation: the section, the boxes typed (by path) and the button.
struct Typed {
    int section;
    QList<QPair<QString, QString>> boxes;
    QString button;
};

const Typed kSystem{MainWindow::kSystem,
                    {{"system/a1Box", "2"},
                     {"system/b1Box", "3"},
                     {"system/c1Box", "13"},
                     {"system/a2Box", "1"},
                     {"system/b2Box", "-1"},
                     {"system/c2Box", "1"}},
                    "system/solveButton"};
const Typed kOtherSystem{MainWindow::kSystem,
                         {{"system/a1Box", "1"},
                          {"system/b1Box", "1"},
                          {"system/c1Box", "5"},
                          {"system/a2Box", "1"},
                          {"system/b2Box", "-1"},
                          {"system/c2Box", "1"}},
                         "system/solveButton"};
const Typed kGcd{
    MainWindow::kGcd, {{"gcd/firstBox", "12"}, {"gcd/secondBox", "18"}}, "gcd/gcdButton"};
const Typed kLcm{
    MainWindow::kGcd, {{"gcd/firstBox", "12"}, {"gcd/secondBox", "18"}}, "gcd/lcmButton"};

QStringList Lines(const core::Working& working) {
    QStringList lines;
    for (const std::string& line : working.lines) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

// The working core writes for the texts of `typed` by `method`.
QStringList WorkingOf(core::Task task, const Typed& typed,
                      core::Method method = core::Method::Default) {
    std::vector<std::string> boxes;
    for (const auto& box : typed.boxes) {
        boxes.push_back(box.second.toStdString());
    }
    return Lines(core::Solve(task, boxes, U'.', true, method).working);
}

QString Caption(core::Method method) {
    const std::string_view caption = core::NamesOf(method).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QStringList Captions(std::span<const core::Method> methods) {
    QStringList captions;
    for (const core::Method method : methods) {
        captions.append(Caption(method));
    }
    return captions;
}

// The place of `method` among `task`'s methods.
int IndexOf(core::Task task, core::Method method) {
    const std::span<const core::Method> methods = core::Describe(task).methods;
    return static_cast<int>(std::ranges::find(methods, method) - methods.begin());
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

} // namespace

class MethodChoiceTest : public WindowFixture {
    Q_OBJECT

  public:
    MethodChoiceTest() : WindowFixture(-1, true) {}

  private slots:
    // Each task's own methods, its default first and chosen; the working
    // shown is the default's. A task solved one way, and no computation,
    // have no choice.
    void offersTheMethodsOfTheTaskComputed_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("button");
        const auto row = [](const char* name, core::Task task, int section,
                            const QStringList& boxes, const char* button) {
            QTest::newRow(name) << static_cast<int>(task) << section << boxes << button;
        };
        row("system", core::Task::System, MainWindow::kSystem,
            {"system/a1Box", "system/b1Box", "system/c1Box", "system/a2Box", "system/b2Box",
             "system/c2Box"},
            "system/solveButton");
        row("НСД", core::Task::Gcd, MainWindow::kGcd, {"gcd/firstBox", "gcd/secondBox"},
            "gcd/gcdButton");
        row("НСК", core::Task::Lcm, MainWindow::kGcd, {"gcd/firstBox", "gcd/secondBox"},
            "gcd/lcmButton");
        row("linear", core::Task::Linear, MainWindow::kLinear, {"linear/aBox", "linear/cBox"},
            "linear/solveButton");
        row("quadratic", core::Task::Quadratic, MainWindow::kQuadratic,
            {"quadratic/aBox", "quadratic/bBox", "quadratic/cBox"}, "quadratic/solveButton");
        row("calculator", core::Task::CalculatorSum, MainWindow::kCalculator,
            {"calculator/firstBox", "calculator/secondBox"}, "calculator/addButton");
    }
    void offersTheMethodsOfTheTaskComputed() {
        QFETCH(int, task);
        QFETCH(int, section);
        QFETCH(QStringList, boxes);
        QFETCH(QString, button);
        window::WorkingWindow* window = openWorking();
        QVERIFY(!window->methodBox()->isVisible());
        // Numbers every task here solves.
        const QStringList numbers = {"1", "-3", "2", "2", "1", "5"};
        Typed typed{section, {}, button};
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            typed.boxes.append({boxes[i], numbers[i]});
        }
        Run(typed);
        QVERIFY(dialogs->seen.isEmpty());
        const auto computed = static_cast<core::Task>(task);
        const std::span<const core::Method> methods = core::Describe(computed).methods;
        QCOMPARE(window->methodBox()->isVisible(), methods.size() > 1);
        QCOMPARE(Find<QLabel>(*window, "methodCaption")->isVisible(), methods.size() > 1);
        QCOMPARE(Items(window->methodBox()), Captions(methods));
        if (!methods.empty()) {
            QCOMPARE(window->methodBox()->currentIndex(), 0);
        }
        QCOMPARE(window->lines(), WorkingOf(computed, typed));
    }

    // Alt+С reaches the choice, the arrows change it, and the working is at
    // once the method's, as core writes it; the other section's answer stays.
    void keyboardChoosesTheMethod() {
        window::WorkingWindow* window = openWorking();
        Run(kSystem);
        const QString answer = Find<QLabel>(*form, "system/xLine")->text();
        window->enter();
        QTRY_VERIFY(window->isActiveWindow());
        // Alt+С, as a Ukrainian keyboard types it.
        QTest::sendKeyEvent(QTest::Click, window->view(), static_cast<Qt::Key>(U'С'),
                            QStringLiteral("С"), Qt::AltModifier);
        QCOMPARE(Focused(), window->methodBox());
        const int addition = IndexOf(core::Task::System, core::Method::Addition);
        for (int i = 0; i < addition; ++i) {
            QTest::keyClick(window->methodBox(), Qt::Key_Down);
        }
        QCOMPARE(window->method(), core::Method::Addition);
        QCOMPARE(window->lines(), WorkingOf(core::Task::System, kSystem, core::Method::Addition));
        QCOMPARE(window->view()->toPlainText(), window->lines().join('\n'));
        QVERIFY(WorkingOf(core::Task::System, kSystem, core::Method::Addition) !=
                WorkingOf(core::Task::System, kSystem, core::Method::Determinants));
        QCOMPARE(Find<QLabel>(*form, "system/xLine")->text(), answer);

        // Back up to the default.
        for (int i = 0; i < addition; ++i) {
            QTest::keyClick(window->methodBox(), Qt::Key_Up);
        }
        QCOMPARE(window->lines(), WorkingOf(core::Task::System, kSystem));
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Screen readers hear the choice by its caption and the method chosen,
    // told as it changes; the caption is its buddy.
    void screenReadersHearTheChoice() {
        window::WorkingWindow* window = openWorking();
        Run(kGcd);
        auto* caption = Find<QLabel>(*window, "methodCaption");
        QCOMPARE(caption->buddy(), window->methodBox());
        QCOMPARE(caption->text(), QString("&Спосіб:"));
        QStringList told;
        widgets::SetAnnouncementObserver([&told](const QAccessibleEvent& event) {
            told.append(qobject_cast<QWidget*>(event.object())->accessibleName());
        });
        window->methodBox()->setFocus();
        QTest::keyClick(window->methodBox(), Qt::Key_Down);
        widgets::SetAnnouncementObserver({});
        const QString second = Caption(core::Describe(core::Task::Gcd).methods[1]);
        // Told at once, and read as the keyboard comes to the box again.
        QCOMPARE(told, QStringList{second});
        QCOMPARE(window->methodBox()->accessibleDescription(), second);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window->methodBox());
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Value), second);
        // On Linux Qt names a combo box by its value, and a screen reader
        // reads the caption that labels it before it.
        QCOMPARE(spoken->text(QAccessible::Name), spoken->text(QAccessible::Value));
        bool labelled = false;
        for (const auto& [other, relation] : spoken->relations(QAccessible::Label)) {
            labelled = labelled || (other->object() == caption &&
                                    other->text(QAccessible::Name) == QString("Спосіб:"));
        }
        QVERIFY(labelled);
    }

    // The method chosen stays for new numbers of the same task and for a
    // task with the same methods; a task with other methods (НСК after НСД)
    // begins with its default, and so does the window opened again.
    void choiceIsKeptWhileTheWindowAndTheMethodsStay() {
        window::WorkingWindow* window = openWorking();
        Run(kSystem);
        const int addition = IndexOf(core::Task::System, core::Method::Addition);
        window->methodBox()->setFocus();
        for (int i = 0; i < addition; ++i) {
            QTest::keyClick(window->methodBox(), Qt::Key_Down);
        }
        Run(kOtherSystem);
        QCOMPARE(window->method(), core::Method::Addition);
        QCOMPARE(window->lines(),
                 WorkingOf(core::Task::System, kOtherSystem, core::Method::Addition));

        // Another section and back: the system's methods again, kept.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        QVERIFY(!window->methodBox()->isVisible());
        form->sectionItem(MainWindow::kSystem)->trigger();
        QCOMPARE(window->lines(),
                 WorkingOf(core::Task::System, kOtherSystem, core::Method::Default));

        Run(kGcd);
        window->methodBox()->setFocus();
        QTest::keyClick(window->methodBox(), Qt::Key_Down);
        const core::Method chosen = core::Describe(core::Task::Gcd).methods[1];
        QCOMPARE(window->lines(), WorkingOf(core::Task::Gcd, kGcd, chosen));
        Run(kLcm);
        QCOMPARE(Items(window->methodBox()), Captions(core::Describe(core::Task::Lcm).methods));
        QCOMPARE(window->methodBox()->currentIndex(), 0);
        QCOMPARE(window->lines(), WorkingOf(core::Task::Lcm, kLcm));

        QTest::keyClick(window->methodBox(), Qt::Key_Down);
        QCOMPARE(window->method(), core::Describe(core::Task::Lcm).methods[1]);
        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        form->workingItem()->trigger();
        QCOMPARE(window->methodBox()->currentIndex(), 0);
        QCOMPARE(window->lines(), WorkingOf(core::Task::Lcm, kLcm));
    }

    // The picture follows the method: НСД by prime factors shows the common
    // factors, by Euclid's algorithm the rectangle; every method of a system
    // draws its two lines.
    void pictureFollowsTheMethod() {
        window::WorkingWindow* window = openWorking();
        Run(kGcd);
        const std::span<const core::Method> methods = core::Describe(core::Task::Gcd).methods;
        for (int i = 0; i < static_cast<int>(methods.size()); ++i) {
            window->methodBox()->setCurrentIndex(i);
            const core::Picture& picture = window->solutionPicture()->picture();
            QCOMPARE(picture.kind, methods[static_cast<std::size_t>(i)] == core::Method::Euclid
                                       ? core::Picture::Kind::Euclid
                                       : core::Picture::Kind::Factors);
            QCOMPARE(window->solutionPicture()->accessibleDescription(),
                     QString::fromStdString(picture.description));
        }
        Run(kSystem);
        for (int i = 0; i < window->methodBox()->count(); ++i) {
            window->methodBox()->setCurrentIndex(i);
            QCOMPARE(window->solutionPicture()->picture().kind, core::Picture::Kind::Plot);
        }
    }

  private:
    window::WorkingWindow* openWorking() {
        form->workingItem()->trigger();
        return form->workingWindow();
    }

    // Makes the computation as the user does.
    void Run(const Typed& typed) {
        form->sectionItem(typed.section)->trigger();
        for (const auto& [box, text] : typed.boxes) {
            TypeInto(Find<QWidget>(*form, box), text);
        }
        QTest::mouseClick(Find<QAbstractButton>(*form, typed.button), Qt::LeftButton);
    }
};

QTEST_MAIN(MethodChoiceTest)
#include "tst_method_choice.moc"
