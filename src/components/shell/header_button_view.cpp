#include "components/shell/header_button_view.h"

#include "services/design/orvanta_button.h"

View headerButton(Glyph icon, QString tooltip, Callback onPressed, View badge) {
    return Stack{
        OrvantaButton{{
            .onPressed = std::move(onPressed),
            .icon = icon,
            .width = 62,
            .height = 62,
            .padding = 0,
            .borderRadius = 20,
            .tooltip = std::move(tooltip),
        }},
        badge ? Positioned{{.top = 6, .right = 6}, Box{{.ignoresPointer = true}, badge}} : View{},
    };
}
