// Extraction of a zip archive into a folder, in this process, over libarchive. Every entry is
// checked before anything is written: an absolute name (drive letters too), a ".." part, or any
// kind but a file or a folder (a symbolic or hard link) refuses the whole archive, naming the
// entry. Set-id and sticky bits are never kept.
#pragma once

#include <QString>

namespace update {

class PackageFile;

// Why `entryName` may not be extracted, or empty when it may (its kind aside).
QString entryNameFault(const QString& entryName);

// Why `bytes` unpacked cannot fit on the disk that holds (or is to hold) `folder`, or empty when
// they fit or its free space cannot be told.
QString roomFault(const QString& folder, qint64 bytes);

// Extracts `package`, read through its open descriptor, into `targetFolder` (created when
// missing), once the disk's free space holds the entries' unpacked sizes. Yields empty text when
// every entry was placed whole, else what went wrong, naming the entry that was refused or not
// written.
[[nodiscard]] QString extractArchive(const PackageFile& package, const QString& targetFolder);

} // namespace update
