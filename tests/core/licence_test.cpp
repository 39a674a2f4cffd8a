// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file of the program says under which licence it is shared,
// in its first lines, so that a file copied out of the tree still says so.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace licence_test {

namespace fs = std::filesystem;

TEST(Licence, EverySourceFileNamesIt) {
    const fs::path root(CHYSLOVYR_SOURCE_DIR);
    const std::set<std::string> extensions = {".cpp", ".h", ".sh", ".py", ".cmake"};
    for (const char* folder : {"src", "tests", "fuzz", "bench", "scripts", "cmake"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || path.string().find("/corpus/") != std::string::npos ||
                (!extensions.contains(path.extension().string()) &&
                 path.filename() != "CMakeLists.txt")) {
                continue;
            }
            std::ifstream in(path);
            std::string line;
            bool named = false;
            for (int number = 0; number < 3 && std::getline(in, line); ++number) {
                named = named ||
                        line.find("SPDX-License-Identifier: GPL-3.0-or-later") != std::string::npos;
            }
            EXPECT_TRUE(named) << fs::relative(path, root).string()
                               << " does not name its licence in its first lines";
        }
    }
}

} // namespace licence_test
