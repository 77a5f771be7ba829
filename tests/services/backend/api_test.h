#pragma once

#include "services/backend/api_service.h"
#include "support/sandbox_test.h"

inline Reply answer(int status, const QByteArray& body = "{}") {
    return {status, body};
}

/// A reply of one object that claims success, `size` bytes in all.
inline QByteArray objectOfSize(qsizetype size) {
    const QByteArray start = R"({"success":true,"padding":")";
    return start + QByteArray(size - start.size() - 2, ' ') + "\"}";
}

/// A reply past the bound that goes out in pieces with no length announced, and stops a while past the bound, as
/// from a backend that writes a long list as it reads it: a client that waited for the rest would wait for good.
inline sandbox::Script streamedPast(qsizetype bound) {
    constexpr qint64 lag = sandbox::Script::packingLag;
    return {.reply = Reply{200, objectOfSize(bound + 2 * lag)}, .replyPauseAfter = bound + lag};
}

/// Signed in with the token "held". A request leaves only once the event loop runs, so the helpers can take a started
/// operation and script its replies afterwards.
class ApiTest : public SandboxTest {
protected:
    ApiTest() { ApiService::saveTokenForLogin("held"); }
    ~ApiTest() override { ApiService::clearToken(); }

    /// The operation's result as JSON text, or the text form of its failure, given one script for each request.
    template <typename T>
    QString outcome(Task<T> operation, std::initializer_list<sandbox::Script> scripts = {}) {
        server.clearRequests();
        for (const auto& script : scripts)
            server.script("*", script);
        const auto dropUnusedScripts = qScopeGuard([this] { server.clearScripts(); });
        try {
            if constexpr (std::is_void_v<T>) {
                await(std::move(operation));
                return "done";
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                return await(std::move(operation));
            } else {
                return Json(await(std::move(operation))).dump();
            }
        } catch (const Failure& failure) {
            return failure.text();
        }
    }

    template <typename T>
    QString outcome(Task<T> operation, const Reply& reply) {
        return outcome(std::move(operation), {sandbox::Script{reply}});
    }

    /// A line for each request of the last outcome(): method, target under the API root, authorization and body.
    QString sent() const {
        QStringList lines;
        for (const auto& request : server.requests()) {
            QStringList parts{
                request.method, request.target.section("/api", 1), request.headers["authorization"], request.body};
            parts.removeAll(QString());
            lines << parts.join(' ');
        }
        return lines.join('\n');
    }

    template <typename T>
    QString wire(Task<T> operation) {
        outcome(std::move(operation), answer(200));
        return sent();
    }
};
