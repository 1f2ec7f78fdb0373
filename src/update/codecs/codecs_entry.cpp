// The codecs module's one entry: its table.
#include "update/codecs/codecs.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT const platform::UpdateCodecs* quenlo_update_codecs() {
    static const platform::UpdateCodecs table{
        .extractZip = &platform::codecs::extractZip,
        .verify = &platform::codecs::verify,
        .digest = &platform::codecs::digest,
    };
    return &table;
}

static_assert(std::is_same_v<decltype(&quenlo_update_codecs), platform::UpdateCodecsEntry>);
