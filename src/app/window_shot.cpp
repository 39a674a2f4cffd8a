// Draws the window as the README shows it: the quadratic section with
// 2x² − 0.6x − 0.2 = 0 solved through its own button (the roots -0.2 and 0.5,
// exact for the decimals typed), saved as a PNG. It runs on
// any display (Xvfb in scripts/screenshot.sh) and at any QT_SCALE_FACTOR; the
// image has the window's pixels at that scale.
//   window_shot <file.png>

#include "window/Unit1.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: window_shot <file.png>\n");
        return 2;
    }
    TForm1 form;
    form.show();
    form.N5->trigger();
    form.Edit4->setText("2");
    form.Edit5->setText("-0.6");
    form.Edit6->setText("-0.2");
    form.BitBtn4->click();

    int status = 0;
    // Once the window has shown and painted.
    QTimer::singleShot(300, &form, [&] {
        const QPixmap shot = form.grab();
        if (!shot.save(arguments[1], "PNG")) {
            std::fprintf(stderr, "window_shot: cannot write %s\n", qPrintable(arguments[1]));
            status = 1;
        }
        application.quit();
    });
    application.exec();
    return status;
}
