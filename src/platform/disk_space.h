// The free space of the disk that holds a folder, read through one seam so tests can stand in a
// small disk.
#pragma once

#include <QString>

#include <functional>

namespace platform {

// Bytes this user may still write on the disk of `folder`, or -1 when that cannot be told.
qint64 freeDiskSpace(const QString& folder);

using FreeDiskSpaceReader = std::function<qint64(const QString& folder)>;
// Install a replacement reader; an empty one restores the real reading.
void setFreeDiskSpaceReader(FreeDiskSpaceReader reader);

} // namespace platform
