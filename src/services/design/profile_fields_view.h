#pragma once

#include "services/design/picture_view.h"
#include "toolkit/view/text_input.h"

/// An avatar with a camera badge; a tap anywhere on it changes the photo.
View buildEditableAvatar(const Avatar::Options& avatar, Callback onTap);

/// Looks like a text field, and opens a selector.
struct SelectionField {
    QString label;
    Icon icon;
    QString value;
    /// While there is no value; without one, the label.
    QString placeholder;
    Callback onTap;
};
View buildSelectionField(const SelectionField& field);

View buildPhoneField(const QString& dialCode, const TextController& number, Callback onSelectDialCode);

/// What the selector of a business's size offers; the text is also the stored value.
QStringList businessSizes();
