// SchemaOpening: how the book's file is opened at start. Before anything is written to it, the
// file is judged: a version no program of ours writes, tables without a version, or another
// program's tables refuse it untouched. A book about to be upgraded (or re-stamped) is first
// copied whole beside itself. A failure of any kind ends in a BookFault whose words the operator
// reads; the file is then as it was.
#pragma once

#include "data/sqlite/database.h"

#include <QString>
#include <QStringList>

#include <memory>

class SchemaOpening {
public:
    SchemaOpening(QString path, int version) : m_path(std::move(path)), m_version(version) {}

    // Opens (creates, upgrades) the book; throws BookFault with the reason, the file left as it
    // was and no copy of it left behind.
    std::shared_ptr<sqlite::Database> open(const sqlite::Database::CreateFn& onCreate,
                                           const sqlite::Database::UpgradeFn& onUpgrade);

    // The copy kept beside the book before it was upgraded, or empty when none was needed.
    QString keptCopy() const { return m_copy; }
    int fileVersion() const { return m_fileVersion; }

    // Why a file at `fileVersion` holding `tables` is not to be opened as a book of `version`, or
    // empty when it may be created, upgraded or used.
    static QString openingFault(int fileVersion, int version, const QStringList& tables);
    // The tables of the file, SQLite's own left out.
    static QStringList tablesOf(sqlite::Database& db);
    // The tables a book at the current version has and `db` lacks.
    static QStringList missingTables(sqlite::Database& db);
    // Why the opened `db` is not a whole book (another program's tables, or some of its own
    // missing), or empty.
    static QString tablesFault(sqlite::Database& db);

    // What the operator is told once an upgrade has kept a copy.
    static QString upgradeNotice(int fileVersion, int version, const QString& copyPath);

private:
    void beforeChange(sqlite::Database& db, int fileVersion);
    void forgetCopy();

    QString m_path;
    int m_version;
    int m_fileVersion = -1;
    bool m_changing = false;
    QString m_copy;
};
