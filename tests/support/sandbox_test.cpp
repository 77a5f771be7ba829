#include "support/sandbox_test.h"

#include "toolkit/background.h"
#include "toolkit/http.h"

namespace {
BuildSettings testSettings;
}

// The seam: the shipped library links the generated definition, which nothing can change.
const BuildSettings& buildSettings() {
    return testSettings;
}

BuildSettings& SandboxTest::settings() {
    return testSettings;
}

SandboxTest::SandboxTest() {
    if (!server.start())
        throw std::runtime_error{"The sandbox found no free port"};
    const QString url = server.url();
    testSettings = {
        .backendUrl = url,
        .geocoderUrl = url + "/geocoder",
        .routerUrl = url + "/router",
        .tilesUrl = url + "/tiles",
        .websiteUrl = url + "/site",
        .firebase = {.apiKey = "sandbox",
            .appId = "sandbox",
            .messagingSenderId = "1",
            .projectId = "sandbox",
            .storageBucket = "sandbox",
            .authUrl = url + "/firebase-auth",
            .storageUrl = url + "/firebase-storage"},
        .deleteConfirmation = "DELETE_MY_ACCOUNT",
        .contacts = {.supportEmail = "support@tilvana.example",
            .legalEmail = "legal@tilvana.example",
            .disputesEmail = "disputes@tilvana.example",
            .privacyEmail = "privacy@tilvana.example",
            .taxId = "00-0000000"},
    };
}

SandboxTest::~SandboxTest() {
    Http::abandonAll();
    Clock::cancelAll();
    processEvents();
}

void SandboxTest::settle() {
    waitUntil([this] { return Http::pendingCount() <= server.heldCount() && Background::pendingCount() == 0; });
}

void SandboxTest::advance(Duration duration) {
    settle();
    clock.advance(duration, [this] { settle(); });
}

void SandboxTest::release() {
    server.release();
    settle();
}

void SandboxTest::releaseOldest() {
    server.releaseOldest();
    settle();
}
