// The ribbon XML against the expected file written from the control table,
// and the rules each control element follows.
#include "tests/toolbar/ribbon/RibbonTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

QString expectedRibbonXml()
{
    QFile file(QStringLiteral(QUILLO_RIBBON_TEST_DATA "/ribbon-QuilloPaper.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The control elements of a document: id -> attributes in document order.
struct ParsedControl {
    QString element;
    QStringList attributeNames;
    QXmlStreamAttributes attributes;
};

QList<std::pair<QString, ParsedControl>> controlsOf(const QString& xml)
{
    QList<std::pair<QString, ParsedControl>> controls;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (name != QLatin1String("button") && name != QLatin1String("toggleButton"))
            continue;
        ParsedControl c{name, {}, reader.attributes()};
        for (const QXmlStreamAttribute& a : reader.attributes())
            c.attributeNames.append(a.name().toString());
        controls.append({reader.attributes().value(QLatin1String("id")).toString(), c});
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return controls;
}

}  // namespace

TEST(RibbonXml, WholeDocumentForTheProductNameIsTheExpectedOne)
{
    RibbonFixture r;
    const QString xml = r.handler->GetRibbonXML();
    EXPECT_EQ(xml, expectedRibbonXml());
    EXPECT_FALSE(xml.contains(QLatin1Char('\n')));
    EXPECT_FALSE(xml.startsWith(QStringLiteral("<?xml")));
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST(RibbonXml, ControlsStandInTheDesignedOrderWithTheirAttributes)
{
    RibbonFixture r;
    const auto controls = controlsOf(r.handler->GetRibbonXML());
    QStringList ids;
    for (const auto& [id, c] : controls)
        ids.append(id);
    EXPECT_EQ(ids.join(QLatin1Char(' ')),
              QStringLiteral("KwP26 KwP0 KwP1 KwP2 KwP24 KwP25 KwP5 KwP6 KwP7 KwP15 KwP13 KwP14 KwP8 KwP9 KwP10 "
                             "KwP11 KwP12 KwP16 KwP17 KwP18 KwP19 KwP20 KwP21 KwP22 KwP23"));
    for (const auto& [id, c] : controls) {
        const int n = id.mid(3).toInt();
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(c.attributeNames.mid(0, 4), (QStringList{"id", "description", "supertip", "getEnabled"}));
        EXPECT_EQ(c.attributes.value(QLatin1String("description")), c.attributes.value(QLatin1String("supertip")));
        const QString text = c.attributes.value(QLatin1String("description")).toString();
        // One period added, except for the text that ends in "!".
        if (n == 25) {
            EXPECT_TRUE(text.endsWith(QStringLiteral("paper!")));
        } else {
            EXPECT_TRUE(text.endsWith(QLatin1Char('.')) && !text.endsWith(QStringLiteral("..")));
        }
        const bool productLabel = n == 0 || n == 1 || n == 26;
        const bool builtIn = n >= 16 && n <= 22;
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("getImage")), productLabel);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("getLabel")), productLabel);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("label")), !productLabel);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("imageMso")), builtIn);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("image")), !productLabel && !builtIn);
        if (c.attributeNames.contains(QStringLiteral("image"))) {
            EXPECT_EQ(c.attributes.value(QLatin1String("image")).toString(), QString::number(n));
        }
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("showLabel")), n >= 8 && n <= 12);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("getPressed")), n == 23);
        EXPECT_EQ(c.attributeNames.contains(QStringLiteral("getScreentip")), n == 23);
        EXPECT_EQ(c.element, n == 23 ? QStringLiteral("toggleButton") : QStringLiteral("button"));
    }
}

TEST(RibbonXml, WorkedExampleControlsAreWrittenExactly)
{
    RibbonFixture r;
    EXPECT_EQ(
        r.handler->AddButton(QStringLiteral("16")),
        QStringLiteral("<button id=\"KwP16\" description=\"Go to the quick bookmark you have previously set in the "
                       "document (F2).\" supertip=\"Go to the quick bookmark you have previously set in the document "
                       "(F2).\" getEnabled=\"GetEnabled\" size=\"large\" imageMso=\"BookmarkInsert\" label=\"Go to "
                       "Quick Bookmark\" keytip=\"B\" onAction=\"RibbonCallback\"/>"));
    EXPECT_TRUE(r.handler->AddButton(QStringLiteral("9"))
                    .contains(QStringLiteral("getEnabled=\"GetEnabled\" showLabel=\"false\" image=\"9\" label=\"Set as "
                                             "Heading Level 1\" keytip=\"1\" onAction=\"RibbonCallback\"/>")));
    EXPECT_TRUE(r.handler->AddButton(QStringLiteral("23"))
                    .endsWith(QStringLiteral("onAction=\"RibbonCallbackToggleButton\" getPressed=\"GetPressed\" "
                                             "getScreentip=\"GetScreenTip\"/>")));
}

TEST(RibbonXml, AddButtonMatchesOnlyTheExactNumberText)
{
    RibbonFixture r;
    for (const char* id : {"3", "4", "27", "x", "05", " 5", "", "-1", "5 "})
        EXPECT_EQ(r.handler->AddButton(QString::fromLatin1(id)), QString()) << id;
    EXPECT_TRUE(r.handler->AddButton(QStringLiteral("5")).startsWith(QStringLiteral("<button id=\"KwP5\" ")));
}

TEST(RibbonXml, ProductNameReachesOnlyTheTabAndGroupLabels)
{
    struct Case {
        const char* name;
        const char* tabLabel;
        const char* coreLabel;
    };
    const Case cases[] = {
        {"", "label=\"\"", "label=\" Core Features\""},
        {"Other", "label=\"Other\"", "label=\"Other Core Features\""},
        {"A \"B\" & <C>", "label=\"A &quot;B&quot; &amp; &lt;C&gt;\"",
         "label=\"A &quot;B&quot; &amp; &lt;C&gt; Core Features\""},
    };
    for (const Case& c : cases) {
        RibbonFixture r(QString::fromUtf8(c.name));
        const QString xml = r.handler->GetRibbonXML();
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(xml.contains(QStringLiteral("<tab id=\"QuilloPaper\" ") + QString::fromUtf8(c.tabLabel)));
        EXPECT_TRUE(xml.contains(QStringLiteral("insertAfterMso=\"GroupCitationsAndBibliography\" ") +
                                 QString::fromUtf8(c.tabLabel)));
        EXPECT_TRUE(xml.contains(QStringLiteral("<group id=\"GroupQuilloPaper\" ") + QString::fromUtf8(c.coreLabel)));
        // Well-formed, and the parser gives the name back.
        QXmlStreamReader reader(xml);
        QString tabLabel;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("tab") &&
                reader.attributes().hasAttribute(QLatin1String("id")))
                tabLabel = reader.attributes().value(QLatin1String("label")).toString();
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        EXPECT_EQ(tabLabel, QString::fromUtf8(c.name));
    }
}

TEST(RibbonXml, LabelsKeepTheNameTheXmlWasBuiltWith)
{
    RibbonFixture r;
    const QString before = r.handler->GetRibbonXML();
    r.handler->productNameChanged(QStringLiteral("Other"));
    EXPECT_TRUE(before.contains(QStringLiteral("label=\"QuilloPaper Core Features\"")));
    EXPECT_TRUE(r.handler->GetRibbonXML().contains(QStringLiteral("label=\"Other Core Features\"")));
    EXPECT_EQ(r.handler->GetCustomUI(QStringLiteral("Microsoft.Word.Document")), r.handler->GetRibbonXML());
}
