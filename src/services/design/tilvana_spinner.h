#pragma once

#include "toolkit/views.h"

/// A small spinner in the middle of a square box.
struct TilvanaLoadingIndicator : View {
    /// Without a colour, grey.
    explicit TilvanaLoadingIndicator(double size = 80, QColor color = {});
};
