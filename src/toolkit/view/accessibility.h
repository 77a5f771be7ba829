#pragma once

/// Tells Qt how to present elements to assistive technology: by their Semantics.
void installAccessibility();
