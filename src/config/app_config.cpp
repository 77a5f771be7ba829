#include "config/app_config.h"

QString AppConfig::apiUrl() {
    return buildSettings().backendUrl + "/api";
}
