#include "toolbar/ads/Advertisement.h"

#include "platform/automation/ObjectFactory.h"
#include "services/http/Main2.h"
#include "tests/services/http/UrlRecorder.h"
#include "tests/toolbar/ads/AdvertisementTestSupport.h"
#include "tests/toolbar/painting/PaintingSupport.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// A settings line as the package reader hands it: the NUL that ends its
// string, then spaces.
QString asRead(const QString& line) { return line + QChar(0) + QStringLiteral("    "); }

QStringList listOf(const StringArray& array)
{
    QStringList list;
    for (qint32 i = array.lBound(); i <= array.uBound(); ++i)
        list << array(i);
    return list;
}

const QString kEmail = QStringLiteral("ann@example.org");
const QString kDefaultAddress = QStringLiteral("https://www.quillopaper.com?emailAddress=ann@example.org");

}  // namespace

class AdvertisementRecordTest : public test::AdvertisementTest {
protected:
    void SetUp() override
    {
        AdvertisementTest::SetUp();
        recording->machine[QStringLiteral("email")] = kEmail;
    }
    std::shared_ptr<Advertisement> make(const QString& line, DateValue today = date(2009, 6, 1))
    {
        auto ad = std::make_shared<Advertisement>();
        accepted = ad->Initialize(picture, line, today);
        return ad;
    }

    test::TwipsPerPixel twips{15};
    std::shared_ptr<Picture> picture = test::pictureOf(test::DrawingTarget::filled(6, 4, test::kWhite));
    bool accepted = false;
};

TEST_F(AdvertisementRecordTest, SettingsLinesGiveTheirRecords)
{
    const struct {
        const char* what;
        QString line;
        bool accepted;
        qint32 duration;
        QString website, filter;
        QStringList keys;
        bool visible;
    } cases[] = {
        {"field-name line",
         asRead(QStringLiteral("StartDate$EndDate$Repeat$Kind$Filter$Time$Website")),
         true,
         5000,
         kDefaultAddress,
         "",
         {},
         true},
        {"no $", asRead(QStringLiteral("2008/01/01")), true, 5000, kDefaultAddress, "", {}, true},
        {"spaces only", QStringLiteral("    "), false, 0, "", "", {}, true},
        {"the NUL alone", asRead(QString()), true, 5000, kDefaultAddress, "", {}, true},
        {"dated, NUL and spaces",
         asRead(QStringLiteral("2008/01/01$2099/01/01$D1$$$10000$https://www.quillopaper.com/offer.cfm#top")),
         true,
         10000,
         QStringLiteral("https://www.quillopaper.com/offer.cfm?emailAddress=ann@example.org#top"),
         "",
         {},
         true},
        {"eight fields",
         asRead(QStringLiteral("2008/01/01$2099/01/01$W1$x$$7000$https://a.org/p$more")),
         true,
         7000,
         QStringLiteral("https://a.org/p?emailAddress=ann@example.org"),
         "",
         {},
         true},
        {"a filter",
         asRead(QStringLiteral("2008/01/01$2099/01/01$D1$$Style=MLA~~Kind=$7000$https://a.org")),
         true,
         7000,
         QStringLiteral("https://a.org?emailAddress=ann@example.org"),
         QStringLiteral("Style=MLA~~Kind="),
         {QStringLiteral("Style"), QString(), QStringLiteral("Kind")},
         false},
        {"window before today",
         asRead(QStringLiteral("2008/01/01$2008/01/31$D1$$$10000$https://a.org")),
         false,
         0,
         "",
         "",
         {},
         true},
        {"rule not today",
         asRead(QStringLiteral("2008/01/01$2099/01/31$Y12/25$$$10000$https://a.org")),
         false,
         0,
         "",
         "",
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ad = make(c.line);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(ad->Duration(), c.duration);
        EXPECT_EQ(ad->website(), c.website);
        EXPECT_EQ(ad->filter(), c.filter);
        EXPECT_EQ(listOf(ad->listenKeys()), c.keys);
        EXPECT_EQ(ad->visible(), c.visible);
        // The picture and its size are kept only for a record in use.
        EXPECT_EQ(ad->width(), c.accepted ? 6 : 0);
        EXPECT_EQ(ad->height(), c.accepted ? 4 : 0);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRecordTest, TheEmailGoesAfterTheFirstQuestionMarkOrBeforeTheHash)
{
    const struct {
        const char *address, *email, *expected;
    } cases[] = {
        {"https://a.org/p", "ann@example.org", "https://a.org/p?emailAddress=ann@example.org"},
        {"https://a.org/p#top", "ann@example.org", "https://a.org/p?emailAddress=ann@example.org#top"},
        {"https://a.org/p#top?x=1", "ann@example.org", "https://a.org/p#top?emailAddress=ann@example.org&x=1"},
        {"https://a.org/p?x=1#top", "ann@example.org", "https://a.org/p?emailAddress=ann@example.org&x=1#top"},
        {"https://a.org/p?", "ann@example.org", "https://a.org/p?emailAddress=ann@example.org&"},
        {"https://a.org/p", "", "https://a.org/p?emailAddress="},
        {"https://a.org/p?x=1", "", "https://a.org/p?emailAddress=&x=1"},
        {"https://a.org/p", "a b&c", "https://a.org/p?emailAddress=a b&c"},
    };
    for (const auto& c : cases) {
        recording->machine[QStringLiteral("email")] = QString::fromUtf8(c.email);
        auto ad = make(asRead(QStringLiteral("2008/01/01$2099/01/01$D1$$$1$") + QString::fromUtf8(c.address)));
        EXPECT_EQ(ad->website(), QString::fromUtf8(c.expected)) << c.address;
    }
    // Read once per record, when its line is taken.
    recording->reads.clear();
    auto ad = make(asRead(QStringLiteral("StartDate")));
    ad->website();
    ad->ClickOnAd();
    EXPECT_EQ(recording->reads, QStringList{QStringLiteral("machine:email")});
}

TEST_F(AdvertisementRecordTest, AFailedFieldLeavesItsMemberEmptyWhileTheRecordIsUsed)
{
    const struct {
        const char* what;
        QString line;
        bool accepted;
        qint32 duration;
        QString website;
        QList<qint32> errors;
    } cases[] = {
        {"too few fields",
         QStringLiteral("2008/01/01$2099/01/01$D1$$"),
         true,
         0,
         QStringLiteral("?emailAddress=ann@example.org"),
         {9, 9}},
        {"a bad date", QStringLiteral("2008/13/45$2099/01/01$D1$$$10000$https://a.org"), false, 0, "", {13}},
        {"no date at all", QStringLiteral("soon$2099/01/01$D1$$$10000$https://a.org"), false, 0, "", {13}},
        // The end date is read before the missing repeat field, and the line's
        // closing NUL makes it no date.
        {"a dated line of two fields", QStringLiteral("2008/01/01$2099/01/01"), false, 0, "", {13}},
        {"a bad display time",
         QStringLiteral("2008/01/01$2099/01/01$D1$$$soon$https://a.org"),
         true,
         0,
         QStringLiteral("https://a.org?emailAddress=ann@example.org"),
         {13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors->questions.clear();
        errors->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};
        auto ad = make(asRead(c.line));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(ad->Duration(), c.duration);
        EXPECT_EQ(ad->website(), c.website);
        QList<qint32> numbers;
        for (const auto& q : errors->questions)
            numbers << q.number;
        EXPECT_EQ(numbers, c.errors);
    }
}

TEST_F(AdvertisementRecordTest, APictureOverSixteenBitsIsAnOverflow)
{
    picture = test::pictureOf(test::DrawingTarget::filled(40000, 1, test::kWhite));
    errors->answers = {rirIgnoreLine};
    auto ad = make(asRead(QStringLiteral("StartDate")));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(ad->width(), 0);
    EXPECT_EQ(ad->height(), 1);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.front().number, 6);
}

TEST_F(AdvertisementRecordTest, TheFilterReadsTheDocumentTheUserAndTheMachineSettings)
{
    openDocumentNamed(QStringLiteral("paper.docx"));
    const struct {
        const char *where, *value, *condition;
        bool visible;
    } cases[] = {
        {"", "", "", true},
        {"document", "x", "", false},
        {"user", "x", "", false},
        {"machine", "x", "", false},
        {"document", "MLA", "MLA", true},
        {"user", "MLA", "!APA|!MLA", true},
        {"machine", "mla", "MLA", false},
        {"machine", "mla", "has_MLA", true},
        {"user", "!x", "!x", true},
        {"document", "APA", "has_", true},
    };
    for (const auto& c : cases) {
        const QString where = QString::fromUtf8(c.where), value = QString::fromUtf8(c.value);
        CommonPropertyFunctions::setDocumentValue(context(), QStringLiteral("Style"),
                                                  where == u"document" ? value : QString());
        recording->setGlobalUserValue(QStringLiteral("Style"), where == u"user" ? value : QString());
        recording->machine[QStringLiteral("Style")] = where == u"machine" ? value : QString();
        auto ad = make(QStringLiteral("2008/01/01$2099/01/01$D1$$Style=") + QString::fromUtf8(c.condition) +
                       QStringLiteral("$1$https://a.org"));
        EXPECT_EQ(ad->visible(), c.visible) << c.where << " " << c.value << " / " << c.condition;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRecordTest, TheFirstFailingWordEndsTheFilter)
{
    auto ad = make(QStringLiteral("2008/01/01$2099/01/01$D1$$~A=x~B=$1$https://a.org"));
    recording->reads.clear();
    EXPECT_FALSE(ad->visible());
    EXPECT_EQ(recording->reads, (QStringList{QStringLiteral("user:A"), QStringLiteral("machine:A")}));

    // A word without "=" is its whole name as a key, and no condition.
    ad = make(QStringLiteral("2008/01/01$2099/01/01$D1$$Style~B=$1$https://a.org"));
    EXPECT_EQ(listOf(ad->listenKeys()), (QStringList{QStringLiteral("Style"), QStringLiteral("B")}));
    EXPECT_FALSE(ad->visible());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.front().number, 9);
}

TEST_F(AdvertisementRecordTest, TheBackBufferShowsTheBackgroundUnderTheBlueAndThePictureElsewhere)
{
    // A background whose pixels tell where they come from: red grows across,
    // green down.
    QImage background(16, 10, QImage::Format_ARGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x * 10, y * 10, 0));
    test::DrawingTarget target(background);
    const auto backgroundAt = [&](int x, int y) { return target.pixel(x, y); };

    const struct {
        int pictureWidth, x;
    } cases[] = {{7, 2}, {5, 2}, {3, 4}};  // 10 - width: 3, 5 and 7; halves to even
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictureWidth);
        QImage image = test::DrawingTarget::filled(c.pictureWidth, 4, 0x00FFFFFF);
        image.setPixel(0, 0, test::kBluePixel);
        picture = test::pictureOf(image);
        picture->Handle();  // the picture's own bitmap, made before counting
        const gdi::LiveObjects before = gdi::liveObjects();
        auto ad = make(asRead(QStringLiteral("StartDate")));
        ad->InitBackBuffer(target.dc, 3, 2, 10, 6);
        ad->InitBackBuffer(target.dc, 3, 2, 10, 6);
        EXPECT_EQ(gdi::liveObjects().contexts, before.contexts + 1);
        EXPECT_EQ(gdi::liveObjects().bitmaps, before.bitmaps + 1);

        const gdi::Handle buffer = ad->hdc();
        const int y = 1;  // (6 - 4) / 2
        EXPECT_EQ(gdi::getPixel(buffer, 0, 0), backgroundAt(3, 2));
        EXPECT_EQ(gdi::getPixel(buffer, c.x, y), backgroundAt(3 + c.x, 2 + y));  // the blue pixel
        EXPECT_EQ(gdi::getPixel(buffer, c.x + 1, y), test::kWhite);
        EXPECT_EQ(gdi::getPixel(buffer, c.x + c.pictureWidth - 1, y + 3), test::kWhite);
        EXPECT_EQ(gdi::getPixel(buffer, c.x + c.pictureWidth, y + 3),
                  backgroundAt(3 + c.x + c.pictureWidth, 2 + y + 3));
        EXPECT_EQ(gdi::getPixel(buffer, c.x - 1, y), backgroundAt(3 + c.x - 1, 2 + y));

        ad.reset();
        EXPECT_EQ(gdi::liveObjects(), before);
        EXPECT_TRUE(test::drawsAsBefore(*picture));  // its bitmap stays the picture's
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementRecordTest, ARecordWithoutBackBufferDeletesNothing)
{
    picture->Handle();
    const gdi::LiveObjects before = gdi::liveObjects();
    make(asRead(QStringLiteral("StartDate"))).reset();
    EXPECT_EQ(gdi::liveObjects(), before);
    EXPECT_TRUE(test::drawsAsBefore(*picture));
}

TEST(AdvertisementAddress, OnlyWebAddressesOpen)
{
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://www.quillopaper.com/offer.cfm?emailAddress=a", true},
        {"http://example.org/a", true},
        {"www.example.org/a?emailAddress=a", true},
        {"example.org", true},
        {"file:///etc/passwd?emailAddress=a", false},
        {"FILE:/etc/passwd", false},
        {"file:passwd", false},
        {"/etc/passwd?emailAddress=a", false},
        {"c:\\windows\\x.exe", false},
        {"C:\\windows\\x.exe", false},
        {"ftp://example.org/x", false},
        {"javascript://x", false},
        {"javascript:alert(1)", false},
        {"mailto:ann@example.org", false},
        {"news:comp.lang", false},
        {"http:example.org", false},
        // Schemes in either case, and ports.
        {"HTTPS://example.org/x", true},
        {"Http://example.org:8080/x?emailAddress=a", true},
        {"https://example.org:8443", true},
        {"example.org:8080/x", true},
        {"localhost:8080?emailAddress=a", true},
        {"FTP://example.org:21/x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Advertisement::opensInBrowser(QString::fromUtf8(c.address)), c.opens) << c.address;
    }
}

class AdvertisementClickTest : public AdvertisementRecordTest {
protected:
    void SetUp() override
    {
        AdvertisementRecordTest::SetUp();
        registerHTTP(ObjectFactory::instance());
    }
    QList<QUrl> click(const QString& address)
    {
        http::test::UrlRecorder browser({QStringLiteral("https"), QStringLiteral("http")});
        auto ad = make(address.isEmpty() ? asRead(QStringLiteral("StartDate"))
                                         : asRead(QStringLiteral("2008/01/01$2099/01/01$D1$$$1$") + address));
        const QString before = ad->website();
        ad->ClickOnAd();
        EXPECT_EQ(ad->website(), before);  // the record does not change
        return browser.opened;
    }
};

TEST_F(AdvertisementClickTest, AClickOpensTheAddressWithTheEncodedEmail)
{
    recording->machine[QStringLiteral("email")] = QStringLiteral("ann+b@example.org");
    QList<QUrl> opened = click(QStringLiteral("https://www.quillopaper.com/offer.cfm#top"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[0].path(), QStringLiteral("/offer.cfm"));
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("top"));
    EXPECT_TRUE(opened[0].toString(QUrl::FullyEncoded).contains(QStringLiteral("emailAddress=ann%2Bb%40example.org")))
        << opened[0].toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("emailAddress"), QUrl::FullyDecoded),
              QStringLiteral("ann+b@example.org"));

    // The default address keeps its https.
    opened = click(QString());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[0].host(), QStringLiteral("www.quillopaper.com"));

    // Without a scheme it goes out as http.
    recording->machine[QStringLiteral("email")] = kEmail;
    opened = click(QStringLiteral("www.example.org/a"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded).toStdString(),
              "http://www.example.org/a?emailAddress=ann%40example.org");
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementClickTest, AClickReadsTheSchemeInEitherCaseAndKeepsThePort)
{
    const struct {
        const char* address;
        const char* opened;
    } cases[] = {
        {"HTTP://Example.org:8080/offer", "http://example.org:8080/offer?emailAddress=ann%40example.org"},
        {"HttpS://a.org/p#top", "https://a.org/p?emailAddress=ann%40example.org#top"},
        {"a.org:8080/p", "http://a.org:8080/p?emailAddress=ann%40example.org"},
    };
    recording->machine[QStringLiteral("email")] = kEmail;
    for (const auto& c : cases) {
        const QList<QUrl> opened = click(QString::fromUtf8(c.address));
        ASSERT_EQ(opened.size(), 1) << c.address;
        EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded).toStdString(), c.opened) << c.address;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementClickTest, AClickOnALocalFileOrAnotherSchemeOpensNothing)
{
    for (const char* address :
         {"file:///etc/passwd", "/etc/passwd", "ftp://example.org/x", "C:\\x.exe", "FILE:///etc/passwd"}) {
        EXPECT_TRUE(click(QString::fromUtf8(address)).isEmpty()) << address;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AdvertisementClickTest, WithoutAnHttpClientTheClickIsError429)
{
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(http::kProgId));
    EXPECT_TRUE(click(QStringLiteral("https://a.org")).isEmpty());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.front().number, 429);
    registerHTTP(ObjectFactory::instance());
}
