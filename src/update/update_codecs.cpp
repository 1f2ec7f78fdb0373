// Loads the update's codecs module once, from the program's folder (or the folder the tests name).
#include "update/update_codecs.h"

#include "platform/modules.h"

namespace update {

const UpdateCodecs* updateCodecs(QString* why) {
    static const UpdateCodecs* codecs = nullptr;
    if (!codecs)
        if (auto entry = reinterpret_cast<UpdateCodecsEntry>(
                platform::moduleEntry(kUpdateCodecsModule, kUpdateCodecsEntry, why)))
            codecs = entry();
    return codecs;
}

} // namespace update
