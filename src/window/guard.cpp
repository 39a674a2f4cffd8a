// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/guard.h"

#include "core/numbers/error.h"
#include "widgets/dialogs.h"

#include <QString>
#include <exception>

namespace window {

// Words a core::Error through ErrorBoxText and other standard exceptions by their own what(); the
// core::Error clause comes first so that the broader one cannot take it.
void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const core::Error& error) {
        widgets::ShowErrorBox(owner, QString::fromStdString(core::ErrorBoxText(error.failure())));
    } catch (const std::exception& error) {
        widgets::ShowErrorBox(owner, QString::fromStdString(error.what()));
    }
}

} // namespace window
