#include "platform/app_entry.h"
#include "platform/desktop.h"
#include "platform/storage.h"

#include <QCoreApplication>
#include <QWidget>

// An application that notes in the preferences what reaches it across the library's border.

namespace {

Task<> provokeFailure() {
    try {
        co_await component<Biometrics>().authenticate("Probe");
    } catch (const Failure& failure) {
        component<Preferences>().set("caught", failure.kind() == Failure::Kind::Unavailable);
    }
}

struct ProbeView : QWidget {
    ~ProbeView() override {
        QMetaObject::invokeMethod(qApp, [] { component<Preferences>().set("stopped", true); }, Qt::QueuedConnection);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT QWidget* tilvanaAppEntry(ComponentRegistry& registry) {
    ComponentRegistry::setCurrent(&registry);
    spawn(provokeFailure());
    return new ProbeView;
}
