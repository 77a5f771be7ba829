#pragma once

#include "components/payment/saved_method_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

/// Lists the user's saved cards and bank accounts, and closes with the one that is tapped.
class SavedMethodsSheet final : public SheetWithResult<SavedMethod> {
public:
    explicit SavedMethodsSheet(std::vector<SavedMethod> methods) : m_methods(std::move(methods)) {}

    View build() override;

private:
    std::vector<SavedMethod> m_methods;
};
