// A section's pages and the layout of its Word section: running heads,
// visibility, linking to the previous section, vertical justification.
#include "BuilderFixture.h"

#include "paper/builder/KwPSection.h"

using namespace quillo;
using namespace quillo::builder;
using quillo::test::shown;
using quillo::test::withFieldMarks;

namespace {

std::shared_ptr<KwPSection> section(qint16 lower, qint16 upper, const QString& header = {}, bool visible = true,
                                    bool sameAsPrevious = false, bool justified = false)
{
    auto s = std::make_shared<KwPSection>();
    s->Initialize(lower, upper, false, true, visible, false, sameAsPrevious, justified, false, header,
                  QStringLiteral("u"));
    return s;
}

// The header's text with each field shown as {code}.
QString headerWithCodes(const word::HeaderFooterPtr& h)
{
    return shown(withFieldMarks(h->Range()->textWithFieldCodes()));
}

}  // namespace

using SectionLayout = quillo::test::BuilderFixture;

TEST_F(SectionLayout, LeftJustifiedRunningHeads)
{
    struct Case {
        QString header;
        QString expected;  // the header's text with field codes, result after "|"
    } cases[] = {
        // Layout 2: plain caption at the left, tab, page number.
        {QStringLiteral("2Surname"), QStringLiteral("Surname<9>{ PAGE |1}<13>")},
        {QStringLiteral("2"), QStringLiteral("<9>{ PAGE |1}<13>")},
        // Layout 3: click-to-type caption; "Running head: " stays plain text.
        {QStringLiteral("3Running head: SHORT TITLE"),
         QStringLiteral("Running head: { MACROBUTTON  NoMacro SHORT TITLE |SHORT TITLE}<9>{ PAGE |1}<13>")},
        {QStringLiteral("3running head: short"),
         QStringLiteral("{ MACROBUTTON  NoMacro running head: short |running head: short}<9>{ PAGE |1}<13>")},
    };
    for (const auto& c : cases) {
        auto d = app->Documents()->Add();
        auto s = section(0, 0, c.header);
        bool generated = false;
        s->Format(d->Sections()->Item(1), true, true, generated);
        EXPECT_TRUE(generated);
        EXPECT_FALSE(s->sameAsPreviousSection());
        QString h = headerWithCodes(d->Sections()->Item(1)->Headers()->Item(1));
        EXPECT_EQ(h.remove(QStringLiteral("\\* MERGEFORMAT ")), c.expected) << c.header.toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(SectionLayout, HiddenAndLinkedSectionsLeaveTheirHeadersAlone)
{
    doc->Content()->setText(QStringLiteral("a"));
    doc->selection()->SetRange(1, 1);
    doc->selection()->InsertBreak(2);
    doc->selection()->InsertBreak(2);
    auto hidden = section(0, 0, QStringLiteral("2X"), false, false, true);
    auto linkedFirst = section(1, 1, QStringLiteral("2Y"), true, true);
    auto linkedSecond = section(2, 2, QStringLiteral("2Z"), true, true);
    bool generated = false;
    hidden->Format(doc->Sections()->Item(1), true, true, generated);
    EXPECT_FALSE(generated);
    EXPECT_EQ(doc->Sections()->Item(1)->PageSetup()->VerticalAlignment(), 2);  // justified all the same
    linkedFirst->Format(doc->Sections()->Item(2), true, true, generated);
    EXPECT_TRUE(generated);  // no earlier section had written: it writes its own
    linkedSecond->Format(doc->Sections()->Item(3), true, true, generated);
    EXPECT_FALSE(doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text().contains(QLatin1Char('X')));
    EXPECT_TRUE(doc->Sections()->Item(2)->Headers()->Item(1)->Range()->Text().startsWith(QLatin1Char('Y')));
    EXPECT_TRUE(doc->Sections()->Item(3)->Headers()->Item(1)->LinkToPrevious());
    EXPECT_TRUE(linkedSecond->sameAsPreviousSection());
    EXPECT_NE(doc->Sections()->Item(2)->PageSetup()->VerticalAlignment(), 2);
}

TEST_F(SectionLayout, PageNumberPositionAndHeaderCodes)
{
    EXPECT_TRUE(KwPSection::DeterminePageNumberHorizontalPosition(2, true, true));
    EXPECT_FALSE(KwPSection::DeterminePageNumberHorizontalPosition(2, false, false));
    EXPECT_FALSE(KwPSection::DeterminePageNumberHorizontalPosition(1, false, true));
    EXPECT_TRUE(KwPSection::DeterminePageNumberHorizontalPosition(1, false, false));
    const std::tuple<const char*, bool, bool> codes[] = {{"", false, false},  {"0A", false, false},
                                                         {"1A", true, false}, {"2A", false, true},
                                                         {"3A", true, true},  {"7A", false, false}};
    for (const auto& [header, oneClick, left] : codes) {
        auto s = section(0, 0, QString::fromLatin1(header));
        EXPECT_EQ(s->pageHeaderIsOneClick(), oneClick) << header;
        EXPECT_EQ(s->pageHeaderIsLeftJustified(), left) << header;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    auto bad = section(0, 0, QStringLiteral("XA"));
    EXPECT_FALSE(bad->pageHeaderIsOneClick());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 13);
}

TEST_F(SectionLayout, PagesPartsAndHints)
{
    auto s = section(2, 4);
    auto p2 = s->addPage();
    auto p3 = s->addPage();
    auto p4 = s->addPage();
    EXPECT_EQ(s->addPage(), nullptr);  // one more than the section has parts
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(s->page(3), p3);
    p2->addText(QStringLiteral("two"));
    p3->addText(QStringLiteral("three"));
    p4->skipProcessing();
    const auto parts = [](QList<bool> v) { return Array<bool>::fromList(std::move(v)); };
    EXPECT_TRUE(s->hasPart(parts({false, false, true, false, false})));
    EXPECT_FALSE(s->hasPart(parts({true, true, false, false, true})));  // only the skipped page chosen
    EXPECT_FALSE(s->hasPart(parts({false, false, false, false, false})));

    // Hints on: an empty entry becomes the marker (nothing written); hints
    // off: nothing either. A text entry is written at the page's end.
    QString product = QStringLiteral("Quillo");
    s->build(parts({false, false, true, true, false}), params,
             StringArray::fromList({QString(), QString(), QString(), QStringLiteral("Say more."), QString()}), product);
    const QString t = text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("two\r \x0c\r"
                                            "three\rHint from Professor Marlow: Say more.  Make sure you")))
        << shown(t).toStdString();
    EXPECT_TRUE(product.isEmpty());
}

TEST_F(SectionLayout, WithoutFirstPageSettingsTheTopMarginIsLeftAlone)
{
    auto s = section(0, 0);
    doc->PageSetup()->setTopMargin(50);
    bool firstTime = true;
    s->SetFirstPageMargin(doc->Sections()->Item(1), 72, 144, firstTime);
    EXPECT_EQ(doc->PageSetup()->TopMargin(), 50);
    EXPECT_TRUE(firstTime);
    bool generated = false;
    s->Format(doc->Sections()->Item(1), true, true, generated);
    EXPECT_EQ(doc->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), 0);
}
