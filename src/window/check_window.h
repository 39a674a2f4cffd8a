// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "core/practice/practice.h"
#include "core/tasks/sections.h"
#include "widgets/beside_owner.h"
#include "window/section.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QPushButton;

namespace widgets {
class Announcer;
} // namespace widgets

namespace window {

// The colour a line of mark `mark` is written in on `background`, whose
// text is `text`: green ✓, red ✗, amber ?, each at least 4.5 : 1 against it.
QColor MarkColour(core::LineMark mark, const QColor& background, const QColor& text);

// The window «Перевір себе»: the pupil types their own working of the task
// whose numbers the section shown holds, one line at a time as in the
// exercise book, and each line is checked as it is added: its mark (✓, ✗,
// ?, each in its own colour) and remark in the list, the verdict on the
// answer under it, each told to screen readers as it is checked. A line can
// be brought back and mended (Up in the empty line, Enter or F2 on it in the
// list): the lines after it are judged again. Buttons type ², √, −, ·, :, ₁
// and ₂ into the line. The program's own working stays hidden until the
// pupil asks for it («Показати хід розв'язання»): the task solved on the
// boxes, by the method the pupil follows. «Почати знову» asks before it
// clears the lines; «Зберегти…» writes the checked attempt, with its marks
// and remarks, to a PDF; Esc closes the window.
//
// In practice («Тренажер») it shows the task made and its number over the
// lines; «Підказка» (F1) shows the next step of the chosen method the lines
// have not yet written right, and how many hints were used; once the answer
// is right with no line wrong, the verdict with the number of hints and the
// session's score; «Наступне завдання» makes the next task, never one given
// before, and «Зберегти рахунок…» writes the score as a PDF.
class CheckWindow : public QWidget {
    Q_OBJECT
  public:
    // `task` gives the task of the section shown when a line is checked;
    // `showWorking` opens the program's own working of the task, solved here.
    CheckWindow(QWidget* owner, std::function<Section::TypedTask()> task,
                std::function<void(const core::Outcome&)> showWorking);

    QLineEdit* lineBox() const { return lineBox_; }
    QListWidget* checkedLines() const { return list_; }
    QLabel* verdictLabel() const { return verdict_; }
    QPushButton* saveButton() const { return save_; }
    // The note over the line box while a line is being mended, else hidden.
    QLabel* mendLabel() const { return mend_; }
    // The question «Почати знову» asks, while it is open; else null.
    QMessageBox* restartQuestion() const { return question_; }
    QLabel* taskLabel() const { return taskLabel_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* endLabel() const { return end_; }
    QPushButton* hintButton() const { return hintButton_; }
    QPushButton* nextButton() const { return nextButton_; }

    // Practice: `fill` types a made task into the section's boxes, false
    // when the section shown cannot hold it.
    void setPracticeFill(std::function<bool(const core::PracticeTask&)> fill) {
        fill_ = std::move(fill);
    }
    // Makes a task of `task` by `method` at `level` that this session has
    // not given before, has it typed into the section's boxes, and begins
    // its attempt; false when the section shown cannot hold it. An open
    // window tells screen readers the task.
    bool startPractice(core::Task task, core::Method method, core::Level level,
                       std::optional<std::uint64_t> number = std::nullopt);
    // Tells screen readers the task practised.
    void announceTask();
    // The task being practised, if any.
    const core::PracticeTask* practised() const { return practice_ ? &practice_->made : nullptr; }
    // Shows the next step the pupil's lines have not written right.
    void giveHint();
    // Ends the task (not solved, unless it was) and makes the next.
    void nextTask();
    // The session's score so far.
    const core::Score& score() const { return run_.Scored(); }
    // Writes the score and the tasks ended to `path` as a PDF; false when
    // it cannot.
    bool saveScoreTo(const QString& path) const;

    // The lines checked so far, each as the list shows it, then the verdict.
    QStringList texts() const;

    // Adds the line typed and judges it; the lines before it keep their
    // marks, unless the task's numbers have changed since.
    void checkLine();
    // Brings line `row` of the list back into the line box to be mended: the
    // next Enter puts the line box's text in its place.
    void mendLine(int row);
    // Asks whether to clear the lines and begin again (the lines stay unless
    // the pupil confirms); with no lines it begins again at once.
    void askRestart();
    // Starts a new attempt.
    void restart();
    // The task solved on the boxes by the pupil's method, its working shown.
    void showSolvedWorking();
    // Sizes and places the window beside the owner, clear of `keepClear` (a
    // child of the owner) as far as the screen allows, before it opens (see
    // PlaceBeside); closing it puts the owner back if it moved aside.
    void placeBeside(const QWidget* keepClear);
    // Writes the checked attempt to `path` as a PDF; false when it cannot.
    bool saveTo(const QString& path) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A session on the task and numbers the section holds now, the lines
    // kept checked against them when those have changed; false, with the
    // reason shown, when they cannot be read.
    bool openSession(bool announce);
    // The session's attempt in the list and the verdict, only the lines it
    // changed written again; screen readers told the mark of line
    // `announced`, if any, and the verdict.
    void showAttempt(std::optional<std::size_t> announced);
    void clearList();
    // The lines kept while the boxes cannot be read, not yet checked.
    void showWaiting();
    // Writes one checked line into the list's row: its text, its colour, and
    // its mark in words for screen readers.
    void writeRow(int row, const core::CheckedLine& line);
    void insert(const QString& text);
    void endMend();
    // Ends the task practised with `result`, counted in the score; gives
    // what the pupil is told.
    QString endTask(core::TaskResult result);
    void leavePractice();
    void saveScoreWithDialog();
    void saveWithDialog();

    std::function<Section::TypedTask()> task_;
    std::function<void(const core::Outcome&)> showWorking_;
    QLineEdit* lineBox_;
    QLabel* mend_;
    QMessageBox* question_ = nullptr;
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
    std::optional<int> boldLine_;        // the first wrong line, shown in bold
    std::optional<std::size_t> mending_; // the line being mended

    // The task practised, the hints asked for, and whether it has ended.
    struct Practice {
        core::PracticeTask made;
        std::size_t hints = 0;
        bool ended = false;
    };
    std::function<bool(const core::PracticeTask&)> fill_;
    std::optional<Practice> practice_;
    core::PracticeRun run_;
    QStringList endedTasks_; // each ended task with its result, for the score's PDF
    QWidget* practiceRow_;
    QLabel* taskLabel_;
    QLabel* hint_;
    QLabel* end_;
    QPushButton* hintButton_;
    QPushButton* nextButton_;
    widgets::BesideOwner beside_;
};

} // namespace window
