// Project1: starts the application, creates the main window and runs the
// message loop until the window closes.

#include "app/Unit1.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// While the display is opened: the platform's own complaints are replaced by
// one clear line, and a failure ends the program instead of aborting it.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "chyslovyr: cannot open the display%s%s; the window cannot be shown\n",
                     display.isEmpty() ? "" : " ", display.constData());
        std::fflush(stderr);
        _exit(EXIT_FAILURE);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa")) {
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "chyslovyr: no display (DISPLAY is not set); the window cannot be "
                             "shown\n");
        return EXIT_FAILURE;
    }
    // The menu bar belongs to the window, also where the desktop offers a
    // global one; not asking the desktop also saves start-up time.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    previousHandler = qInstallMessageHandler(StartupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);

    TForm1 Form1;
    Form1.show();
    application.exec();
    return 0;
}
