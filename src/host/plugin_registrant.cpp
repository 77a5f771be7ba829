#include "host/plugin_registrant.h"

#include "host/components/dialog_pickers.h"
#include "host/components/file_preferences.h"
#include "host/components/firebase.h"
#include "host/components/keychain_store.h"
#include "host/components/machine_info.h"
#include "host/components/socket_links.h"
#include "host/components/sqlite_driver.h"
#include "host/components/system_openers.h"
#include "host/components/unavailable.h"

#include <QCoreApplication>
#include <QStandardPaths>

void RegisterGeneratedPlugins(ComponentRegistry& registry) {
    const auto addUnused = [&](const char* key) { registry.add(key, nullptr); };
    const auto firebase = std::make_shared<FirebaseApp>();
    const auto firebaseAuth = std::make_shared<RestFirebaseAuth>(firebase);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    registry.add(std::make_shared<SocketLinks>(QCoreApplication::arguments()));
    addUnused("native_controls");
    registry.add(std::make_shared<MachineInfo>());
    registry.add(std::make_shared<DialogFilePicker>());
    registry.add(std::make_shared<DialogImagePicker>());
    registry.add(firebaseAuth);
    registry.add(firebase);
    registry.add(std::make_shared<UnavailablePushMessaging>());
    registry.add(std::make_shared<RestFirebaseStorage>(firebase, firebaseAuth));
    addUnused("google_sign_in");
    registry.add(std::make_shared<UnavailableBiometrics>());
    addUnused("barcode_scanner");
    addUnused("screen_info");
    registry.add(std::make_shared<FilePreferences>(dataFolder + "/preferences.cbor"));
    addUnused("apple_sign_in");
    registry.add(std::make_shared<SqliteDriver>());
    registry.add(std::make_shared<SystemUrlOpener>());
    addUnused("window_manager");

    registry.add(std::make_shared<KeychainStore>());
    registry.add(std::make_shared<SystemFileOpener>());
    registry.add(std::make_shared<UnavailablePaymentSheet>());
}
