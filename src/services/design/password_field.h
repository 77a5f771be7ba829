#pragma once

#include "services/design/orvanta_text_field.h"

/// A hidden entry with a padlock in front and an eye at its end that reveals it.
struct PasswordField : View {
    /// Whether the open eye stands for what a tap does, or for the text being visible.
    enum class Eye { ShowsAction, ShowsState };

    explicit PasswordField(OrvantaTextField::Options options, Eye eye = Eye::ShowsAction);

    /// A secret code in the large digits of `OrvantaTextField::code`, hidden the same way.
    static View code(OrvantaTextField::Options options, Eye eye = Eye::ShowsAction);
};
