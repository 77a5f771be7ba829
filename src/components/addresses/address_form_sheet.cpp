#include "components/addresses/address_form_sheet.h"

#include "services/backend/address_search_service.h"
#include "services/backend/api_service.h"
#include "services/design/choice_sheet.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "utils/countries.h"

using namespace OrvantaTheme;

namespace {

View buildTextField(const TextController& controller, const char* hint, Icon icon, Qt::InputMethodHints keyboard = {}) {
    return OrvantaTextField{{.controller = controller, .hintText = hint, .prefixIcon = icon, .keyboardType = keyboard}};
}

Choices countryChoices(const QString& selectedName) {
    Choices list{.title = texts().selectCountry(), .titleStyle = {.size = 20, .weight = 600}};
    for (const Country& country : Countries::forDelivery()) {
        const QString name = texts().t(country.textKey());
        list.choices.push_back({.value = country.textKey(), .label = name, .flag = country.flag()});
        if (name == selectedName)
            list.selectedValue = country.textKey();
    }
    return list;
}

} // namespace

AddressFormBottomSheet::AddressFormBottomSheet(std::optional<AddressRecord> address, QString accessToken,
    Callback onSaved)
    : m_isEditing(address.has_value()),
      m_address(address.value_or(AddressRecord{})),
      m_accessToken(std::move(accessToken)),
      m_onSaved(std::move(onSaved)) {}

View AddressFormBottomSheet::build() {
    const QString saveLabel = m_isEditing ? texts().updateAddress() : texts().addAddress();
    return Column{
        {.spacing = 24, .padding = 8},
        Text{m_isEditing ? texts().editAddress() : texts().addNewAddress(), {.size = 24, .weight = 700}},
        Expanded{Scroll{buildFields()}},
        OrvantaButton{{
            .label = m_isLocating ? "Locating…" : saveLabel,
            .onPressed = enabledIf(!m_isSaving, action(&AddressFormBottomSheet::save)),
            .width = fill,
            .height = 50,
        }},
    };
}

View AddressFormBottomSheet::buildFields() {
    return Column{
        {.spacing = 16},
        buildTextField(m_street, "e.g. Congress Ave", Icon::House),
        buildTextField(m_houseNumber, "e.g. 123", Icon::Hash),
        Row{
            {.spacing = 12},
            Expanded{buildTextField(m_postalCode, "e.g. 78701", Icon::Envelope, Qt::ImhPreferNumbers), 2},
            Expanded{buildTextField(m_city, "e.g. Austin", Icon::Buildings), 3},
        },
        buildCountryRow(),
        buildMainSwitch(),
    };
}

View AddressFormBottomSheet::buildCountryRow() {
    return OrvantaListTile::navigation({
        .title = selectedCountry(),
        .subtitle = texts().country(),
        .leading = IconView{Icon::Globe},
        .onTap = action(&AddressFormBottomSheet::showCountrySelector),
    });
}

View AddressFormBottomSheet::buildMainSwitch() {
    const OrvantaListTile::Options row{
        .title = texts().setAsMainAddress1(),
        .subtitle = texts().thisWillBeYourDefaultDeliveryAddress(),
        .leading = IconView{filled(Icon::House), 20, m_isMainAddress ? Tones::blue : hintColor()},
        .padding = {14, 6},
    };
    return OrvantaListTile::toggle(row, m_isMainAddress, action(&AddressFormBottomSheet::setMainAddress));
}

QString AddressFormBottomSheet::selectedCountry() const {
    return m_countryKey.isEmpty() ? m_address.place.country : texts().t(m_countryKey);
}

Task<> AddressFormBottomSheet::showCountrySelector() {
    // The list can stay on screen for a moment after this flow has ended, and the form with it.
    const auto describe = [self = shared_from_this(), this] { return countryChoices(selectedCountry()); };
    if (const auto key = co_await askChoice(describe))
        setState(m_countryKey, *key);
}

Task<> AddressFormBottomSheet::save() {
    if (m_isSaving || !isOpen())
        co_return;
    const PostalAddress place =
        PostalAddress{m_street.text(), m_houseNumber.text(), m_postalCode.text(), m_city.text(), selectedCountry()}
            .normalized();
    if (place.street.isEmpty() || place.city.isEmpty())
        co_return TopNotification::error(context(), texts().enterStreetAndCity());

    const Busy busy{*this, m_isSaving};
    const auto coordinates = co_await locate(place);
    if (!coordinates) {
        co_return TopNotification::error(context(),
            "Address coordinates could not be determined. Please refine street/zip/city and try again.");
    }
    try {
        co_await send(place, *coordinates);
        m_onSaved();
        closeWith(true);
    } catch (const Failure& failure) {
        if (mounted())
            TopNotification::error(context(), texts().errorGeneric(failure.text()));
    }
}

Task<std::optional<Coordinates>> AddressFormBottomSheet::locate(PostalAddress place) {
    // Transport is routed and priced by the coordinates, so they hold only for the place that they were found for.
    if (m_address.coordinates && place == m_address.place.normalized())
        co_return m_address.coordinates;
    const Busy busy{*this, m_isLocating};
    for (const QString& query : place.geocodingQueries()) {
        const auto hits = co_await AddressSearchService::searchAddresses(query);
        if (!hits.empty())
            co_return Coordinates{hits.front().latitude, hits.front().longitude};
    }
    co_return std::nullopt;
}

Task<> AddressFormBottomSheet::send(PostalAddress place, Coordinates coordinates) {
    const auto orNull = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional{text}; };
    const ApiService::Address body{
        .address = place.line(),
        .country = orNull(place.country),
        .isSelected = m_isMainAddress,
        .lat = coordinates.latitude,
        .lng = coordinates.longitude,
        .street = place.street,
        .houseNumber = orNull(place.houseNumber),
        .zipCode = orNull(place.postalCode),
        .city = place.city,
    };
    if (m_address.id)
        co_await ApiService::updateAddress(m_accessToken, *m_address.id, body);
    else
        co_await ApiService::addAddress(m_accessToken, body);
}
