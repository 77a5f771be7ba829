#pragma once

#include "toolkit/view/view.h"

/// The sprout that forms a T, in the text colour.
View tilvanaMark(double height);
/// The sprout and the name.
View tilvanaWordLogo(double height);
