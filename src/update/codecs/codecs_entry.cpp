// The codecs module's one entry: its table.
#include "update/codecs/codecs.h"

#include <QtGlobal>

#include <type_traits>

// The table is built on the first call; every call yields its one address.
extern "C" Q_DECL_EXPORT const update::UpdateCodecs* quenlo_update_codecs() {
    static const update::UpdateCodecs table{
        .extractZip = &update::codecs::extractZip,
        .verify = &update::codecs::verify,
        .digest = &update::codecs::digest,
    };
    return &table;
}

// Fails the build if this function ever stops matching UpdateCodecsEntry.
static_assert(std::is_same_v<decltype(&quenlo_update_codecs), update::UpdateCodecsEntry>);
