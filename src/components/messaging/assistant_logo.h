#pragma once

#include "toolkit/views.h"

/// The assistant's own picture under the theme in force, a square `side` across with the corners given.
View assistantLogo(double side, Radius radius);
