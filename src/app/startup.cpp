// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QByteArray>
#include <QImageReader>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifdef Q_OS_WIN
#include <stdlib.h> // _exit
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace startup {

namespace {

// Runs work on another core, or nowhere when no thread can be had: each
// job only does early what would otherwise be done when first needed.
template <typename Job> std::thread InBackground(Job job) {
    try {
        return std::thread(job);
    } catch (const std::system_error&) {
        return {};
    }
}

QtMessageHandler previousHandler = nullptr;

// The platform's first complaint names the cause ("could not connect to
// display :5", "Could not find the Qt platform plugin "wayland" in """); the
// fatal message that follows only says that no plugin could start.
QString firstComplaint;

void DisplaySetUpMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    const bool platform = QByteArray(context.category ? context.category : "").startsWith("qt.qpa");
    if (type == QtFatalMsg) {
        const QString cause = firstComplaint.isEmpty() ? message : firstComplaint;
        std::fprintf(stderr, "chyslovyr: the window cannot be shown: %s\n",
                     qPrintable(cause.section(QLatin1Char('\n'), 0, 0).trimmed()));
        std::fflush(stderr);
        _exit(EXIT_FAILURE);
    }
    if (platform) {
        if (firstComplaint.isEmpty() && type != QtDebugMsg && type != QtInfoMsg) {
            firstComplaint = message;
        }
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

// Parsing the font configuration files takes about 14 ms, the largest part of
// the start-up. Fontconfig sets itself up once, for whoever asks first, and
// safely when two ask at once; Qt's own call later finds it done. Qt brings
// fontconfig along; where it does not, there is nothing to read. Windows
// lists its fonts itself: no configuration to read there.
std::thread ReadFontConfiguration() {
#ifdef Q_OS_WIN
    return {};
#else
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    return init ? InBackground(init) : std::thread();
#endif
}

// The menu bar's overflow button takes its icon from an image file, and
// reading the first image file loads every image format plugin (about 4 ms
// of disk and linking).
std::thread LoadImageFormats() {
    return InBackground([] { QImageReader::supportedImageFormats(); });
}

void Finish(std::thread& thread) {
    if (thread.joinable()) {
        thread.join();
    }
}

void EnterDisplaySetUp() {
    previousHandler = qInstallMessageHandler(DisplaySetUpMessages);
}

void LeaveDisplaySetUp() {
    qInstallMessageHandler(previousHandler);
}

} // namespace startup
