#pragma once

#include "toolkit/views.h"

/// A heading and an explanation above the content, all of which scrolls.
View buildFormSheet(Icon icon, const QString& title, const QString& explanation, Views content);
View buildCodeField(const TextController& code, int maxLength, Callback onSubmitted = {});
/// The same, hidden until its eye is pressed: the code stays valid for every later sign-in.
View buildSecretCodeField(const TextController& code, int maxLength, Callback onSubmitted);
View buildOrDivider();
