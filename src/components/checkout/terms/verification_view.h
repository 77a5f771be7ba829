#pragma once

#include "components/checkout/terms/terms_application_flow.h"

// What the checks of a business have found.

struct VerifyActions {
    Callback onEdit;
    Callback onConfirm;
    bool isConfirmed = false;
};

View registryProgress();
/// With the actions only where the buyer has to decide.
View verifyResultCard(const RegistryCheckResult& result, const VerifyActions& actions);
View rejectionView(const BusinessDecision& rejection, Callback onClose);
