#pragma once

#include "config/app_config.h"
#include "sandbox/server.h"
#include "support/doubles.h"
#include "support/printers.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using sandbox::Reply;
using Delivery = sandbox::Script::Delivery;

/// A sandbox on a free port that every build setting points at, doubles for the native components, and a clock that
/// stands still.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    /// Runs the event loop until every request is answered or held, and all that follows from it has happened.
    void settle();
    /// Lets time pass, settling after each timer.
    void advance(Duration duration);
    /// Sends the held replies and settles.
    void release();
    void releaseOldest();
    /// What buildSettings() gives in this test.
    static BuildSettings& settings();

    FakePlatform platform;
    ManualClock clock;
    sandbox::Server server;
};
