// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace widgets {

// The plain message dialog: modal, centred on the screen, caption the
// application title, no icon, the text wrapped at half the screen's width,
// one centred "OK" that answers Enter and Esc. Screen readers see a dialog
// whose description is the text.
void ShowMessage(QWidget* owner, const QString& text);

// The error box: like the plain message dialog, with the error icon, and the
// message given a closing full stop by ErrorText. Screen readers see an alert
// whose description is that text, told as soon as it shows; the icon is named
// "Помилка". They speak its caption, its message and its button, each once:
// the message is shown in a paragraph, not a label of the box.
void ShowErrorBox(QWidget* owner, const QString& message);

// That the file at `path` could not be written, with the reason where one
// is known: «Не вдалося записати файл «…»: …».
QString WriteFailedText(const QString& path, const QString& reason = {});

// The error box for a file that could not be written at `path`.
void ShowWriteFailed(QWidget* owner, const QString& path);

// An error message as the error box shows it, with core's closing full stop
// (core::WithFullStop).
QString ErrorText(const QString& message);

// Lets tests see the dialogs: while set, the observer is called with each
// dialog once it is open and running, and may inspect and dismiss it.
using DialogObserver = std::function<void(QDialog& dialog)>;
void SetDialogObserver(DialogObserver observer);

} // namespace widgets
