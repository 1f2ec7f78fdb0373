// The signature check: the key and the file are judged here, the signature itself by the update's
// codecs module (libsodium).
#include "update/signature_check.h"

#include "platform/platform.h"
#include "update/package_file.h"
#include "update/update_codecs.h"

#include <sys/stat.h>

namespace update {

bool verifyFileSignature(const PackageFile& file, const QByteArray& signature,
                         const QString& publicKeyBase64) {
    if (signature.size() != kSignatureBytes)
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(publicKeyBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (publicKeyBase64.isEmpty() || !decoded || decoded.decoded.size() != kPublicKeyBytes)
        return false;

    // The size the file had when it was taken: a file grown or cut since is not the one meant.
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0 || qint64(st.st_size) != file.size())
        return false;
    QString why;
    const UpdateCodecs* codecs = updateCodecs(&why);
    if (!codecs) {
        // Without its checker no signature is taken as good.
        platform::log(QStringLiteral("The update's signature check cannot be loaded: ") + why);
        return false;
    }
    return codecs->verify(file.descriptor(), file.size(), signature, decoded.decoded);
}

} // namespace update
