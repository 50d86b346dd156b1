#include "services/http/HTTPWorker.h"
#include "services/http/HTTPForeman.h"

#include "platform/automation/Error.h"
#include "tests/services/http/ScriptedComponent.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillo::http;
using quillo::http::test::Script;
using quillo::http::test::ScriptedNet;

namespace {
const QString kBoundary = QStringLiteral("---------------------------0123456789abcdef");
}

TEST(HTTPWorker, ParseSiteSplitsAtTheFirstQuestionMark)
{
    QString site = QStringLiteral("https://host/a.php?x=1&y=?");
    EXPECT_EQ(HTTPWorker::parseSite(site), QStringLiteral("https://host/a.php"));
    EXPECT_EQ(site, QStringLiteral("x=1&y=?"));
    site = QStringLiteral("https://host/a.php");
    EXPECT_EQ(HTTPWorker::parseSite(site), QStringLiteral("https://host/a.php")) << "no https downgrade";
    EXPECT_EQ(site, QString());
}

TEST(HTTPWorker, BoundaryIsTwentySevenDashesAndSixteenHexDigits)
{
    const QRegularExpression shape(QStringLiteral("^-{27}[0-9a-f]{16}$"));
    const QString b = HTTPWorker::GetBoundary();
    EXPECT_EQ(b.size(), 43);
    EXPECT_TRUE(shape.match(b).hasMatch()) << b.toStdString();
}

TEST(HTTPWorker, FormPostWithoutFieldsOrFile)
{
    HeaderList headers;
    EXPECT_FALSE(HTTPWorker::BuildMultiPart(std::nullopt, QStringLiteral("a=1"), QString(), headers, kBoundary));
}

TEST(HTTPWorker, MultipartBodyByteForByte)
{
    quillo::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("report é.zip"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("PK\x03\x04\r\n\0end", 11));
    }
    const FormFields fields{{QStringLiteral("user"), QStringLiteral("Zoë")}, {QStringLiteral("empty"), QString()}};
    const FormFields before = fields;
    HeaderList headers;
    const auto body = HTTPWorker::BuildMultiPart(fields, QStringLiteral("v=1%2B2&&id=7"), path, headers, kBoundary);
    ASSERT_TRUE(body);

    const QByteArray b = kBoundary.toLatin1();
    const QByteArray expected =
        "--" + b +
        "\r\n"
        "Content-Disposition: form-data; name=\"user\"\r\n\r\nZo\xEB\r\n"
        "--" +
        b +
        "\r\n"
        "Content-Disposition: form-data; name=\"empty\"\r\n\r\n\r\n"
        "--" +
        b +
        "\r\n"
        "Content-Disposition: form-data; name=\"v\"\r\n\r\n1%2B2\r\n"
        "--" +
        b +
        "\r\n"
        "Content-Disposition: form-data; name=\"id\"\r\n\r\n7\r\n"
        "--" +
        b +
        "\r\n"
        "Content-Disposition: form-data; name=\"fileToUpload\"; filename=\"report \xE9.zip\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        QByteArray("PK\x03\x04\r\n\0end", 11) +
        "\r\n"
        "--" +
        b + "--\r\n";
    EXPECT_EQ(*body, expected);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0].first, QByteArray("Content-Type"));
    EXPECT_EQ(headers[0].second, "multipart/form-data; boundary=" + b);
    EXPECT_EQ(fields, before) << "the caller's fields stay as they were";
}

TEST(HTTPWorker, EmptyFieldsWithoutQueryGiveOnlyTheClosingLine)
{
    HeaderList headers;
    const auto body = HTTPWorker::BuildMultiPart(FormFields{}, QString(), QString(), headers, kBoundary);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "--" + kBoundary.toLatin1() + "--\r\n");
    EXPECT_TRUE(body->startsWith(QByteArray(29, '-')));
}

TEST(HTTPWorker, MultipartFailures)
{
    HeaderList headers;
    try {
        HTTPWorker::BuildMultiPart(FormFields{{QStringLiteral("id"), QStringLiteral("1")}}, QStringLiteral("id=2"),
                                   QString(), headers, kBoundary);
        FAIL() << "a query name that is already a field";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 457);
    }
    try {
        HTTPWorker::BuildMultiPart(std::nullopt, QString(), QStringLiteral("/no/such/file.zip"), headers, kBoundary);
        FAIL() << "a file that cannot be read";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(QStringLiteral("/no/such/file.zip")));
    }
}

TEST(HTTPWorker, SynchronousFormPostSendsTheQueryAsBody)
{
    ScriptedNet net;
    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral(" caf%E9\r\n")}; };
    auto worker = std::make_shared<HTTPWorker>(net.factory());
    QString reply;
    worker->post(reply, QStringLiteral("http://h/x.php?q=caf%E9&n=%C3%A9"), std::nullopt, QString(), nullptr);
    EXPECT_EQ(reply, QStringLiteral("caf%E9")) << "trimmed, still encoded";
    ASSERT_EQ(net.count(), 1);
    EXPECT_EQ(net.startedUrls[0], QStringLiteral("http://h/x.php"));
    EXPECT_EQ(net.startedBodies[0], QByteArray("q=caf%E9&n=%C3%A9"));
    EXPECT_EQ(net.at(0)->verb, QByteArray("POST"));
    EXPECT_TRUE(net.at(0)->headers.isEmpty());
    EXPECT_EQ(net.at(0)->timeLimit, 59);
}

TEST(HTTPWorker, UrlWithoutQueryIsPostedWholeWithAnEmptyBody)
{
    ScriptedNet net;
    auto worker = std::make_shared<HTTPWorker>(net.factory());
    QString reply;
    worker->post(reply, QStringLiteral("http://h/x.php"), std::nullopt, QString(), nullptr);
    EXPECT_EQ(reply, QStringLiteral("OK"));
    EXPECT_EQ(net.startedUrls[0], QStringLiteral("http://h/x.php"));
    EXPECT_TRUE(net.startedBodies[0].isEmpty());
}

TEST(HTTPWorker, FailedRequestGivesTheEmptyText)
{
    ScriptedNet net;
    net.script = [](const auto&) { return Script{Script::FailUnsent, {}}; };
    auto worker = std::make_shared<HTTPWorker>(net.factory());
    QString reply = QStringLiteral("stale");
    worker->post(reply, QStringLiteral("http://h/x.php?a=1"), std::nullopt, QString(), nullptr);
    EXPECT_EQ(reply, QString());
}

TEST(HTTPWorker, ChainsGrowAtTheEndAndCancelKeepsOnlyBusyWorkers)
{
    ScriptedNet net;
    auto first = std::make_shared<HTTPWorker>(net.factory());
    auto second = first->addWorker();
    auto third = first->addWorker();
    EXPECT_EQ(first->next(), second);
    EXPECT_EQ(second->next(), third);
    EXPECT_EQ(first->CancelPost(), nullptr) << "idle workers all leave the chain";

    // One worker whose request does not end at once when aborted.
    net.script = [](const auto& c) {
        return Script{c.url().endsWith(QStringLiteral("slow")) ? Script::Stubborn : Script::Hold, {}};
    };
    // Asynchronous posts return once their request has been sent.
    auto callback = std::make_shared<HTTPCallback>(std::weak_ptr<HTTPForeman>());
    auto a = std::make_shared<HTTPWorker>(net.factory());
    auto b = a->addWorker();
    auto c = a->addWorker();
    QString ignored;
    b->post(ignored, QStringLiteral("http://h/slow"), std::nullopt, QString(), callback);
    c->post(ignored, QStringLiteral("http://h/fast"), std::nullopt, QString(), callback);
    ASSERT_TRUE(b->isBusy() && c->isBusy());
    auto rest = a->CancelPost();
    EXPECT_EQ(rest, b);
    EXPECT_EQ(rest->next(), nullptr);
    EXPECT_FALSE(c->isBusy());
    ASSERT_TRUE(quillo::http::test::pumpUntil([&] { return !b->isBusy(); }));
}
