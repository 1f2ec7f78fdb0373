// Where the update check looks, which key a package must be signed with, and how long a download
// may go without data: the values built into the program, which tests replace.
#pragma once

#include <QString>

#include <optional>

namespace platform {

struct UpdateSettings {
    // The manifest's address (https, its last path segment "version.json").
    QString manifestUrl;
    // The publisher's Ed25519 public key in base64; empty fails every package.
    QString publicKeyBase64;
    // A request that receives nothing for this long is ended.
    int stallTimeoutMs = 30000;
};

const UpdateSettings& updateSettings();
// Install replacement settings; nullopt restores the built-in ones.
void setUpdateSettings(std::optional<UpdateSettings> settings);

} // namespace platform
