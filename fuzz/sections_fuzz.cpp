// SPDX-License-Identifier: GPL-3.0-or-later
// Every section on any texts typed into its boxes, through the one entry the
// window uses: it answers or gives core's error, never anything else, and
// every number it shows reads back as a number. Run again with a working, it
// gives the same answer or the same error, and the working ends with why it
// stopped when it stops. The input is split at newlines into the boxes'
// texts, in the order each section reads them. A task that solves has its
// own working, by each of its methods, checked back by «Перевір себе»: every
// line ✓ without a remark and the answer right.

// The tests' own helpers over the sections, which hold no test framework.
#include "../tests/core/sections.h"
#include "core/check/pupil_check.h"
#include "core/numbers/error.h"
#include "core/numbers/failure.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/shown_texts.h"
#include "core/picture/picture.h"
#include "core/picture/picture_layout.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kBoxes = 6;

// The number in a shown line, after its words, reads back as a number; an
// emptied control shows nothing.
void checkShown(std::string_view line) {
    using namespace core::answer;
    if (line.empty() || line == kEveryNumber || line == kNoNumber || line == kNoRoots ||
        line == kInfinitelyManySolutions || line == kNoSolution || line == kIncompleteFirstRoot) {
        return;
    }
    // The longer words first: "1 розвязок x1=" before "1 розвязок".
    for (const std::string_view words :
         {kFirstRoot, kSecondRoot, kOneRoot, kIncompleteSecondRoot, kX, kY, kGcd, kLcm}) {
        if (line.starts_with(words)) {
            line.remove_prefix(words.size());
            break;
        }
    }
    try {
        core::TextToReal(line, U'.');
    } catch (const core::Error&) {
        std::abort();
    }
}

// The picture's labels, laid out at the window's usual size with an
// estimate of the font, lie inside the picture and clear of one another.
void checkLabels(const core::Picture& picture) {
    namespace p = core::picture;
    const p::Box area{0, 0, 464, 304};
    const p::Measure measure = p::Estimate(15);
    std::vector<const p::Text*> texts;
    p::PlotLayout plot;
    p::EuclidLayout euclid;
    p::BarsLayout bars;
    p::FactorsLayout factors;
    switch (picture.kind) {
    case core::Picture::Kind::Plot:
        plot = p::LayOut(picture.plot, area, measure, 4);
        texts = plot.texts();
        break;
    case core::Picture::Kind::Euclid:
        euclid = p::LayOut(picture.euclid, area, measure);
        texts = euclid.texts();
        break;
    case core::Picture::Kind::Bars:
        bars = p::LayOut(picture.bars, area, measure);
        texts = bars.texts();
        break;
    case core::Picture::Kind::Factors:
        factors = p::LayOut(picture.factors, area, measure);
        texts = factors.texts();
        break;
    case core::Picture::Kind::None:
        break;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]->box.within(area)) {
            std::abort();
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->box.overlaps(texts[j]->box)) {
                std::abort();
            }
        }
    }
}

// The working fed back to the check line by line, from its first line (the
// task): all ✓ without a remark, the answer right.
void checkOwnWorking(core::Task task, std::span<const std::string> boxes,
                     const std::vector<std::string>& lines) {
    core::Failure failure;
    const auto checked = core::CheckTask(task, boxes, U'.', lines, failure);
    if (!checked || checked->verdict != core::AnswerVerdict::Right) {
        std::abort();
    }
    for (const core::CheckedLine& line : checked->lines) {
        if (line.mark != core::LineMark::Right || !line.remark.empty()) {
            std::abort();
        }
    }
}

// Every section on the same boxes, without and with a working: the same
// shown texts and the same error, a working ending with its reason when the
// section fails, and every number shown in any section reading back as a
// number (the integer sections' too: they lie far inside the range of a
// real).
void check(core::Task task, std::span<const std::string> boxes) {
    const core::Outcome bare = core::Solve(task, boxes, U'.', false);
    const core::Outcome kept = core::Solve(task, boxes, U'.', true);
    if (bare.shown != kept.shown || bare.failure != kept.failure || !bare.working.lines.empty() ||
        (kept.failure &&
         !sections_under_test::EndsWithItsFailure(kept.working.lines, *kept.failure)) ||
        kept.working.lines.empty() || kept.shown.size() > core::BoxesOf(task).results ||
        (!kept.failure && kept.shown.size() != core::BoxesOf(task).results)) {
        std::abort();
    }
    for (const std::string& text : kept.shown) {
        checkShown(text);
    }
    // A picture exactly for a computation that succeeds (the calculator has
    // none), and its geometry never fails.
    bool calculator = false;
    for (const core::Operation operation :
         {core::Operation::Sum, core::Operation::Difference, core::Operation::Product,
          core::Operation::Quotient, core::Operation::SquareRoot}) {
        calculator = calculator || task == core::CalculatorTask(operation);
    }
    const core::Picture picture = core::MakePicture(kept.picture, core::Notation(U'.'));
    if (kept.failure && kept.picture.kind != core::PictureSource::Kind::None) {
        std::abort();
    }
    if (!kept.failure && !calculator && kept.picture.kind == core::PictureSource::Kind::None) {
        std::abort();
    }
    checkLabels(picture);
    if (!kept.failure) {
        checkOwnWorking(task, boxes, kept.working.lines);
    }
    // Each other method of the section: the section's own answer or error,
    // and its own working checked back as well.
    const std::span<const core::Method> methods = core::Describe(task).methods;
    for (const core::Method method : methods.empty() ? methods : methods.subspan(1)) {
        const core::Outcome by = core::Solve(task, boxes, U'.', true, method);
        if (by.shown != kept.shown || by.failure != kept.failure) {
            std::abort();
        }
        if (!by.failure) {
            checkOwnWorking(task, boxes, by.working.lines);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::string, kBoxes> boxes;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (auto& text : boxes) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    for (const core::TaskDescriptor& descriptor : core::Tasks()) {
        const core::Task task = descriptor.task;
        check(task, boxes);
    }
    // The calculator reads its numbers itself; once more where the locale
    // writes a decimal comma.
    for (const core::Task task : {core::Task::CalculatorSum, core::Task::CalculatorQuotient,
                                  core::Task::CalculatorSquareRoot}) {
        const core::Outcome bare = core::Solve(task, boxes, U',', false);
        const core::Outcome kept = core::Solve(task, boxes, U',', true);
        if (bare.shown != kept.shown || bare.failure != kept.failure) {
            std::abort();
        }
    }
    return 0;
}
