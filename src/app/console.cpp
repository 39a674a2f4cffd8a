// SPDX-License-Identifier: GPL-3.0-or-later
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
    // fread gives 0 at the end of the input and on an error alike, so after an error the caller
    // still gets the bytes read before it. Appending by count keeps zero bytes.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        bytes.append(buffer, read);
    }
    return bytes;
}

} // namespace

// Walks the text one sequence at a time, copying well-formed ones whole. A byte-order mark is
// dropped only at the very start.
std::string AsShownUtf8(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text
    // counts as malformed.
    const auto continues = [&byte, text](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    std::string out;
    out.reserve(text.size());
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Length 0 marks a byte that cannot lead: 0x80 to 0xBF only continue, 0xC0 and 0xC1 could
        // only start overlong forms, and 0xF5 upwards would pass U+10FFFF.
        const std::size_t length = lead < 0xC2   ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        bool formed = length != 0;
        // The mask keeps the lead's payload bits, and each continuation adds six: D0 96 gives
        // 0x10, then 0x416 (Ж).
        char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; formed && k < length; ++k) {
            formed = continues(i + k);
            code = (code << 6) | (formed ? byte(i + k) & 0x3F : 0);
        }
        // Refuses overlong forms, such as E0 80 AF, which decodes to 0x2F, below 0x800; surrogates
        // are refused too.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        formed = formed && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (formed) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Steps over one byte only, so the rest is judged afresh: E2 82 41 gives two U+FFFD
            // and then "A".
            ++i;
        }
    }
    return out;
}

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
    // With length -1 the size counts the terminating zero, so 1 means an empty text and 0 a
    // failure; both return an empty string.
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

// Takes the words from the UTF-16 command line, since argv has passed through the ANSI code page;
// argv serves only if the split fails.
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
    // The pointers and the words share one block, so a single call frees them, after the copies
    // are made.
    LocalFree(wide);
    return arguments;
}

Utf8Console::Utf8Console() {
    std::fflush(stdout);
    std::fflush(stderr);
    // Binary mode keeps the C runtime from writing each \n as \r\n.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT outputCodePage = GetConsoleOutputCP();
    // A code page of 0 means there is no console. The old value is kept only after a successful
    // change, so the destructor restores just what was changed here.
    if (outputCodePage != 0 && outputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        previousOutputCodePage_ = outputCodePage;
    }
    const UINT inputCodePage = GetConsoleCP();
    if (inputCodePage != 0 && inputCodePage != CP_UTF8 && SetConsoleCP(CP_UTF8)) {
        previousInputCodePage_ = inputCodePage;
    }
}

Utf8Console::~Utf8Console() {
    // Flushed before the code page goes back, or buffered UTF-8 would be shown in the old one.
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
    // GetConsoleMode fails for a file or a pipe, whose bytes are then passed on unconverted.
    if (input == INVALID_HANDLE_VALUE || input == nullptr || !GetConsoleMode(input, &mode)) {
        // Text mode would stop at a 0x1A byte and alter line ends.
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
        // Without a Ctrl+Z, end is npos and substr takes the whole chunk.
        typed.append(chunk.substr(0, end));
        if (end != std::wstring_view::npos) {
            break;
        }
    }
    return Utf8(typed.c_str());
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

#endif

} // namespace app
