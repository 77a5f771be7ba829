#include "support/doubles.h"

namespace {

void require(bool condition, const QString& message, Failure::Kind kind) {
    if (!condition)
        throw Failure{message, kind};
}

void requireKeyring(bool hasKeyring) {
    require(hasKeyring, "No keyring is available", Failure::Kind::Unavailable);
}

void requireWritable(bool failsToWrite) {
    require(!failsToWrite, "The preferences could not be saved", Failure::Kind::Platform);
}

} // namespace

std::optional<Preferences::Value> FakePreferences::value(const QString& key) const {
    return values.contains(key) ? std::optional{values[key]} : std::nullopt;
}

void FakePreferences::set(const QString& key, const Value& value) {
    requireWritable(failsToWrite);
    values[key] = value;
}

void FakePreferences::remove(const QString& key) {
    requireWritable(failsToWrite);
    values.remove(key);
}

Task<> FakeSecureStore::unlocked() {
    if (!isLocked)
        co_return;
    const Completer<bool> answer;
    m_waitingForPrompt.append(answer);
    if (!co_await answer.task())
        throw Failure{"The keyring refused: the prompt was dismissed", Failure::Kind::Platform};
}

void FakeSecureStore::answerPrompt(bool unlocks) {
    isLocked = !unlocks;
    for (const Completer<bool>& answer : std::exchange(m_waitingForPrompt, {}))
        answer.complete(unlocks);
}

Task<std::optional<QString>> FakeSecureStore::read(QString key) {
    requireKeyring(hasKeyring);
    co_await unlocked();
    const auto found = values.contains(key) ? std::optional{values[key]} : std::nullopt;
    if (!holdsReadsOf.isEmpty() && key.startsWith(holdsReadsOf)) {
        const Completer<> answer;
        m_heldReads.append(answer);
        co_await answer.task();
    }
    co_return found;
}

void FakeSecureStore::releaseReads() {
    holdsReadsOf.clear();
    for (const Completer<>& answer : std::exchange(m_heldReads, {}))
        answer.complete();
}

Task<> FakeSecureStore::write(QString key, QString value) {
    requireKeyring(hasKeyring);
    co_await unlocked();
    values[key] = value;
    co_return;
}

Task<> FakeSecureStore::remove(QString key) {
    requireKeyring(hasKeyring);
    co_await unlocked();
    if (!holdsRemovalsOf.isEmpty() && key.startsWith(holdsRemovalsOf)) {
        const Completer<> done;
        m_heldRemovals.append(done);
        co_await done.task();
    }
    values.remove(key);
}

void FakeSecureStore::releaseRemovals() {
    holdsRemovalsOf.clear();
    for (const Completer<>& done : std::exchange(m_heldRemovals, {}))
        done.complete();
}

bool FakeUrlOpener::open(const QUrl& url) {
    if (works)
        opened << url;
    return works;
}

Task<FileOpener::Result> FakeFileOpener::open(QString path) {
    opened << path;
    co_return result;
}

Task<bool> FakeUrlOpener::openAndConfirm(QUrl url) {
    co_return open(url) && !findsNoApplication;
}

Task<bool> FakeBiometrics::authenticate(QString reason) {
    require(available, "Biometrics are unavailable", Failure::Kind::Unavailable);
    prompts << reason;
    co_return accepts;
}
