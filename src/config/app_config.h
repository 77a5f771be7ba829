#pragma once

#include "platform/cloud.h"

/// Whom users write to, as the assistant names them.
struct CompanyContacts {
    QString supportEmail;
    QString legalEmail;
    QString disputesEmail;
    QString privacyEmail;
    QString taxId;
};

/// Fixed when the program is built; see CMakeLists.txt beside this file. Addresses end without a slash.
struct BuildSettings {
    QString backendUrl;
    QString geocoderUrl;
    QString routerUrl;
    QString tilesUrl;
    QString websiteUrl;
    FirebaseOptions firebase;
    QString stripePublishableKey;
    bool googlePayTestEnvironment = true;
    QString deleteConfirmation;
    CompanyContacts contacts;
};

const BuildSettings& buildSettings();

namespace AppConfig {
/// The root of every backend path.
QString apiUrl();
} // namespace AppConfig
