#include "window/section.h"

#include "widgets/radio_group.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <utility>

Section::Section(MainWindow& window, widgets::Panel* panel)
    : QObject(&window), window_(window), panel_(panel) {}

char32_t Section::decimalSymbol() const {
    return window_.decimalSymbol();
}

void Section::onClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler = std::move(handler)] { window_.run(handler, button); });
}

void Section::onClick(widgets::RadioGroup* group, std::function<void()> handler) {
    connect(group, &widgets::RadioGroup::click, this,
            [this, handler = std::move(handler)] { window_.run(handler); });
}

core::Working* Section::newWorking(int form) {
    window_.computing_ = true;
    working_ = {};
    form_ = form;
    return &working_;
}

void Section::clearWorking(int form) {
    if (form_ == form) {
        working_ = {};
    }
}
