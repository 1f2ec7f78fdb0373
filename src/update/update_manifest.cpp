// The manifest reader.
#include "update/update_manifest.h"

#include "base/errors.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace update {

namespace {

// The first of `keys` that is present and not null, as text; `fallback` when there is none.
QString textOf(const QJsonObject& manifest, std::initializer_list<const char*> keys,
               const QString& fallback) {
    // Keys are tried in the order given, so the newer name wins:
    // {"latest_version":"2.1","version":"2.0"} yields "2.1", and the fallback is returned only
    // when every key is missing or null.
    for (const char* key : keys) {
        const QJsonValue value = manifest.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            continue;
        // A present value of another type is refused rather than converted or skipped: a numeric 2
        // under "latest_version" throws, even when "version" holds usable text.
        if (!value.isString())
            throw Refusal(QStringLiteral("The manifest's %1 is not text.").arg(QLatin1String(key)));
        return value.toString();
    }
    return fallback;
}

} // namespace

ManifestOffer readManifest(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // The parse error is checked before the document's shape, so malformed input reports Qt's own
    // parser message.
    if (parseError.error != QJsonParseError::NoError)
        throw Refusal(QStringLiteral("The manifest is not JSON: ") + parseError.errorString());
    if (!document.isObject())
        throw Refusal(QStringLiteral("The manifest is not a JSON object."));
    const QJsonObject manifest = document.object();
    return {
        .version = textOf(manifest, {"latest_version", "version"}, QStringLiteral("1.0.0")),
        .packageUrl = textOf(manifest, {"patch_url", "url"}, QString()),
    };
}

bool isOffered(const ManifestOffer& offer, const QString& appVersion) {
    // Plain text inequality, not version ordering: "1.0" against "1.0.0" counts as an offer.
    return offer.version != appVersion && !offer.packageUrl.isEmpty();
}

} // namespace update
