// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window as the README shows it, saved as a PNG. It runs on any
// display (Xvfb in scripts/screenshot.sh) and at any QT_SCALE_FACTOR; the
// image has the window's pixels at that scale.
//   window_shot <file.png>
//     the quadratic section with 2x² − 0.6x − 0.2 = 0 solved through its own
//     button (the roots -0.2 and 0.5, exact for the decimals typed);
//   window_shot --working <section> <file.png>
//     the window with the window "Хід розв'язання" beside it, both in one
//     picture, after a school example in <section>: quadratic (the same
//     equation), incomplete (2x² − 6x = 0 in the incomplete form),
//     quadratic-none (x² + 2x + 5 = 0), linear, system,
//     system-parallel, gcd (1071 and 462), lcm, reduction, fractions
//     (1/4 + 1/6) or product (2/3 · 3/4), or after an awkward input for the
//     picture's labels: quadratic-textbook (x² − 3x + 2 = 0),
//     quadratic-tiny-roots (10000000000x² + x − 1 = 0), quadratic-irrational
//     (x² − 2 = 0), linear-third (3x = −7), system-huge (numbers near 1E300
//     and 1E−300) or fractions-large (1/2147483647 + 1/2147483646); a
//     <file.pdf> is the working and its picture as "Зберегти…" writes them;
//   window_shot --working <section> --method <name> <file.png|file.pdf>
//     the same with the method <name> of `--solve --method` chosen in the
//     working window's «Спосіб:» (gcd-school is НСД(12; 18), system-school
//     3x + 2y = 12, 2x − 3y = −5);
//   window_shot --check <file.png|file.pdf>
//     the window with «Перевір себе» beside it: x² − 5x + 6 = 0 typed, not
//     solved, and a pupil's working with a wrong D checked line by line; a
//     <file.pdf> is the checked attempt as its "Зберегти…" writes it;
//   window_shot --practice <file.png>
//     the window with «Перевір себе» beside it in practice: the first task
//     of the quadratic section at the middle level, its first step written
//     after a hint, and the next hint shown.

#include "core/tasks/method.h"
#include "core/practice/practice.h"
#include "widgets/application.h"
#include "widgets/panel.h"
#include "widgets/radio_group.h"
#include "window/check_window.h"
#include "window/main_window.h"
#include "window/working_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using window::MainWindow;

// Chooses the section at tab `index` from the menu, types `texts` into the
// boxes of its panel named (inside `form`, a panel within it, when given),
// in order, and presses the button named `button` there, as a user would.
void Compute(MainWindow& window, int index, const char* form,
             const std::vector<std::pair<const char*, const char*>>& texts, const char* button) {
    window.sectionItem(index)->trigger();
    QWidget* scope = window.sectionPanel(index);
    if (form) {
        scope = scope->findChild<QWidget*>(form);
    }
    for (const auto& [box, text] : texts) {
        scope->findChild<QLineEdit*>(box)->setText(QString::fromUtf8(text));
    }
    scope->findChild<QAbstractButton*>(button)->click();
}

const std::map<QString, std::function<void(MainWindow&)>>& Examples() {
    static const std::map<QString, std::function<void(MainWindow&)>> examples = {
        {"quadratic",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "2"}, {"bBox", "-0.6"}, {"cBox", "-0.2"}}, "solveButton");
         }},
        {"system",
         [](MainWindow& w) {
             Compute(w, MainWindow::kSystem, nullptr,
                     {{"a1Box", "2"},
                      {"b1Box", "1"},
                      {"c1Box", "5"},
                      {"a2Box", "1"},
                      {"b2Box", "-1"},
                      {"c2Box", "1"}},
                     "solveButton");
         }},
        // Solved by addition with a multiplier for each equation.
        {"system-school",
         [](MainWindow& w) {
             Compute(w, MainWindow::kSystem, nullptr,
                     {{"a1Box", "3"},
                      {"b1Box", "2"},
                      {"c1Box", "12"},
                      {"a2Box", "2"},
                      {"b2Box", "-3"},
                      {"c2Box", "-5"}},
                     "solveButton");
         }},
        {"incomplete",
         [](MainWindow& w) {
             // "Неповне": 2x² − 6x = 0. Choosing the section again would show
             // the full form, so the form is chosen after it.
             w.sectionItem(MainWindow::kQuadratic)->trigger();
             QWidget* panel = w.sectionPanel(MainWindow::kQuadratic);
             panel->findChild<widgets::RadioGroup*>("formGroup")->item(1)->click();
             panel->findChild<QLineEdit*>("incompleteABox")->setText("2");
             panel->findChild<QLineEdit*>("incompleteBBox")->setText("-6");
             panel->findChild<QAbstractButton*>("incompleteSolveButton")->click();
         }},
        // Awkward inputs for the picture's labels: the textbook equation
        // x² − 3x + 2 = 0, a root near −1E−5 beside one near 1E−5, the two
        // irrational roots ±√2, a root that is a third, and lines of 300-digit
        // size.
        {"quadratic-textbook",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "1"}, {"bBox", "-3"}, {"cBox", "2"}}, "solveButton");
         }},
        {"quadratic-tiny-roots",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "10000000000"}, {"bBox", "1"}, {"cBox", "-1"}}, "solveButton");
         }},
        {"quadratic-irrational",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "1"}, {"bBox", "0"}, {"cBox", "-2"}}, "solveButton");
         }},
        {"linear-third",
         [](MainWindow& w) {
             Compute(w, MainWindow::kLinear, nullptr, {{"aBox", "3"}, {"cBox", "-7"}},
                     "solveButton");
         }},
        {"system-huge",
         [](MainWindow& w) {
             Compute(w, MainWindow::kSystem, nullptr,
                     {{"a1Box", "1.23456789012345678e300"},
                      {"b1Box", "1"},
                      {"c1Box", "-7.77777777777777777e-300"},
                      {"a2Box", "1"},
                      {"b2Box", "-3"},
                      {"c2Box", "1e-300"}},
                     "solveButton");
         }},
        // The axes meeting at the picture's top right corner, where both
        // their names would stand.
        {"quadratic-corner",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "-216.8812520568612"}, {"bBox", "-226.8811224"}, {"cBox", "-132"}},
                     "solveButton");
         }},
        {"quadratic-none",
         [](MainWindow& w) {
             Compute(w, MainWindow::kQuadratic, nullptr,
                     {{"aBox", "1"}, {"bBox", "2"}, {"cBox", "5"}}, "solveButton");
         }},
        {"linear",
         [](MainWindow& w) {
             Compute(w, MainWindow::kLinear, nullptr, {{"aBox", "2"}, {"cBox", "-3"}},
                     "solveButton");
         }},
        {"system-parallel",
         [](MainWindow& w) {
             Compute(w, MainWindow::kSystem, nullptr,
                     {{"a1Box", "1"},
                      {"b1Box", "1"},
                      {"c1Box", "1"},
                      {"a2Box", "2"},
                      {"b2Box", "2"},
                      {"c2Box", "5"}},
                     "solveButton");
         }},
        {"gcd",
         [](MainWindow& w) {
             Compute(w, MainWindow::kGcd, nullptr, {{"firstBox", "1071"}, {"secondBox", "462"}},
                     "gcdButton");
         }},
        {"gcd-school",
         [](MainWindow& w) {
             Compute(w, MainWindow::kGcd, nullptr, {{"firstBox", "12"}, {"secondBox", "18"}},
                     "gcdButton");
         }},
        {"lcm",
         [](MainWindow& w) {
             Compute(w, MainWindow::kGcd, nullptr, {{"firstBox", "1071"}, {"secondBox", "462"}},
                     "lcmButton");
         }},
        {"reduction",
         [](MainWindow& w) {
             Compute(w, MainWindow::kReduction, nullptr,
                     {{"numeratorBox", "12"}, {"denominatorBox", "18"}}, "reduceButton");
         }},
        {"product",
         [](MainWindow& w) {
             // "Множення"
             w.sectionPanel(MainWindow::kFractions)
                 ->findChild<widgets::RadioGroup*>("operationGroup")
                 ->item(2)
                 ->click();
             Compute(w, MainWindow::kFractions, "multiplication",
                     {{"firstNumeratorBox", "2"},
                      {"firstDenominatorBox", "3"},
                      {"secondNumeratorBox", "3"},
                      {"secondDenominatorBox", "4"}},
                     "solveButton");
         }},
        {"fractions-large",
         [](MainWindow& w) {
             // "Додавання" of 1/2147483647 and 1/2147483646
             w.sectionPanel(MainWindow::kFractions)
                 ->findChild<widgets::RadioGroup*>("operationGroup")
                 ->item(0)
                 ->click();
             Compute(w, MainWindow::kFractions, "addition",
                     {{"firstNumeratorBox", "1"},
                      {"firstDenominatorBox", "2147483647"},
                      {"secondNumeratorBox", "1"},
                      {"secondDenominatorBox", "2147483646"}},
                     "solveButton");
         }},
        {"fractions",
         [](MainWindow& w) {
             // "Додавання"
             w.sectionPanel(MainWindow::kFractions)
                 ->findChild<widgets::RadioGroup*>("operationGroup")
                 ->item(0)
                 ->click();
             Compute(w, MainWindow::kFractions, "addition",
                     {{"firstNumeratorBox", "1"},
                      {"firstDenominatorBox", "4"},
                      {"secondNumeratorBox", "1"},
                      {"secondDenominatorBox", "6"}},
                     "solveButton");
         }},
    };
    return examples;
}

// Both windows as they lie on the screen, in one picture.
QPixmap Beside(QWidget& main, QWidget& other) {
    const QRect area = main.geometry().united(other.geometry());
    const QPixmap first = main.grab();
    QPixmap picture(area.size() * first.devicePixelRatio());
    picture.setDevicePixelRatio(first.devicePixelRatio());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(main.geometry().topLeft() - area.topLeft(), first);
    painter.drawPixmap(other.geometry().topLeft() - area.topLeft(), other.grab());
    return picture;
}

int Usage() {
    std::fprintf(stderr, "usage: window_shot <file.png>\n"
                         "       window_shot --working <example> [--method NAME] "
                         "<file.png|file.pdf>\n"
                         "       window_shot --check <file.png|file.pdf>\n"
                         "       window_shot --practice <file.png>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    widgets::InstallQtTranslation();
    QStringList arguments = QCoreApplication::arguments();
    // `--method NAME` after the example: the method chosen in the working
    // window.
    std::optional<core::Method> method;
    if (const qsizetype at = arguments.indexOf("--method"); at > 0 && at + 1 < arguments.size()) {
        method = core::MethodNamed(arguments[at + 1].toStdString());
        if (!method) {
            return Usage();
        }
        arguments.remove(at, 2);
    }
    const bool working = arguments.size() == 4 && arguments[1] == "--working";
    const bool check = arguments.size() == 3 && arguments[1] == "--check";
    const bool practice = arguments.size() == 3 && arguments[1] == "--practice";
    if (!(arguments.size() == 2 || working || check || practice) ||
        (working && Examples().find(arguments[2]) == Examples().end())) {
        return Usage();
    }
    const QString& file = arguments.back();
    MainWindow form;
    form.show();
    if (check) {
        form.sectionItem(MainWindow::kQuadratic)->trigger();
        const QStringList numbers = {"1", "-5", "6"};
        const QStringList boxes = {"aBox", "bBox", "cBox"};
        for (int i = 0; i < boxes.size(); ++i) {
            form.sectionPanel(MainWindow::kQuadratic)
                ->findChild<QLineEdit*>(boxes[i])
                ->setText(numbers[i]);
        }
        form.checkItem()->trigger();
        for (const char* line :
             {"D = b² − 4ac = 25 + 24 = 49", "x₁ = (5 − 7) : 2 = −1", "D = b² − 4ac = 25 − 24 = 1",
              "x₁ = (5 − 1) : 2 = 2", "x₂ = (5 + 1) : 2 = 3"}) {
            form.checkWindow()->lineBox()->setText(QString::fromUtf8(line));
            form.checkWindow()->checkLine();
        }
    } else if (practice) {
        form.sectionItem(MainWindow::kQuadratic)->trigger();
        form.makeCheckWindow();
        window::CheckWindow& checking = *form.checkWindow();
        checking.startPractice(core::Task::Quadratic, core::Method::Discriminant,
                               core::Level::Middle);
        form.openCheck();
        checking.giveHint();
        const core::Hint first = core::HintFor(*checking.practised(), {}, U'.');
        checking.lineBox()->setText(QString::fromStdString(first.line));
        checking.checkLine();
        checking.giveHint();
    } else {
        Examples().at(working ? arguments[2] : QString("quadratic"))(form);
    }
    if (working) {
        form.workingItem()->trigger();
        if (method) {
            window::WorkingWindow& shown = *form.workingWindow();
            const QString caption =
                QString::fromUtf8(core::NamesOf(*method).caption.data(),
                                  static_cast<qsizetype>(core::NamesOf(*method).caption.size()));
            const int index = shown.methodBox()->findText(caption);
            if (index < 0) {
                return Usage();
            }
            shown.methodBox()->setCurrentIndex(index);
        }
    }

    int status = 0;
    // Once the windows have shown and painted.
    QTimer::singleShot(300, &form, [&] {
        // A PDF is the working window's own "Зберегти…" into that file.
        bool saved = false;
        if (practice) {
            saved = Beside(form, *form.checkWindow()).save(file, "PNG");
        } else if (check) {
            saved = file.endsWith(".pdf") ? form.checkWindow()->saveTo(file)
                                          : Beside(form, *form.checkWindow()).save(file, "PNG");
        } else {
            saved = working && file.endsWith(".pdf")
                        ? form.workingWindow()->saveTo(file)
                        : (working ? Beside(form, *form.workingWindow()) : form.grab())
                              .save(file, "PNG");
        }
        if (!saved) {
            std::fprintf(stderr, "window_shot: cannot write %s\n", qPrintable(file));
            status = 1;
        }
        application.quit();
    });
    application.exec();
    return status;
}
