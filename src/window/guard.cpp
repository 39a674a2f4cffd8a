#include "window/guard.h"

#include "widgets/dialogs.h"

#include <QString>
#include <exception>

namespace window {

void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // core::Error among them: its message is the error box's text.
        widgets::ShowErrorBox(owner, QString::fromStdString(error.what()));
    }
}

} // namespace window
