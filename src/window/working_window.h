// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/picture/picture.h"
#include "core/tasks/method.h"
#include "widgets/text_window.h"

#include <QImage>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace widgets {
class Announcer;
} // namespace widgets

namespace window {

class SolutionPicture;

// The window "Хід розв'язання": the working's lines, the picture under them,
// and two buttons that take both out of the program:
//  - "Зберегти…" (Ctrl+S) writes a PDF (the text stays text, the picture is
//    drawn as lines and shapes) or a PNG, named from the section and its
//    numbers;
//  - "Копіювати" (also Ctrl+C while no text is selected) puts the working on
//    the clipboard as UTF-8 text, as HTML (the text as text, with the
//    picture as an image in it), and as one image, so a word processor
//    pastes editable text with the picture.
// What is saved and copied is drawn in dark ink on white, as on paper.
//
// Beside the two buttons, «Спосіб:» (Alt+С; the keyboard reaches it before
// the working) chooses among the methods of the task whose working is
// shown, its default first; the arrows change it, and the working and its
// picture follow at once. The choice is kept while the window stays
// open and the task shown has the same methods; a task solved one way has
// no choice.
class WorkingWindow : public widgets::TextWindow {
    Q_OBJECT
  public:
    WorkingWindow(QWidget* owner, const QString& caption, int pixels);

    // The lines and the picture of the section shown.
    void setWorking(const QStringList& lines, core::Picture picture);

    // The methods of the task shown, its default first (none when nothing
    // is shown): the choice keeps the method chosen when they are the ones
    // it offers, and else chooses the first. Hidden for fewer than two.
    void setMethods(std::span<const core::Method> methods);
    // The method chosen; Default while there is no choice.
    core::Method method() const;

    SolutionPicture* solutionPicture() const { return picture_; }
    QComboBox* methodBox() const { return methodBox_; }
    QPushButton* copyButton() const { return copy_; }

    // The file name offered when saving, without its folder and suffix.
    QString suggestedName() const;
    // Writes the working and its picture to `path`: a PDF when it ends in
    // ".pdf", else a PNG. False when the file cannot be written.
    bool saveTo(const QString& path) const;
    // The working and its picture as one image, `scale` pixels a
    // device-independent pixel.
    QImage image(qreal scale) const;
    // The size the picture has in saved and copied images, in
    // device-independent pixels: as it is shown, or its usual size while the
    // window is closed.
    QSize pictureSize() const;

    // What "Копіювати" puts on the clipboard as HTML: the working as text,
    // one paragraph a line, and the picture as a PNG at twice its size in
    // the page itself (a data: address).
    QString html() const;

    void copyAll() const;
    void saveWithDialog();

  signals:
    // The user chose another method: the working shown is to follow it.
    void methodChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* methodCaption_;
    QComboBox* methodBox_;
    widgets::Announcer* announcer_;
    std::vector<core::Method> methods_;
    SolutionPicture* picture_;
    QPushButton* save_;
    QPushButton* copy_;
};

} // namespace window
