// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/auto_label.h"

#include <QEvent>

namespace widgets {

AutoLabel::AutoLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AutoLabel::setText(const QString& text) {
    QLabel::setText(text);
    refit();
}

void AutoLabel::setResultDisplay() {
    result_ = true;
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable by keyboard would make it a Tab stop; a click is enough.
    setFocusPolicy(Qt::ClickFocus);
}

void AutoLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
    }
}

void AutoLabel::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fitToText();
    }
    QLabel::showEvent(event);
}

void AutoLabel::refit() {
    fitted_ = false;
    if (isVisible()) {
        fitToText();
    }
}

void AutoLabel::fitToText() {
    const QFontMetrics metrics(font());
    // An empty caption keeps a small width, as a caption-sized label does.
    const int width =
        text().isEmpty() ? metrics.averageCharWidth() : metrics.horizontalAdvance(text()) + 1;
    resize(width, metrics.height());
    fitted_ = true;
}

} // namespace widgets
