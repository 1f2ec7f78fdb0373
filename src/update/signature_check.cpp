// The signature check over libsodium.
#include "update/signature_check.h"

#include "update/package_file.h"

#include <sodium.h>

#include <sys/mman.h>
#include <sys/stat.h>

namespace platform {

namespace {

// The descriptor's bytes mapped for reading, for as long as this lives.
struct Mapping {
    const unsigned char* bytes = nullptr;
    size_t length = 0;
    Mapping() = default;
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        if (bytes && length > 0)
            ::munmap(const_cast<unsigned char*>(bytes), length);
    }
};

} // namespace

bool verifyFileSignature(const PackageFile& file, const QByteArray& signature,
                         const QString& publicKeyBase64) {
    if (sodium_init() < 0)
        return false;
    if (signature.size() != kSignatureBytes || signature.size() != int(crypto_sign_BYTES))
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(publicKeyBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (publicKeyBase64.isEmpty() || !decoded || decoded.decoded.size() != int(crypto_sign_PUBLICKEYBYTES))
        return false;

    // The size the file had when it was taken: a file grown or cut since is not the one meant.
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0 || qint64(st.st_size) != file.size())
        return false;
    // Ed25519 signs the message whole; mapping the file keeps a large package out of the heap.
    static const unsigned char empty = 0;
    Mapping mapping;
    if (file.size() > 0) {
        void* at = ::mmap(nullptr, size_t(file.size()), PROT_READ, MAP_SHARED, file.descriptor(), 0);
        if (at == MAP_FAILED)
            return false;
        mapping.bytes = static_cast<const unsigned char*>(at);
        mapping.length = size_t(file.size());
    }
    const unsigned char* bytes = mapping.bytes ? mapping.bytes : &empty;
    const int result =
        crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()), bytes,
                                    static_cast<unsigned long long>(file.size()),
                                    reinterpret_cast<const unsigned char*>(decoded.decoded.constData()));
    return result == 0;
}

} // namespace platform
