#pragma once

#include "toolkit/http.h"

/// The requests of the messaging screens, which the backend serves beside the operations of ApiService. They give the
/// response whatever its status, for each screen judges its replies in its own way; they fail as the network does.
namespace MessagingClient {

/// Where a screen finds the bearer token. Each reads its own place, as the sign-in of its time left it, but while the
/// backend client holds a token, every one of them gives that: the keyring may still hold the tokens of the account
/// before, which a sign-in that could not be stored did not replace.
enum class TokenSource {
    /// The one that the backend client holds.
    Held,
    /// The held one, else the one stored on this device as "access_token", else as "auth_token".
    HeldOrStored,
    StoredAccess,
    StoredAuth,
};

/// A token that is empty counts as none. A store that fails counts as empty.
Task<std::optional<QString>> findToken(TokenSource source);

/// The "username" claim of a token's middle part, trimmed; its signature is not checked.
std::optional<QString> usernameFromJwt(const QString& token);
/// The user name stored on this computer, unless the token names another account: a name that could not be replaced
/// when this account signed in (read-only preferences) is that of the account before.
QString storedNameOf(const QString& stored, const QString& token);
/// The same, read from this computer's preferences; empty when none can be read.
Task<QString> storedUsername(QString token);

/// Who asks, and how long they wait.
struct Caller {
    QString token;
    /// Sent as "X-Username" when it is not empty.
    QString username;
    std::optional<Duration> timeout;
};

/// A conversation id as one path segment: "/", "?" and "#" are encoded, the ":" of "group:7" is kept. An empty id,
/// "." and ".." name no conversation and fail as Format.
QString conversationSegment(const QString& conversationId);

Task<Http::Response> getConversations(Caller caller);
Task<Http::Response> getMessages(Caller caller, QString conversationId);
Task<Http::Response> sendText(Caller caller, QString conversationId, QString text);

struct FileUpload {
    QString path;
    QString name;
    QString type;
};

/// How long a file's upload may go without a byte moving. While bytes move it has no end, for a large file on a slow
/// line takes longer than the minute that bounds any other exchange.
inline constexpr Duration uploadStallLimit = Http::exchangeLimit;

/// As a multipart form, whose file part is read from disk while it is sent; fails as Format when the file cannot be
/// read, and as Timeout once it has stalled for `uploadStallLimit`.
Task<Http::Response> uploadFile(Caller caller, QString conversationId, FileUpload file);
/// Tells the backend of a file that lies elsewhere.
Task<Http::Response> sendFileAddress(Caller caller, QString conversationId, FileUpload file, QString url);

Task<Http::Response> getBlockState(Caller caller, QString username);
Task<Http::Response> block(Caller caller, QString username);
Task<Http::Response> unblock(Caller caller, QString username);
Task<Http::Response> getBlockedUsers(Caller caller);

Task<Http::Response> searchUsers(Caller caller, QString query);

/// The reply's object, or null for a body that is no JSON object.
Json objectOf(const Http::Response& response);

} // namespace MessagingClient
