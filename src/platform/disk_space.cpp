// The free space, over QStorageInfo.
#include "platform/disk_space.h"

#include <QStorageInfo>

namespace platform {

namespace {

// Starts empty, which means the real disk is read; the static is made on first use, so installing
// and reading never meet an unbuilt reader.
FreeDiskSpaceReader& reader() {
    static FreeDiskSpaceReader current;
    return current;
}

} // namespace

// An installed reader answers alone; otherwise QStorageInfo reads the folder's disk, and a storage
// it cannot tell (isValid false) gives -1.
qint64 freeDiskSpace(const QString& folder) {
    if (reader())
        return reader()(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

void setFreeDiskSpaceReader(FreeDiskSpaceReader replacement) {
    reader() = std::move(replacement);
}

} // namespace platform
