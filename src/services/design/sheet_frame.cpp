#include "services/design/sheet_frame.h"

#include "services/localization/app_localizations.h"

#include <QKeyEvent>

namespace {

/// A light of 14 across, with 4 around it for its glow.
View windowButton(QString name, Callback onPressed, QColor color, Icon icon, QColor iconColor) {
    const Pressable::Options control{
        .onTap = std::move(onPressed),
        .name = std::move(name),
        .radius = fill,
        .pressedScale = 0.85,
        .pressTransition = {150ms, Curves::easeInOut},
    };
    return Pressable{
        control,
        [=](Interaction interaction) {
            const bool isLit = interaction.isHovered;
            return Box{
                {
                    .width = 14,
                    .height = 14,
                    .margin = 4,
                    .color = withAlpha(color, isLit ? 1 : 0.55),
                    .radius = fill,
                    .shadow = {.color = withAlpha(color, isLit ? 0.4 : 0), .blur = 3, .spread = 1},
                    .transition = {180ms, Curves::easeOut},
                },
                when(isLit, IconView{icon, 8, iconColor}),
            };
        },
    };
}

} // namespace

KeyHandler dismissOnEscape(const SheetEntry& entry) {
    return [dismiss = dismissalOf(entry)](const QKeyEvent& event) {
        const bool dismisses = dismiss && event.key() == Qt::Key_Escape && !event.isAutoRepeat();
        if (dismisses)
            dismiss();
        return dismisses;
    };
}

Callback dismissalOf(const SheetEntry& entry) {
    // A route that slides out passes Escape on to the one below it.
    return enabledIf(entry.options.isDismissible && !entry.isLeaving, entry.sheet->action(&Sheet::close));
}

SheetKeys::SheetKeys(const SheetEntry& entry, Layer layer, View content)
    : View(FocusScope{
          {
              .onKey = dismissOnEscape(entry),
              .autofocus = true,
              .isModal = layer == Layer::SideRoute && !entry.isLeaving,
          },
          std::move(content),
      }) {}

MacOSCloseButton::MacOSCloseButton(Callback onPressed)
    : View(windowButton(texts().close(), std::move(onPressed), argb(0xFFFF5F57), Icon::X, argb(0xFF4A0002))) {}

MacOSMaximizeButton::MacOSMaximizeButton(bool isMaximized, Callback onPressed)
    : View(windowButton(isMaximized ? "Restore" : "Maximize", std::move(onPressed), argb(0xFF28C840),
          isMaximized ? Icon::CornersIn : Icon::CornersOut, argb(0xFF004A00))) {}
