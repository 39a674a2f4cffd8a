// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/practice/practice.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <QDialog>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QLineEdit;

namespace window {

// What «Тренажер» asks before it makes a task: which of the section's tasks
// (where it has several), by which of the task's methods (where it has
// several) and at which level. Enter starts, Esc lets it go.
class PracticeDialog : public QDialog {
    Q_OBJECT
  public:
    PracticeDialog(QWidget* owner, std::span<const core::Task> tasks);

    core::Task task() const;
    core::Method method() const;
    core::Level level() const;
    // The task's number the pupil typed, to be given that task again; none
    // for a new task.
    std::optional<std::uint64_t> number() const;

    QComboBox* taskBox() const { return task_; }
    QComboBox* methodBox() const { return method_; }
    QComboBox* levelBox() const { return level_; }
    QLineEdit* numberBox() const { return number_; }

  private:
    // The methods of the task chosen.
    void listMethods();

    std::vector<core::Task> tasks_;
    QComboBox* task_;
    QComboBox* method_;
    QComboBox* level_;
    QLineEdit* number_;
};

// A task as the practice names it: «Повне квадратне рівняння», «НСК».
QString TaskCaption(core::Task task);

} // namespace window
