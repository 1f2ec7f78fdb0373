// The signature check over libsodium.
#include "platform/signature_check.h"

#include <QFile>

#include <sodium.h>

namespace platform {

// Only a signature of exactly 64 bytes, a key that decodes cleanly to the library's key length and
// a file that opens all reach the check; each other case returns false before any bytes are read.
bool verifyFileSignature(const QString& filePath, const QByteArray& signature,
                         const QString& publicKeyBase64) {
    // A negative result is a failed initialisation; 0 and 1 (already initialised) both go on, so
    // calling it on every check is harmless.
    if (sodium_init() < 0)
        return false;
    if (signature.size() != kSignatureBytes || signature.size() != int(crypto_sign_BYTES))
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(publicKeyBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The strict decode refuses any character outside base64, and the decoded key must then be
    // exactly the library's public-key length.
    if (publicKeyBase64.isEmpty() || !decoded || decoded.decoded.size() != int(crypto_sign_PUBLICKEYBYTES))
        return false;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Ed25519 signs the message whole; mapping the file keeps a large package out of the heap.
    const qint64 size = file.size();
    const uchar* bytes = nullptr;
    static const uchar empty = 0;
    // An empty file is not mapped; the verify still gets a valid pointer, to a static byte, with a
    // length of 0.
    if (size > 0) {
        bytes = file.map(0, size);
        if (!bytes)
            return false;
    } else {
        bytes = &empty;
    }
    const int result =
        crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()), bytes,
                                    static_cast<unsigned long long>(size),
                                    reinterpret_cast<const unsigned char*>(decoded.decoded.constData()));
    return result == 0;
}

} // namespace platform
