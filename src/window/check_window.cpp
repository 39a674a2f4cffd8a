// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/check_window.h"

#include "core/numbers/decimal_symbol.h"
#include "widgets/accessible.h"
#include "widgets/announcer.h"
#include "widgets/dialogs.h"
#include "widgets/utf8.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace window {

namespace {

// Runs a window where a pupil types a solution line by line and sees each line marked, with an
// optional practice mode that sets tasks, gives hints and keeps a score. lines_ holds the lines as
// typed and is the source from which the list and the session are rebuilt. openSession compares
// the current task, box texts and decimal symbol with the remembered ones and replaces session_
// when they differ; showAttempt then brings the list, the verdict and the practice result into
// step with it. While the boxes cannot be read there is no session, and showWaiting lists the
// lines unchecked. List rows and indices into lines_ must stay equal, since mending a line goes by
// its row.
const char* const kCaption = "Перевір себе";
// The usual width of its client area.
constexpr int kWidth = 640;
const char* const kHowTo =
    "Запишіть своє розв'язання рядок за рядком, як у зошиті, і натисніть Enter після "
    "кожного рядка. Літери a, b, c означають числа завдання.";

// What the parser reads for the signs of the buttons, and how a line is
// brought back.
const char* const kKeys =
    "Можна й без кнопок: x1 для x₁, ^2 для ², * для ·, sqrt для √, - для −; / — риска дробу. "
    "Виправити рядок: стрілка вгору в порожньому рядку або Enter чи F2 на рядку в списку.";
// A line typed while the boxes cannot be read, kept to be checked later.
const char* const kWaiting = "○ %1 — ще не перевірено";
// The accessible text of a waiting row: the same message put into words, without the circle.
const char* const kWaitingWords = "ще не перевірено: %1";

// The buttons that type what a keyboard does not have.
struct TypedSign {
    const char* name;
    const char* sign;
    const char* spoken;
};
// The order here is both the order on screen and the order of the Tab key. `sign` serves twice, as
// the button's label and as the text put into the line, so changing a label changes what is typed.
constexpr TypedSign kSigns[] = {
    {"squareButton", "²", "Квадрат"},       {"rootButton", "√", "Корінь"},
    {"minusButton", "−", "Мінус"},          {"timesButton", "·", "Помножити"},
    {"divideButton", ":", "Поділити"},      {"firstIndexButton", "₁", "Індекс 1"},
    {"secondIndexButton", "₂", "Індекс 2"},
};

// Asks the system locale afresh on each call instead of keeping the answer, so openSession can
// notice a changed symbol and check the lines again with it.
char32_t LocaleDecimalSymbol() {
    return core::DecimalSymbolOf(QLocale::system().decimalPoint().toStdString());
}

// Writes `lines` under the heading `title`, wrapped, page after page, into
// a PDF at `path` in `font`; false when it cannot.
bool WritePdf(const QString& path, const QString& title, const QStringList& lines, QFont font) {
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Sets the painter's unit to 1/144 inch: the 12-point font is 24 units high and the gap of 6
    // units between texts is 3 points.
    pdf.setResolution(144);
    QPainter painter;
    // begin fails when the file cannot be opened for writing, and nothing has been drawn by then.
    if (!painter.begin(&pdf)) {
        return false;
    }
    font.setPointSizeF(12);
    painter.setFont(font);
    const QRect page = painter.viewport();
    int top = 0;
    const auto write = [&](const QString& text, bool bold) {
        QFont lineFont = font;
        lineFont.setBold(bold);
        painter.setFont(lineFont);
        // Measures before drawing. The height given here does not cap the answer: wrapped text
        // that needs more room yields taller bounds, which the page test below relies on.
        const QRect bounds = painter.boundingRect(QRect(0, top, page.width(), page.height()),
                                                  Qt::TextWordWrap, text);
        // On a page 1600 units high with top at 1580, a text of 40 would end at 1620, so it moves
        // to a new page. The test of top keeps a text taller than a page from leaving an empty
        // page before it.
        if (top + bounds.height() > page.height() && top > 0) {
            pdf.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), bounds.height()), Qt::TextWordWrap, text);
        top += bounds.height() + 6;
    };
    write(title, true);
    for (const QString& text : lines) {
        write(text, false);
    }
    // Ends the painting explicitly, because the destructor would do it without a result to return.
    return painter.end();
}

QString LineText(const core::CheckedLine& line) {
    return QString::fromStdString(core::CheckedLineText(line));
}

using widgets::Utf8;

// The line as screen readers are told it: its mark in words, the line, and
// its remark.
QString LineWords(const core::CheckedLine& line) {
    QString words = Utf8(core::MarkWords(line.mark)) + QStringLiteral(": ") + Utf8(line.text);
    if (!line.remark.empty()) {
        words += QStringLiteral(" — ") + Utf8(line.remark);
    }
    return words;
}

// Why lines cannot be checked on the boxes of `tasks`, naming the box at
// fault in the words of the task's working ("Спершу введіть c.").
QString CannotCheck(std::span<const core::Task> tasks, const core::Failure& failure) {
    // Must come first: tasks.front() below is undefined on an empty span.
    if (tasks.empty()) {
        return QString::fromUtf8("Спершу виберіть розділ і введіть числа завдання.");
    }
    const std::span<const std::string_view> boxes = core::BoxesOf(tasks.front()).inputs;
    // The index is checked against the names before use; a failure with no box, or with an index
    // beyond the names, falls through to the general sentences below.
    if (failure.box && *failure.box < boxes.size()) {
        const QString box = Utf8(boxes[*failure.box]);
        if (failure.reason == core::Reason::Empty) {
            return QString::fromUtf8("Спершу введіть %1.").arg(box);
        }
        // Both values go into one arg call, which fills the placeholders in a single pass, so a
        // percent sign inside the first value cannot be taken for a placeholder.
        return QString::fromUtf8("Спершу виправте %1: %2.")
            .arg(box, Utf8(core::FailureReasonText(failure.reason)));
    }
    if (failure.reason == core::Reason::GcdIsZero) {
        return QString::fromUtf8("Спершу виправте числа завдання: НСД цих чисел дорівнює 0.");
    }
    return QString::fromUtf8("Спершу виправте числа завдання: %1.")
        .arg(Utf8(core::FailureReasonText(failure.reason)));
}

} // namespace

QColor MarkColour(core::LineMark mark, const QColor& background, const QColor& text) {
    // Dark ink on a light background, light on a dark one: each at least
    // 4.5 : 1 against it.
    const bool dark = background.lightnessF() < 0.5;
    switch (mark) {
    case core::LineMark::Right:
        return dark ? QColor(0x7e, 0xe7, 0x87) : QColor(0x1a, 0x6b, 0x2f);
    case core::LineMark::Wrong:
        return dark ? QColor(0xff, 0x9e, 0x9e) : QColor(0xb0, 0x1c, 0x1c);
    case core::LineMark::Unreadable:
        return dark ? QColor(0xff, 0xc8, 0x57) : QColor(0x8a, 0x55, 0x00);
    // An incomplete line keeps the ordinary text colour. With no default label, a compiler can
    // warn when a new mark is added but not handled here.
    case core::LineMark::Incomplete:
        break;
    }
    return text;
}

// Builds the widgets, then the tab order and the connections, and opens the session last, because
// that already writes to the list and the verdict. `owner` must not be null: placeBeside and
// closeEvent dereference parentWidget(). `task` is called whenever the current task and box texts
// are needed, so it must stay callable as long as this window lives.
CheckWindow::CheckWindow(QWidget* owner, std::function<Section::TypedTask()> task,
                         std::function<void(const core::Outcome&)> showWorking)
    : QWidget(owner, Qt::Window), task_(std::move(task)), showWorking_(std::move(showWorking)) {
    setWindowTitle(QString::fromUtf8(kCaption));
    // Screen readers see a window named by its caption, not a filler; the
    // role is set before anything asks for it.
    widgets::SetAccessibleRole(this, QAccessible::Window);
    // The pupil's lines as large as the working's, the signs easy to hit.
    QFont large = font();
    large.setPixelSize(17);
    setFont(large);
    auto* layout = new QVBoxLayout(this);
    taskLabel_ = new QLabel(this);
    taskLabel_->setObjectName("taskLabel");
    taskLabel_->setWordWrap(true);
    taskLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QFont bold = large;
        bold.setBold(true);
        taskLabel_->setFont(bold);
    }
    taskLabel_->hide();
    layout->addWidget(taskLabel_);
    auto* howTo = new QLabel(QString::fromUtf8(kHowTo), this);
    howTo->setWordWrap(true);
    layout->addWidget(howTo);

    list_ = new QListWidget(this);
    list_->setObjectName("checkedLines");
    list_->setAccessibleName(QString::fromUtf8("Перевірені рядки"));
    list_->setWordWrap(true);
    // The stretch of 1 gives the spare height to the list, so the labels and buttons keep their
    // natural size as the window grows.
    layout->addWidget(list_, 1);

    verdict_ = new QLabel(this);
    verdict_->setObjectName("verdictLabel");
    QFont bold = large;
    bold.setBold(true);
    verdict_->setFont(bold);
    // A long reason wraps rather than widening the window.
    verdict_->setWordWrap(true);
    verdict_->setAccessibleName(QString::fromUtf8("Відповідь"));
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(verdict_);
    hint_ = new QLabel(this);
    hint_->setObjectName("hintLabel");
    hint_->setWordWrap(true);
    hint_->setAccessibleName(QString::fromUtf8("Підказка"));
    hint_->hide();
    layout->addWidget(hint_);
    end_ = new QLabel(this);
    end_->setObjectName("endLabel");
    end_->setWordWrap(true);
    end_->setFont(bold);
    end_->hide();
    layout->addWidget(end_);

    mend_ = new QLabel(this);
    mend_->setObjectName("mendLabel");
    mend_->setWordWrap(true);
    mend_->hide();
    layout->addWidget(mend_);

    auto* lineRow = new QHBoxLayout;
    auto* caption = new QLabel(QString::fromUtf8("&Рядок:"), this);
    lineBox_ = new QLineEdit(this);
    lineBox_->setObjectName("lineBox");
    lineBox_->setAccessibleName(QString::fromUtf8("Рядок розв'язання"));
    caption->setBuddy(lineBox_);
    auto* check = new QPushButton(QString::fromUtf8("Перевірити"), this);
    check->setObjectName("checkButton");
    lineRow->addWidget(caption);
    lineRow->addWidget(lineBox_, 1);
    lineRow->addWidget(check);
    layout->addLayout(lineRow);

    auto* signRow = new QHBoxLayout;
    // Collects the widgets in the order Tab should visit them; the sign buttons and the lower rows
    // are appended as they are made.
    QList<QWidget*> tabOrder = {lineBox_, check};
    for (const TypedSign& sign : kSigns) {
        auto* button = new QPushButton(QString::fromUtf8(sign.sign), this);
        button->setObjectName(sign.name);
        button->setAccessibleName(QString::fromUtf8(sign.spoken));
        // Tab reaches it; a click leaves the keyboard in the line, and a
        // sign typed puts it back there.
        button->setFocusPolicy(Qt::TabFocus);
        button->setFixedWidth(40);
        connect(button, &QPushButton::clicked, this,
                [this, text = QString::fromUtf8(sign.sign)] { insert(text); });
        signRow->addWidget(button);
        tabOrder.append(button);
    }
    signRow->addStretch(1);
    layout->addLayout(signRow);
    auto* keys = new QLabel(QString::fromUtf8(kKeys), this);
    keys->setObjectName("keysLabel");
    keys->setWordWrap(true);
    QFont small = font();
    small.setPixelSize(14);
    keys->setFont(small);
    layout->addWidget(keys);

    // The buttons in two rows, so that the window fits beside the main
    // window's boxes on a small screen.
    auto* workingRow = new QHBoxLayout;
    auto* working = new QPushButton(QString::fromUtf8("Показати хід розв'язання"), this);
    working->setObjectName("showWorkingButton");
    workingRow->addWidget(working);
    workingRow->addStretch(1);
    layout->addLayout(workingRow);
    auto* buttons = new QHBoxLayout;
    auto* again = new QPushButton(QString::fromUtf8("Почати знову"), this);
    again->setObjectName("restartButton");
    save_ = new QPushButton(QString::fromUtf8("Зберегти…"), this);
    save_->setObjectName("saveButton");
    buttons->addWidget(again);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    layout->addLayout(buttons);
    // Two rows, so that the window stays narrow enough to fit beside the
    // main window's boxes on a small screen.
    practiceRow_ = new QWidget(this);
    auto* practice = new QVBoxLayout(practiceRow_);
    practice->setContentsMargins(0, 0, 0, 0);
    auto* practiceButtons = new QHBoxLayout;
    hintButton_ = new QPushButton(QString::fromUtf8("&Підказка (F1)"), practiceRow_);
    hintButton_->setObjectName("hintButton");
    nextButton_ = new QPushButton(QString::fromUtf8("&Наступне завдання"), practiceRow_);
    nextButton_->setObjectName("nextButton");
    auto* saveScore = new QPushButton(QString::fromUtf8("Зберегти рахунок…"), practiceRow_);
    saveScore->setObjectName("saveScoreButton");
    practiceButtons->addWidget(hintButton_);
    practiceButtons->addWidget(nextButton_);
    practiceButtons->addStretch(1);
    practice->addLayout(practiceButtons);
    auto* scoreRow = new QHBoxLayout;
    scoreRow->addStretch(1);
    scoreRow->addWidget(saveScore);
    practice->addLayout(scoreRow);
    practiceRow_->hide();
    layout->addWidget(practiceRow_);
    tabOrder << working << again << save_ << hintButton_ << nextButton_ << saveScore << list_
             << verdict_;
    // setTabOrder links two widgets at a time, so the chain is made of neighbouring pairs: line
    // box to check button, check button to first sign, and so on. Every widget in the list must
    // exist by now.
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    announcer_ = new widgets::Announcer(this);

    // The filters let eventFilter see the keys before the line box and the list handle them
    // themselves.
    lineBox_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(lineBox_, &QLineEdit::returnPressed, this, [this] { checkLine(); });
    connect(check, &QPushButton::clicked, this, [this] { checkLine(); });
    connect(working, &QPushButton::clicked, this, [this] { showSolvedWorking(); });
    connect(again, &QPushButton::clicked, this, [this] { askRestart(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveWithDialog(); });
    connect(hintButton_, &QPushButton::clicked, this, [this] { giveHint(); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { nextTask(); });
    connect(saveScore, &QPushButton::clicked, this, [this] { saveScoreWithDialog(); });
    // The shortcut exists outside practice too; giveHint itself ignores it there.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { giveHint(); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { mendLine(list_->row(item)); });

    resize(kWidth, 460);
    // Opened without announcing, so a window merely being created does not speak. If the boxes
    // cannot be read, openSession has already put the reason into the verdict.
    if (openSession(false)) {
        showAttempt(std::nullopt);
    }
}

// Places the window first and fits its height second, because the height of wrapped text depends
// on the width the placement gave it.
void CheckWindow::placeBeside(const QWidget* keepClear) {
    beside_.place(*this, *parentWidget(), keepClear, kWidth, minimumSizeHint().width());
    // Tall enough for its wrapped texts at the width it got (a practice
    // task's heading and hint above the usual), as far as the screen allows;
    // its frame adds what the owner's adds, as in the placement.
    const QWidget& owner = *parentWidget();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height() && owner.screen()) {
        const QRect area = owner.screen()->availableGeometry();
        // The sizes of the owner's frame above and below its client area. setGeometry works on the
        // client area alone, so these have to be allowed for separately.
        const int above = owner.geometry().top() - owner.frameGeometry().top();
        const int below = owner.frameGeometry().bottom() - owner.geometry().bottom();
        QRect client = geometry();
        // With 1000 units of screen height, 30 of frame above and 8 below, the client area gets at
        // most 962.
        client.setHeight(std::min(needed, area.height() - above - below));
        // If the usable area ends at 999 and the frame below takes 8, the client bottom may be at
        // most 991: a client area 400 high with its top at 700 ends at 1099 and moves up to a top
        // of 592.
        if (client.bottom() > area.bottom() - below) {
            client.moveBottom(area.bottom() - below);
        }
        // Comes after the bottom correction so that the top edge wins and the title bar stays
        // within reach.
        if (client.top() - above < area.top()) {
            client.moveTop(area.top() + above);
        }
        setGeometry(client);
    }
}

// Esc comes through here as well, since keyPressEvent calls close(). The lines and the session are
// not touched, so closing does not by itself end an attempt.
void CheckWindow::closeEvent(QCloseEvent* event) {
    beside_.putBack(*parentWidget());
    QWidget::closeEvent(event);
}

// A plain QWidget window, unlike a QDialog, does not close on Esc by itself. Esc with a modifier
// goes on to the base class.
void CheckWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored because Enter on the numeric keypad arrives with it and
        // should count as an unmodified key.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Up in the empty line brings back the last line.
        if (watched == lineBox_ && plain && key->key() == Qt::Key_Up &&
            lineBox_->text().isEmpty() && !lines_.empty()) {
            // Returning true stops the key here, so the line box does not handle Up a second time
            // after its text has been replaced.
            mendLine(static_cast<int>(lines_.size()) - 1);
            return true;
        }
        // Enter or F2 on a line of the list brings it back.
        if (watched == list_ && plain &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_F2) &&
            list_->currentRow() >= 0) {
            mendLine(list_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Brings a line back for editing without changing it: only its index is remembered, and checkLine
// makes the replacement. Calling it again for another row simply moves the mend there. A row
// outside lines_ is ignored.
void CheckWindow::mendLine(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= lines_.size()) {
        return;
    }
    mending_ = static_cast<std::size_t>(row);
    const QString note =
        QString::fromUtf8("Виправлення рядка %1. Enter — замінити його, порожній рядок — "
                          "залишити як був.")
            .arg(row + 1);
    mend_->setText(note);
    mend_->show();
    list_->setCurrentRow(row);
    // Taken from lines_ and not from the row's text, which also carries the mark and perhaps a
    // remark.
    const QString line = QString::fromStdString(lines_[mending_.value()]);
    lineBox_->setText(line);
    lineBox_->setFocus();
    announcer_->say(note + QStringLiteral(" ") + line);
}

// Leaves the line box alone; the callers clear it themselves.
void CheckWindow::endMend() {
    mending_.reset();
    mend_->hide();
    mend_->clear();
}

void CheckWindow::insert(const QString& text) {
    // Goes in at the cursor and replaces a selection, as typing would.
    lineBox_->insert(text);
    lineBox_->setFocus();
}

void CheckWindow::checkLine() {
    const std::string typed = lineBox_->text().toStdString();
    // Copied before endMend resets it, as the rest of the method still has to know which line was
    // being mended.
    std::optional<std::size_t> mended = mending_;
    endMend();
    if (core::BlankLine(typed)) {
        // An empty line: a mend left as it was, or the lines kept while the
        // boxes could not be read checked now that they can.
        lineBox_->clear();
        // openSession stands last in the condition because it has effects and should run only when
        // lines are waiting. It may also drop the lines of another task; lines_.size() - 1 then
        // wraps to a huge index, which the range test in showAttempt turns into silence.
        if (!mended && !session_ && !lines_.empty() && openSession(true)) {
            showAttempt(lines_.size() - 1);
        }
        return;
    }
    // Must run before the typed line is stored. A new session is given all of lines_, so a line
    // stored earlier would be added twice, and on a change of task it would be cleared along with
    // the old lines.
    const bool open = openSession(true);
    // Another task's lines were let go: the mended line is a new one.
    if (mended && *mended >= lines_.size()) {
        mended.reset();
    }
    if (mended) {
        lines_[*mended] = typed;
    } else {
        lines_.push_back(typed);
    }
    // The line goes into the list even when the boxes cannot be read yet,
    // to be checked once they can: the next line is typed on its own.
    lineBox_->clear();
    if (!open) {
        showWaiting();
        return;
    }
    // The session already holds the earlier lines, so the same single change is made to it as to
    // lines_, which keeps their indices equal.
    if (mended) {
        session_->Replace(*mended, typed);
    } else {
        session_->Add(typed);
    }
    // Names the line to be spoken: mending the second of five lines gives index 1, while a new
    // fifth line gives index 4.
    showAttempt(mended.value_or(lines_.size() - 1));
}

void CheckWindow::askRestart() {
    if (lines_.empty()) {
        restart();
        return;
    }
    // question_ is set while the question is open, so asking again brings that one forward and
    // does not stack a second.
    if (question_) {
        question_->raise();
        question_->activateWindow();
        return;
    }
    question_ = new QMessageBox(QMessageBox::Question, QString::fromUtf8(kCaption),
                                QString::fromUtf8("Стерти всі записані рядки і почати знову?"),
                                QMessageBox::NoButton, this);
    question_->setObjectName("restartQuestion");
    // Enter and Esc keep the lines; clearing them is a button of its own.
    QPushButton* keep =
        question_->addButton(QString::fromUtf8("Ні, продовжити"), QMessageBox::RejectRole);
    keep->setObjectName("keepButton");
    QPushButton* clear = question_->addButton(QString::fromUtf8("Так, стерти і почати знову"),
                                              QMessageBox::DestructiveRole);
    clear->setObjectName("clearButton");
    question_->setDefaultButton(keep);
    question_->setEscapeButton(keep);
    question_->setWindowModality(Qt::WindowModal);
    // open() below returns at once, so the answer is handled here. The clicked button is read
    // while the box still exists, and deleteLater is used because the box is in the middle of
    // emitting this signal. Resetting question_ lets the next request build a new box.
    connect(question_, &QMessageBox::finished, this, [this, clear] {
        const bool confirmed = question_->clickedButton() == clear;
        question_->deleteLater();
        question_ = nullptr;
        if (confirmed) {
            restart();
        } else {
            lineBox_->setFocus();
        }
    });
    question_->open();
}

// Empties lines_ before opening the session, as openSession would otherwise feed the old lines
// back in. Resetting session_ forces a new one even though the task and boxes are unchanged.
// practice_ is kept, so hints already given still count after a restart.
void CheckWindow::restart() {
    lines_.clear();
    lineBox_->clear();
    endMend();
    session_.reset();
    clearList();
    if (openSession(false)) {
        showAttempt(std::nullopt);
    }
    lineBox_->setFocus();
}

void CheckWindow::showSolvedWorking() {
    const Section::TypedTask typed = task_ ? task_() : Section::TypedTask{};
    if (typed.tasks.empty()) {
        const QString why = CannotCheck({}, {});
        verdict_->setText(why);
        announcer_->say(why);
        return;
    }
    // openSession may have emptied the list to rebuild the session, so a success has to be
    // followed by showAttempt; on failure it has already listed the lines as waiting.
    if (openSession(false)) {
        showAttempt(std::nullopt);
    }
    // The task the lines are about, solved by the method the pupil follows;
    // boxes that cannot be read give a working that ends saying why.
    const core::Task task = session_ ? session_->ChosenTask() : typed.tasks.front();
    // In practice, the method chosen for the task until the lines tell
    // another.
    core::Method method = session_ ? session_->FollowedMethod() : core::Method::Default;
    // The practice method is used only if the practised task is the one being solved; a method the
    // lines themselves reveal goes before it.
    if (method == core::Method::Default && practice_ && practice_->made.task == task) {
        method = practice_->made.method;
    }
    if (showWorking_) {
        showWorking_(core::Solve(task, typed.boxes, decimalSymbol_, true, method));
    }
}

// Makes session_ match what the boxes hold now and tells whether lines can be checked. Changed
// numbers keep the lines and check them afresh; a changed set of tasks drops them. After true the
// caller must call showAttempt, since the list may have been emptied. `announce` decides whether a
// failure is spoken; it is shown either way.
bool CheckWindow::openSession(bool announce) {
    const Section::TypedTask typed = task_ ? task_() : Section::TypedTask{};
    const char32_t decimalSymbol = LocaleDecimalSymbol();
    // Lines of another task (the pupil has gone to another section or form)
    // are not checked against this one: a new attempt begins.
    if (typed.tasks != tasks_) {
        lines_.clear();
        // An empty tasks_ means that no task was remembered, as right after startPractice cleared
        // it. Without this test the first opening for a new practice task would look like a change
        // of task and end the practice at once.
        if (practice_ && !tasks_.empty()) {
            leavePractice();
        }
    }
    // Nothing the check depends on has changed, so the session and the rows on screen are kept.
    // After a failure session_ is empty, and so opening is tried again on the next call.
    if (session_ && typed.tasks == tasks_ && typed.boxes == boxes_ &&
        decimalSymbol == decimalSymbol_) {
        return true;
    }
    // Remembered even if opening fails below, so that correcting a box later is seen as the same
    // task and the waiting lines survive.
    tasks_ = typed.tasks;
    boxes_ = typed.boxes;
    decimalSymbol_ = decimalSymbol;
    clearList();
    core::Failure failure;
    session_ = typed.tasks.empty()
                   ? std::nullopt
                   : core::Session::Open(typed.tasks, typed.boxes, decimalSymbol, failure);
    if (!session_) {
        const QString why = CannotCheck(typed.tasks, failure);
        showWaiting();
        verdict_->setText(why);
        if (announce) {
            announcer_->say(why);
        }
        return false;
    }
    // A new session starts without lines, so all those typed so far are given to it at once.
    session_->Add(lines_);
    return true;
}

// boldLine_ is a row number and has no meaning once the rows are gone. If it were kept and the
// same row turned out wrong again, showAttempt would see no change and leave the new row unbolded.
void CheckWindow::clearList() {
    list_->clear();
    boldLine_.reset();
}

void CheckWindow::showWaiting() {
    clearList();
    for (const std::string& line : lines_) {
        const QString text = QString::fromStdString(line);
        // An item built with the list as its parent appends itself, so the rows follow the order
        // of lines_.
        auto* item = new QListWidgetItem(QString::fromUtf8(kWaiting).arg(text), list_);
        item->setData(Qt::AccessibleTextRole, QString::fromUtf8(kWaitingWords).arg(text));
    }
    if (list_->count() > 0) {
        list_->scrollToItem(list_->item(list_->count() - 1));
    }
}

// Rewrites an existing row or appends a new one. Since a new item goes to the end, a missing `row`
// must be the next free one. The font is left alone, because showAttempt looks after the bold row.
void CheckWindow::writeRow(int row, const core::CheckedLine& line) {
    QListWidgetItem* item = list_->item(row);
    if (!item) {
        item = new QListWidgetItem(list_);
    }
    item->setText(LineText(line));
    item->setData(Qt::AccessibleTextRole, LineWords(line));
    item->setForeground(MarkColour(line.mark, list_->palette().color(QPalette::Base),
                                   list_->palette().color(QPalette::Text)));
}

// Requires an open session. Updates the rows in place rather than rebuilding the list, and speaks
// about line `announced` if one is given.
void CheckWindow::showAttempt(std::optional<std::size_t> announced) {
    const core::CheckedAttempt& attempt = session_->Attempt();
    for (const std::size_t i : session_->Changed()) {
        // Changed indices without a row yet are left to the appending loop below: with three rows
        // and four lines, index 3 is skipped here and written there.
        if (i < static_cast<std::size_t>(list_->count())) {
            writeRow(static_cast<int>(i), attempt.lines[i]);
        }
    }
    while (static_cast<std::size_t>(list_->count()) > attempt.lines.size()) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete list_->takeItem(list_->count() - 1);
    }
    for (auto i = static_cast<std::size_t>(list_->count()); i < attempt.lines.size(); ++i) {
        writeRow(static_cast<int>(i), attempt.lines[i]);
    }
    const std::optional<int> firstWrong =
        attempt.firstWrong ? std::optional<int>(static_cast<int>(*attempt.firstWrong))
                           : std::nullopt;
    // The bold row may have been among those just removed; forgetting it keeps embolden from
    // reaching for an item that no longer exists.
    if (boldLine_ && *boldLine_ >= list_->count()) {
        boldLine_.reset();
    }
    // Bold moves only when the first wrong line does: from row 4 to row 2, row 4 turns normal and
    // row 2 bold. An empty value on either side means that there is no row to change.
    if (firstWrong != boldLine_) {
        const auto embolden = [this](std::optional<int> row, bool bold) {
            if (row) {
                QListWidgetItem* item = list_->item(*row);
                QFont font = item->font();
                font.setBold(bold);
                item->setFont(font);
            }
        };
        embolden(boldLine_, false);
        embolden(firstWrong, true);
        boldLine_ = firstWrong;
    }
    // The first wrong line in sight, else the line just added.
    if (firstWrong) {
        list_->scrollToItem(list_->item(*firstWrong));
    } else if (list_->count() > 0) {
        list_->scrollToItem(list_->item(list_->count() - 1));
    }
    const QString verdict = QString::fromStdString(std::string(core::VerdictText(attempt.verdict)));
    verdict_->setText(attempt.lines.empty() ? QString() : verdict);
    // A practised task ends once its answer is right with no line wrong.
    QString ended;
    // The test of `ended` keeps the task from being scored again when more lines are typed after
    // the right answer. This comes before the announcement so that the result can be part of the
    // same message.
    if (practice_ && !practice_->ended && !attempt.firstWrong &&
        attempt.verdict == core::AnswerVerdict::Right) {
        ended = endTask(practice_->hints == 0 ? core::TaskResult::SolvedWithoutHint
                                              : core::TaskResult::SolvedWithHints);
    }
    // The range test also covers an index that refers to lines dropped in the meantime; nothing is
    // spoken then.
    if (announced && *announced < attempt.lines.size()) {
        const core::CheckedLine& line = attempt.lines[*announced];
        QString said = QString::fromStdString(std::string(core::MarkWords(line.mark)));
        if (!line.remark.empty()) {
            said += QStringLiteral(": ") + QString::fromStdString(line.remark);
        }
        said += QStringLiteral(". ") + verdict;
        if (!ended.isEmpty()) {
            said += QStringLiteral(". ") + ended;
        }
        announcer_->say(said);
    }
}

// Collects the rows as they stand on screen, so lines still waiting are saved with their waiting
// note. An empty verdict is left out.
QStringList CheckWindow::texts() const {
    QStringList texts;
    for (int i = 0; i < list_->count(); ++i) {
        texts.append(list_->item(i)->text());
    }
    if (!verdict_->text().isEmpty()) {
        texts.append(verdict_->text());
    }
    return texts;
}

bool CheckWindow::saveTo(const QString& path) const {
    QStringList lines;
    // In practice the heading carries the number and statement of the task, so it goes above the
    // lines.
    if (practice_) {
        lines.append(taskLabel_->text());
    }
    lines.append(texts());
    return WritePdf(path, QString::fromUtf8(kCaption), lines, font());
}

void CheckWindow::saveWithDialog() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path =
        QFileDialog::getSaveFileName(this, QString::fromUtf8("Зберегти перевірене розв'язання"),
                                     QDir(folder).filePath(QString::fromUtf8("Перевір себе.pdf")),
                                     QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    // A name typed without the extension gets it: "work" becomes "work.pdf", while "work.PDF"
    // stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    if (!saveTo(path)) {
        widgets::ShowWriteFailed(this, path);
    }
}

// Starts a practice task and returns whether it could be put into the boxes. If fill_ is not set
// or refuses, the lines and any practice under way stay as they are.
bool CheckWindow::startPractice(core::Task task, core::Method method, core::Level level,
                                std::optional<std::uint64_t> number) {
    // A number typed gives that task again; none, a task new to the session.
    const core::PracticeTask made =
        number ? run_.Take(task, method, level, *number, LocaleDecimalSymbol())
               : run_.Next(task, method, level, LocaleDecimalSymbol());
    // The boxes must be filled before openSession runs below, because it reads the task back
    // through task_.
    if (!fill_ || !fill_(made)) {
        return false;
    }
    // Replaces the whole record, so the hints and the ended flag of the previous task do not carry
    // over.
    practice_ = Practice{made};
    lines_.clear();
    lineBox_->clear();
    endMend();
    session_.reset();
    // Forgetting the old tasks makes the coming openSession treat this as a first opening and not
    // as the pupil leaving the practice.
    tasks_.clear();
    clearList();
    // The statement is inserted in the last arg call, so a percent sign in it cannot be taken for
    // a placeholder.
    const QString heading = QString::fromUtf8("Завдання № %1 (%2): %3")
                                .arg(made.number)
                                .arg(Utf8(core::NamesOf(level).caption).toLower(),
                                     QString::fromStdString(made.statement));
    taskLabel_->setText(heading);
    taskLabel_->show();
    hint_->clear();
    hint_->hide();
    end_->clear();
    end_->hide();
    practiceRow_->show();
    verdict_->clear();
    if (openSession(false)) {
        showAttempt(std::nullopt);
    }
    lineBox_->setFocus();
    // A window still closed tells it once it opens (announceTask).
    if (isVisible()) {
        announceTask();
    }
    return true;
}

void CheckWindow::announceTask() {
    if (practice_) {
        announcer_->say(QString::fromUtf8("Тренажер. ") + taskLabel_->text());
    }
}

// Works from the practice task and the lines typed, not from session_, so it does not depend on
// the session being open.
void CheckWindow::giveHint() {
    if (!practice_) {
        return;
    }
    const core::Hint hint = core::HintFor(practice_->made, lines_, LocaleDecimalSymbol());
    QString text;
    // Only a hint that gives a step is counted, and that count decides in showAttempt between
    // solved with hints and without. The second such hint ends with "(підказок: 2)"; other replies
    // are shown without a number.
    if (hint.kind == core::Hint::Kind::Step) {
        ++practice_->hints;
        text = QString::fromUtf8("Підказка: %1 (підказок: %2)")
                   .arg(QString::fromStdString(hint.line))
                   .arg(practice_->hints);
    } else {
        text = QString::fromStdString(hint.line);
    }
    hint_->setText(text);
    hint_->show();
    announcer_->say(text);
    lineBox_->setFocus();
}

// Needs a practice task that has not ended yet, which both callers test first; otherwise the
// result would be recorded twice. The text is returned so that showAttempt can add it to what it
// says.
QString CheckWindow::endTask(core::TaskResult result) {
    practice_->ended = true;
    run_.Record(result);
    const QString verdict = QString::fromStdString(core::ResultText(result, practice_->hints));
    // Kept apart from practice_, which the next task replaces, so that the saved score can list
    // the earlier tasks.
    endedTasks_.append(QString::fromUtf8("№ %1. %2 — %3")
                           .arg(practice_->made.number)
                           .arg(QString::fromStdString(practice_->made.statement), verdict));
    QString said = verdict + QStringLiteral(". ") +
                   QString::fromStdString(core::ScoreText(run_.Scored())) +
                   QString::fromUtf8(". Далі — «Наступне завдання».");
    end_->setText(said);
    end_->show();
    return said;
}

// Moving on from an unfinished task records it as not solved. If the new task then cannot be
// started, the old one stays marked as ended and pressing the button again does not record it
// twice.
void CheckWindow::nextTask() {
    if (!practice_) {
        return;
    }
    // A copy, because startPractice replaces practice_. Passing no number on asks for a new task
    // of the same kind, method and level.
    const core::PracticeTask made = practice_->made;
    if (!practice_->ended) {
        endTask(core::TaskResult::NotSolved);
    }
    startPractice(made.task, made.method, made.level);
}

// Drops the current task without recording a result. run_ and endedTasks_ are kept, so the score
// goes on if practice is started again. The hidden heading keeps its text, but saveTo looks at
// practice_ and leaves it out.
void CheckWindow::leavePractice() {
    practice_.reset();
    taskLabel_->hide();
    hint_->hide();
    end_->hide();
    practiceRow_->hide();
}

bool CheckWindow::saveScoreTo(const QString& path) const {
    // The total comes first, then a line for each ended task in the order they ended; a task still
    // under way is not listed.
    QStringList lines = {QString::fromStdString(core::ScoreText(run_.Scored()))};
    lines.append(endedTasks_);
    return WritePdf(path, QString::fromUtf8("Тренажер: рахунок"), lines, font());
}

void CheckWindow::saveScoreWithDialog() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8("Зберегти рахунок"),
        QDir(folder).filePath(QString::fromUtf8("Тренажер.pdf")), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the dialog was cancelled, which is not reported as a failure.
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    if (!saveScoreTo(path)) {
        widgets::ShowWriteFailed(this, path);
    }
}

} // namespace window
