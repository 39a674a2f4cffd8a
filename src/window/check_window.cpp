// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/check_window.h"

#include "core/numbers/decimal_symbol.h"
#include "widgets/announcer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace window {

namespace {

const char* const kCaption = "Перевір себе";
// The usual width of its client area.
constexpr int kWidth = 640;
const char* const kHowTo =
    "Запишіть своє розв'язання рядок за рядком, як у зошиті, і натисніть Enter після "
    "кожного рядка. Літери a, b, c означають числа завдання.";

// The buttons that type what a keyboard does not have.
struct TypedSign {
    const char* name;
    const char* sign;
    const char* spoken;
};
constexpr TypedSign kSigns[] = {
    {"squareButton", "²", "Квадрат"},       {"rootButton", "√", "Корінь"},
    {"minusButton", "−", "Мінус"},          {"timesButton", "·", "Помножити"},
    {"divideButton", ":", "Поділити"},      {"firstIndexButton", "₁", "Індекс 1"},
    {"secondIndexButton", "₂", "Індекс 2"},
};

QString LineText(const core::CheckedLine& line) {
    return QString::fromStdString(core::CheckedLineText(line));
}

} // namespace

CheckWindow::CheckWindow(QWidget* owner, std::function<Section::TypedTask()> task,
                         std::function<void()> showWorking)
    : QWidget(owner, Qt::Window), task_(std::move(task)) {
    setWindowTitle(QString::fromUtf8(kCaption));
    // The pupil's lines as large as the working's, the signs easy to hit.
    QFont large = font();
    large.setPixelSize(17);
    setFont(large);
    auto* layout = new QVBoxLayout(this);
    auto* howTo = new QLabel(QString::fromUtf8(kHowTo), this);
    howTo->setWordWrap(true);
    layout->addWidget(howTo);

    list_ = new QListWidget(this);
    list_->setObjectName("checkedLines");
    list_->setAccessibleName(QString::fromUtf8("Перевірені рядки"));
    list_->setWordWrap(true);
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
    for (const TypedSign& sign : kSigns) {
        auto* button = new QPushButton(QString::fromUtf8(sign.sign), this);
        button->setObjectName(sign.name);
        button->setAccessibleName(QString::fromUtf8(sign.spoken));
        // The keyboard stays in the line while a sign is typed.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(40);
        connect(button, &QPushButton::clicked, this,
                [this, text = QString::fromUtf8(sign.sign)] { insert(text); });
        signRow->addWidget(button);
    }
    signRow->addStretch(1);
    layout->addLayout(signRow);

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

    announcer_ = new widgets::Announcer(this);

    connect(lineBox_, &QLineEdit::returnPressed, this, [this] { checkLine(); });
    connect(check, &QPushButton::clicked, this, [this] { checkLine(); });
    connect(working, &QPushButton::clicked, this,
            [showWorking = std::move(showWorking)] { showWorking(); });
    connect(again, &QPushButton::clicked, this, [this] { restart(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveWithDialog(); });

    resize(kWidth, 460);
    if (openSession(false)) {
        showAttempt(false);
    }
}

void CheckWindow::placeBeside(const QWidget* keepClear) {
    beside_.place(*this, *parentWidget(), keepClear, kWidth, minimumSizeHint().width());
}

void CheckWindow::closeEvent(QCloseEvent* event) {
    beside_.putBack(*parentWidget());
    QWidget::closeEvent(event);
}

void CheckWindow::insert(const QString& text) {
    lineBox_->insert(text);
    lineBox_->setFocus();
}

void CheckWindow::checkLine() {
    const QString typed = lineBox_->text();
    if (typed.trimmed().isEmpty()) {
        return;
    }
    // With numbers that cannot be read, the pupil's line stays in the box.
    if (!openSession(true)) {
        return;
    }
    lines_.push_back(typed.toStdString());
    session_->Add(lines_.back());
    showAttempt(true);
    lineBox_->clear();
}

void CheckWindow::restart() {
    lines_.clear();
    lineBox_->clear();
    session_.reset();
    clearList();
    if (openSession(false)) {
        showAttempt(false);
    }
    lineBox_->setFocus();
}

bool CheckWindow::openSession(bool announce) {
    const Section::TypedTask typed = task_ ? task_() : Section::TypedTask{};
    const char32_t decimalSymbol =
        core::DecimalSymbolOf(QLocale::system().decimalPoint().toStdString());
    // Lines of another task (the pupil has gone to another section or form)
    // are not checked against this one: a new attempt begins.
    if (typed.tasks != tasks_) {
        lines_.clear();
    }
    if (session_ && typed.tasks == tasks_ && typed.boxes == boxes_ &&
        decimalSymbol == decimalSymbol_) {
        return true;
    }
    tasks_ = typed.tasks;
    boxes_ = typed.boxes;
    decimalSymbol_ = decimalSymbol;
    clearList();
    core::Failure failure;
    session_ = typed.tasks.empty()
                   ? std::nullopt
                   : core::Session::Open(typed.tasks, typed.boxes, decimalSymbol, failure);
    if (!session_) {
        const QString why =
            typed.tasks.empty()
                ? QString::fromUtf8("Спершу виберіть розділ і введіть числа завдання.")
                : QString::fromUtf8("Спершу введіть числа завдання: ") +
                      QString::fromStdString(core::ErrorBoxText(failure));
        verdict_->setText(why);
        if (announce) {
            announcer_->say(why);
        }
        return false;
    }
    session_->Add(lines_);
    return true;
}

void CheckWindow::clearList() {
    list_->clear();
    boldLine_.reset();
}

void CheckWindow::showAttempt(bool announceLast) {
    const core::CheckedAttempt& attempt = session_->Attempt();
    for (const std::size_t i : session_->Changed()) {
        if (i < static_cast<std::size_t>(list_->count())) {
            list_->item(static_cast<int>(i))->setText(LineText(attempt.lines[i]));
        }
    }
    for (auto i = static_cast<std::size_t>(list_->count()); i < attempt.lines.size(); ++i) {
        list_->addItem(LineText(attempt.lines[i]));
    }
    const std::optional<int> firstWrong =
        attempt.firstWrong ? std::optional<int>(static_cast<int>(*attempt.firstWrong))
                           : std::nullopt;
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
    if (announceLast && !attempt.lines.empty()) {
        const core::CheckedLine& last = attempt.lines.back();
        QString said = QString::fromStdString(std::string(core::MarkWords(last.mark)));
        if (!last.remark.empty()) {
            said += QStringLiteral(": ") + QString::fromStdString(last.remark);
        }
        announcer_->say(said + QStringLiteral(". ") + verdict);
    }
}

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
    QPdfWriter pdf(path);
    pdf.setTitle(QString::fromUtf8(kCaption));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(144);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    QFont font = this->font();
    font.setPointSizeF(12);
    painter.setFont(font);
    const QRect page = painter.viewport().adjusted(0, 0, 0, 0);
    int top = 0;
    const auto write = [&](const QString& text, bool bold) {
        QFont lineFont = font;
        lineFont.setBold(bold);
        painter.setFont(lineFont);
        const QRect bounds = painter.boundingRect(QRect(0, top, page.width(), page.height()),
                                                  Qt::TextWordWrap, text);
        if (top + bounds.height() > page.height() && top > 0) {
            pdf.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), bounds.height()), Qt::TextWordWrap, text);
        top += bounds.height() + 6;
    };
    write(QString::fromUtf8(kCaption), true);
    for (const QString& text : texts()) {
        write(text, false);
    }
    return painter.end();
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
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    saveTo(path);
}

} // namespace window
