// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up measurement: the least a Qt Widgets program
// does to show a window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    return application.exec();
}
