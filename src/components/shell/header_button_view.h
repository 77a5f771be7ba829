#pragma once

#include "toolkit/view/graphics.h"

/// A large square button of a page's header, with a badge over its top right corner.
View headerButton(Glyph icon, QString tooltip, Callback onPressed, View badge);
