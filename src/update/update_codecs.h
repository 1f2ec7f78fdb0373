// The update's use of libarchive (the zip reader) and libsodium (the publisher's signature and the
// package's digest). They live in a module of their own, loaded the first time a package is
// written, checked or extracted: a start never loads those libraries nor the many they need.
#pragma once

#include <QByteArray>
#include <QString>

namespace update {

// Why an entry's name may not be extracted, or empty when it may.
using EntryNameCheck = QString (*)(const QString& entryName);
// Why `bytes` cannot be unpacked into `folder` (the disk has no room for them), or empty.
using RoomCheck = QString (*)(const QString& folder, qint64 bytes);

inline constexpr int kPublicKeyBytes = 32;

struct UpdateCodecs {
    // Checks every entry of the archive read through `fd` (`size` bytes) with `check` and for its
    // kind, and the room their unpacked sizes need with `room`, then writes them into
    // `targetFolder` (created when missing), each file flushed, closed and of its entry's size.
    // Yields what went wrong, naming the entry refused or not written, or empty when every entry
    // was placed.
    QString (*extractZip)(int fd, qint64 size, const QString& targetFolder, EntryNameCheck check,
                          RoomCheck room);
    // Whether `signature` is the Ed25519 signature by `publicKey` (kPublicKeyBytes) of the `size`
    // bytes read through `fd`.
    bool (*verify)(int fd, qint64 size, const QByteArray& signature, const QByteArray& publicKey);
    // The digest of every byte `fd` reads from its start, or empty with `fault` set.
    QByteArray (*digest)(int fd, QString* fault);
};

// The module's table, or null with the loader's reason in `why`.
const UpdateCodecs* updateCodecs(QString* why);

using UpdateCodecsEntry = const UpdateCodecs* (*)();
inline constexpr const char* kUpdateCodecsEntry = "quenlo_update_codecs";
inline constexpr const char* kUpdateCodecsModule = "quenlo_update_codecs";

} // namespace update
