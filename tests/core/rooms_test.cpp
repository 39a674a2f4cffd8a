// SPDX-License-Identifier: GPL-3.0-or-later
// The rooms of src/core, each a folder, and the rule that an include points
// down only: the numbers at the bottom, then the expression and its notation,
// then the tasks and their solutions, and on top of them the check and the
// picture, which know nothing of each other; above the check, the practice
// that makes tasks and gives hints; and at the top the printed sheet, which
// may use them all.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace rooms_test {

namespace fs = std::filesystem;

// Each room with the rooms below it that it may include.
const std::map<std::string, std::set<std::string>> kBelow = {
    {"numbers", {}},
    {"expression", {"numbers"}},
    {"tasks", {"numbers", "expression"}},
    {"check", {"numbers", "expression", "tasks"}},
    {"picture", {"numbers", "expression", "tasks"}},
    {"practice", {"numbers", "expression", "tasks", "check"}},
    {"sheet", {"numbers", "expression", "tasks", "check", "picture", "practice"}},
};

TEST(CoreRooms, IncludesPointDownOnly) {
    const fs::path core = fs::path(CHYSLOVYR_SOURCE_DIR) / "src" / "core";
    const std::regex include(R"re(^\s*#\s*include\s*"core/([a-z_]+)/)re");
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(core)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".txt") {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), core);
        ASSERT_NE(relative.begin(), relative.end());
        const std::string room = relative.begin()->string();
        ASSERT_TRUE(kBelow.contains(room))
            << relative << " is not in a room of its own (numbers, expression, tasks, check, "
            << "picture, practice, sheet)";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) {
                continue;
            }
            const std::string target = match[1];
            EXPECT_TRUE(target == room || kBelow.at(room).contains(target))
                << relative.string() << ":" << number << " includes the room " << target
                << ", which is not below " << room;
        }
    }
    EXPECT_GT(files, 0U) << "no source files found under " << core;
}

} // namespace rooms_test
