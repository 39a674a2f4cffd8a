// Project1: starts the application, creates the main window and runs the
// message loop until the window closes.

#include "app/Unit1.h"

#include <QApplication>
#include <QByteArray>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <system_error>
#include <thread>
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

// Runs work on another core, or nowhere when no thread can be had: each
// job only does early what would otherwise be done when first needed.
template <typename Job> std::thread InBackground(Job job) {
    try {
        return std::thread(job);
    } catch (const std::system_error&) {
        return {};
    }
}

void Finish(std::thread& thread) {
    if (thread.joinable()) {
        thread.join();
    }
}

// Reads the font configuration while the application opens the display. The
// window's first caption would otherwise wait for it: it is the largest part
// of the start-up (parsing the configuration files takes about 14 ms).
// Fontconfig sets itself up once, for whoever asks first, and safely when
// two ask at once; Qt's own call later finds it done. Qt brings fontconfig
// along; where it does not, there is nothing to read.
std::thread ReadFontConfiguration() {
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    return init ? InBackground(init) : std::thread();
}

// The menu bar's overflow button takes its icon from an image file, and
// reading the first image file loads every image format plugin (about 4 ms
// of disk and linking). Loaded here while the window builds its sections,
// they are ready when the window makes its menu, last.
std::thread LoadImageFormats() {
    return InBackground([] { QImageReader::supportedImageFormats(); });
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
    std::thread fontConfiguration = ReadFontConfiguration();
    previousHandler = qInstallMessageHandler(StartupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    Finish(fontConfiguration);
    std::thread imageFormats = LoadImageFormats();

    TForm1 Form1;
    Finish(imageFormats);
    Form1.show();
    application.exec();
    return 0;
}
