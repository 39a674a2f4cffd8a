// Draws the window as the README shows it, saved as a PNG. It runs on any
// display (Xvfb in scripts/screenshot.sh) and at any QT_SCALE_FACTOR; the
// image has the window's pixels at that scale.
//   window_shot <file.png>
//     the quadratic section with 2x² − 0.6x − 0.2 = 0 solved through its own
//     button (the roots -0.2 and 0.5, exact for the decimals typed);
//   window_shot --working <section> <file.png>
//     the window with the window "Хід розв'язання" beside it, both in one
//     picture, after a school example in <section>: quadratic (the same
//     equation), quadratic-none (x² + 2x + 5 = 0), linear, system,
//     system-parallel, gcd (1071 and 462), lcm, reduction, fractions
//     (1/4 + 1/6) or product (2/3 · 3/4); a <file.pdf> is the working and
//     its picture as "Зберегти…" writes them.

#include "widgets/textwindow.h"
#include "window/Unit1.h"
#include "window/working_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// Types `texts` into the boxes named, in order, and presses `button`, as a
// user would.
void Compute(TForm1& form, const std::vector<std::pair<const char*, const char*>>& texts,
             QAbstractButton* button) {
    for (const auto& [box, text] : texts) {
        form.findChild<QLineEdit*>(box)->setText(QString::fromUtf8(text));
    }
    button->click();
}

const std::map<QString, std::function<void(TForm1&)>>& Examples() {
    static const std::map<QString, std::function<void(TForm1&)>> examples = {
        {"quadratic",
         [](TForm1& f) {
             f.N5->trigger();
             Compute(f, {{"Edit4", "2"}, {"Edit5", "-0.6"}, {"Edit6", "-0.2"}}, f.BitBtn4);
         }},
        {"quadratic-none",
         [](TForm1& f) {
             f.N5->trigger();
             Compute(f, {{"Edit4", "1"}, {"Edit5", "2"}, {"Edit6", "5"}}, f.BitBtn4);
         }},
        {"linear",
         [](TForm1& f) {
             f.N6->trigger();
             Compute(f, {{"Edit1", "2"}, {"Edit2", "-3"}}, f.BitBtn2);
         }},
        {"system-parallel",
         [](TForm1& f) {
             f.N7->trigger();
             Compute(f,
                     {{"Edit9", "1"},
                      {"Edit11", "1"},
                      {"Edit13", "1"},
                      {"Edit14", "2"},
                      {"Edit10", "2"},
                      {"Edit12", "5"}},
                     f.BitBtn9);
         }},
        {"lcm",
         [](TForm1& f) {
             f.N8->trigger();
             Compute(f, {{"Edit18", "1071"}, {"Edit19", "462"}}, f.BitBtn11);
         }},
        {"reduction",
         [](TForm1& f) {
             f.N9->trigger();
             Compute(f, {{"Edit20", "12"}, {"Edit21", "18"}}, f.Button7);
         }},
        {"product",
         [](TForm1& f) {
             f.N10->trigger();
             f.RadioGroup2->item(2)->click(); // "Множення"
             Compute(f, {{"Edit36", "2"}, {"Edit37", "3"}, {"Edit38", "3"}, {"Edit39", "4"}},
                     f.BitBtn16);
         }},
        {"system",
         [](TForm1& f) {
             f.N7->trigger();
             Compute(f,
                     {{"Edit9", "2"},
                      {"Edit11", "1"},
                      {"Edit13", "5"},
                      {"Edit14", "1"},
                      {"Edit10", "-1"},
                      {"Edit12", "1"}},
                     f.BitBtn9);
         }},
        {"gcd",
         [](TForm1& f) {
             f.N8->trigger();
             Compute(f, {{"Edit18", "1071"}, {"Edit19", "462"}}, f.BitBtn10);
         }},
        {"fractions",
         [](TForm1& f) {
             f.N10->trigger();
             f.RadioGroup2->item(0)->click(); // "Додавання"
             Compute(f, {{"Edit24", "1"}, {"Edit25", "4"}, {"Edit26", "1"}, {"Edit27", "6"}},
                     f.BitBtn12);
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
                         "       window_shot --working <example> <file.png>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool working = arguments.size() == 4 && arguments[1] == "--working";
    if (!(arguments.size() == 2 || working) ||
        (working && Examples().find(arguments[2]) == Examples().end())) {
        return Usage();
    }
    const QString file = arguments.back();
    TForm1 form;
    form.show();
    Examples().at(working ? arguments[2] : QString("quadratic"))(form);
    if (working) {
        form.N13->trigger();
    }

    int status = 0;
    // Once the windows have shown and painted.
    QTimer::singleShot(300, &form, [&] {
        // A PDF is the working window's own "Зберегти…" into that file.
        const bool saved =
            working && file.endsWith(".pdf")
                ? form.workingWindow()->saveTo(file)
                : (working ? Beside(form, *form.workingWindow()) : form.grab()).save(file, "PNG");
        if (!saved) {
            std::fprintf(stderr, "window_shot: cannot write %s\n", qPrintable(file));
            status = 1;
        }
        application.quit();
    });
    application.exec();
    return status;
}
