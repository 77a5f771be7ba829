#pragma once

// Everything that a screen is described with.
#include "toolkit/view/animation.h"
#include "toolkit/view/appearance.h"
#include "toolkit/view/box.h"
#include "toolkit/view/graphics.h"
#include "toolkit/view/input.h"
#include "toolkit/view/layout.h"
#include "toolkit/view/scroll.h"
#include "toolkit/view/state.h"
#include "toolkit/view/text.h"
#include "toolkit/view/text_input.h"
