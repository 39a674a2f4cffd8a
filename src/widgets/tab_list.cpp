// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tab_list.h"

#include "widgets/tab_strip.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace widgets {

namespace {

// Presents the tabs of a strip, which are drawn and are no widgets, as accessible objects. A
// PageTab stands for one tab by its index and reads caption, place and state from the strip at
// each query, so it holds no copy that could go stale. PageTabList stands for the strip itself: it
// numbers the tabs before the child controls and makes, registers and finally deletes the
// PageTabs. Qt obtains it through TabListFactory, which has to be installed first.
class PageTab : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTab(TabStrip* strip, int index) : strip_(strip), index_(index) {}

    // A PageTab outlives its caption: when the strip shrinks to 3 tabs, the one with index 3 turns
    // invalid, and it is valid again once a fourth caption is set. The QPointer covers the strip's
    // own end.
    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* list = parent();
        return list ? list->window() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        if (!isValid()) {
            return {};
        }
        switch (type) {
        case QAccessible::Name:
            return strip_->tabs()[index_];
        case QAccessible::Description:
            return strip_->tabDescription(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect place = strip_->tabRect(index_);
        // tabRect() is in the strip's coordinates, so the corner is mapped to the screen; the size
        // stays as it is.
        return {strip_->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool selected = index_ == strip_->tabIndex();
        state.selectable = true;
        state.selected = selected;
        state.focusable = (strip_->focusPolicy() & Qt::TabFocus) != 0;
        // The keyboard focus belongs to the strip as a whole; the selected tab stands in for it
        // here, in agreement with PageTabList::focusChild().
        state.focused = selected && strip_->hasFocus();
        state.disabled = !strip_->isEnabled();
        state.invisible = !strip_->isVisible();
        state.offscreen = state.invisible;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the result is a void pointer: the action base lies at another
        // address in the object than the first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) {
            strip_->selectAsUser(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<TabStrip> strip_;
    int index_;
};

class PageTabList : public QAccessibleWidget {
  public:
    explicit PageTabList(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~PageTabList() override {
        // No QObject stands behind a PageTab whose end would remove it, so the list has to delete
        // each one it registered.
        for (const QAccessible::Id id : std::as_const(tabs_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would delete the same ids a second time.
    PageTabList(const PageTabList&) = delete;
    PageTabList& operator=(const PageTabList&) = delete;

    int childCount() const override { return strip()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        if (index < strip()->count()) {
            return tab(index);
        }
        // With 3 tabs and 2 child controls childCount() is 5, and index 3 is the base class's
        // child 0. indexOfChild() adds the same offset back.
        return QAccessibleWidget::child(index - strip()->count());
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        for (auto at = tabs_.cbegin(); at != tabs_.cend(); ++at) {
            if (QAccessible::accessibleInterface(at.value()) == child) {
                // A tab made earlier stays in tabs_ after its caption is gone; it no longer counts
                // as a child then.
                return at.key() < strip()->count() ? at.key() : -1;
            }
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : strip()->count() + index;
    }

    // The section panels lie one over another: only a shown one counts.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Tabs have the lower indexes, so they are tried before the controls. Asking child(i) also
        // makes the tabs not yet requested.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* found = child(i);
            if (found && !found->state().invisible && found->rect().contains(x, y)) {
                return found;
            }
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const int index = strip()->tabIndex();
        if (strip()->hasFocus() && index >= 0) {
            return tab(index);
        }
        return QAccessibleWidget::focusChild();
    }

  private:
    TabStrip* strip() const { return static_cast<TabStrip*>(widget()); }

    // Made when first asked for, then kept until the strip goes.
    QAccessibleInterface* tab(int index) const {
        // A registered id is never 0, so the 0 that value() gives for a missing key means that
        // this tab has not been made yet.
        if (const QAccessible::Id id = tabs_.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto* made = new PageTab(strip(), index);
        // Keeping the id makes later calls return the same object, which indexOfChild() relies on
        // when it compares pointers.
        tabs_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Tab index to registered id; mutable because the const queries fill it on demand.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* TabListFactory(const QString&, QObject* object) {
    // Qt offers objects of other classes here too; null leaves them to the other factories.
    if (auto* strip = qobject_cast<TabStrip*>(object)) {
        return new PageTabList(strip);
    }
    return nullptr;
}

} // namespace

void InstallTabListAccessibility() {
    // The initializer of a local static runs on the first call only, so further strips install
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&TabListFactory);
        return true;
    }();
    (void)installed;
}

} // namespace widgets
