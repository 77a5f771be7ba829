#include "platform/app_entry.h"

#include <QWidget>

extern "C" Q_DECL_EXPORT QWidget* tilvanaAppEntry(ComponentRegistry& registry) {
    ComponentRegistry::setCurrent(&registry);
    return new QWidget;
}
