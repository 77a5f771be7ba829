#pragma once

// What nearly every screen needs: the view layer, the texts, and the basic controls, sheets and banner.
#include "services/design/orvanta_bottom_sheet.h"
#include "services/design/orvanta_button.h"
#include "services/design/orvanta_card.h"
#include "services/design/orvanta_list_tile.h"
#include "services/design/orvanta_text_field.h"
#include "services/design/orvanta_theme.h"
#include "services/design/tilvana_spinner.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"
