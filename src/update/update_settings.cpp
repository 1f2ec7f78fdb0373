// The built-in update settings, taken from the build's cache variables.
#include "update/update_settings.h"

namespace update {

namespace {

UpdateSettings builtIn() {
    return {
        .manifestUrl = QStringLiteral(QUENLO_UPDATE_MANIFEST_URL),
        .publicKeyBase64 = QStringLiteral(QUENLO_UPDATE_PUBLIC_KEY),
        .stallTimeoutMs = 30000,
    };
}

UpdateSettings& current() {
    static UpdateSettings settings = builtIn();
    return settings;
}

} // namespace

const UpdateSettings& updateSettings() {
    return current();
}

void setUpdateSettings(std::optional<UpdateSettings> settings) {
    current() = settings ? std::move(*settings) : builtIn();
}

} // namespace update
