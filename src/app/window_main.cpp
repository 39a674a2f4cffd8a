// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: starts the application, creates the main window and
// runs the message loop until the window closes. `chyslovyr` starts it when
// no command-line answer is asked for, with its own arguments, which it has
// already found to be Qt's options for the window (main.cpp).

#include "app/startup.h"
#include "widgets/application.h"
#include "window/main_window.h"

#include <QApplication>
#include <thread>

int main(int argc, char** argv) {
    // The menu bar belongs to the window, also where the desktop offers a
    // global one; not asking the desktop also saves start-up time.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The desktop entry the window belongs to, so that a desktop shows the
    // running window with that entry's name and icon: Wayland's app id. On X
    // the desktop matches the window's WM_CLASS, chyslovyr after the program's
    // file, with the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.chyslovyr.Chyslovyr"));
    std::thread fontConfiguration = startup::ReadFontConfiguration();
    startup::EnterDisplaySetUp();
    QApplication application(argc, argv);
    startup::LeaveDisplaySetUp();
    startup::Finish(fontConfiguration);
    // The whole program speaks Ukrainian, Qt's dialogs and menus too.
    widgets::InstallQtTranslation();
    std::thread imageFormats = startup::LoadImageFormats();

    window::MainWindow window;
    startup::Finish(imageFormats);
    window.show();
    application.exec();
    return 0;
}
