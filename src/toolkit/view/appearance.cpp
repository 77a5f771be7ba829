#include "toolkit/view/appearance.h"

#include "toolkit/view/element.h"
#include "toolkit/view/text.h"

#include <QApplication>

namespace {
Appearance appearanceInForce;
}

QColor Appearance::foreground() const {
    return isDark ? Colors::white : Colors::black;
}

QColor Appearance::background() const {
    return isDark ? Colors::black : Colors::white;
}

QPalette Appearance::palette() const {
    QPalette palette{mix(background(), foreground(), 0.06), background()};
    palette.setColor(QPalette::Highlight, foreground());
    palette.setColor(QPalette::HighlightedText, background());
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, mix(background(), foreground(), 0.4));
    return palette;
}

bool Appearance::isSystemDark() {
    return QGuiApplication::palette().window().color().lightnessF() < 0.5;
}

const Appearance& Appearance::current() {
    return appearanceInForce;
}

void Appearance::apply(const Appearance& appearance) {
    appearanceInForce = appearance;
    // The application's own palette stays the system's: isSystemDark() reads it.
    QApplication::setPalette(appearance.palette(), "QMenu");
    QApplication::setFont(TextStyle{}.font(), "QMenu");
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* builder = dynamic_cast<BuildingElement*>(widget))
            builder->requestBuild();
    }
}
