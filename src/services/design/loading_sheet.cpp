#include "services/design/loading_sheet.h"

#include "services/design/tilvana_spinner.h"

namespace {

class SpinnerSheet final : public Sheet {
public:
    View build() override { return Center{Padding{{0, 40}, TilvanaLoadingIndicator{80}}}; }
};

} // namespace

LoadingSheet::LoadingSheet() : m_sheet(std::make_shared<SpinnerSheet>()) {
    OrvantaBottomSheet::open(m_sheet, {.isDismissible = false, .maxHeight = 200});
}

LoadingSheet::~LoadingSheet() {
    close();
}

void LoadingSheet::close() const {
    m_sheet->close();
}
