// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "widgets/beside_owner.h"
#include "window/section.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace widgets {
class Announcer;
} // namespace widgets

namespace window {

// The window «Перевір себе»: the pupil types their own working of the task
// whose numbers the section shown holds, one line at a time as in the
// exercise book, and each line is checked as it is added: its mark (✓, ✗,
// ?) and remark in the list, the verdict on the answer under it, each told
// to screen readers as it is checked. Buttons type ², √, −, ·, :, ₁ and ₂
// into the line. The program's own working stays hidden until the pupil
// asks for it («Показати хід розв'язання»). «Зберегти…» writes the checked
// attempt, with its marks and remarks, to a PDF.
class CheckWindow : public QWidget {
    Q_OBJECT
  public:
    // `task` gives the task of the section shown when a line is checked;
    // `showWorking` opens the program's own working.
    CheckWindow(QWidget* owner, std::function<Section::TypedTask()> task,
                std::function<void()> showWorking);

    QLineEdit* lineBox() const { return lineBox_; }
    QListWidget* checkedLines() const { return list_; }
    QLabel* verdictLabel() const { return verdict_; }
    QPushButton* saveButton() const { return save_; }

    // The lines checked so far, each as the list shows it, then the verdict.
    QStringList texts() const;

    // Adds the line typed and judges it; the lines before it keep their
    // marks, unless the task's numbers have changed since.
    void checkLine();
    // Starts a new attempt.
    void restart();
    // Sizes and places the window beside the owner, clear of `keepClear` (a
    // child of the owner) as far as the screen allows, before it opens (see
    // PlaceBeside); closing it puts the owner back if it moved aside.
    void placeBeside(const QWidget* keepClear);
    // Writes the checked attempt to `path` as a PDF; false when it cannot.
    bool saveTo(const QString& path) const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // A session on the task and numbers the section holds now, the lines
    // kept checked against them when those have changed; false, with the
    // reason shown, when they cannot be read.
    bool openSession(bool announce);
    // The session's attempt in the list and the verdict, only the lines it
    // changed written again.
    void showAttempt(bool announceLast);
    void clearList();
    void insert(const QString& text);
    void saveWithDialog();

    std::function<Section::TypedTask()> task_;
    QLineEdit* lineBox_;
    QListWidget* list_;
    QLabel* verdict_;
    QPushButton* save_;
    widgets::Announcer* announcer_;
    std::vector<std::string> lines_;
    // The tasks, boxes and decimal symbol the session was opened on.
    std::vector<core::Task> tasks_;
    std::vector<std::string> boxes_;
    char32_t decimalSymbol_ = U'.';
    std::optional<core::Session> session_;
    std::optional<int> boldLine_; // the first wrong line, shown in bold
    widgets::BesideOwner beside_;
};

} // namespace window
