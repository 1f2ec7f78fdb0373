// The zip extraction: the entries' names are judged here, the archive itself is read by the
// update's codecs module.
#include "update/archive_extraction.h"

#include "platform/disk_space.h"
#include "update/package_file.h"
#include "update/update_codecs.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace update {

QString entryNameFault(const QString& entryName) {
    if (entryName.isEmpty())
        return QStringLiteral("has no name");
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (entryName.startsWith(QLatin1Char('/')) || entryName.startsWith(QLatin1Char('\\')) ||
        drive.match(entryName).hasMatch())
        return QStringLiteral("is an absolute path");
    // Either separator counts: an archive made on Windows may use backslashes.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    for (const QString& part : entryName.split(separators))
        if (part == QLatin1String(".."))
            return QStringLiteral("leaves the package's folder");
    return {};
}

QString roomFault(const QString& folder, qint64 bytes) {
    // The folder is made by the extraction: the disk is the one of its nearest existing folder.
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const qint64 free = platform::freeDiskSpace(existing);
    if (free < 0 || bytes <= free)
        return {};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("The package cannot be unpacked: it needs %1 and its disk has %2 free.")
        .arg(english.formattedDataSize(bytes), english.formattedDataSize(free));
}

QString extractArchive(const PackageFile& package, const QString& targetFolder) {
    QString why;
    const UpdateCodecs* codecs = updateCodecs(&why);
    if (!codecs)
        return QStringLiteral("The package cannot be read: its archive reader cannot be loaded: ") + why;
    return codecs->extractZip(package.descriptor(), package.size(), targetFolder, &entryNameFault,
                              &roomFault);
}

} // namespace update
