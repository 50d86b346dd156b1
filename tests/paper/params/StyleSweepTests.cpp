#include "ParamsFixture.h"

#include "platform/word/om/Constants.h"
#include "platform/word/om/Lists.h"
#include "platform/registry/VbSettings.h"

namespace quillo::test {
namespace {

using Headings = ParamsFixture;
using Sweep = ParamsFixture;

TEST_F(Headings, AppliedSettingsReadBackUnchanged)
{
    newDocument();
    const StringArray strings = StringArray::fromList({
        heading({true, false, true, false, false, true, true}),   // chapter: centred, bold, double, extra line
        heading({false, true, false, true, true, false, false}),  // indented, italic, underlined, single
        heading({false, false, true, false, false, true, false}),
        heading({true, false, false, false, true, false, true}),
        heading({false, false, false, false, false, false, false}),
    });
    initialize(strings);
    params->UpdateHeadingStyles();
    const QString names[] = {QStringLiteral("Chapter"), QStringLiteral("Heading 1"), QStringLiteral("Heading 2"),
                             QStringLiteral("Heading 3"), QStringLiteral("Heading 4")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(params->getHeadingSettings(names[i]), strings(i)) << i;
    const auto chapter = wordStyle(QStringLiteral("Chapter"));
    EXPECT_DOUBLE_EQ(chapter->ParagraphFormat()->SpaceBefore(), 12);
    EXPECT_EQ(chapter->NextParagraphStyle()->NameLocal(), QStringLiteral("Paragraph"));
    EXPECT_DOUBLE_EQ(wordStyle(QStringLiteral("Heading 1"))->ParagraphFormat()->FirstLineIndent(), 36);
}

TEST_F(Headings, ReadingRules)
{
    newDocument();
    initialize(StringArray::fromList({QString()}));
    const auto style = params->Style(QStringLiteral("Heading 2"));
    style->ParagraphFormat()->setFirstLineIndent(20);
    style->ParagraphFormat()->setAlignment(word::wdAlignParagraphCenter);
    style->Font()->setUnderline(word::wdUnderlineDouble);
    style->Font()->setBold(0);
    style->Font()->setItalic(0);
    style->ParagraphFormat()->setLineSpacingRule(word::wdLineSpaceSingle);
    style->ParagraphFormat()->setSpaceBefore(0);
    // Indented reads as not centred; a double underline reads as none.
    EXPECT_EQ(params->getHeadingSettings(QStringLiteral("Heading 2")),
              heading({false, true, false, false, false, false, false}));
}

TEST_F(Headings, MissingStringsCarryThePreviousLevelsFlags)
{
    newDocument();
    initialize(StringArray::fromList({heading({false, false, false, false, false, false, false}),
                                      heading({true, false, true, true, false, true, false}), QString()}));
    params->UpdateHeadingStyles();
    // Heading 2's string is empty and Heading 3 and 4 have none: all three
    // take Heading 1's flags.
    for (const char* name : {"Heading 2", "Heading 3", "Heading 4"})
        EXPECT_EQ(params->getHeadingSettings(QString::fromLatin1(name)),
                  heading({true, false, true, true, false, true, false}))
            << name;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Headings, NoStringsAtAllGivePlainHeadings)
{
    newDocument();
    initialize(StringArray());
    params->Style(QStringLiteral("Heading 1"))->Font()->setBold(-1);
    params->Style(QStringLiteral("Heading 1"))->Font()->setUnderline(word::wdUnderlineDouble);
    params->UpdateHeadingStyles();
    EXPECT_EQ(params->getHeadingSettings(QStringLiteral("Heading 1")),
              heading({false, false, false, false, false, false, false}));
    EXPECT_EQ(wordStyle(QStringLiteral("Heading 1"))->Font()->Underline(), word::wdUnderlineNone);
}

TEST_F(Sweep, TableNotes)
{
    newDocument();
    initialize(StringArray());
    params->initializeStyles(false, false, false, false, true, false, false);
    params->UpdateStylesToCurrentFormat(false);
    auto note = wordStyle(QStringLiteral("Table Note"));
    EXPECT_EQ(note->ParagraphFormat()->LineSpacingRule(), word::wdLineSpaceAtLeast);
    EXPECT_DOUBLE_EQ(note->ParagraphFormat()->LineSpacing(), 16);
    EXPECT_DOUBLE_EQ(note->ParagraphFormat()->SpaceBefore(), 0);
    EXPECT_DOUBLE_EQ(note->ParagraphFormat()->SpaceAfter(), 0);
    EXPECT_TRUE(note->NoSpaceBetweenParagraphsOfSameStyle());

    params->initializeStyles(false, false, false, false, false, false, false);
    params->UpdateStylesToCurrentFormat(false);
    EXPECT_EQ(note->ParagraphFormat()->LineSpacingRule(), word::wdLineSpaceSingle);
    EXPECT_DOUBLE_EQ(note->ParagraphFormat()->SpaceBefore(), 3);
    EXPECT_DOUBLE_EQ(note->ParagraphFormat()->SpaceAfter(), 5);
    EXPECT_FALSE(note->NoSpaceBetweenParagraphsOfSameStyle());
}

TEST_F(Sweep, ResettingFirstReadsTheStyleGuide)
{
    newDocument();
    params->UpdateStylesToCurrentFormat(false);  // an empty record: flags all false
    EXPECT_FALSE(params->IsCentered(QStringLiteral("Front Matter")));
    params->UpdateStylesToCurrentFormat(true);  // the stand-in style centres front matter
    EXPECT_TRUE(params->isInitialized());
    EXPECT_TRUE(params->IsCentered(QStringLiteral("Front Matter")));
    EXPECT_EQ(wordStyle(QStringLiteral("Table Note"))->ParagraphFormat()->LineSpacingRule(), word::wdLineSpaceAtLeast);
    EXPECT_EQ(params->getHeadingSettings(QStringLiteral("Chapter")),
              modules->metadata->Item(QStringLiteral("headings")).toArray<QString>()(0));
}

TEST_F(Sweep, TableNotesBeforeWord2002OnlyGetTheirSpacing)
{
    registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                          QStringLiteral("Version"), QStringLiteral("9.0"));
    newDocument();
    initialize(StringArray());
    params->initializeStyles(false, false, false, false, true, false, false);
    params->UpdateStylesToCurrentFormat(false);
    const auto note = wordStyle(QStringLiteral("Table Note"));
    EXPECT_EQ(note->ParagraphFormat()->LineSpacingRule(), word::wdLineSpaceAtLeast);
    EXPECT_FALSE(note->NoSpaceBetweenParagraphsOfSameStyle());
}

TEST_F(Sweep, FlagsReachTheirStyles)
{
    newDocument();
    initialize(StringArray());
    params->initializeStyles(true, true, true, true, false, true, true);
    params->UpdateStylesToCurrentFormat(false);
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("Quotation")));
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("-35")));
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("Table Format")));
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("-20")));
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("-28")));
    EXPECT_TRUE(params->IsCentered(QStringLiteral("Front Matter")));
    EXPECT_TRUE(params->isTabbed(QStringLiteral("-30")));
    const auto footnote = wordStyle(QStringLiteral("-30"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(footnote->SpaceAfter(), 10);
    EXPECT_EQ(footnote->LineSpacingRule(), word::wdLineSpaceSingle);
    EXPECT_EQ(wordStyle(QStringLiteral("-1"))->Font()->Name(), QStringLiteral("Times New Roman"));

    // Not tabbed: only the first-line indent goes back to 0.
    params->initializeStyles(false, false, false, false, false, false, false);
    footnote->setSpaceAfter(4);
    params->UpdateBibliographyStyle();
    EXPECT_DOUBLE_EQ(footnote->FirstLineIndent(), 0);
    EXPECT_DOUBLE_EQ(footnote->SpaceAfter(), 4);
}

TEST_F(Sweep, BibliographyOnlyTouchesReferencesAndFootnotes)
{
    newDocument();
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), true,
                       false, true, false, false, kStandInStyle, QStringLiteral("footnote"), 0);
    params->UpdateBibliographyStyle();
    const auto reference = wordStyle(QStringLiteral("Bibliographic Reference"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(reference->LeftIndent(), 36);
    EXPECT_DOUBLE_EQ(reference->FirstLineIndent(), -36);
    EXPECT_DOUBLE_EQ(reference->SpaceBefore(), 12);
    EXPECT_DOUBLE_EQ(reference->SpaceAfter(), 0);
    EXPECT_EQ(reference->LineSpacingRule(), word::wdLineSpaceAtLeast);
    for (const char* untouched : {"Quotation", "Table Format", "Table Note", "Chapter"})
        EXPECT_FALSE(documentHasStyle(QString::fromLatin1(untouched))) << untouched;
}

TEST_F(Sweep, NumberedReferencesAreAListOfTheirOwn)
{
    newDocument();
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       true, false, true, false, kStandInStyle, QStringLiteral("numbered reference"), 0);
    params->UpdateBibliographyStyle();
    const word::StylePtr reference = wordStyle(QStringLiteral("Bibliographic Reference"));
    EXPECT_NEAR(reference->ParagraphFormat()->LeftIndent(), 12.24, 0.05);
    EXPECT_NEAR(reference->ParagraphFormat()->FirstLineIndent(), -12.24, 0.05);
    EXPECT_DOUBLE_EQ(reference->ParagraphFormat()->SpaceAfter(), 12);
    ASSERT_TRUE(reference->ListTemplate());
    const auto level = reference->ListTemplate()->ListLevels()->Item(1);
    EXPECT_EQ(level->NumberFormat(), QStringLiteral("%1."));
    EXPECT_EQ(level->TrailingCharacter(), word::wdTrailingSpace);
    EXPECT_EQ(level->StartAt(), 1);
    EXPECT_EQ(level->ResetOnHigher(), 0);
    EXPECT_EQ(reference->NextParagraphStyle()->NameLocal(), params->NormalStyleName());

    // Reading the paper back finds the numbering; letters are no numbering.
    QString format = kStandInStyle;
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("FormatType"), kStandInStyle);
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("PaperType"), QStringLiteral("0"));
    ASSERT_TRUE(params->reset(format));
    EXPECT_TRUE(params->NumberReferences());
    EXPECT_TRUE(params->SpaceAfterReferences());
    newDocument();
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("FormatType"), kStandInStyle);
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("PaperType"), QStringLiteral("0"));
    const auto gallery = word->engine()->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
    gallery->ListLevels()->Item(1)->setNumberStyle(word::wdListNumberStyleLowercaseLetter);
    params->Style(QStringLiteral("Bibliographic Reference"))->LinkToListTemplate(gallery, 1);
    ASSERT_TRUE(params->reset(format));
    EXPECT_FALSE(params->NumberReferences());
}

TEST_F(Headings, HeadingsLeaveAnyList)
{
    newDocument();
    const auto gallery = word->engine()->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
    params->Style(QStringLiteral("Heading 1"))->LinkToListTemplate(gallery, 1);
    ASSERT_TRUE(wordStyle(QStringLiteral("Heading 1"))->ListTemplate());
    initialize(StringArray::fromList({heading({true, false, true, false, false, false, false})}));
    params->UpdateHeadingStyles();
    EXPECT_FALSE(wordStyle(QStringLiteral("Heading 1"))->ListTemplate());
}

}  // namespace
}  // namespace quillo::test
