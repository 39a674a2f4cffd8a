// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/practice_dialog.h"

#include "widgets/utf8.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace window {

using widgets::Utf8;

// The switch has no default label, so a compiler that checks enum switches can point out a Task
// without a case; a value that matches none falls through to an empty string.
QString TaskCaption(core::Task task) {
    using core::Task;
    switch (task) {
    case Task::CalculatorSum:
        return QString::fromUtf8("Додавання чисел");
    case Task::CalculatorDifference:
        return QString::fromUtf8("Віднімання чисел");
    case Task::CalculatorProduct:
        return QString::fromUtf8("Множення чисел");
    case Task::CalculatorQuotient:
        return QString::fromUtf8("Ділення чисел");
    case Task::CalculatorSquareRoot:
        return QString::fromUtf8("Квадратний корінь");
    case Task::Quadratic:
        return QString::fromUtf8("Повне квадратне рівняння");
    case Task::IncompleteQuadratic:
        return QString::fromUtf8("Неповне квадратне рівняння");
    case Task::Linear:
        return QString::fromUtf8("Лінійне рівняння");
    case Task::System:
        return QString::fromUtf8("Система двох лінійних рівнянь");
    case Task::Gcd:
        return QString::fromUtf8("НСД двох чисел");
    case Task::Lcm:
        return QString::fromUtf8("НСК двох чисел");
    case Task::Reduction:
        return QString::fromUtf8("Скорочення дробу");
    case Task::FractionSum:
        return QString::fromUtf8("Додавання дробів");
    case Task::FractionDifference:
        return QString::fromUtf8("Віднімання дробів");
    case Task::FractionProduct:
        return QString::fromUtf8("Множення дробів");
    case Task::FractionQuotient:
        return QString::fromUtf8("Ділення дробів");
    }
    return {};
}

// Builds the form once; the getters below read the choices straight from its widgets, so nothing
// is stored on accept. The tasks must not be empty, because task() falls back on the first of
// them.
PracticeDialog::PracticeDialog(QWidget* owner, std::span<const core::Task> tasks)
    : QDialog(owner), tasks_(tasks.begin(), tasks.end()) {
    setWindowTitle(QString::fromUtf8("Тренажер"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    task_ = new QComboBox(this);
    task_->setObjectName("taskBox");
    // Entries follow the order of tasks_, so task() can use the combo box index as an index into
    // it.
    for (const core::Task task : tasks_) {
        task_->addItem(TaskCaption(task));
    }
    method_ = new QComboBox(this);
    method_->setObjectName("methodBox");
    level_ = new QComboBox(this);
    level_->setObjectName("levelBox");
    // Entries follow the order of core::Levels(), which level() indexes with the current entry.
    for (const core::LevelNames& level : core::Levels()) {
        level_->addItem(Utf8(level.caption));
    }
    auto* taskCaption = new QLabel(QString::fromUtf8("&Завдання:"), this);
    auto* methodCaption = new QLabel(QString::fromUtf8("&Спосіб:"), this);
    auto* levelCaption = new QLabel(QString::fromUtf8("&Рівень:"), this);
    number_ = new QLineEdit(this);
    number_->setObjectName("numberBox");
    number_->setPlaceholderText(QString::fromUtf8("нове завдання"));
    // Accepts nothing or up to 18 digits. The largest such number, 999999999999999999, is below
    // the 64-bit limit of about 1.8·10^19, so number() can't overflow on it.
    number_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,18}")), number_));
    auto* numberCaption = new QLabel(QString::fromUtf8("&Номер завдання:"), this);
    number_->setAccessibleName(QString::fromUtf8("Номер завдання"));
    number_->setAccessibleDescription(
        QString::fromUtf8("Порожнє поле — нове завдання; номер — те саме завдання ще раз"));
    // Screen readers name each choice by its caption, before its value.
    task_->setAccessibleName(QString::fromUtf8("Завдання"));
    method_->setAccessibleName(QString::fromUtf8("Спосіб"));
    level_->setAccessibleName(QString::fromUtf8("Рівень"));
    // The captions' letters after "&" take the keyboard to their choices.
    taskCaption->setBuddy(task_);
    methodCaption->setBuddy(method_);
    levelCaption->setBuddy(level_);
    numberCaption->setBuddy(number_);
    form->addRow(taskCaption, task_);
    form->addRow(methodCaption, method_);
    form->addRow(levelCaption, level_);
    form->addRow(numberCaption, number_);
    layout->addLayout(form);
    // A section of one task needs no choice of it.
    taskCaption->setVisible(tasks_.size() > 1);
    // Hidden, the box still has entry 0 current, so task() returns the section's single task.
    task_->setVisible(tasks_.size() > 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start =
        buttons->addButton(QString::fromUtf8("Почати"), QDialogButtonBox::AcceptRole);
    start->setObjectName("startButton");
    start->setDefault(true);
    buttons->addButton(QString::fromUtf8("Скасувати"), QDialogButtonBox::RejectRole)
        ->setObjectName("cancelButton");
    layout->addWidget(buttons);
    // Accepting emits QDialog::accepted, on which MainWindow reads task, method, level and number
    // to start the practice.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the tasks are in: adding the first one already changes the index, at a
    // time when method_ did not exist yet. Tasks can differ in their number of methods, so each
    // change decides again whether the choice is shown.
    connect(task_, &QComboBox::currentIndexChanged, this, [this, methodCaption] {
        listMethods();
        methodCaption->setVisible(method_->count() > 1);
        method_->setVisible(method_->count() > 1);
    });
    // The first task became current before the connection above, so its methods are listed here by
    // hand.
    listMethods();
    methodCaption->setVisible(method_->count() > 1);
    method_->setVisible(method_->count() > 1);
}

// Replaces the method choices with those of the current task. Clearing drops the earlier choice,
// and the first method added becomes current, so a change of task goes back to its first method.
void PracticeDialog::listMethods() {
    method_->clear();
    for (const core::Method method : core::Describe(task()).methods) {
        // The enum value travels as the entry's data, and method() casts it back, so it needs no
        // index into the task's list.
        method_->addItem(Utf8(core::NamesOf(method).caption), static_cast<int>(method));
    }
}

// The index is -1 when no entry is current; that, or an index past the end, gives the first task.
core::Task PracticeDialog::task() const {
    const int index = task_->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < tasks_.size()
               ? tasks_[static_cast<std::size_t>(index)]
               : tasks_.front();
}

// With a single method the hidden box still yields it; an empty list yields Default.
core::Method PracticeDialog::method() const {
    return method_->count() == 0 ? core::Method::Default
                                 : static_cast<core::Method>(method_->currentData().toInt());
}

// Empty text does not convert, so it gives nullopt, which stands for a new task. Typed digits give
// their value: "0" is the number 0, not nullopt, and "007" is 7.
std::optional<std::uint64_t> PracticeDialog::number() const {
    bool ok = false;
    const qulonglong typed = number_->text().toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(typed) : std::nullopt;
}

// With no entry current the index is -1, which max raises to 0, the first level.
core::Level PracticeDialog::level() const {
    return core::Levels()[static_cast<std::size_t>(std::max(0, level_->currentIndex()))].level;
}

} // namespace window
