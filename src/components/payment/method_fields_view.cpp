#include "components/payment/method_fields_view.h"

#include "services/design/orvanta.h"

namespace {

View fieldView(const MethodField& field) {
    return OrvantaTextField{{
        .controller = field.controller,
        .hintText = field.hint,
        .label = field.label,
        .prefixIcon = field.icon,
        .obscureText = field.isObscured,
        .keyboardType = field.keyboard,
        .inputFormatters = field.formatters,
    }};
}

} // namespace

View methodFieldsView(const std::vector<MethodField>& fields, std::optional<double> pairSpacing) {
    Views rows;
    for (size_t index = 0; index < fields.size(); ++index) {
        if (pairSpacing && index == 1 && fields.size() > 2) {
            rows.push_back(Row{
                {.spacing = *pairSpacing}, Expanded{fieldView(fields[1])}, Expanded{fieldView(fields[2])}});
            ++index;
            continue;
        }
        rows.push_back(fieldView(fields[index]));
    }
    return Column{{.spacing = 14}, rows};
}
