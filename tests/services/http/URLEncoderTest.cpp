#include "platform/automation/Ansi.h"
#include "services/http/IHttp.h"
#include "services/http/URLEncoder.h"

#include "platform/automation/Error.h"

#include <gtest/gtest.h>

using quillo::http::URLEncoder;

TEST(URLEncoder, EncodesQueryValuesOnly)
{
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"", u""},
        {u"/page#top", u"/page"},
        {u"/page", u"/page"},
        {u"/page?q=a b&x=1", u"/page?q=a+b&x=1"},
        {u"/page?q=a&b", u"/page?q=a_and_b"},
        {u"/page?q=a&b c&d=1", u"/page?q=a_and_b+c&d=1"},
        {u"/page?a=1&&b=2", u"/page?a=1&b=2"},
        {u"/page?a=x=y", u"/page?a=x%3Dy"},
        {u"/page?a=", u"/page?a="},
        {u"/page?", u"/page?"},
        {u"/page?&&", u"/page?&&"},
        {u"/page?a=1#top", u"/page?a=1#top"},
        {u"/page?a=1#x=y", u"/page?a=1%23x%3Dy"},
        {u"/page?a=1#abcdefghijklmnopqrstuvwxyz01234", u"/page?a=1%23abcdefghijklmnopqrstuvwxyz01234"},
        {u"/page?a=b#c", u"/page?a=b#c"},
        {u"/my page?a=1", u"/my page?a=1"},
        {u"/page?q=café&n=é", u"/page?q=caf%E9&n=%E9"},
        {u"/page?q=€ 100%", u"/page?q=%80+100%25"},
        {u"/page?q=a?b", u"/page?q=a%3Fb"},
        {u"/page?q=日", u"/page?q=%3F"},
        {u"/page?name with space=x y", u"/page?name with space=x+y"},
    };
    URLEncoder encoder;
    for (const auto& c : cases)
        EXPECT_EQ(encoder.encode(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

TEST(URLEncoder, QueryWhoseFirstPieceHasNoEqualsSignIsAClearError)
{
    URLEncoder encoder;
    try {
        encoder.encode(QStringLiteral("/page?alone&b=1"));
        FAIL() << "expected an error";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_TRUE(e.description().contains(QStringLiteral("alone")));
    }
}

TEST(URLEncoder, EncodeImplKeepsOnlyTheUnreservedCharacters)
{
    URLEncoder encoder;
    EXPECT_EQ(encoder.URLEncodeImpl(QStringLiteral("-_.~09AZaz")), QStringLiteral("-_.~09AZaz"));
    EXPECT_EQ(encoder.URLEncodeImpl(QStringLiteral("*'()!/:+")), QStringLiteral("%2A%27%28%29%21%2F%3A%2B"));
    EXPECT_EQ(encoder.URLEncodeImpl(QStringLiteral("\n%")), QStringLiteral("%0A%25"));
}

TEST(URLEncoder, ParseAnchorCutsOnlyARealAnchor)
{
    QString text = QStringLiteral("/p?a=1#top");
    EXPECT_EQ(URLEncoder::parseAnchor(text), QStringLiteral("#top"));
    EXPECT_EQ(text, QStringLiteral("/p?a=1"));
    text = QStringLiteral("#top");
    EXPECT_EQ(URLEncoder::parseAnchor(text), QString());
    EXPECT_EQ(text, QStringLiteral("#top"));
}

TEST(URLEncoder, DecodesLeniently)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("a+b%20c"), QStringLiteral("a b c")},
        {QStringLiteral("%4a%4A"), QStringLiteral("JJ")},
        {QStringLiteral("100%"), QStringLiteral("100") + QChar(0)},
        {QStringLiteral("%C3%A9"), QStringLiteral("Ã©")},
        {QStringLiteral("caf%E9"), QStringLiteral("café")},
        {QStringLiteral("%80"), QStringLiteral("€")},
        {QStringLiteral("%zzok"), QChar(0) + QStringLiteral("ok")},
        {QStringLiteral("% 4x"), QStringLiteral("\x04x")},
        {QStringLiteral("%4"), QStringLiteral("\x04")},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    URLEncoder encoder;
    for (const auto& c : cases)
        EXPECT_EQ(encoder.decode(c.in), c.out) << c.in.toStdString();
}

TEST(URLEncoder, DecodingTheEncodingGivesTheValueBack)
{
    URLEncoder encoder;
    const QString value = QStringLiteral("Crème brûlée & co. 50% (€) + ~more~\t\"q\"");
    EXPECT_EQ(encoder.decode(encoder.URLEncodeImpl(value)), value);
}

TEST(Ansi, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(quillo::toAnsi(quillo::fromAnsi(all)), all);
    EXPECT_EQ(quillo::toAnsi(QStringLiteral("é€日😀")), QByteArray("\xE9\x80??"));
}

TEST(AppendQuery, PutsTheParametersAfterOneQuestionMark)
{
    const struct {
        const char* address;
        const char* out;
    } cases[] = {
        {"https://host/db.duz", "https://host/db.duz?cmd=sync&payload="},
        {"https://host/db.duz?user=1", "https://host/db.duz?user=1&cmd=sync&payload="},
        {"https://host/db.duz?", "https://host/db.duz?cmd=sync&payload="},
        {"https://host/db.duz?user=1&", "https://host/db.duz?user=1&cmd=sync&payload="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quillo::http::appendQuery(QString::fromLatin1(c.address), QStringLiteral("cmd=sync&payload=")),
                  QString::fromLatin1(c.out))
            << c.address;
}
