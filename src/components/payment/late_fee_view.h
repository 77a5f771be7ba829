#pragma once

#include "toolkit/views.h"

#include <array>

/// What follows a payment on terms that is late: a reminder on the due day, a suspension two days later and legal
/// action two days after that. `badges` say what each of the three costs, in the words of the screen. A `subtitle`
/// stands under the heading, which then carries a warning sign.
View lateFeeSteps(int termDays, const std::array<QString, 3>& badges, const QString& subtitle = {});
