// SPDX-License-Identifier: GPL-3.0-or-later
// A second reference for the start-up measurement: the minimal window with
// one line of text. Whatever draws text pays for the font system before its
// window shows; this is the least a window with a caption can cost.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Числовир"), &window);
    label.adjustSize();
    window.resize(200, 100);
    window.show();
    return application.exec();
}
