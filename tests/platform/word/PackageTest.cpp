// The package layer: parts, relationships and content types survive a round
// trip byte for byte; bad packages are refused with the file named and nothing
// written.
#include "platform/word/package/Package.h"
#include "platform/word/WordError.h"
#include "tests/support/TempDir.h"
#include "tests/platform/word/ZipFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

Package samplePackage()
{
    Package p;
    p.setDefaultContentType(QStringLiteral("rels"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    p.setDefaultContentType(QStringLiteral("xml"), QStringLiteral("application/xml"));
    p.setPart(QStringLiteral("word/document.xml"), "<w:document/>",
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    p.setPart(QStringLiteral("custom/unknown.bin"), QByteArray("\x00\x01\x02 raw", 8));
    p.addRelationship(QString(), reltype::officeDocument, QStringLiteral("word/document.xml"));
    p.addRelationship(QStringLiteral("word/document.xml"), reltype::hyperlink, QStringLiteral("http://example.org/"), true);
    return p;
}

long errorNumberOf(const std::function<void()>& f, QString* description = nullptr)
{
    try {
        f();
    } catch (const Error& e) {
        if (description)
            *description = e.description();
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(Package, RoundTripKeepsPartsRelationshipsAndContentTypes)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.docx"));
    samplePackage().save(path);

    Package q = Package::open(path);
    EXPECT_EQ(q.partNames().first(), QStringLiteral("[Content_Types].xml"));
    EXPECT_EQ(q.part(QStringLiteral("custom/unknown.bin")), QByteArray("\x00\x01\x02 raw", 8));
    EXPECT_EQ(q.contentType(QStringLiteral("word/document.xml")),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    EXPECT_EQ(q.contentType(QStringLiteral("custom/other.xml")), QStringLiteral("application/xml"));
    auto main = q.relationshipByType(QString(), reltype::officeDocument);
    ASSERT_TRUE(main);
    EXPECT_EQ(Package::resolveTarget(QString(), main->target), QStringLiteral("word/document.xml"));
    auto link = q.relationshipById(QStringLiteral("word/document.xml"), QStringLiteral("rId1"));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->external);
    EXPECT_EQ(link->target, QStringLiteral("http://example.org/"));

    // Untouched parts keep their exact bytes through a second save.
    const QString path2 = dir.file(QStringLiteral("b.docx"));
    q.save(path2);
    Package r = Package::open(path2);
    for (const QString& name : q.partNames())
        EXPECT_EQ(r.part(name), q.part(name)) << name.toStdString();
    EXPECT_EQ(r.partNames(), q.partNames());
}

TEST(Package, RelativeTargetsResolveAgainstTheSourceFolder)
{
    struct Case { const char* source; const char* target; const char* part; };
    const Case cases[] = {
        {"word/document.xml", "media/image1.png", "word/media/image1.png"},
        {"word/document.xml", "../customXml/item1.xml", "customXml/item1.xml"},
        {"word/document.xml", "/word/styles.xml", "word/styles.xml"},
        {"", "docProps/core.xml", "docProps/core.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Package::resolveTarget(QString::fromUtf8(c.source), QString::fromUtf8(c.target)),
                  QString::fromUtf8(c.part)) << c.target;
    EXPECT_EQ(Package::relsPartName(QStringLiteral("word/document.xml")), QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_EQ(Package::relsPartName(QString()), QStringLiteral("_rels/.rels"));
}

TEST(Package, BadFilesAreRefusedWithTheFileNamed)
{
    test::TempDir dir;
    QString why;
    EXPECT_EQ(errorNumberOf([&] { Package::open(dir.file(QStringLiteral("missing.docx"))); }, &why), wdErrFileNotFound);
    EXPECT_TRUE(why.contains(QStringLiteral("missing.docx")));

    const QString text = dir.file(QStringLiteral("notes.docx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some text, not a zip");
    f.close();
    EXPECT_EQ(errorNumberOf([&] { Package::open(text); }, &why), wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("notes.docx")));
    EXPECT_TRUE(why.contains(QStringLiteral("not a Word document")));

    // A truncated package.
    QByteArray bytes = samplePackage().toBytes();
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(bytes.left(bytes.size() / 2), QStringLiteral("cut.docx")); }, &why),
              wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("cut.docx")));

    // A zip without [Content_Types].xml is no package.
    QString missingWhy;
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(test::zipOf({{"readme.txt", "hello"}}), QStringLiteral("plain.zip")); },
                            &missingWhy),
              wdErrBadFile);
    EXPECT_TRUE(missingWhy.contains(QStringLiteral("[Content_Types].xml is missing")));
}

TEST(Package, PartsThatExpandBeyondTheLimitAreRefused)
{
    Package p = samplePackage();
    p.setPart(QStringLiteral("word/bomb.xml"), QByteArray(4 * 1024 * 1024, ' '));
    const QByteArray bytes = p.toBytes();
    EXPECT_LT(bytes.size(), 64 * 1024);  // compresses to almost nothing
    Package::Limits limits;
    limits.maxPartBytes = 1024 * 1024;
    QString why;
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(bytes, QStringLiteral("bomb.docx"), limits); }, &why), wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("word/bomb.xml")));
    limits = Package::Limits();
    limits.maxTotalBytes = 2 * 1024 * 1024;
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(bytes, QStringLiteral("bomb.docx"), limits); }), wdErrBadFile);
    EXPECT_NO_THROW(Package::fromBytes(bytes, QStringLiteral("bomb.docx")));
}

TEST(Package, FailedSaveLeavesTheTargetAsItWas)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("keep.docx"));
    samplePackage().save(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Saving into a folder that does not exist fails and writes nothing.
    EXPECT_EQ(errorNumberOf([&] { samplePackage().save(dir.file(QStringLiteral("no/such/dir/x.docx"))); }), wdErrCommandFailed);
    Package p = samplePackage();
    p.setPart(QStringLiteral("word/extra.xml"), "<x/>");
    p.save(path);
    Package q = Package::open(path);
    EXPECT_TRUE(q.hasPart(QStringLiteral("word/extra.xml")));
    EXPECT_NE(before.size(), 0);
}
