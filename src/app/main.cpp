// Project1: starts the application, creates the main window and runs the
// message loop until the window closes; or, asked on the command line,
// answers without a window.

#include "app/command_line.h"
#include "app/console.h"
#include "app/startup.h"
#include "widgets/application.h"
#include "window/main_window.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef Q_OS_WIN
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace
#endif

int main(int argc, char** argv) {
    {
        const app::Utf8Console console;
        std::vector<std::string> arguments = app::Utf8Arguments(argc, argv);
        std::vector<char*> words;
        for (std::string& argument : arguments) {
            words.push_back(argument.data());
        }
        if (const std::optional<int> status =
                app::RunCommandLine(static_cast<int>(words.size()), words.data())) {
            return *status;
        }
    }
#ifdef Q_OS_WIN
    // Windows always has its desktop; what stays of a console is closed.
    app::LeaveOwnConsole();
#else
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "chyslovyr: the window cannot be shown: no display (DISPLAY is not "
                             "set)\n");
        return EXIT_FAILURE;
    }
#endif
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
