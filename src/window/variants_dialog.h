// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sheet/variants.h"

#include <QDialog>
#include <array>

class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace window {

// «Варіанти»: a teacher chooses the kinds of task, the tasks and points of
// each of the four levels, the number of variants, the set number and the
// heading, and saves the variants with their answer key as a PDF. The sheet
// is made by the same core code as `chyslovyr --variants`.
class VariantsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit VariantsDialog(QWidget* owner);

    QListWidget* kindList() const { return kinds_; }
    QSpinBox* countBox(int level) const { return counts_[static_cast<std::size_t>(level)]; }
    QDoubleSpinBox* pointsBox(int level) const { return points_[static_cast<std::size_t>(level)]; }
    QSpinBox* variantsBox() const { return variants_; }
    QSpinBox* setBox() const { return set_; }
    QLineEdit* classBox() const { return class_; }
    QLineEdit* dateBox() const { return date_; }
    QPushButton* saveButton() const { return save_; }

    // What the controls choose.
    core::VariantsChoice choice() const;
    // Makes the variants and writes them to `path` as a PDF; the sentence
    // saying why not when they cannot be made or written, empty when done.
    QString saveTo(const QString& path) const;

  private:
    void saveWithDialog();

    QListWidget* kinds_;
    std::array<QSpinBox*, 4> counts_{};
    std::array<QDoubleSpinBox*, 4> points_{};
    QSpinBox* variants_;
    QSpinBox* set_;
    QLineEdit* class_;
    QLineEdit* date_;
    QLineEdit* title_;
    QPushButton* save_;
};

} // namespace window
