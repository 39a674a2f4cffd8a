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
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <string_view>
#endif

#include <cstdio>

namespace app {

namespace {

// All of a stream, byte for byte.
std::string ReadBytes(std::FILE* stream) {
    std::string bytes;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        bytes.append(buffer, read);
    }
    return bytes;
}

} // namespace

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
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

Utf8Console::Utf8Console() {
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT outputCodePage = GetConsoleOutputCP();
    if (outputCodePage != 0 && outputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        previousOutputCodePage_ = outputCodePage;
    }
    const UINT inputCodePage = GetConsoleCP();
    if (inputCodePage != 0 && inputCodePage != CP_UTF8 && SetConsoleCP(CP_UTF8)) {
        previousInputCodePage_ = inputCodePage;
    }
}

Utf8Console::~Utf8Console() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (previousOutputCodePage_ != 0) {
        SetConsoleOutputCP(previousOutputCodePage_);
    }
    if (previousInputCodePage_ != 0) {
        SetConsoleCP(previousInputCodePage_);
    }
}

std::string ReadStandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || input == nullptr || !GetConsoleMode(input, &mode)) {
        _setmode(_fileno(stdin), _O_BINARY);
        return ReadBytes(stdin);
    }
    // Typed into a console: read as UTF-16, which no code page garbles, up
    // to Ctrl+Z, which ends the typing as in every console program.
    std::wstring typed;
    wchar_t buffer[1024];
    DWORD read = 0;
    while (ReadConsoleW(input, buffer, static_cast<DWORD>(std::size(buffer)), &read, nullptr) &&
           read > 0) {
        const std::wstring_view chunk(buffer, read);
        const std::size_t end = chunk.find(L'\x1A');
        typed.append(chunk.substr(0, end));
        if (end != std::wstring_view::npos) {
            break;
        }
    }
    return Utf8(typed.c_str());
}

void LeaveOwnConsole() {
    DWORD processes[2];
    if (GetConsoleWindow() != nullptr && GetConsoleProcessList(processes, 2) == 1) {
        FreeConsole();
    }
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

std::string ReadStandardInput() {
    return ReadBytes(stdin);
}

void LeaveOwnConsole() {}

#endif

} // namespace app
