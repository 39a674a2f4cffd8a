// The window "Хід розв'язання": the working behind the last answer of the
// section shown, kept per section by the compute handlers (NewWorking) and
// shown after every handler (Run), with the picture drawn from the same
// exact numbers. Neither the window nor a picture is made before the window
// first opens.

#include "window/Unit1.h"
#include "window/working_window.h"

namespace {

const char* const kCaption = "Хід розв'язання";
const char* const kNothingYet = "Обчисліть відповідь, щоб побачити хід розв'язання.";
// The working's text, as large as the numbers in the sections' boxes.
constexpr int kTextPixels = 19;

} // namespace

WorkingWindow* TForm1::OpenWorkingWindow() {
    if (!workingWindow_) {
        workingWindow_ = new WorkingWindow(this, QString::fromUtf8(kCaption), kTextPixels);
        workingWindow_->setObjectName("WorkingWindow");
    }
    ShowWorking();
    return workingWindow_;
}

void TForm1::N13Click() {
    widgets::TextWindow* window = OpenWorkingWindow();
    const bool opening = !window->isVisible();
    window->showBeside();
    // Opened beside this window, it leaves the keyboard here: screen readers
    // hear of it all the same, and what it begins with.
    if (opening) {
        announce(QString::fromUtf8(kCaption) + QStringLiteral(". ") + window->lines().value(0));
    }
}

void TForm1::EnterWorking() {
    OpenWorkingWindow()->enter();
}

core::Working* TForm1::NewWorking(Section section, int form) {
    computing_ = true;
    SectionWorking& kept = workings_[section];
    kept.working = {};
    kept.form = form;
    return &kept.working;
}

void TForm1::ClearWorking(Section section, int form) {
    SectionWorking& kept = workings_[section];
    if (kept.form == form) {
        kept.working = {};
    }
}

int TForm1::VisibleSection() const {
    const std::array<TPanel*, 7> panels = SectionPanels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (!panels[i]->isHidden()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TForm1::ShowWorking() {
    if (!workingWindow_) {
        return;
    }
    const int section = VisibleSection();
    QStringList lines;
    core::Picture picture;
    if (section >= 0) {
        const core::Working& working = workings_[section].working;
        for (const std::string& line : working.lines) {
            lines.append(QString::fromStdString(line));
        }
        picture = core::MakePicture(working.picture, decimalSymbol());
    }
    if (lines.isEmpty()) {
        lines.append(QString::fromUtf8(kNothingYet));
    }
    workingWindow_->setWorking(lines, std::move(picture));
}
