#include "components/addresses/address_actions_sheet.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

namespace {

class AddressActionsSheet final : public SheetWithResult<AddressAction> {
public:
    explicit AddressActionsSheet(bool isMain) : m_isMain(isMain) {}

    View build() override {
        using enum AddressAction;
        return Scroll{Column{
            {.spacing = 4},
            Padding{
                {8, 8, 8, 16}, SheetHeader{{.icon = Icon::MapPin, .title = texts().addressActions(), .iconSize = 32}}},
            when(!m_isMain,
                buildActionButton(SetAsMain, Icon::House, Tones::blue, texts().setAsMainAddress(),
                    texts().makeThisYourDefaultDeliveryAddress())),
            buildActionButton(Edit, Icon::PencilSimple, Tones::orange, texts().editAddress(),
                texts().modifyAddressDetails()),
            OrvantaDivider{},
            buildActionButton(Delete, Icon::Trash, Tones::red, texts().deleteAddress(),
                texts().removeThisAddressPermanently()),
        }};
    }

private:
    View buildActionButton(AddressAction choice, Icon icon, QColor color, QString title, QString subtitle) {
        return OrvantaListTile::navigation({
            .title = std::move(title),
            .subtitle = std::move(subtitle),
            .leading = IconView{icon, 20, color},
            .onTap = action(&AddressActionsSheet::closeWith, choice),
        });
    }

    const bool m_isMain;
};

} // namespace

Task<std::optional<AddressAction>> askAddressAction(bool isMain) {
    return OrvantaBottomSheet::show(std::make_shared<AddressActionsSheet>(isMain));
}
