// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/variants_mode.h"

#include "core/sheet/font.h"
#include "core/sheet/pdf.h"
#include "core/sheet/variants.h"
#include "core/sheet/variants_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr char kVariantsUsage[] =
    "usage: chyslovyr --variants [--task SECTION[:OPERATION][/METHOD]]... "
    "[--level LEVEL=COUNTxPOINTS]...\n"
    "                 [--count N] [--set N] [--class TEXT] [--date TEXT] [--title TEXT]\n"
    "                 [--font FILE] -o FILE.pdf\n"
    "       chyslovyr --variants [options] --text [-o FILE.txt]\n";

int Refuse(const std::string& why) {
    std::fprintf(stderr, "chyslovyr: %s\n%s", why.c_str(), kVariantsUsage);
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "chyslovyr: %s\n", why.c_str());
    return 1;
}

fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The font the sheets embed: DejaVu Sans, where the system keeps it, or on
// Windows beside this program, where the installer puts it.
std::string OwnFont() {
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    const fs::path font = fs::path(path).parent_path() / "DejaVuSans.ttf";
    const std::u8string utf8 = font.u8string();
    return {utf8.begin(), utf8.end()};
#else
    return CHYSLOVYR_SHEET_FONT;
#endif
}

bool WriteError(const std::string& file) {
    const int error = errno;
    Fail("cannot write " + file + ": " + std::strerror(error != 0 ? error : EIO));
    return false;
}

// Writes `bytes` to `file`. A regular file (or a new one) is written through
// a file beside it that takes its name only once every byte is written, so
// that a failed write leaves what was there; anything else (a device, a
// pipe) is written as it is.
bool WriteFile(const std::string& file, const std::string& bytes) {
    const fs::path target = PathOf(file);
    // A file not there yet is no failure: it is made.
    std::error_code absent;
    const fs::file_status status = fs::status(target, absent);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        std::ofstream out(target, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return out ? true : WriteError(file);
    }
    fs::path part = target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
        }
        if (!out) {
            WriteError(file);
            std::error_code ignored;
            fs::remove(part, ignored);
            return false;
        }
    }
    std::error_code failed;
#ifdef _WIN32
    // The C runtime's rename, which std::filesystem may use, will not replace a file.
    if (!MoveFileExW(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        failed = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    }
#else
    fs::rename(part, target, failed);
#endif
    if (failed) {
        std::error_code ignored;
        fs::remove(part, ignored);
        Fail("cannot write " + file + ": " + failed.message());
        return false;
    }
    return true;
}

bool WriteStandardOutput(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    const int error = errno;
    Fail(std::string("cannot write to standard output: ") +
         std::strerror(error != 0 ? error : EIO));
    return false;
}

} // namespace

int RunVariants(std::span<char* const> words) {
    const std::vector<std::string_view> given(words.begin(), words.end());
    std::variant<core::VariantsCall, std::string> read = core::ReadVariantsCall(given);
    if (const std::string* refusal = std::get_if<std::string>(&read)) {
        return Refuse(*refusal);
    }
    const core::VariantsCall& call = std::get<core::VariantsCall>(read);
    if (!call.text && !call.output) {
        return Refuse("--variants writes a PDF to a file: give -o FILE.pdf (or --text for "
                      "standard output)");
    }
    std::vector<core::SheetLine> lines;
    try {
        lines = core::VariantsSheet(core::MakeVariants(call.choice));
    } catch (const core::VariantsError& error) {
        return Fail(error.what());
    }
    std::string bytes;
    if (call.text) {
        bytes = core::WriteText(lines);
    } else {
        try {
            bytes =
                core::WritePdf(lines, core::TrueTypeFont::FromFile(call.font.value_or(OwnFont())));
        } catch (const core::FontError& error) {
            return Fail(error.what());
        }
    }
    const bool written = call.output ? WriteFile(*call.output, bytes) : WriteStandardOutput(bytes);
    return written ? 0 : 1;
}

} // namespace app
