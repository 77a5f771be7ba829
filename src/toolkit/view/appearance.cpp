#include "toolkit/view/appearance.h"

#include "toolkit/view/element.h"
#include "toolkit/view/text.h"

#include <QApplication>

namespace {

Appearance appearanceInForce;

/// For what Qt draws itself: the menus of text fields, selections and file dialogs.
QPalette paletteFor(const Appearance& appearance) {
    const QColor foreground = appearance.foreground();
    const QColor background = appearance.background();
    QPalette palette{mix(background, foreground, 0.06), background};
    palette.setColor(QPalette::Highlight, foreground);
    palette.setColor(QPalette::HighlightedText, background);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, mix(background, foreground, 0.4));
    return palette;
}

} // namespace

QColor Appearance::foreground() const {
    return isDark ? Colors::white : Colors::black;
}

QColor Appearance::background() const {
    return isDark ? Colors::black : Colors::white;
}

const Appearance& Appearance::current() {
    return appearanceInForce;
}

void Appearance::apply(const Appearance& appearance) {
    appearanceInForce = appearance;
    QApplication::setPalette(paletteFor(appearance));
    QApplication::setFont(TextStyle{}.font(), "QMenu");
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* builder = dynamic_cast<BuildingElement*>(widget))
            builder->requestBuild();
    }
}
