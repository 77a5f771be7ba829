#include "toolkit/view/accessibility.h"

#include "toolkit/view/element.h"

#include <QAccessibleWidget>

namespace {

class AccessibleElement final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override { return semantics().role; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? semantics().name : kind == QAccessible::Value ? semantics().value : "";
    }

    QAccessible::State state() const override {
        const Semantics current = semantics();
        QAccessible::State state = QAccessibleWidget::state();
        // A control inside a disabled one is disabled too.
        state.disabled = !current.isEnabled || !widget()->isEnabled();
        state.checkable = current.isChecked.has_value();
        state.checked = current.isChecked.value_or(false);
        return state;
    }

    QStringList actionNames() const override {
        const bool canPress = semantics().press && widget()->isEnabled();
        return (canPress ? QStringList{pressAction()} : QStringList{}) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (widget()->isEnabled())
            runGuarded(semantics().press);
    }

private:
    Semantics semantics() const {
        const auto* element = dynamic_cast<const Element*>(widget());
        return element && !element->isRetired() ? element->semantics() : Semantics{};
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object) {
    auto* element = dynamic_cast<Element*>(object);
    return element ? new AccessibleElement{element} : nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(createInterface); // Qt ignores a repetition.
}
