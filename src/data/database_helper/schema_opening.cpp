// The judgement of a file before it is written to, the copy kept before an upgrade, and the words
// of each refusal.
#include "data/database_helper/schema_opening.h"

#include "base/errors.h"
#include "data/database_backup.h"
#include "data/database_helper/schema.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Appended to every refusal that leaves the file untouched, so those messages all end with the
// same assurance to the operator.
const QString kLeftAsItWas = QStringLiteral("The book was left as it was.");

} // namespace

// The LIKE pattern escapes the underscore, so only names starting with the literal "sqlite_" are
// skipped. Unescaped, "_" would match any one character and a table such as "sqlitebooks" would be
// hidden too.
QStringList SchemaOpening::tablesOf(sqlite::Database& db) {
    QStringList names;
    for (const sqlite::Row& r :
         db.rawQuery(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite\\_%' ESCAPE '\\'")))
        names << r.value(QStringLiteral("name")).toString();
    return names;
}

// Walks Schema::tableNames(), so the answer keeps that order. It is empty when every expected
// table is present, and extra tables of the file never count.
QStringList SchemaOpening::missingTables(sqlite::Database& db) {
    const QStringList present = tablesOf(db);
    QStringList missing;
    for (const QString& table : Schema::tableNames())
        if (!present.contains(table))
            missing << table;
    return missing;
}

// Passing 1 for both versions gets past the negative and zero-version checks, so openingFault can
// answer only with the another-program refusal. That includes an opened file with no tables at
// all.
QString SchemaOpening::tablesFault(sqlite::Database& db) {
    // The version was the program's own: only the tables can tell another program's file.
    if (const QString fault = openingFault(1, 1, tablesOf(db)); !fault.isEmpty())
        return fault;
    // This is reached only once at least one known table exists, so a partial book is told apart
    // from a foreign file.
    if (const QStringList missing = missingTables(db); !missing.isEmpty())
        return QStringLiteral(
                   "This book is incomplete: it has no table %1, so nothing can be posted into it.")
            .arg(missing.join(QStringLiteral(", ")));
    return {};
}

// The order of the checks decides the case. A version of 0 with no tables is a new file. With
// tables {"notes"} the file is refused as foreign. With {"products"} it is refused for lacking a
// version. A positive fileVersion with one known table passes whether it is below, equal to or
// above `version`, which appears only in the text.
QString SchemaOpening::openingFault(int fileVersion, int version, const QStringList& tables) {
    if (fileVersion < 0)
        return QStringLiteral("This book cannot be read: its schema version reads %1, which no version of "
                              "Velquor writes. ")
                   .arg(fileVersion) +
               kLeftAsItWas;
    if (fileVersion == 0 && tables.isEmpty())
        return {};
    // One known name is enough for the file to count as ours, and once true the flag stays true.
    bool ours = false;
    for (const QString& table : tables)
        ours = ours || Schema::tableNames().contains(table);
    if (!ours)
        return QStringLiteral("This file is not a book of Velquor: it is a database of another program. It "
                              "was left as it was.");
    if (fileVersion == 0)
        return QStringLiteral("This book cannot be read: it holds tables but no schema version, so Velquor "
                              "cannot tell how to bring it to version %1. ")
                   .arg(version) +
               kLeftAsItWas;
    return {};
}

// The newer-than-program case is tested first, then the 18 threshold that
// SchemaUpgrade::upgradeFrom also uses to restart a file. For example, fileVersion 20 and version
// 23 give the plain "upgraded from schema version 20 to version 23" text.
QString SchemaOpening::upgradeNotice(int fileVersion, int version, const QString& copyPath) {
    // Shows the path with the platform's own separators.
    const QString copy = QDir::toNativeSeparators(copyPath);
    if (fileVersion > version)
        return QStringLiteral("This book was written at schema version %1, newer than this program's %2, and "
                              "is now marked as version %2. A copy of it as it was is kept at %3.")
            .arg(QString::number(fileVersion), QString::number(version), copy);
    if (fileVersion < 18)
        return QStringLiteral("This book was at schema version %1, too old to be upgraded, and was started "
                              "afresh at version %2. Everything it held is in the copy kept at %3.")
            .arg(QString::number(fileVersion), QString::number(version), copy);
    return QStringLiteral("This book was upgraded from schema version %1 to version %2. A copy of it as it "
                          "was is kept at %3.")
        .arg(QString::number(fileVersion), QString::number(version), copy);
}

// This is the hook open() hands to sqlite::Database::open. It records the file's version for the
// later upgrade-failure message. A BookFault thrown here ends the open before its own changes.
void SchemaOpening::beforeChange(sqlite::Database& db, int fileVersion) {
    m_fileVersion = fileVersion;
    if (const QString fault = openingFault(fileVersion, m_version, tablesOf(db)); !fault.isEmpty())
        throw BookFault(fault);
    // A new file holds nothing to keep.
    if (fileVersion == 0)
        return;
    // Set before the copy is taken, so that any later non-BookFault failure of the open is
    // reported as a failed upgrade step.
    m_changing = true;
    // The time is written with hyphens, so the label holds no colon. For a version-20 file the
    // label starts "before_upgrade_from_v20_".
    const QString label = QStringLiteral("before_upgrade_from_v%1_%2")
                              .arg(QString::number(fileVersion),
                                   platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    // A copy that cannot be kept becomes a refusal naming its reason, so the upgrade does not
    // proceed without a copy.
    try {
        m_copy = backup::keepCopyBeside(db, m_path, label);
    } catch (const std::exception& e) {
        throw BookFault(
            QStringLiteral("This book is at schema version %1 and is to be upgraded to version %2, "
                           "but no copy of it could be kept first (%3), so it was not upgraded. ")
                .arg(QString::number(fileVersion), QString::number(m_version), errors::operatorText(e)) +
            kLeftAsItWas);
    }
    platform::log(QStringLiteral("A copy of the book at schema version %1 is kept at %2")
                      .arg(QString::number(fileVersion), m_copy));
}

std::shared_ptr<sqlite::Database> SchemaOpening::open(const sqlite::Database::CreateFn& onCreate,
                                                      const sqlite::Database::UpgradeFn& onUpgrade) {
    // SQLite takes an empty file for a new database and would write a new book into it: a book
    // cut to nothing (a full disk, a copy that failed) would start afresh without a word.
    const QFileInfo file(m_path);
    // Only an existing regular file of zero bytes is refused. A path that does not exist goes on
    // to sqlite::Database::open.
    if (file.exists() && file.isFile() && file.size() == 0)
        throw BookFault(QStringLiteral("This book's file is empty (0 bytes): it holds no book, and none was "
                                       "started in its place. ") +
                            kLeftAsItWas,
                        true);
    try {
        return sqlite::Database::open(
            m_path, m_version, onCreate, onUpgrade,
            [this](sqlite::Database& db, int fileVersion) { beforeChange(db, fileVersion); });
    } catch (const BookFault&) {
        // The copy is removed and the same BookFault rethrown, so keptCopy() reports empty after
        // any refusal.
        forgetCopy();
        throw;
    } catch (const std::exception& e) {
        // The open rolled every change back: the book is as the copy has it, which is of no more use.
        forgetCopy();
        platform::log(QStringLiteral("The book could not be opened: ") + errors::consoleText(e));
        // Exceptions that are not DatabaseError get code 0 and can end only in the upgrade-failure
        // or rethrow branches.
        const auto* storage = dynamic_cast<const sqlite::DatabaseError*>(&e);
        // The mask keeps SQLite's primary result code from an extended one. For example,
        // SQLITE_CORRUPT_VTAB (267) & 0xff is 11, SQLITE_CORRUPT.
        const int code = storage ? storage->code() & 0xff : 0;
        const QString said = QString::fromUtf8(e.what());
        if (code == SQLITE_NOTADB)
            throw BookFault(
                QStringLiteral("This file is not a book of Velquor: it is not a database at all. It "
                               "was left as it was."),
                true);
        if (code == SQLITE_CORRUPT)
            throw BookFault(
                QStringLiteral("This book is damaged: SQLite reads \"%1\" when it opens it. ").arg(said) +
                    kLeftAsItWas,
                true);
        // True only when beforeChange passed its checks for an existing file, so the failure came
        // from the upgrade itself and the stored m_fileVersion names where it started.
        if (m_changing)
            throw BookFault(QStringLiteral("This book is at schema version %1 and could not be brought to "
                                           "version %2: a step of its upgrade failed (SQLite said \"%3\"). ")
                                .arg(QString::number(m_fileVersion), QString::number(m_version), said) +
                            kLeftAsItWas);
        // Anything else, such as a failure while creating a new file, where m_changing stayed
        // false, goes up unchanged.
        throw;
    }
}

// Deletes the kept copy and clears the path, so a second call does nothing further.
void SchemaOpening::forgetCopy() {
    if (!m_copy.isEmpty())
        QFile::remove(m_copy);
    m_copy.clear();
}
