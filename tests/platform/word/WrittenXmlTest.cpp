// What the engine writes is valid XML in UTF-8 whatever its parser let in:
// character references to control characters and surrogates, and bytes that
// are not UTF-8, are written in a form XML can hold, and read back as the
// engine read them before.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/Xml.h"
#include "platform/word/package/Package.h"
#include "tests/platform/word/PackageCheck.h"
#include "tests/platform/word/ZipFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

// Empty when bytes are well-formed XML in UTF-8, else what the reader says.
QString xmlError(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    if (utf8.hasError())
        return QStringLiteral("not UTF-8");
    QXmlStreamReader r(bytes);
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? r.errorString() : QString();
}

const QByteArray kSettingsRel =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" )"
    R"(Target="settings.xml"/></Relationships>)";

}  // namespace

TEST(WrittenXml, PartsAreWrittenAsValidXmlWhateverTheParserLetIn)
{
    const struct {
        const char* what;
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"control characters in an attribute and in text", "<a b=\"x&#x1;y&#31;\">&#x8;</a>",
         "<a b=\"x_x0001_y_x001F_\">_x0008_</a>"},
        {"tab, line feed and carriage return stay", "<a b=\"&#9;&#10;&#13;\">&#x9;</a>",
         "<a b=\"&#09;&#10;&#13;\">\t</a>"},
        {"non-characters", "<a b=\"&#xFFFE;\">&#xFFFF;</a>", "<a b=\"_xFFFE_\">_xFFFF_</a>"},
        {"a lone surrogate, as the engine reads it", "<a>x&#xD800;y</a>",
         "<a>x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDy</a>"},
        {"characters XML holds are left alone", "<a b=\"&amp;&lt;\">\xC3\xA9\xF0\x9F\x98\x80&#x10000;</a>",
         "<a b=\"&amp;&lt;\">\xC3\xA9\xF0\x9F\x98\x80\xF0\x90\x80\x80</a>"},
        {"a reference inside CDATA is text", "<a><![CDATA[&#01;]]></a>", "<a><![CDATA[&#01;]]></a>"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(xml::parse(doc, c.in)) << c.what;
        const QByteArray written = xml::serialize(doc);
        EXPECT_EQ(written, c.out) << c.what;
        EXPECT_EQ(xmlError(written), QString()) << c.what;
    }
}

// The writer passes over plain text several bytes at a time: a character to
// mend is found wherever it stands among them, and one that needs nothing
// (an escaped '&', a tab, a character of two bytes) stays as it is.
TEST(WrittenXml, CharactersToMendAreFoundAtEveryPlaceInLongText)
{
    const struct {
        QByteArray in, out;
    } characters[] = {{"&#x1;", "_x0001_"}, {"\xC3\xA9", "\xC3\xA9"}, {"&amp;", "&amp;"}, {"\t", "\t"}};
    for (const auto& c : characters) {
        for (int at = 0; at < 20; ++at) {
            const QByteArray before(at, 'x'), after(19 - at, 'y');
            pugi::xml_document doc;
            ASSERT_TRUE(xml::parse(doc, "<a>" + before + c.in + after + "</a>"));
            EXPECT_EQ(xml::serialize(doc), "<a>" + before + c.out + after + "</a>") << c.in.constData() << " at " << at;
        }
    }
}

TEST(WrittenXml, VariablesHoldingCharactersXmlCannotHoldSaveAValidSettingsPart)
{
    const QByteArray settings =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docVars>)"
        R"(<w:docVar w:name="control" w:val="a&#x1;b"/>)"
        R"(<w:docVar w:name="lone" w:val="x&#xD800;y"/>)"
        R"(<w:docVar w:name="n&#x2;ame" w:val="plain"/>)"
        R"(<w:docVar w:name="written" w:val="1_x000D__x000A_2"/>)"
        R"(</w:docVars></w:settings>)";
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("vars.docx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::docxWithBody("<w:p><w:r><w:t>text</w:t></w:r></w:p>",
                                   {{"word/_rels/document.xml.rels", kSettingsRel}, {"word/settings.xml", settings}}));
    }
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(path);
    const QStringList read = doc->Variables()->names();
    std::vector<std::pair<QString, QString>> before;
    for (const QString& name : read)
        before.emplace_back(name, doc->Variables()->Item(name)->Value());
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[0].second, QStringLiteral("a") + QChar(1) + QStringLiteral("b"));
    EXPECT_EQ(before[2].first, QStringLiteral("n") + QChar(2) + QStringLiteral("ame"));
    doc->Save();
    doc->Close(wdDoNotSaveChanges);

    EXPECT_EQ(test::packageFaults(test::fileBytes(path)), QStringList());
    const QByteArray saved = Package::open(path).part(QStringLiteral("word/settings.xml"));
    EXPECT_EQ(xmlError(saved), QString()) << saved.constData();
    EXPECT_TRUE(saved.contains("w:val=\"a_x0001_b\"")) << saved.constData();

    DocumentPtr again = app->Documents()->Open(path);
    std::vector<std::pair<QString, QString>> after;
    for (const QString& name : again->Variables()->names())
        after.emplace_back(name, again->Variables()->Item(name)->Value());
    EXPECT_EQ(after, before);
}
