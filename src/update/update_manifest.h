// The update manifest: which version it offers and where its package is, and whether that is an
// update for this program.
#pragma once

#include <QByteArray>
#include <QString>

namespace update {

struct ManifestOffer {
    QString version;
    QString packageUrl;
};

// Reads a manifest body: a JSON object whose "latest_version" (else "version", else "1.0.0") is
// the offered version and whose "patch_url" (else "url", else empty) is the package address; a
// key that is null counts as missing. Throws a Refusal when the body is no JSON object or a key
// read holds anything but text.
ManifestOffer readManifest(const QByteArray& body);

// An offer is made whenever the version text differs from the program's own (older ones too)
// and it names a package.
bool isOffered(const ManifestOffer& offer, const QString& appVersion);

} // namespace update
