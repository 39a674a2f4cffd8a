// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/variants_dialog.h"

#include "core/sheet/font.h"
#include "core/sheet/pdf.h"
#include "core/sheet/variants_options.h"
#include "widgets/dialogs.h"
#include "widgets/utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace window {

namespace {

using widgets::Utf8;

// Each kind of task: the section's task by each of its methods.
std::vector<core::TaskKind> AllKinds() {
    std::vector<core::TaskKind> kinds;
    for (const core::TaskDescriptor& task : core::Tasks()) {
        // A task without methods still needs one entry, made without naming a method; the loop
        // below then adds nothing for it. A task with three methods gives three entries.
        if (task.methods.empty()) {
            kinds.push_back({task.task});
        }
        for (const core::Method method : task.methods) {
            kinds.push_back({task.task, method});
        }
    }
    return kinds;
}

// Whether the task's section has other tasks beside it.
bool SeveralInSection(const core::TaskDescriptor& task) {
    // The first section that lists the task decides. A task that no section lists counts as alone.
    for (const core::SectionDescriptor& section : core::kSections) {
        for (const core::Task each : section.tasks) {
            if (each == task.task) {
                return section.tasks.size() > 1;
            }
        }
    }
    return false;
}

// «Дії з дробами: a/b + c/d, з виділенням цілої частини».
QString Caption(const core::TaskKind& kind) {
    const core::TaskDescriptor& task = core::Describe(kind.task);
    // Where MethodOf finds no method for the pair, Default stands in, and the caption then gets no
    // method part.
    const core::Method method =
        core::MethodOf(kind.task, kind.method).value_or(core::Method::Default);
    QString caption;
    for (const core::SectionDescriptor& section : core::kSections) {
        for (const core::Task each : section.tasks) {
            if (each == kind.task) {
                caption = Utf8(section.caption);
            }
        }
    }
    // The section's caption alone would give the same text to several tasks of one section, so the
    // task's formula is added only there.
    if (SeveralInSection(task)) {
        caption += QString::fromUtf8(": ") + Utf8(task.inLetters);
    }
    if (method != core::Method::Default) {
        caption += QString::fromUtf8(", ") + Utf8(core::NamesOf(method).caption);
    }
    return caption;
}

// Methods are compared after MethodOf has resolved them, not as stored, so two kinds that state
// the method differently but resolve to the same one are equal. The constructor relies on this to
// list a kind once and to check the default ones.
bool SameKind(const core::TaskKind& first, const core::TaskKind& second) {
    return first.task == second.task &&
           core::MethodOf(first.task, first.method) == core::MethodOf(second.task, second.method);
}

// DejaVu Sans where the system keeps it, or on Windows beside the program.
QString FontFile() {
#ifdef _WIN32
    // Only the path is put together here. The font is read in saveTo at each save, so a FontError
    // shows up there as the message and not when the dialog opens.
    return QCoreApplication::applicationDirPath() + "/DejaVuSans.ttf";
#else
    return QString::fromUtf8(CHYSLOVYR_SHEET_FONT);
#endif
}

} // namespace

// Fills the controls from DefaultVariantsChoice and connects the buttons. The widgets have the
// dialog as parent, so Qt deletes them with it and the members are plain pointers. From then on
// the controls themselves hold the state: choice() reads them afresh at each call.
VariantsDialog::VariantsDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QString::fromUtf8("Варіанти"));
    auto* layout = new QVBoxLayout(this);

    auto* kindsLabel = new QLabel(QString::fromUtf8("&Завдання (по черзі):"), this);
    kinds_ = new QListWidget(this);
    kinds_->setObjectName("kindList");
    kindsLabel->setBuddy(kinds_);
    // Wide enough for a kind with its method on one line.
    kinds_->setMinimumWidth(560);
    // The kinds in the order they take turns: the command line's default
    // ones first, chosen, then the others.
    const core::VariantsChoice defaults = core::DefaultVariantsChoice();
    // Starting from a copy of the defaults keeps their order at the top; the loop then appends
    // just those kinds that are not in the list yet.
    std::vector<core::TaskKind> kinds = defaults.kinds;
    for (const core::TaskKind& kind : AllKinds()) {
        if (std::ranges::none_of(
                kinds, [&](const core::TaskKind& given) { return SameKind(given, kind); })) {
            kinds.push_back(kind);
        }
    }
    for (const core::TaskKind& kind : kinds) {
        auto* item = new QListWidgetItem(Caption(kind), kinds_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        bool chosen = false;
        for (const core::TaskKind& given : defaults.kinds) {
            chosen = chosen || SameKind(given, kind);
        }
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        // The row carries its task and method as integers under two roles, and choice() casts them
        // back from the same roles. The caption is for display only, so its wording can change
        // freely, but the two roles must stay in step with choice().
        item->setData(Qt::UserRole, static_cast<int>(kind.task));
        item->setData(Qt::UserRole + 1, static_cast<int>(kind.method));
    }
    layout->addWidget(kindsLabel);
    layout->addWidget(kinds_, 1);

    auto* levels = new QGridLayout;
    levels->addWidget(new QLabel(QString::fromUtf8("Завдань"), this), 0, 1);
    levels->addWidget(new QLabel(QString::fromUtf8("Балів за кожне"), this), 0, 2);
    // Index i is at once the level's enum value, its place in counts_ and points_, and grid row i
    // + 1, below the headings. The object names count from one: level 0 has count1 and points1.
    for (int i = 0; i < 4; ++i) {
        const auto level = static_cast<core::Level>(i);
        const auto at = static_cast<std::size_t>(i);
        auto* label = new QLabel(Utf8(core::NamesOf(level).caption), this);
        counts_[at] = new QSpinBox(this);
        counts_[at]->setObjectName(QString("count%1").arg(i + 1));
        counts_[at]->setRange(0, static_cast<int>(core::kMostTasks));
        points_[at] = new QDoubleSpinBox(this);
        points_[at]->setObjectName(QString("points%1").arg(i + 1));
        // The core counts in half points while the box shows whole points, so the limit and the
        // defaults are halved here and choice() doubles them again: 3 half points show as 1.5.
        points_[at]->setRange(0.5, core::kMostHalfPoints / 2.0);
        points_[at]->setSingleStep(0.5);
        points_[at]->setDecimals(1);
        // A level that the defaults leave out keeps the lowest values of its boxes, 0 tasks and
        // 0.5 points, and so is not part of the choice until its count is raised.
        for (const core::LevelTasks& given : defaults.levels) {
            if (given.level == level) {
                counts_[at]->setValue(static_cast<int>(given.count));
                points_[at]->setValue(given.halfPoints / 2.0);
            }
        }
        counts_[at]->setAccessibleName(label->text() + QString::fromUtf8(": завдань"));
        points_[at]->setAccessibleName(label->text() + QString::fromUtf8(": балів за кожне"));
        levels->addWidget(label, i + 1, 0);
        levels->addWidget(counts_[at], i + 1, 1);
        levels->addWidget(points_[at], i + 1, 2);
    }
    layout->addLayout(levels);

    auto* form = new QFormLayout;
    variants_ = new QSpinBox(this);
    variants_->setObjectName("variantsBox");
    variants_->setRange(1, static_cast<int>(core::kMostVariants));
    variants_->setValue(static_cast<int>(defaults.variants));
    set_ = new QSpinBox(this);
    set_->setObjectName("setBox");
    set_->setRange(0, 999999999);
    set_->setValue(static_cast<int>(defaults.set));
    class_ = new QLineEdit(this);
    class_->setObjectName("classBox");
    // The box counts UTF-16 units, while choice() hands over UTF-8, which needs at most three
    // bytes for a unit. A quarter of the limit therefore keeps the text within kLongestText bytes.
    class_->setMaxLength(static_cast<int>(core::kLongestText) / 4);
    date_ = new QLineEdit(this);
    date_->setObjectName("dateBox");
    date_->setMaxLength(static_cast<int>(core::kLongestText) / 4);
    title_ = new QLineEdit(Utf8(defaults.title), this);
    title_->setObjectName("titleBox");
    title_->setMaxLength(static_cast<int>(core::kLongestText) / 4);
    // The form layout makes each field the buddy of its label, so the letter after & works as a
    // shortcut without a setBuddy call.
    form->addRow(QString::fromUtf8("&Варіантів:"), variants_);
    form->addRow(QString::fromUtf8("&Номер набору:"), set_);
    form->addRow(QString::fromUtf8("&Клас:"), class_);
    form->addRow(QString::fromUtf8("&Дата:"), date_);
    form->addRow(QString::fromUtf8("Наз&ва:"), title_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QString::fromUtf8("З&берегти PDF…"), this);
    save_->setObjectName("saveButton");
    save_->setDefault(true);
    auto* close = new QPushButton(QString::fromUtf8("Закрити"), this);
    close->setObjectName("closeButton");
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, &VariantsDialog::saveWithDialog);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

core::VariantsChoice VariantsDialog::choice() const {
    core::VariantsChoice choice;
    // Checked rows are taken from top to bottom, which gives the kinds the order in which they
    // take turns.
    for (int i = 0; i < kinds_->count(); ++i) {
        const QListWidgetItem* item = kinds_->item(i);
        if (item->checkState() == Qt::Checked) {
            choice.kinds.push_back(
                {static_cast<core::Task>(item->data(Qt::UserRole).toInt()),
                 static_cast<core::Method>(item->data(Qt::UserRole + 1).toInt())});
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // A level with no tasks is left out whatever its points say, so the list of levels can
        // come out empty.
        if (counts_[i]->value() > 0) {
            choice.levels.push_back({static_cast<core::Level>(i),
                                     static_cast<std::size_t>(counts_[i]->value()),
                                     static_cast<int>(std::lround(points_[i]->value() * 2))});
        }
    }
    choice.variants = static_cast<std::size_t>(variants_->value());
    choice.set = static_cast<std::uint64_t>(set_->value());
    // simplified() trims the ends and joins runs of white space into one space, so a box holding
    // only spaces gives an empty text.
    choice.className = class_->text().simplified().toStdString();
    choice.date = date_->text().simplified().toStdString();
    choice.title = title_->text().simplified().toStdString();
    return choice;
}

// Checks the choice, then makes the whole PDF in memory, and opens the file last. A choice that is
// refused or a font that fails to load thus leaves a file already at the path untouched. It shows
// no dialog itself; saveWithDialog displays the returned sentence.
QString VariantsDialog::saveTo(const QString& path) const {
    const core::VariantsChoice chosen = choice();
    std::size_t tasks = 0;
    for (const core::LevelTasks& level : chosen.levels) {
        tasks += level.count;
    }
    if (tasks == 0) {
        return QString::fromUtf8("Виберіть хоча б одне завдання на якомусь рівні.");
    }
    // Each count box limits its own level only, so four boxes together can ask for up to four
    // times kMostTasks. The sum has to be checked here.
    if (tasks > core::kMostTasks) {
        return QString::fromUtf8("У варіанті може бути не більше %1 завдань.")
            .arg(core::kMostTasks);
    }
    std::string pdf;
    // These two exception types become the returned sentence, with what() read as UTF-8. Any other
    // exception passes through to the caller.
    try {
        pdf = core::WritePdf(core::VariantsSheet(core::MakeVariants(chosen)),
                             core::TrueTypeFont::FromFile(FontFile().toStdString()));
    } catch (const core::VariantsError& error) {
        return QString::fromUtf8(error.what());
    } catch (const core::FontError& error) {
        return QString::fromUtf8(error.what());
    }
    // QSaveFile writes to a temporary file and puts it in place of the target only at commit(). If
    // opening, writing in full or committing fails, the old file stays. The order of the
    // conditions matters: commit() must be reached only after every byte was accepted.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(pdf.data(), static_cast<qint64>(pdf.size())) !=
            static_cast<qint64>(pdf.size()) ||
        !file.commit()) {
        return widgets::WriteFailedText(path, file.errorString());
    }
    return {};
}

void VariantsDialog::saveWithDialog() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8("Зберегти варіанти"),
        QDir(folder).filePath(QString::fromUtf8("варіанти.pdf")), QString::fromUtf8("PDF (*.pdf)"));
    // An empty path means that the file dialog was cancelled, so nothing is made and no message
    // appears.
    if (path.isEmpty()) {
        return;
    }
    // Only a failure is reported. Either way this dialog stays open with its settings, ready for
    // another save.
    if (const QString why = saveTo(path); !why.isEmpty()) {
        widgets::ShowMessage(this, why);
    }
}

} // namespace window
