/*
 * On Windows, turns the wide command line into UTF-8 strings and sets up the standard streams and
 * console for UTF-8 output; elsewhere the same functions hand back main's arguments or do nothing.
 */
#include "app/console.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace app {

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
    // Given length -1, the size counts the terminating zero: two Cyrillic letters give 5. So 1
    // means empty text and 0 a failed conversion.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back(); // the terminating zero
    return result;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

Utf8Output::Utf8Output() {
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT codePage = GetConsoleOutputCP();
    // A code page of 0 means no console. The old page is kept only after a successful switch, so
    // the destructor never restores one that was not replaced.
    if (codePage != 0 && codePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        previousCodePage_ = codePage;
    }
}

Utf8Output::~Utf8Output() {
    // Buffered text must go out before the code page changes back.
    std::fflush(stdout);
    std::fflush(stderr);
    if (previousCodePage_ != 0) {
        SetConsoleOutputCP(previousCodePage_);
    }
}

void LeaveOwnConsole() {
    // With more processes than slots the call returns the larger count, so two slots are enough to
    // tell 1 from more.
    DWORD processes[2];
    if (GetConsoleWindow() != nullptr && GetConsoleProcessList(processes, 2) == 1) {
        FreeConsole();
    }
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

Utf8Output::Utf8Output() = default;
Utf8Output::~Utf8Output() = default;

void LeaveOwnConsole() {}

#endif

} // namespace app
