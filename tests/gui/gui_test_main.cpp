// SPDX-License-Identifier: GPL-3.0-or-later
// The main of gui_tests: runs the window test class named first on the command
// line (its tst_*.cpp file's name) as that class's own Qt Test program would,
// with the rest of the command line for Qt Test (functions, -v2, -o…).

#include "gui_test.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const auto& classes = gui_test::Classes();
    const auto chosen = argc < 2 ? classes.end() : classes.find(argv[1]);
    if (chosen == classes.end()) {
        std::fprintf(stderr, "usage: %s <test class> [Qt Test arguments]\ntest classes:\n",
                     argv[0]);
        for (const auto& [name, testClass] : classes) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    const gui_test::TestClass& testClass = chosen->second;

    // Qt Test reads the command line without the class's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    if (testClass.beforeApplication) {
        testClass.beforeApplication();
    }
    QApplication application(count, arguments.data());
    if (testClass.asQtTestMain) {
        application.setAttribute(Qt::AA_Use96Dpi, true);
        QTEST_DISABLE_KEYPAD_NAVIGATION
    }
    const std::unique_ptr<QObject> test = testClass.make();
    QTest::setMainSourcePath(testClass.file);
    return QTest::qExec(test.get(), count, arguments.data());
}
