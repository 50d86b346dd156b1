// Writing a filled skeleton into a document: pruning, section breaks, the
// cursor's place, the closing page break and failures.
#include "BuilderFixture.h"

#include "platform/word/om/TabStops.h"

#include <QRegularExpression>

using namespace quillo;
using namespace quillo::builder;
using quillo::test::shown;
using quillo::test::withFieldMarks;

namespace {

Array<bool> partsOf(QList<bool> v) { return Array<bool>::fromList(std::move(v)); }

// A skeleton of five sections of one part each; part i's page types "Pi".
std::shared_ptr<KwPDocument> fiveSections(host::HostApplication* word, QList<bool> parts, float top = 72,
                                          float topStart = 72, const QString& header = QStringLiteral("2Name"),
                                          float left = 72)
{
    auto d = std::make_shared<KwPDocument>();
    d->Initialize(word, 0, partsOf(parts), StringArray(), nullptr,
                  Array<float>::fromList({top, left, 72, 72, topStart, 72}), true, true, false,
                  QStringLiteral("footnote"), nullptr, QString());
    for (qint16 i = 0; i < 5; ++i) {
        auto s = d->AddSection(i, i, true, true, false, false, false, false, header);
        s->addPage()->addText(QStringLiteral("P%1").arg(i));
    }
    return d;
}

// A header's text with each field shown as {code}, its result left out, so
// that page numbers read the same in every section.
QString headerShown(const word::HeaderFooterPtr& h)
{
    QString t = withFieldMarks(h->Range()->textWithFieldCodes());
    t.replace(QRegularExpression(QStringLiteral("\\|[^}]*\\}")), QStringLiteral("}"));
    t.remove(QStringLiteral("\\* MERGEFORMAT "));
    return shown(t);
}

std::string plain(const QString& s) { return s.toStdString(); }

// A document of two Word sections, "Mine" and "Later", whose first section
// has a left margin of 50 and a header of its own; the cursor stands at the
// start of the second.
void twoUserSections(const word::DocumentPtr& doc)
{
    doc->Content()->setText(QStringLiteral("Mine"));
    doc->PageSetup()->setLeftMargin(50);
    doc->Sections()->Item(1)->Headers()->Item(1)->Range()->setText(QStringLiteral("My head"));
    doc->selection()->SetRange(4, 4);
    doc->selection()->InsertBreak(2);
    doc->selection()->TypeText(QStringLiteral("Later"));
    const int cursor = doc->Sections()->Item(2)->Range()->Start();
    doc->selection()->SetRange(cursor, cursor);
}

}  // namespace

using DocumentBuild = quillo::test::BuilderFixture;

TEST_F(DocumentBuild, NothingChosenLeavesTheDocumentUntouched)
{
    auto d = fiveSections(word.get(), {false, false, false, false, false}, 72, 144);
    doc->PageSetup()->setTopMargin(50);
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    EXPECT_EQ(text(), QStringLiteral("\r"));
    EXPECT_EQ(doc->Sections()->Count(), 1);
    EXPECT_EQ(doc->PageSetup()->TopMargin(), 50);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DocumentBuild, KeptSectionsGetWordSectionsOfTheirOwnInOrder)
{
    auto d = fiveSections(word.get(), {true, false, true, false, true});
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    ASSERT_EQ(doc->Sections()->Count(), 3);
    const QStringList expected{QStringLiteral("P0"), QStringLiteral("P2"), QStringLiteral("P4")};
    for (int i = 1; i <= 3; ++i) {
        const QString t = doc->Sections()->Item(i)->Range()->Text();
        EXPECT_TRUE(t.startsWith(expected[i - 1])) << i << shown(t).toStdString();
        // Each kept section wrote its own running head into its Word section.
        EXPECT_FALSE(doc->Sections()->Item(i)->Headers()->Item(1)->LinkToPrevious()) << i;
    }
    EXPECT_EQ(doc->PageSetup()->TopMargin(), 72);
}

TEST_F(DocumentBuild, EverySectionShowsItsRunningHeadOnce)
{
    struct Case {
        QString header;
        QString expected;  // each section's primary header, fields as {code}
    } cases[] = {
        {QStringLiteral("2Name"), QStringLiteral("Name<9>{ PAGE }<13>")},
        {QStringLiteral("3Running head: SHORT"),
         QStringLiteral("Running head: { MACROBUTTON  NoMacro SHORT }<9>{ PAGE }<13>")},
    };
    for (const auto& c : cases) {
        doc = app->Documents()->Add();
        auto d = fiveSections(word.get(), {true, false, true, false, true}, 72, 72, c.header);
        d->buildDocument(true, params, QStringLiteral("Quillo"));
        ASSERT_EQ(doc->Sections()->Count(), 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(plain(headerShown(doc->Sections()->Item(i)->Headers()->Item(1))), plain(c.expected))
                << c.header.toStdString() << " section " << i;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(DocumentBuild, ThePapersMarginsAndHeaderTabLeaveTheUsersEarlierSectionsAlone)
{
    twoUserSections(doc);
    doc->PageSetup()->setPageWidth(612);
    auto tabPositions = [](const word::SectionPtr& s) {
        QList<double> out;
        auto tabs = s->Headers()->Item(1)->Range()->ParagraphFormat()->TabStops();
        for (int i = 1; i <= tabs->Count(); ++i)
            out << tabs->Item(i)->Position();
        return out;
    };
    const QList<double> myTabs = tabPositions(doc->Sections()->Item(1));
    auto d = fiveSections(word.get(), {true, true, false, false, false}, 72, 72, QStringLiteral("2Name"), 90);
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    ASSERT_EQ(doc->Sections()->Count(), 3);

    auto mine = doc->Sections()->Item(1);
    EXPECT_EQ(mine->PageSetup()->LeftMargin(), 50);
    EXPECT_EQ(plain(shown(mine->Headers()->Item(1)->Range()->Text())), "My head<13>");
    EXPECT_EQ(tabPositions(mine), myTabs);

    for (int i = 2; i <= 3; ++i) {
        auto paper = doc->Sections()->Item(i);
        EXPECT_EQ(paper->PageSetup()->LeftMargin(), 90) << i;
        // The paper's header is its own: its running head, not the user's.
        EXPECT_EQ(plain(headerShown(paper->Headers()->Item(1))), "Name<9>{ PAGE }<13>") << i;
        auto tabs = paper->Headers()->Item(1)->Range()->ParagraphFormat()->TabStops();
        ASSERT_EQ(tabs->Count(), 1) << i;
        EXPECT_DOUBLE_EQ(tabs->Item(1)->Position(), 612 - 90 - 72) << i;
        EXPECT_EQ(tabs->Item(1)->Alignment(), 2) << i;
    }
}

// The skeleton is built in a paragraph of its own: the text after the
// cursor stays its own paragraph in its own style, on the next page.
TEST_F(DocumentBuild, TextAfterTheCursorFollowsAPageBreak)
{
    doc->Content()->setText(QStringLiteral("Existing text."));
    doc->selection()->SetRange(0, 0);
    auto d = fiveSections(word.get(), {true, false, false, false, false});
    d->buildDocument(false, params, QStringLiteral("Quillo"));
    const QString t = text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("P0\r \x0c\r"
                                            "Existing text.\r")))
        << shown(t).toStdString();
    auto existing = doc->Paragraphs()->Item(doc->Paragraphs()->Count());
    EXPECT_EQ(existing->Range()->Text(), QStringLiteral("Existing text.\r"));
    EXPECT_EQ(existing->Style()->NameLocal(), QStringLiteral("Normal"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DocumentBuild, TheUsersSectionsBeforeTheCursorKeepTheirLayout)
{
    // The document has two Word sections; the cursor stands in the second.
    doc->Content()->setText(QStringLiteral("Mine"));
    doc->selection()->SetRange(4, 4);
    doc->selection()->InsertBreak(2);
    doc->selection()->TypeText(QStringLiteral("Later"));
    const int cursor = doc->Sections()->Item(2)->Range()->Start();
    doc->selection()->SetRange(cursor, cursor);

    auto d = fiveSections(word.get(), {true, true, false, false, false});
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    ASSERT_EQ(doc->Sections()->Count(), 3);
    EXPECT_TRUE(doc->Sections()->Item(1)->Range()->Text().startsWith(QStringLiteral("Mine")));
    EXPECT_TRUE(doc->Sections()->Item(2)->Range()->Text().startsWith(QStringLiteral("P0")));
    EXPECT_TRUE(doc->Sections()->Item(3)->Range()->Text().startsWith(QStringLiteral("P1")));
    // The user's first section got no running head of the paper's.
    EXPECT_FALSE(doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text().contains(QStringLiteral("Name")));
    EXPECT_TRUE(doc->Sections()->Item(2)->Headers()->Item(1)->Range()->Text().startsWith(QStringLiteral("Name\t")));
}

TEST_F(DocumentBuild, AFailedBuildReachesTheErrorLayer)
{
    auto d = fiveSections(word.get(), {true, true, false, false, false});
    doc->Close(0);
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloPaperBuilder"));
    EXPECT_EQ(errors->questions[0].number, 4248);
}
