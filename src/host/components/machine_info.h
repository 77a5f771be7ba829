#pragma once

#include "platform/desktop.h"

class MachineInfo : public DeviceInfo {
public:
    std::optional<QString> systemGUID() const override;
};
