// The signature check and the package's digest over libsodium.
#include "update/codecs/codecs.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace update::codecs {

namespace {

// Fails the build if the key length declared outside this module differs from libsodium's.
static_assert(kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);

// The descriptor's bytes mapped for reading, for as long as this lives.
struct Mapping {
    const unsigned char* bytes = nullptr;
    size_t length = 0;
    Mapping() = default;
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    // Unmaps only what was mapped; an empty file is never mapped, since mmap refuses a zero
    // length.
    ~Mapping() {
        if (bytes && length > 0)
            ::munmap(const_cast<unsigned char*>(bytes), length);
    }
};

} // namespace

bool verify(int fd, qint64 size, const QByteArray& signature, const QByteArray& publicKey) {
    // sodium_init yields 1 when already started, so only a negative result fails, and calling it
    // on every check is harmless.
    if (sodium_init() < 0)
        return false;
    // Wrong lengths are refused before libsodium reads fixed-size buffers from them.
    if (signature.size() != int(crypto_sign_BYTES) || publicKey.size() != int(crypto_sign_PUBLICKEYBYTES))
        return false;
    // Ed25519 signs the message whole; mapping the file keeps a large package out of the heap.
    static const unsigned char empty = 0;
    Mapping mapping;
    if (size > 0) {
        void* at = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (at == MAP_FAILED)
            return false;
        mapping.bytes = static_cast<const unsigned char*>(at);
        mapping.length = size_t(size);
    }
    // An empty package has no mapping, so libsodium gets a valid address with a length of 0.
    const unsigned char* bytes = mapping.bytes ? mapping.bytes : &empty;
    const int result = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char*>(signature.constData()), bytes,
        static_cast<unsigned long long>(size), reinterpret_cast<const unsigned char*>(publicKey.constData()));
    return result == 0;
}

QByteArray digest(int fd, QString* fault) {
    if (sodium_init() < 0) {
        *fault = QStringLiteral("The package cannot be read: libsodium cannot start");
        return {};
    }
    crypto_generichash_state state;
    // No key and the default length: a plain BLAKE2b hash of every byte.
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    unsigned char buffer[64 * 1024];
    off_t offset = 0;
    for (;;) {
        // pread at its own offset leaves the descriptor's position as it was; a read cut by a
        // signal is retried.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *fault =
                QStringLiteral("The package cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        // A read of 0 bytes is the end of the file.
        if (n == 0)
            break;
        crypto_generichash_update(&state, buffer, size_t(n));
        offset += n;
    }
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()));
    return out;
}

} // namespace update::codecs
