/*
 * Ends a failing computation: a kept working gets its closing line and failed mark first, then the
 * error is thrown either way.
 */
#include "core/working.h"

#include "core/error.h"

namespace core {

void Fail(Working* working, std::string_view subject, std::string_view why,
          const std::string& message) {
    if (working != nullptr) {
        std::string line(subject);
        if (!line.empty()) {
            line += ": ";
        }
        line += why;
        working->lines.push_back(std::move(line));
        working->failed = true;
    }
    throw Error(message);
}

} // namespace core
