#pragma once

#include "toolkit/view/appearance.h"
#include "toolkit/view/view_host.h"

class MyHomePageState;

/// The application's root: it starts the application, shows the home screen and passes on what the system changes.
/// Destroying it stops everything that still runs.
class MyApp : public ViewHost {
public:
    MyApp();
    ~MyApp() override;

    MyHomePageState& home() const { return *m_home; }

protected:
    bool event(QEvent* event) override;

private:
    std::shared_ptr<MyHomePageState> m_home;
    /// Applying an appearance reports a palette change too; this tells it from one of the system.
    bool m_isSystemDark = Appearance::isSystemDark();
};
