#include "platform/app_entry.h"

#include "main/my_app.h"

extern "C" Q_DECL_EXPORT QWidget* tilvanaAppEntry(ComponentRegistry& registry) {
    ComponentRegistry::setCurrent(&registry);
    return new MyApp;
}
