#pragma once

#include "components/payment/business_form_rules.h"

/// The form's fields in four sections, with the selector of the country. It needs a Scroll around it.
struct BusinessFormView : View {
    explicit BusinessFormView(const BusinessForm& form);
};
