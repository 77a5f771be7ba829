#pragma once

#include "components/payment/saved_method_rules.h"
#include "toolkit/views.h"

/// How a saved method reads in a list.
struct SavedMethodLabel {
    QString title;
    QString subtitle;
    Glyph icon;
    QColor color;
};

SavedMethodLabel labelOf(const SavedMethod& method);

/// The card or the bank account as a picture; nothing for a method of another type.
struct SavedMethodFace : View {
    explicit SavedMethodFace(const SavedMethod& method);
};
