// One program per book: the lock file beside the book that the first start holds for as long as it
// runs, and the local socket over which a later start on the same data folder asks it to come to
// the front instead of opening the book a second time. The socket lives beside the lock, in a
// folder only this user can write to, or else in the user's runtime folder; never in the shared
// temporary folder, where another user could take its name first.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QElapsedTimer;
class QThread;

namespace platform {

class BookGuardListener;

class BookGuard : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,       // this start holds the book and listens for later starts
        Answered,    // another program holds the book and was asked to come to the front
        NotAnswered, // another program holds the book but did not answer in time
        Refused,     // the lock cannot be taken at all (refusalReason() says why)
    };

    // `bookPath`: the database file; the lock is "<bookPath>.lock" in the same folder.
    explicit BookGuard(const QString& bookPath, QObject* parent = nullptr);
    ~BookGuard() override;

    // Takes the lock (one left by a process that no longer runs is taken over) unless a program
    // already answers on the socket, which may run without its lock when the lock file was
    // deleted under it. When another program holds the lock, asks it to come to the front, trying
    // lock and socket again until `deadlineMs` has passed: a holder that has just taken the lock
    // may not listen yet. Nothing of the book itself is opened in any case.
    Start claim(int deadlineMs = 3000);
    // Why the lock could not be taken (Start::Refused), in the system's words.
    QString refusalReason() const { return m_refusal; }

    QString lockPath() const { return m_lock.fileName(); }
    // Where the socket of the book at `bookPath` lives: "<bookPath>.sock" when the book's folder
    // belongs to this user and no one else may write to it (and the path is short enough for a
    // socket), else a name made of the folder's path hashed in the user's runtime folder; empty
    // when there is neither.
    static QString socketPath(const QString& bookPath);

    // The console line of a later start, and the message it shows when the holder does not answer.
    static QString alreadyOpenLine(const QString& dataFolder);
    static QString notAnsweringText(const QString& dataFolder);
    // The message of a start that cannot take the lock, with the system's reason.
    static QString cannotLockText(const QString& dataFolder, const QString& reason);
    // The first start's console line when a later start asked for its window.
    static inline const QString kActivationLine =
        QStringLiteral("A second start on this book asked for the window; it comes to the front.");

Q_SIGNALS:
    // A later start on the same book asked for the window.
    void activationRequested();

private:
    enum class Answer { NoOne, Raised, Silent };

    // Asks the program on the socket to come to the front, waiting for its answer until `deadline`
    // (milliseconds on `clock`).
    Answer ask(qint64 deadlineMs, const QElapsedTimer& clock) const;
    bool holderHasEnded();
    void listen();

    QString m_bookPath;
    QString m_folder;
    QString m_socketPath;
    QString m_refusal;
    QLockFile m_lock;
    // The socket is answered on a thread of its own, so that a later start is answered while this
    // program is still opening (or upgrading) its book; the window comes forward when it can.
    QThread* m_thread = nullptr;
    BookGuardListener* m_listener = nullptr;
};

} // namespace platform
