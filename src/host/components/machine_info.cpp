#include "host/components/machine_info.h"

#include <QFile>
#include <QSysInfo>

std::optional<QString> MachineInfo::systemGUID() const {
    QByteArray id = QSysInfo::machineUniqueId();
    // On Linux, Qt knows only the copy that D-Bus keeps.
    if (QFile file{"/etc/machine-id"}; id.isEmpty() && file.open(QIODevice::ReadOnly))
        id = file.readAll().trimmed();
    return id.isEmpty() ? std::nullopt : std::optional{QString::fromLatin1(id)};
}
