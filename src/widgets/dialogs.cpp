// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs.h"

#include "core/numbers/failure.h"
#include "widgets/accessible.h"
#include "widgets/application.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace widgets {

// A message dialog of its own class, so that screen readers can be told the
// error box is an alert: Qt exposes a QDialog as a dialog whatever is set.
class MessageBox : public QDialog {
    Q_OBJECT
  public:
    MessageBox(QWidget* owner, const QString& text, bool alert)
        : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
          alert_(alert) {
        if (alert) {
            SetAccessibleRole(this, QAccessible::AlertMessage);
        }
        // The message is what a screen reader reads of the box, once (see
        // the paragraph that shows it).
        setAccessibleDescription(text);
    }

  protected:
    // An alert is read out as soon as it shows, wherever the focus is.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (alert_) {
            QAccessibleEvent shown(this, QAccessible::Alert);
            Announce(shown);
        }
    }

  private:
    bool alert_;
};

namespace {

DialogObserver& DialogObserverInstance() {
    static DialogObserver observer;
    return observer;
}

void Run(QWidget* owner, const QString& text, bool errorIcon) {
    MessageBox dialog(owner ? owner->window() : nullptr, text, errorIcon);
    dialog.setObjectName(errorIcon ? "ErrorBox" : "MessageDialog");
    dialog.setWindowTitle(ApplicationTitle());
    dialog.setModal(true);

    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    if (errorIcon) {
        auto* icon = new QLabel(&dialog);
        icon->setObjectName("icon");
        icon->setAccessibleName(QString::fromUtf8("Помилка"));
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(dialog.style()
                            ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &dialog)
                            .pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    // The message is the box's description, which a screen reader speaks
    // after the caption. Shown in a label, it would be spoken a second time
    // as one of the box's labels: to screen readers it is a paragraph, read
    // where it lies but not taken for a label of the box. The role is set
    // before the text, whose setting already tells screen readers of it.
    auto* label = new QLabel(&dialog);
    SetAccessibleRole(label, QAccessible::Paragraph);
    label->setAccessibleName(text);
    label->setText(text);
    label->setObjectName("text");
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Wrap at half the screen's width, and only when the text is longer. A
    // word longer than that (a long entry quoted in an error) cannot wrap:
    // the text then stays on one line.
    const int limit = area.width() / 2;
    const QFontMetrics metrics(label->font());
    int longestWord = 0;
    for (const QString& word : text.split(u' ')) {
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    }
    if (label->sizeHint().width() > limit && longestWord <= limit) {
        label->setWordWrap(true);
        label->setFixedWidth(limit);
    }
    // A text that still does not fit scrolls inside the box, so that the box
    // and its OK button stay on the screen.
    const QSize wanted =
        label->wordWrap() ? QSize(limit, label->heightForWidth(limit)) : label->sizeHint();
    const QSize most(limit, area.height() / 2);
    if (wanted.width() > most.width() || wanted.height() > most.height()) {
        auto* scroll = new QScrollArea(&dialog);
        scroll->setObjectName("scroll");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(label);
        scroll->setFixedSize(wanted.boundedTo(most) +
                             QSize(scroll->verticalScrollBar()->sizeHint().width(),
                                   scroll->horizontalScrollBar()->sizeHint().height()));
        row->addWidget(scroll, 1);
    } else {
        row->addWidget(label, 1);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName("ok");
    ok->setMinimumWidth(75);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(row);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    dialog.adjustSize();
    const QRect frame(QPoint(), dialog.size());
    dialog.move(area.center() - frame.center());
    ok->setFocus();

    if (DialogObserverInstance()) {
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (DialogObserverInstance()) {
                DialogObserverInstance()(dialog);
            }
        });
    }
    dialog.exec();
}

} // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    Run(owner, text, false);
}

void ShowErrorBox(QWidget* owner, const QString& message) {
    Run(owner, ErrorText(message), true);
}

QString WriteFailedText(const QString& path, const QString& reason) {
    const QString text =
        QString::fromUtf8("Не вдалося записати файл «%1»").arg(QDir::toNativeSeparators(path));
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

void ShowWriteFailed(QWidget* owner, const QString& path) {
    ShowErrorBox(owner, WriteFailedText(path));
}

QString ErrorText(const QString& message) {
    return QString::fromStdString(core::WithFullStop(message.toStdString()));
}

void SetDialogObserver(DialogObserver observer) {
    DialogObserverInstance() = std::move(observer);
}

} // namespace widgets

#include "dialogs.moc"
