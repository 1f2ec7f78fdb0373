// The check of a publisher's signature over a package: a detached Ed25519 signature (64 bytes)
// made over the file's bytes, against the publisher's public key in base64.
#pragma once

#include <QByteArray>
#include <QString>

namespace update {

class PackageFile;

inline constexpr int kSignatureBytes = 64;

// True only when `signature` is a valid signature by the key of the whole of `file`, read
// through its open descriptor; a key that is empty or not 32 bytes of base64, a signature of
// another length or a file that is no longer as it was taken all answer false.
bool verifyFileSignature(const PackageFile& file, const QByteArray& signature,
                         const QString& publicKeyBase64);

} // namespace update
