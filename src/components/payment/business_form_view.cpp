#include "components/payment/business_form_view.h"

#include "services/design/choice_sheet.h"
#include "services/design/digit_grouping.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "utils/countries.h"
#include "utils/letter_case.h"

using namespace OrvantaTheme;

namespace {

Choices countryChoices(const QString& current) {
    Choices countries{
        .title = texts().selectCountry(),
        .selectedValue = current,
        .selectedMark = filled(Icon::CheckCircle),
        .hasDivider = true,
    };
    for (const Country& country : Countries::forBusiness())
        countries.choices.push_back({.value = country.name, .flag = country.flag()});
    return countries;
}

Task<> showCountrySelector(BusinessForm form) {
    if (const auto name = co_await askChoice([form] { return countryChoices(form.countryController.text()); }))
        form.chooseCountry(*name);
}

View captioned(const QString& label, View control) {
    return Column{{.spacing = 12}, Text{label, bodyMedium().withSize(18).withWeight(600), oneLine}, std::move(control)};
}

View field(const QString& label, const OrvantaTextField::Options& options) {
    return captioned(label, OrvantaTextField{options});
}

View section(Glyph icon, const QString& label, const Views& fields) {
    return Column{
        {.spacing = 8},
        Row{
            {.spacing = 6, .padding = {4, 0}},
            IconView{icon, 14, hintColor(0.5)},
            Text{allCaps(label), {.size = 11, .weight = 700, .color = hintColor(0.5), .letterSpacing = 1}},
        },
        Panel{Column{{.spacing = 14}, fields}},
    };
}

Views companyFields(const BusinessForm& form) {
    const auto format = [code = form.countryCode()](const QString& typed) { return formatTaxId(typed, code); };
    return {
        field(texts().businessName(),
            {
                .controller = form.businessNameController,
                .hintText = texts().enterYourRegisteredBusinessName(),
                .prefixIcon = Icon::Buildings,
            }),
        field(texts().taxIdEin(),
            {
                .controller = form.taxIdController,
                .hintText = getTaxIdHint(form.countryController.text()),
                .prefixIcon = Icon::FileText,
                .inputFormatters = {InputFormatters::rewrite(format)},
            }),
    };
}

Views contactFields(const BusinessForm& form) {
    return {
        field(texts().businessEmail(),
            {
                .controller = form.businessEmailController,
                .hintText = "accounting@company.example",
                .prefixIcon = Icon::Envelope,
                .keyboardType = Qt::ImhEmailCharactersOnly,
            }),
        field(texts().businessPhone(),
            {
                .controller = form.phoneController,
                .hintText = "+1 (555) 123-4567",
                .prefixIcon = Icon::Phone,
                .keyboardType = Qt::ImhDialableCharactersOnly,
                .inputFormatters = {InputFormatters::rewrite(formatPhoneNumber)},
            }),
    };
}

Views addressFields(const BusinessForm& form) {
    const View street = field(texts().street(),
        {.controller = form.streetController, .hintText = texts().enterStreetName(), .prefixIcon = Icon::MapPin});
    const View houseNumber = field(texts().houseNumber1(),
        {.controller = form.houseNumberController, .hintText = texts().enterHouseNumber()});
    const View postalCode = field(texts().postalCode(),
        {
            .controller = form.postalCodeController,
            .hintText = texts().enterPostalCode(),
            .keyboardType = Qt::ImhPreferNumbers,
        });
    const View city = field(texts().city(), {.controller = form.cityController, .hintText = texts().enterCity()});
    const QString country = form.countryController.text();
    return {
        Row{{.spacing = 10}, Expanded{street, 3}, Expanded{houseNumber, 2}},
        Row{{.spacing = 10}, Expanded{postalCode, 2}, Expanded{city, 3}},
        captioned(texts().country(),
            OrvantaListTile::navigation({
                .title = country.isEmpty() ? texts().selectCountry() : country,
                .leading = IconView{Icon::Globe},
                .onTap = [form] { spawn(showCountrySelector(form)); },
            })),
    };
}

Views verificationFields(const BusinessForm& form) {
    return {
        OrvantaListTile{{
            .title = texts().dunsLabel(),
            .subtitle = texts().dunsSubtitle(),
            .leading = IconView{filled(Icon::ShieldCheck), 18, Tones::blue},
            .padding = 0,
        }},
        field(texts().dunsFieldLabel(),
            {
                .controller = form.dunsController,
                .hintText = "123456789",
                .prefixIcon = Icon::Hash,
                .keyboardType = Qt::ImhDigitsOnly,
                .inputFormatters = {InputFormatters::digitsOnly(), InputFormatters::limitLength(9)},
            }),
        Text{texts().dunsDescription(), bodySmall()},
    };
}

} // namespace

BusinessFormView::BusinessFormView(const BusinessForm& form)
    : View(Builder{[form] {
          watch(form.countryController);
          return Column{
              {.spacing = 18},
              section(Icon::Buildings, texts().sectionCompany(), companyFields(form)),
              section(Icon::User, texts().sectionContact(), contactFields(form)),
              section(Icon::MapPin, texts().sectionAddress(), addressFields(form)),
              section(Icon::Shield, texts().sectionVerification(), verificationFields(form)),
          };
      }}) {}
