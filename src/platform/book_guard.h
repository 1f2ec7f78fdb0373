// One program per book: the lock file beside the book that the first start holds for as long as it
// runs, and the local socket over which a later start on the same data folder asks it to come to
// the front instead of opening the book a second time.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

class BookGuard : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,       // this start holds the book and listens for later starts
        Answered,    // another program holds the book and was asked to come to the front
        NotAnswered, // another program holds the book but did not answer in time
    };

    // `bookPath`: the database file; the lock is "<bookPath>.lock" in the same folder.
    explicit BookGuard(const QString& bookPath, QObject* parent = nullptr);
    ~BookGuard() override;

    // Takes the lock (one left by a process that no longer runs is taken over), or, when another
    // program holds it, asks that program to come to the front and waits up to `answerMs` for its
    // answer. Nothing of the book itself is opened either way.
    Start claim(int answerMs = 3000);

    QString lockPath() const { return m_lock.fileName(); }
    // The local socket's name: the data folder's path hashed, so that each folder has its own.
    static QString serverName(const QString& dataFolder);

    // The console line of a later start, and the message it shows when the holder does not answer.
    static QString alreadyOpenLine(const QString& dataFolder);
    static QString notAnsweringText(const QString& dataFolder);
    // The first start's console line when a later start asked for its window.
    static inline const QString kActivationLine =
        QStringLiteral("A second start on this book asked for the window; it comes to the front.");

Q_SIGNALS:
    // A later start on the same book asked for the window.
    void activationRequested();

private:
    void listen();
    void answer();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace platform
