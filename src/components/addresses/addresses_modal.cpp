#include "components/addresses/addresses_modal.h"

#include "components/addresses/address_actions_sheet.h"
#include "components/addresses/address_form_sheet.h"
#include "services/backend/api_service.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/empty_state.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

namespace {

View mainBadge() {
    return Box{
        {.padding = {12, 6}, .gradient = {{Tones::blue, Tones::blue.darker(125)}}, .radius = fill},
        Row{
            {.spacing = 6},
            IconView{filled(Icon::House), 16, Colors::white},
            Text{texts().mainAddress(), {.size = 12, .weight = 700, .color = Colors::white, .letterSpacing = 0.5}},
        },
    };
}

View buildEmptyState() {
    return EmptyState{{
        .icon = Icon::GpsSlash,
        .title = texts().noAddressesFound(),
        .hint = texts().addYourFirstAddressToGetStarted(),
        .isTinted = true,
    }};
}

Confirmation deleteConfirmation() {
    return {
        .title = texts().deleteAddress(),
        .message = texts().areYouSureYouWantToDeleteThisAddress(),
        .confirmLabel = texts().t("delete"),
        .buttonHeight = 50,
    };
}

} // namespace

AddressesModal::AddressesModal(QString accessToken, Callback onChanged)
    : m_accessToken(std::move(accessToken)), m_onChanged(std::move(onChanged)) {}

void AddressesModal::initState() {
    spawn(loadAddresses());
}

View AddressesModal::build() {
    return Column{
        {.spacing = 20, .padding = 8},
        SheetHeader{{.icon = filled(Icon::MapPin), .title = texts().manageAddresses(), .iconSize = 32}},
        Expanded{m_isLoading ? Center{TilvanaLoadingIndicator{}} : buildAddressesList()},
        OrvantaButton{{
            .label = texts().addNewAddress(),
            .onPressed = action(&AddressesModal::showAddAddressDialog),
            .width = fill,
            .height = 50,
        }},
    };
}

View AddressesModal::buildAddressesList() {
    return Scroll{Column{
        {.spacing = 12},
        when(m_addresses.empty(), buildEmptyState()),
        each(m_addresses, std::bind_front(&AddressesModal::buildAddressCard, this)),
    }};
}

View AddressesModal::buildAddressCard(const AddressRecord& address) {
    const QColor surface = address.isMain ? withAlpha(Tones::blue, pick(0.15, 0.3)) : fillColor(pick(0.04, 0.08));
    return Box{
        {.padding = 18, .color = surface, .radius = borderRadiusLarge},
        Row{
            {.spacing = 12},
            Expanded{Column{
                {.spacing = 10, .cross = Cross::Start},
                when(address.isMain, mainBadge()),
                Text{address.displayLine(), {.size = 16, .weight = 600}, {.maxLines = 3}},
            }},
            OrvantaButton{{
                .onPressed = action(&AddressesModal::showAddressActions, address),
                .icon = filled(Icon::DotsThreeOutline),
                .isSecondary = true,
                .height = 44,
                .tooltip = texts().addressActions(),
            }},
        },
    };
}

Task<> AddressesModal::loadAddresses() {
    const Busy busy{*this, m_isLoading};
    std::vector<AddressRecord> addresses;
    try {
        for (const Json& record : co_await ApiService::getUserAddresses())
            addresses.push_back(AddressRecord::fromJson(record));
    } catch (const Failure& failure) {
        showError(texts().errorLoadingAddresses(failure.text()));
    }
    std::ranges::stable_partition(addresses, &AddressRecord::isMain);
    m_addresses = std::move(addresses);
}

Task<> AddressesModal::showAddressActions(AddressRecord address) {
    const auto choice = co_await askAddressAction(address.isMain);
    if (choice == AddressAction::SetAsMain)
        co_await selectAddress(address);
    else if (choice == AddressAction::Edit)
        editAddress(address);
    else if (choice == AddressAction::Delete)
        co_await deleteAddress(address);
}

Task<> AddressesModal::selectAddress(AddressRecord address) {
    if (!address.id)
        co_return;
    try {
        co_await ApiService::setMainAddress(m_accessToken, *address.id);
        finishChange(texts().mainAddressUpdated());
    } catch (const Failure& failure) {
        showError(texts().errorSelectingAddress(failure.text()));
    }
}

void AddressesModal::editAddress(AddressRecord address) {
    // The owner hears of the change also when the book has been closed in the meantime.
    const Callback onSaved = [onChanged = m_onChanged, reload = action(&AddressesModal::reloadIfOpen)] {
        onChanged();
        reload();
    };
    OrvantaBottomSheet::open(std::make_shared<AddressFormBottomSheet>(address, m_accessToken, onSaved));
}

void AddressesModal::reloadIfOpen() {
    if (mounted())
        spawn(loadAddresses());
}

Task<> AddressesModal::deleteAddress(AddressRecord address) {
    if (!co_await askConfirmation(deleteConfirmation, {.maxHeight = 300}) || !address.id)
        co_return;
    try {
        co_await ApiService::deleteAddress(m_accessToken, *address.id);
        finishChange(texts().addressDeletedSuccess());
    } catch (const Failure& failure) {
        showError(texts().errorDeletingAddress(failure.text()));
    }
}

Task<> AddressesModal::showAddAddressDialog() {
    if (!isOpen())
        co_return;
    close();
    const auto form = std::make_shared<AddressFormBottomSheet>(std::nullopt, m_accessToken, m_onChanged);
    if (co_await OrvantaBottomSheet::show(form))
        OrvantaBottomSheet::open(std::make_shared<AddressesModal>(m_accessToken, m_onChanged));
}

void AddressesModal::finishChange(const QString& message) {
    m_onChanged();
    reloadIfOpen();
    if (mounted())
        TopNotification::success(context(), message);
}

void AddressesModal::showError(const QString& message) {
    if (mounted())
        TopNotification::error(context(), message);
}
