// The formatter settings of a reference kind: their switches and defaults,
// the templates the template library makes for them, the citation choice by
// the document's output type, and the disable rules of the two panes.
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/template/Main2.h"
#include "references/template/OutputTemplateAuthor.h"
#include "references/template/OutputTemplateModel.h"
#include "references/template/OutputTemplateTitle.h"
#include "styles/turabian/References.h"
#include "tests/helpers/word/WordFixture.h"
#include "tests/support/ReferenceKinds.h"
#include "tests/support/SlotRecord.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;
using quillo::test::SlotRecord;

namespace {

std::shared_ptr<KwRefFormatterSettings> initialisedSettings(test::ReferenceKind kind = test::kPeriodical)
{
    registerQuilloTemplate(ObjectFactory::instance());
    auto settings = std::make_shared<KwRefFormatterSettings>();
    settings->Initialize(false, test::keyToInternalIndex(kind));
    return settings;
}

}  // namespace

TEST(FormatterSettings, SwitchesStartAtTheirDefaultsAndResetRestoresThem)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings();
    struct Default {
        const char* name;
        bool value;
        bool actual;
    };
    const Default flags[] = {
        {"twoEditorsIsOnlyCaseHaveNoComma", false, s->twoEditorsIsOnlyCaseHaveNoComma()},
        {"hasPeriodicalPageNumbers", true, s->hasPeriodicalPageNumbers()},
        {"isSeasonFirst", false, s->isSeasonFirst()},
        {"alwaysEnableVolume", false, s->alwaysEnableVolume()},
        {"alwaysEnableNumber", false, s->alwaysEnableNumber()},
        {"useSeries", false, s->useSeries()},
        {"useEdition", false, s->useEdition()},
        {"useNewspaperPage", true, s->useNewspaperPage()},
        {"useSupplementalIssue", true, s->useSupplementalIssue()},
        {"enableSubject", false, s->enableSubject()},
        {"useEmailAddress", false, s->useEmailAddress()},
        {"enablePersonalCommunication", false, s->enablePersonalCommunication()},
        {"enableArchive", true, s->enableArchive()},
        {"enableMessageNumber", false, s->enableMessageNumber()},
        {"enableAccessDate", false, s->enableAccessDate()},
        {"ownerTiedToAuthor", false, s->ownerTiedToAuthor()},
        {"enableVersion", false, s->enableVersion()},
        {"enableWebPageDiscontinued", false, s->enableWebPageDiscontinued()},
        {"enablePublishDate", false, s->enablePublishDate()},
        {"enableWebsiteOwner", false, s->enableWebsiteOwner()},
        {"enableEditionByYear", false, s->enableEditionByYear()},
        {"enablePage", false, s->enablePage()},
        {"enableAuthor", true, s->enableAuthor()},
        {"underForOnline", false, s->underForOnline()},
        {"supported", true, s->supported()},
        {"UseDefaultTemplate", false, s->UseDefaultTemplate()},
        {"usesIbid", false, s->usesIbid()},
        {"restartingFootnoteNumberingAtEachChapter", false, s->restartingFootnoteNumberingAtEachChapter()},
    };
    for (const Default& d : flags)
        EXPECT_EQ(d.actual, d.value) << d.name;
    for (const QString& text :
         {s->publishDateFormat(), s->accessDateFormat(), s->journalFormat(), s->tooltipTextJournal(),
          s->tooltipTextPeriodical(), s->OutputTypeOverride(), s->sameAuthorPrefixInReferenceList()})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(s->rangeOfElidingCitations(), 4);
    EXPECT_FALSE(s->hasCitationTemplate());

    // Thirteen part templates, 12 a second author template.
    EXPECT_NE(std::dynamic_pointer_cast<template_::OutputTemplateAuthor>(s->OutputTemplates(12)), nullptr);
    EXPECT_NE(s->OutputTemplates(12), s->OutputTemplates(0));
    EXPECT_EQ(s->OutputTemplates(1), s->OutputTemplates(1));
    EXPECT_NE(std::dynamic_pointer_cast<template_::OutputTemplateModel>(s->outputTemplate()), nullptr);
    EXPECT_NE(s->outputTemplate(), s->ShortenedReferenceOutputTemplate());
    EXPECT_TRUE(fake->questions.isEmpty());

    // A style's values, then Reset: defaults again, the same templates.
    const ObjectPtr title = s->OutputTemplates(1);
    const ObjectPtr model = s->outputTemplate();
    s->setSupported(false);
    s->setEnableArchive(false);
    s->setUsesIbid(true);
    s->setRangeOfElidingCitations(2);
    s->setSameAuthorPrefixInReferenceList(QStringLiteral("———."));
    s->setJournalFormat(QStringLiteral("mmmm yyyy"));
    s->DisableReason(1, QStringLiteral("Not in the bibliography."));
    EXPECT_TRUE(s->usesIbid());
    EXPECT_EQ(s->sameAuthorPrefixInReferenceList(), QStringLiteral("———."));
    s->Reset();
    EXPECT_TRUE(s->supported());
    EXPECT_TRUE(s->enableArchive());
    EXPECT_FALSE(s->usesIbid());
    EXPECT_EQ(s->rangeOfElidingCitations(), 4);
    EXPECT_EQ(s->sameAuthorPrefixInReferenceList(), QString());
    EXPECT_EQ(s->journalFormat(), QString());
    EXPECT_EQ(s->OutputTemplates(1), title);
    EXPECT_EQ(s->outputTemplate(), model);
    FormattedString out;
    out.Reset();
    EXPECT_EQ(s->disablePane(out, false, nullptr, QString()), 1) << "no rule after Reset";

    // An index outside 0 to 12 is the subscript error.
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(s->OutputTemplates(13), nullptr);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 9);
}

TEST(FormatterSettings, TextsThroughThePartTemplatesAndTheDatePatterns)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings(test::kBook);
    auto title = std::dynamic_pointer_cast<template_::OutputTemplateTitle>(s->OutputTemplates(1));
    ASSERT_NE(title, nullptr);
    title->Reset({.useItalicFont = true,
                  .squareBracketsForTranslation = true,
                  .sentenceCapitalization = false,
                  .capitalizeHyphenatedWord = true,
                  .BookAndArticleRule = QString(),
                  .SupportPeriodicalTypes = false,
                  .supportBookTypes = false});
    QString typed = QStringLiteral("  the war of the worlds: a study ");
    EXPECT_EQ(s->formatStr(1, typed, true, QString(), false), QStringLiteral("The War of the Worlds: A Study"));
    EXPECT_EQ(typed, QStringLiteral("the war of the worlds: a study")) << "the caller's text is parsed in place";
    EXPECT_EQ(title->subTitle(), QStringLiteral("a study")) << "the template keeps the parse";
    QString other = QStringLiteral("anything");
    EXPECT_EQ(s->formatStr(13, other, true, QString(), false), QString());
    EXPECT_EQ(s->formatStr(-1, other, true, QString(), false), QString());
    EXPECT_TRUE(fake->questions.isEmpty());

    EXPECT_EQ(s->spinNumToStr(QStringLiteral("2")), QStringLiteral("2nd"));
    std::dynamic_pointer_cast<IEditionTemplate>(s->OutputTemplates(7))
        ->Reset({.yearFirst = false,
                 .yearPrefix = QString(),
                 .newTag = QStringLiteral("new"),
                 .enlargedTag = QStringLiteral("enl."),
                 .revisedTag = QStringLiteral("rev."),
                 .shortenedNumericSuffix = true,
                 .EdHasPeriod = true,
                 .SupportReprint = true,
                 .SupportReprintTitleAndPage = false,
                 .UseReprintedFromPrefix = true});
    EXPECT_EQ(s->spinNumToStr(QStringLiteral("2")), QStringLiteral("2d"));

    s->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(s->PublishDateFormatStr(true), QString()) << "no fallback to the other pattern";
    EXPECT_EQ(s->PublishDateFormatStr(false), QStringLiteral("mmmm d, yyyy"));
    s->setJournalFormat(QStringLiteral("yyyy"));
    EXPECT_EQ(s->PublishDateFormatStr(true), QStringLiteral("yyyy"));
}

TEST(FormatterSettings, DisableRulesShowTheQuotedReasonInsteadOfTheRendering)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings(test::kPeriodical);
    SlotRecord newspaper;
    newspaper.values = QStringList(20);
    newspaper.values[16] = QStringLiteral("True");
    SlotRecord journal;
    journal.values = QStringList(20);
    journal.values[16] = QStringLiteral("False");

    s->DisableKey(1, QStringLiteral("PeriodicalNewspaperOption=True"));
    s->DisableReason(1, QStringLiteral("You generally need not include [newspaper articles] in your bibliography."));
    s->DisableReference(1, QStringLiteral("Turabian 17.4"));
    EXPECT_EQ(s->disableKeys()[1], QStringLiteral("16=True"));
    FormattedString out;
    out.Reset();
    EXPECT_EQ(s->disablePane(out, false, &newspaper, QString()), 0);
    EXPECT_EQ(out.toString(), QString::fromUtf8("\u201CYou generally need not include [newspaper articles] in your "
                                                "bibliography.\u201D (Turabian 17.4)"));
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out.slot(1).format, 0);
    FormattedString untouched;
    untouched.Reset();
    EXPECT_EQ(s->disablePane(untouched, false, &journal, QString()), 1);
    EXPECT_EQ(s->disablePane(untouched, true, &newspaper, QString()), 1) << "the note pane has no rule";
    EXPECT_TRUE(untouched.isEmpty());

    // A reason without a rule: always disabled; a section may be empty.
    s->DisableReason(0, QStringLiteral("Cite it in the text."));
    FormattedString note;
    note.Reset();
    EXPECT_EQ(s->disablePane(note, true, &journal, QString()), 0);
    EXPECT_EQ(note.toString(), QString::fromUtf8("\u201CCite it in the text.\u201D"));

    // A rule without a reason is never evaluated.
    auto e = initialisedSettings(test::kEmail);
    e->DisableKey(0, QStringLiteral("EmailListArchived=False||EmailPersonalCommunicationOption=True"));
    EXPECT_EQ(e->disableKeys()[0], QStringLiteral("14=False||13=True"));
    FormattedString scratch;
    EXPECT_EQ(e->disablePane(scratch, true, nullptr, QString()), 1);
    e->DisableReason(0, QStringLiteral("Personal communications are cited in the text only."));
    SlotRecord mail;
    mail.values = QStringList(16, QStringLiteral("True"));
    struct Case {
        const char* archived;
        const char* personal;
        qint32 result;
    };
    for (const Case& c : {Case{"False", "False", 0}, Case{"True", "True", 0}, Case{"True", "False", 1}}) {
        mail.values[14] = QString::fromLatin1(c.archived);
        mail.values[13] = QString::fromLatin1(c.personal);
        scratch.Reset();
        EXPECT_EQ(e->disablePane(scratch, true, &mail, QString()), c.result) << c.archived << c.personal;
    }

    // Output-type rules are stored as written and match the output type exactly.
    e->DisableKey(1, QStringLiteral("outputType=numbered reference"));
    e->DisableReason(1, QStringLiteral("Numbered references list every source."));
    EXPECT_EQ(e->disableKeys()[1], QStringLiteral("outputType=numbered reference"));
    const std::pair<const char*, qint32> types[] = {{"numbered reference", 2}, {"footnote", 1}, {"", 1}};
    for (auto [type, result] : types) {
        scratch.Reset();
        EXPECT_EQ(e->disablePane(scratch, false, &mail, QString::fromLatin1(type)), result) << type;
    }
    e->DisableKey(0, QStringLiteral("outputType=citation"));
    EXPECT_EQ(e->disableKeys()[0], QStringLiteral("outputType=citation"));
    EXPECT_TRUE(fake->questions.isEmpty());

    // Index 2 and a key the kind has not: errors through the layer, nothing stored.
    fake->answers = QList<qint16>(4, rirIgnoreLine);
    e->DisableKey(2, QStringLiteral("outputType=citation"));
    e->DisableReason(2, QStringLiteral("x"));
    e->DisableKey(1, QStringLiteral("PeriodicalNewspaperOption=True"));
    ASSERT_EQ(fake->questions.size(), 3);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[1].number, 9);
    EXPECT_EQ(fake->questions[2].number, 5);
    EXPECT_TRUE(fake->questions[2].description.contains(QStringLiteral("PeriodicalNewspaperOption")));
    EXPECT_EQ(e->disableKeys()[1], QStringLiteral("outputType=numbered reference"));
}

namespace {

// A running Word whose document carries an output type, for the citation choice.
class SettingsInADocument : public test::WordFixture {
protected:
    void SetUp() override
    {
        WordFixture::SetUp();
        CommonWordInteractionFunctions::Initialize(reference::context(), word.get());
        CommonPropertyFunctions::setProperties(reference::context(), store);
    }
    void TearDown() override
    {
        CommonPropertyFunctions::Terminate(reference::context());
        CommonWordInteractionFunctions::Terminate(reference::context());
        WordFixture::TearDown();
    }
    test::StandInLibrary turabian{QStringLiteral("QuilloFormatTurabian"), test::kTurabian, QStringLiteral("footnote")};
};

}  // namespace

TEST_F(SettingsInADocument, CitationIsChosenOnlyForANoteInACitationDocument)
{
    auto s = initialisedSettings(test::kBook);
    newDocument();
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("citation"));
    EXPECT_EQ(s->parseAsCitation(false, true), std::optional<bool>(true));
    EXPECT_EQ(s->parseAsCitation(true, true), std::nullopt);
    EXPECT_EQ(s->parseAsCitation(false, false), std::nullopt);
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("footnote"));
    EXPECT_EQ(s->parseAsCitation(false, true), std::optional<bool>(false));
    s->setUseDefaultTemplate(true);
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("citation"));
    EXPECT_EQ(s->parseAsCitation(false, true), std::nullopt);

    // The kind that never uses the citation template adds no minimal citation.
    FormattedString out;
    out.Reset();
    EXPECT_FALSE(s->ToMinimalFormattedString(out, QStringLiteral("before"), nullptr, false, false));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Turabian's reference settings, written into real settings and templates.
TEST(FormatterSettings, TurabianSettingsFillRealSettingsAndTemplates)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings(test::kBook);
    turabian::FormatterImplementation::getKwRefMetaData(s);
    EXPECT_TRUE(fake->questions.isEmpty());
    EXPECT_TRUE(s->isSeasonFirst());
    EXPECT_EQ(s->sameAuthorPrefixInReferenceList(), QStringLiteral("________"));
    EXPECT_TRUE(s->usesIbid());
    EXPECT_TRUE(s->restartingFootnoteNumberingAtEachChapter());
    // The title template renders in Turabian's headline style.
    auto title = std::dynamic_pointer_cast<template_::OutputTemplateTitle>(s->OutputTemplates(1));
    ASSERT_NE(title, nullptr);
    title->setTitle(QStringLiteral("the war of the worlds"));
    EXPECT_EQ(title->toString(), QStringLiteral("The War of the Worlds"));
}

TEST(FormatterSettings, CitationTemplateIsMadeOnceAndSharesTheKindsTemplates)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings(test::kBook);
    turabian::FormatterImplementation::getKwRefMetaData(s);
    const ObjectPtr first = s->CitationOutputTemplate();
    auto citation = std::dynamic_pointer_cast<IOutputTemplateCitation>(first);
    ASSERT_NE(citation, nullptr);
    EXPECT_EQ(s->CitationOutputTemplate(), first);
    EXPECT_TRUE(s->hasCitationTemplate());
    citation->Reset({.SEPAR = QStringLiteral(" "),
                     .useNoDate = true,
                     .volPrefix = QStringLiteral("vol."),
                     .useAuthorOrPeriodicalTitle = true,
                     .PSEPR = QStringLiteral(", ")});

    // A parsed personal communication renders its author through the
    // kind's own author template (none handed over would fail).
    QString typed = QStringLiteral("J. Smith (Personal communication, May 3, 2001)");
    citation->Parse(typed);
    FormattedString out;
    citation->ToFormattedString(out, nullptr, false, false);
    EXPECT_EQ(out.toString(), QStringLiteral("J. Smith (personal communication, May 3, 2001)"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(FormatterSettings, MinimalCitationGoesThroughTheCitationTemplate)
{
    FakeErrorReport::Installation fake;
    auto s = initialisedSettings(test::kBook);
    auto citation = s->CitationOutputTemplate();
    ASSERT_NE(citation, nullptr);
    citation->Reset({.SEPAR = QStringLiteral(", "), .useAuthorOrPeriodicalTitle = true});
    citation->setAuthorOrPeriodicalTitle(QStringLiteral("Smith"));
    citation->setYear(QStringLiteral("1999"));
    citation->setPage(QStringLiteral("23"));
    // Without a record the parts are rendered as they stand, less what the sentence names.
    FormattedString out;
    EXPECT_TRUE(s->ToMinimalFormattedString(out, QStringLiteral("as Smith argues"), nullptr, false, false));
    EXPECT_EQ(out.toString(), QStringLiteral("(1999, 23)"));
    EXPECT_EQ(citation->AuthorOrPeriodicalTitle(), QStringLiteral("Smith"));

    // The default template: nothing rendered, false.
    s->setUseDefaultTemplate(true);
    FormattedString none;
    EXPECT_FALSE(s->ToMinimalFormattedString(none, QStringLiteral("as Smith argues"), nullptr, false, false));
    EXPECT_EQ(none.toString(), QString());
    EXPECT_TRUE(fake->questions.isEmpty());
}
