// SPDX-License-Identifier: GPL-3.0-or-later
// Project1: answers on the command line without a window, or starts the
// window program. This program links no Qt: `chyslovyr --solve …` loads
// only the core and the C++ runtime.

#include "app/command_line.h"
#include "app/console.h"
#include "app/window_program.h"

#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Without arguments there is only the window to show: it starts before
    // anything else is done.
    if (argc < 2) {
        return app::StartWindowProgram(argc, argv);
    }
    {
        const app::Utf8Console console;
        std::vector<std::string> arguments = app::Utf8Arguments(argc, argv);
        std::vector<char*> words;
        words.reserve(arguments.size());
        for (std::string& argument : arguments) {
            words.push_back(argument.data());
        }
        if (const std::optional<int> status =
                app::RunCommandLine(static_cast<int>(words.size()), words.data())) {
            return *status;
        }
    }
    return app::StartWindowProgram(argc, argv);
}
