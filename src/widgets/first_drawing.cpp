// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/first_drawing.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace widgets {

namespace {

// Watches the window for its first showing, then its native window for the
// first exposure; runs the work once and goes.
class FirstDrawing : public QObject {
  public:
    FirstDrawing(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
            constexpr int kUndrawnMilliseconds = 500;
            QTimer::singleShot(kUndrawnMilliseconds, this, &FirstDrawing::run);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            // The exposure draws the window as it is handled: the work comes
            // on the next pass.
            window_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstDrawing::run);
        }
        return false;
    }

  private:
    void run() {
        if (!work_) {
            return;
        }
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        deleteLater();
        work();
    }

    QWidget& window_;
    std::function<void()> work_;
};

} // namespace

void AfterFirstDrawing(QWidget& window, std::function<void()> work) {
    new FirstDrawing(window, std::move(work));
}

} // namespace widgets
