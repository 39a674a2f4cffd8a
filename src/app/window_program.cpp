// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace app {

namespace {

int CannotShow(const std::string& why) {
    std::fprintf(stderr, "chyslovyr: the window cannot be shown: %s\n", why.c_str());
    return EXIT_FAILURE;
}

} // namespace

#ifdef _WIN32

int StartWindowProgram(int, char**) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // GetModuleFileNameW returns the size of the buffer when the path did not fit, so the buffer
    // doubles, from 260 to 520 and on, until the length is shorter than it.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    // Adding 1 keeps the separator, so the file name can be appended directly. Were there no
    // separator, npos + 1 would wrap to 0 and leave the name alone.
    path.resize(path.find_last_of(L"\\/") + 1);
    path += L"chyslovyr.exe";
    // The window program reads the same command line, its own name first.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return CannotShow("the window program could not be started (error " +
                          std::to_string(GetLastError()) + ")");
    }
    // Closing the handles only gives up this program's hold on the process and its thread. The
    // window program runs on, and nothing here waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return EXIT_SUCCESS;
}

#else

namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The folder this program was started from, with its closing "/".
std::string OwnFolder() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        // readlink neither ends the text with a zero nor reports that it was cut, so a result that
        // fills the buffer may be incomplete. Only a shorter one is accepted; otherwise the buffer
        // doubles and the link is read again.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of('/') + 1);
}

} // namespace

int StartWindowProgram(int, char** argv) {
    // QT_QPA_PLATFORM counts too, since it can choose a Qt platform that needs no display, such as
    // offscreen.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        return CannotShow("no display (DISPLAY is not set)");
    }
    const std::string program = OwnFolder() + CHYSLOVYR_WINDOW_PROGRAM;
    // On success execv replaces this process and does not return, so the line below is reached
    // only on failure.
    execv(program.c_str(), argv);
    return CannotShow("the window program " + program +
                      " could not be started: " + std::strerror(errno));
}

#endif

} // namespace app
