// Where the update check looks, which key a package must be signed with, and how long a download
// may go without data: the values built into the program, which tests replace. A package and its
// signature come over https only, as the manifest does.
//
// A build that updates itself is configured with both values, for example
//   cmake -S . -B build -DQUENLO_UPDATE_PUBLIC_KEY=<key>
//         -DQUENLO_UPDATE_MANIFEST_URL=https://example.com/quenlo/version.json
// A package is a zip archive with a detached Ed25519 signature over its bytes at the package's
// address with ".sig" added to the path. With OpenSSL a publisher makes the key pair and signs:
//   openssl genpkey -algorithm ed25519 -out publisher.pem           (kept private)
//   openssl pkeyutl -sign -inkey publisher.pem -rawin -in package.zip -out package.zip.sig
//   openssl pkey -in publisher.pem -pubout -outform DER | tail -c 32 | base64   (the <key>)
#pragma once

#include <QString>

#include <optional>

namespace update {

struct UpdateSettings {
    // The manifest's address (https, its last path segment "version.json").
    QString manifestUrl;
    // The publisher's Ed25519 public key in base64; empty fails every package.
    QString publicKeyBase64;
    // A request that receives nothing for this long is ended.
    int stallTimeoutMs = 30000;
    // Tests only, for their loopback server: a plain http package address whose host is this
    // machine's loopback passes too. The built-in settings never set it.
    bool allowLoopbackHttpForTests = false;
};

const UpdateSettings& updateSettings();
// Install replacement settings; nullopt restores the built-in ones.
void setUpdateSettings(std::optional<UpdateSettings> settings);

} // namespace update
