// The signature check: only the publisher's signature over exactly the file's bytes, read through
// the open package, holds.
#include "support/update_fixtures.h"
#include "update/signature_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(SignatureCheckTest, OnlyThePublishersSignatureOverTheWholeFileHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("package.zip");
    const QByteArray bytes = buildZip({{.name = "quenlo", .data = "new program"}});
    ASSERT_TRUE(writeBytes(path, bytes));
    const TestPublisher publisher;
    const TestPublisher stranger;
    const QByteArray good = publisher.sign(bytes);
    QByteArray changedFile = bytes;
    // Flipping the low bit of the middle byte keeps the file's length, so only the signature can
    // tell this file from the signed one.
    changedFile[changedFile.size() / 2] = char(changedFile[changedFile.size() / 2] ^ 0x01);
    QByteArray changedSignature = good;
    // The high bit of byte 10 is flipped and the length stays as it was, so the signature fails on
    // its content alone.
    changedSignature[10] = char(changedSignature[10] ^ 0x80);

    struct Case {
        const char* name;
        QByteArray fileBytes;
        QByteArray signature;
        QString key;
        bool holds;
    };
    // The short and long cases take 63 and 65 bytes from a signature whose one-byte-short form is
    // 63, so a signature of 64 bytes is the only length that holds.
    const Case cases[] = {
        {"the publisher's signature", bytes, good, publisher.publicKeyBase64(), true},
        {"one byte of the file changed", changedFile, good, publisher.publicKeyBase64(), false},
        {"one bit of the signature changed", bytes, changedSignature, publisher.publicKeyBase64(), false},
        {"signed by another key", bytes, stranger.sign(bytes), publisher.publicKeyBase64(), false},
        {"checked against another key", bytes, good, stranger.publicKeyBase64(), false},
        {"no key built in", bytes, good, QString(), false},
        {"a key that is no base64", bytes, good, QStringLiteral("not a key at all!"), false},
        {"a key of the wrong length", bytes, good, QString::fromLatin1(QByteArray(16, 'k').toBase64()),
         false},
        {"a signature one byte short", bytes, good.left(63), publisher.publicKeyBase64(), false},
        {"a signature one byte long", bytes, good + "x", publisher.publicKeyBase64(), false},
        {"an empty file signed", QByteArray(), publisher.sign(QByteArray()), publisher.publicKeyBase64(),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same path and opens it anew below, so the check reads these bytes
        // from disk through the package rather than from the array.
        ASSERT_TRUE(writeBytes(path, c.fileBytes));
        const auto package = openPackage(path);
        ASSERT_TRUE(package);
        EXPECT_EQ(update::verifyFileSignature(*package, c.signature, c.key), c.holds);
    }
}

TEST(SignatureCheckTest, AFileGrownSinceItWasTakenNeverHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("package.zip");
    const QByteArray bytes = buildZip({{.name = "quenlo", .data = "new program"}});
    ASSERT_TRUE(writeBytes(path, bytes));
    const TestPublisher publisher;
    // The package is opened before the append, so it holds the file as it was at this size.
    const auto package = openPackage(path);
    ASSERT_TRUE(package);
    // The publisher signed what is there now, but not what was taken.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    // Even a genuine signature over every byte now on disk must fail, because the check goes by
    // the package as it was opened, not by the grown file.
    EXPECT_FALSE(
        update::verifyFileSignature(*package, publisher.sign(bytes + "more"), publisher.publicKeyBase64()));
}

} // namespace
