// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A teacher's variants of a test (контрольна робота): the same tasks' kinds
// in every variant, at the school's four levels with their points, made by
// the practice's task maker from numbers that the set number chooses, so
// that one set number always makes the same variants; no task comes twice in
// a set (the practice's task key, which writes the same equation written
// another way the same). After the variants comes the answer key: each
// task's answer and its whole working in the chosen method.

#include "core/practice/practice.h"
#include "core/sheet/pdf.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace core::inline sheet {

// Tasks of one kind: the section's task by its method.
struct TaskKind {
    Task task;
    Method method = Method::Default;
};

// The tasks of one level: how many, and the points each one gives, in
// halves of a point (3: «1,5 бала»).
struct LevelTasks {
    Level level;
    std::size_t count = 0;
    int halfPoints = 2;
};

// Everything a teacher chooses. The tasks are numbered through the levels in
// the order given; the n-th task of every variant is of the n-th kind of
// `kinds`, taken round again when there are more tasks than kinds.
struct VariantsChoice {
    std::vector<TaskKind> kinds;
    std::vector<LevelTasks> levels;
    std::size_t variants = 2;
    std::uint64_t set = 1;
    std::string title = "Контрольна робота";
    std::string className; // «8-Б»; empty: a line to write it on
    std::string date;      // «12.01.2027»; empty: a line to write it on
    char32_t decimalSymbol = U',';
};

// The choice the command line makes when nothing is given: two variants of
// quadratic equations, systems, fractions and linear equations, twelve
// points in all over the four levels.
VariantsChoice DefaultVariantsChoice();

// A choice that cannot be made: too few different tasks at a level for the
// set. Its message is a Ukrainian sentence.
class VariantsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One task of a variant with its answer and working.
struct VariantTask {
    PracticeTask made;
    int halfPoints = 2;
    std::string answer;               // in school notation: «x₁ = −2; x₂ = 6»
    std::vector<std::string> working; // the working in the task's method, its task line first
};

struct Variants {
    VariantsChoice choice;
    std::vector<std::vector<VariantTask>> variants; // each variant's tasks in order
};

// The variants of `choice`. Throws VariantsError when a level has too few
// different tasks of a kind for the set.
Variants MakeVariants(const VariantsChoice& choice);

// The answer of `task` as the key writes it, in school notation, from its
// solution: «x₁ = −2; x₂ = 6», «(x; y) = (2; 1)», «НСД = 6», «11/6 = 1 5/6»,
// «коренів немає».
std::string AnswerOf(const PracticeTask& task, char32_t decimalSymbol = U',');

// «1 бал», «1,5 бала», «2 бали», «5 балів».
std::string PointsText(int halfPoints, char32_t decimalSymbol = U',');

// The sheet's lines: each variant on its own page, then the answer key.
std::vector<SheetLine> VariantsSheet(const Variants& variants);

} // namespace core::inline sheet
