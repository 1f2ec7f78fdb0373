// Extraction of a zip archive into a folder, in this process, over libarchive. Every entry is
// checked before anything is written: an absolute name (drive letters too), a ".." part, or any
// kind but a file or a folder (a symbolic or hard link) refuses the whole archive, naming the
// entry. Set-id and sticky bits are never kept.
#pragma once

#include <QString>

namespace platform {

class PackageFile;

// Why `entryName` may not be extracted, or empty when it may (its kind aside).
QString entryNameFault(const QString& entryName);

// Extracts `package`, read through its open descriptor, into `targetFolder` (created when
// missing). Yields empty text when every entry was placed, else what went wrong, naming the entry
// that was refused.
[[nodiscard]] QString extractArchive(const PackageFile& package, const QString& targetFolder);

} // namespace platform
