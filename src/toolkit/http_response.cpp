#include "toolkit/http.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QByteArray charsetOf(const QByteArray& contentType) {
    static const QRegularExpression parameter{R"(;\s*charset\s*=\s*"?([^";\s]+))"};
    const QString type = QString::fromLatin1(contentType).toLower();
    if (const auto match = parameter.match(type); match.hasMatch())
        return match.captured(1).toLatin1();
    return type.section(';', 0, 0).trimmed() == "application/json" ? "utf-8" : "iso-8859-1";
}

[[noreturn]] void failToDecode() {
    throw Failure{"The reply is not valid in its encoding", Failure::Kind::Format};
}

} // namespace

QString Http::Response::text() const {
    QStringDecoder decoder{charsetOf(contentType).constData(), QStringDecoder::Flag::Stateless};
    if (!decoder.isValid())
        return QString::fromLatin1(body);
    const QString decoded = decoder(body);
    if (decoder.hasError())
        failToDecode();
    return decoded;
}

Json Http::Response::json() const {
    // The JSON reader checks UTF-8 itself, which saves a large catalogue two conversions.
    if (charsetOf(contentType) == "utf-8")
        return Json::parse(body);
    // The decoded text, twice the size of the body, is let go before the reading starts.
    const QByteArray utf8 = text().toUtf8();
    return Json::parse(utf8, body.size());
}
