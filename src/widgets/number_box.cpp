// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/number_box.h"

#include "widgets/application.h"

#include <QKeyEvent>
#include <limits>

namespace widgets {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit cuts at 32767 characters by default; a box keeps all of it.
    setMaxLength(std::numeric_limits<int>::max());
}

void NumberBox::setText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) != 0 &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (!keypadDecimal) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key press, typing the decimal symbol instead of the key's
    // own character: selection, undo and read-only work as for any key.
    const char32_t symbol = DecimalSymbol();
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), QString::fromUcs4(&symbol, 1),
                    event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

} // namespace widgets
