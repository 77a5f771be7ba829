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
        state.disabled = !current.isEnabled;
        state.checkable = current.isChecked.has_value();
        state.checked = current.isChecked.value_or(false);
        return state;
    }

    QStringList actionNames() const override {
        return (semantics().press ? QStringList{pressAction()} : QStringList{}) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        action == pressAction() ? runGuarded(semantics().press) : QAccessibleWidget::doAction(action);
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
