// The codecs module's parts, each over its library; the module's entry puts them in one table.
#pragma once

#include "update/update_codecs.h"

namespace update::codecs {

// libarchive
QString extractZip(int fd, qint64 size, const QString& targetFolder, EntryNameCheck check, RoomCheck room);

// libsodium
bool verify(int fd, qint64 size, const QByteArray& signature, const QByteArray& publicKey);
QByteArray digest(int fd, QString* fault);

} // namespace update::codecs
