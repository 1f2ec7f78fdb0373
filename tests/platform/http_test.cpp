// The HTTP layer against a loopback server: a GET read whole (status, body, request headers), one
// read as a stream (head with its declared length, then the chunks), and how a refused, dropped
// or stalled exchange ends.
#include "platform/http.h"
#include "support/loopback_http_server.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace testing_support;

namespace {

// Runs getWhole with a QObject context local to this call and spins the event loop until the
// callback has stored a result or 10 seconds pass. It returns nullopt, with a failed expectation,
// when no result came.
std::optional<platform::HttpResult> fetch(const platform::HttpRequest& request) {
    std::optional<platform::HttpResult> result;
    QObject context;
    platform::getWhole(request, &context, [&result](const platform::HttpResult& r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 10000));
    return result;
}

struct StreamRecord {
    int heads = 0;
    int status = 0;
    // -2 is a value headReceived does not give in these tests, so it shows that no head arrived;
    // -1 is the head's "no length".
    qint64 declared = -2;
    QByteArray body;
    int chunks = 0;
    // Stays empty until finished arrives. An empty string there means the exchange succeeded.
    std::optional<QString> end;
};

// Records every signal of the stream. The connections have no context object, so they last as long
// as the stream itself.
void follow(platform::HttpStream* stream, StreamRecord& record) {
    QObject::connect(stream, &platform::HttpStream::headReceived, [&record](int status, qint64 length) {
        ++record.heads;
        record.status = status;
        record.declared = length;
    });
    QObject::connect(stream, &platform::HttpStream::chunkReceived, [&record](const QByteArray& chunk) {
        ++record.chunks;
        record.body += chunk;
    });
    QObject::connect(stream, &platform::HttpStream::finished,
                     [&record](const QString& error) { record.end = error; });
}

TEST(HttpTest, AWholeGetYieldsStatusAndBodyAndSendsItsHeaders) {
    LoopbackHttpServer server;
    // "/never-set" has no answer here and gets the server's own 404 "not here".
    server.answer("/found", {.status = 200, .body = "{\"a\":1}"});
    server.answer("/gone", {.status = 404, .body = "missing"});
    struct Case {
        const char* path;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {"/found", 200, "{\"a\":1}"}, {"/gone", 404, "missing"}, {"/never-set", 404, "not here"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = fetch({.url = QUrl(server.url(c.path) + "?t=5"),
                                   .headers = {{"Pragma", "no-cache"}},
                                   .stallTimeoutMs = 10000});
        ASSERT_TRUE(result);
        // A 404 is a status, not an error: the error stays empty whenever an answer arrived.
        EXPECT_EQ(result->error, "");
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        const LoopbackRequest seen = server.requests().last();
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.target, QByteArray(c.path) + "?t=5");
        // The header is looked up under its lowercase name.
        EXPECT_EQ(seen.headers.value("pragma"), "no-cache");
    }
}

TEST(HttpTest, AStreamGivesTheHeadFirstThenTheBodyInChunks) {
    LoopbackHttpServer server;
    // A body of 300 KiB, served once with its length declared and once without.
    const QByteArray body(300 * 1024, 'z');
    server.answer("/with-length", {.body = body});
    server.answer("/without-length", {.body = body, .declareLength = false});
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "declared length" : "no length");
        StreamRecord record;
        QObject owner;
        auto* stream = platform::HttpStream::start(
            {.url = QUrl(server.url(declared ? "/with-length" : "/without-length")), .stallTimeoutMs = 10000},
            &owner);
        // Connected before follow, so for each chunk Qt runs this check before follow's handler.
        // It proves the head was counted before the first byte of the body.
        QObject::connect(stream, &platform::HttpStream::chunkReceived, [&record](const QByteArray&) {
            // The head has always arrived before any part of the body.
            EXPECT_EQ(record.heads, 1);
        });
        follow(stream, record);
        ASSERT_TRUE(QTest::qWaitFor([&record] { return record.end.has_value(); }, 10000));
        EXPECT_EQ(*record.end, "");
        EXPECT_EQ(record.heads, 1);
        EXPECT_EQ(record.status, 200);
        // The declared length is the body's size, or -1 when the server sent none.
        EXPECT_EQ(record.declared, declared ? body.size() : -1);
        EXPECT_EQ(record.body, body);
        // At least one chunk; how many depends on how the loopback delivers the bytes.
        EXPECT_GE(record.chunks, 1);
    }
}

TEST(HttpTest, AFailedExchangeEndsWithItsReason) {
    LoopbackHttpServer server;
    // "/dropped" sends a 100-byte part and then closes the connection. "/stalled" sends a part and
    // then holds the rest back.
    server.answer("/dropped", {.body = QByteArray(1000, 'd'), .partBytes = 100, .dropAfterPart = true});
    server.answer("/stalled", {.body = QByteArray(1000, 's'), .partBytes = 100});
    struct Case {
        const char* name;
        QString url;
        QString expected; // empty: any non-empty reason
    };
    const Case cases[] = {
        {"connection dropped mid-body", server.url("/dropped"), ""},
        {"nothing more arrives", server.url("/stalled"), platform::stallMessage(300)},
        // Port 1 on the loopback has no listener.
        {"nobody listens", "http://127.0.0.1:1/version.json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stall timeout of 300 ms, so the stalled case must end with exactly stallMessage(300).
        const auto result = fetch({.url = QUrl(c.url), .stallTimeoutMs = 300});
        ASSERT_TRUE(result);
        if (c.expected.isEmpty())
            EXPECT_NE(result->error, "");
        else
            EXPECT_EQ(result->error, c.expected);
    }
    // Lets go of the exchanges the server still holds back.
    server.releaseHeld();
}

TEST(HttpTest, TheStallMessageCountsSeconds) {
    // The timeout is given in milliseconds: 30000 gives "30 seconds" without a decimal, and 300
    // gives "0.3 seconds".
    EXPECT_EQ(platform::stallMessage(30000), "The server sent nothing for 30 seconds.");
    EXPECT_EQ(platform::stallMessage(300), "The server sent nothing for 0.3 seconds.");
}

TEST(HttpTest, ADroppedStreamSignalsNothingMore) {
    LoopbackHttpServer server;
    // Sends 10-byte parts and holds back the rest, so the stream is cut off mid-body by the
    // owner's deletion.
    server.answer("/held", {.body = QByteArray(1000, 'h'), .partBytes = 10});
    StreamRecord record;
    auto owner = std::make_unique<QObject>();
    auto* stream =
        platform::HttpStream::start({.url = QUrl(server.url("/held")), .stallTimeoutMs = 10000}, owner.get());
    follow(stream, record);
    ASSERT_TRUE(QTest::qWaitFor([&record] { return record.body.size() == 10; }, 10000));
    // The owner goes: the request with it, and no signal reaches the record afterwards.
    owner.reset();
    server.releaseHeld();
    // Waits until the dropped request has wound down, then processEvents delivers anything still
    // queued. Only after that is the record checked to be unchanged.
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::requestsInFlight() == 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(record.body.size(), 10);
    EXPECT_FALSE(record.end.has_value());
}

} // namespace
