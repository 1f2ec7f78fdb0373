// The check of a publisher's signature over a file: a detached Ed25519 signature (64 bytes) made
// over the file's bytes, against the publisher's public key in base64.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr int kSignatureBytes = 64;

// True only when `signature` is a valid signature of the whole of `filePath` by the key; a key
// that is empty or not 32 bytes of base64, a signature of another length or an unreadable file
// all answer false.
bool verifyFileSignature(const QString& filePath, const QByteArray& signature,
                         const QString& publicKeyBase64);

} // namespace platform
