// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running a section's computation on its boxes and writing its results, and
// emptying boxes and result labels: what every section's handlers call, as
// sections::Compute and sections::Clear.

#include "core/numbers/error.h"
#include "core/tasks/picture_source.h"
#include "core/tasks/sections.h"
#include "core/tasks/working.h"

#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window::sections {

// The texts of `boxes`, in order.
inline std::vector<std::string> Texts(std::initializer_list<const QLineEdit*> boxes) {
    std::vector<std::string> texts;
    for (const QLineEdit* box : boxes) {
        texts.push_back(box->text().toStdString());
    }
    return texts;
}

// What a section keeps of its last computation for the working window: the
// working's lines and the exact numbers of the picture beside them (none
// after a failure), and the task computed with the texts of its boxes, from
// which the working window asks core for the working in another of the
// task's methods (none when nothing has been computed).
struct WorkingAndPicture {
    core::Working working;
    core::PictureSource picture;
    std::optional<core::Task> task;
    std::vector<std::string> boxes;
};

// The working and the picture of the computation `kept` by `method`, one of
// its task's methods, as core writes them for `--solve --method`; `kept`
// itself for its task's default, or when nothing was computed.
inline WorkingAndPicture WorkingIn(const WorkingAndPicture& kept, core::Method method,
                                   char32_t decimalSymbol) {
    if (!kept.task || core::MethodOf(*kept.task, core::Method::Default) == method ||
        !core::MethodOf(*kept.task, method)) {
        return kept;
    }
    core::Outcome outcome = core::Solve(*kept.task, kept.boxes, decimalSymbol, true, method);
    return {std::move(outcome.working), std::move(outcome.picture), kept.task, kept.boxes};
}

// One click of a compute button: core runs `task` on the texts of `boxes`
// (given in the order core reads them) and its working and picture replace
// `*kept`;
// the shown texts go into `results`, one per control in order. A failure
// writes the texts written before the failing step, empties the other result
// controls, so that no earlier answer stays beside the new numbers, and then
// throws core::Error with the typed failure, which the handler's guard shows
// in the error box. The boxes are never
// written.
template <typename... Results>
void Compute(core::Task task, std::initializer_list<const QLineEdit*> boxes, char32_t decimalSymbol,
             WorkingAndPicture* kept, Results*... results) {
    std::vector<std::string> texts;
    for (const QLineEdit* box : boxes) {
        texts.push_back(box->text().toStdString());
    }
    core::Outcome outcome = core::Solve(task, texts, decimalSymbol);
    *kept = {std::move(outcome.working), std::move(outcome.picture), task, std::move(texts)};
    std::size_t next = 0;
    const auto write = [&outcome, &next](auto* control) {
        if (next < outcome.shown.size()) {
            control->setText(QString::fromStdString(outcome.shown[next]));
        } else {
            control->setText(QString());
        }
        ++next;
    };
    (write(results), ...);
    if (outcome.failure) {
        throw core::Error(std::move(*outcome.failure));
    }
}

// Empties each box or label, as the sections' clear buttons do.
template <typename... Controls> void Clear(Controls*... controls) {
    (controls->setText(QString()), ...);
}

} // namespace window::sections
