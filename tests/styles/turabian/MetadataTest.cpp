// Turabian's style metadata, its reference settings against recording
// stand-ins of the formatter settings and part templates, and the
// comprehensive sample table's template against a recording generator.
#include "TurabianFixture.h"

#include "styles/interface/Encodings.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/ReferenceSettings.h"
#include "styles/interface/TableTemplate.h"
#include "styles/turabian/TableComprehensive.h"
#include "tests/support/RecordingTableGenerator.h"

using namespace quillo;
using namespace quillo::test;

namespace {

QString flags(std::initializer_list<bool> f)
{
    QStringList out;
    for (bool b : f)
        out << (b ? QStringLiteral("True") : QStringLiteral("False"));
    return out.join(QChar(0x0008));
}

// ---- Recording stand-ins of the reference library's objects ----

struct AuthorT : Object, styles::IOutputTemplateAuthor {
    QList<styles::AuthorTemplateOptions> resets;
    void Reset(const styles::AuthorTemplateOptions& o) override { resets << o; }
};
struct TitleT : Object, styles::IOutputTemplateTitle {
    QList<styles::TitleTemplateOptions> resets;
    void Reset(const styles::TitleTemplateOptions& o) override { resets << o; }
};
struct PublisherT : Object, styles::IOutputTemplatePublisher {
    QList<styles::PublisherTemplateOptions> resets;
    void Reset(const styles::PublisherTemplateOptions& o) override { resets << o; }
};
struct YearT : Object, styles::IOutputTemplateYear {
    QList<styles::YearTemplateOptions> resets;
    void Reset(const styles::YearTemplateOptions& o) override { resets << o; }
};
struct PageT : Object, styles::IOutputTemplatePage {
    QList<styles::PageTemplateOptions> resets;
    void Reset(const styles::PageTemplateOptions& o) override { resets << o; }
};
struct EditionT : Object, styles::IOutputTemplateEdition {
    QList<styles::EditionTemplateOptions> resets;
    void Reset(const styles::EditionTemplateOptions& o) override { resets << o; }
};
struct MultiVolT : Object, styles::IOutputTemplateMultiVol {
    QStringList calls;
    void Reset(const QString& SEPAR, const Array<bool>& series, const Array<bool>& multi, const QString& titlePrefix,
               qint16 titleFontType, const QString& numberPrefix, const QString& volumeFootnotePrefix,
               const QString& authorFootnotePrefix, const QString& authorBibliographyPrefix, bool prefixedVols) override
    {
        auto bools = [](const Array<bool>& a) {
            QStringList out;
            for (bool b : listOf(a))
                out << (b ? "T" : "F");
            return QString::number(a.lBound()) + ":" + out.join("");
        };
        calls << QStringList{SEPAR,
                             bools(series),
                             bools(multi),
                             titlePrefix,
                             QString::number(titleFontType),
                             numberPrefix,
                             volumeFootnotePrefix,
                             authorFootnotePrefix,
                             authorBibliographyPrefix,
                             prefixedVols ? "True" : "False"}
                     .join("|");
    }
};
struct SeriesT : Object, styles::IOutputTemplateSeries {
    QStringList calls;
    void Reset(bool useDots, bool shortenedNumericSuffix) override
    {
        calls << QStringLiteral("%1|%2").arg(useDots).arg(shortenedNumericSuffix);
    }
};
// Templates the style must leave alone.
struct Untouched : Object {};

struct Settings : Object, styles::IKwRefFormatterSettings, styles::IKwRefStyleSwitches {
    std::shared_ptr<AuthorT> author = std::make_shared<AuthorT>();
    std::shared_ptr<TitleT> title = std::make_shared<TitleT>();
    std::shared_ptr<PublisherT> publisher = std::make_shared<PublisherT>();
    std::shared_ptr<YearT> year = std::make_shared<YearT>();
    std::shared_ptr<PageT> page = std::make_shared<PageT>();
    std::shared_ptr<EditionT> edition = std::make_shared<EditionT>();
    std::shared_ptr<MultiVolT> multiVol = std::make_shared<MultiVolT>();
    std::shared_ptr<SeriesT> series = std::make_shared<SeriesT>();
    QList<qint16> asked;
    bool seasonFirst = false, ibid = false, restart = false;
    QString sameAuthor = QStringLiteral("<unset>");

    ObjectPtr OutputTemplates(qint16 index) override
    {
        asked << index;
        switch (index) {
        case 0:
            return author;
        case 1:
            return title;
        case 4:
            return publisher;
        case 5:
            return year;
        case 6:
            return page;
        case 7:
            return edition;
        case 9:
            return multiVol;
        case 10:
            return series;
        default:
            return std::make_shared<Untouched>();
        }
    }
    bool twoEditorsIsOnlyCaseHaveNoComma() const override { return false; }
    void setIsSeasonFirst(bool v) override { seasonFirst = v; }
    void setSameAuthorPrefixInReferenceList(const QString& v) override { sameAuthor = v; }
    void setUsesIbid(bool v) override { ibid = v; }
    void setRestartingFootnoteNumberingAtEachChapter(bool v) override { restart = v; }
};

void expectTurabianOptions(const Settings& s)
{
    EXPECT_TRUE(s.seasonFirst);
    EXPECT_EQ(s.sameAuthor, QStringLiteral("________"));
    EXPECT_TRUE(s.ibid);
    EXPECT_TRUE(s.restart);

    ASSERT_FALSE(s.author->resets.isEmpty());
    const auto& a = s.author->resets.last();
    EXPECT_TRUE(a.supportAnonAndPseudoAuthors);
    EXPECT_EQ(a.editorTags, QStringLiteral("comp.,ed.,trans."));
    EXPECT_EQ(a.andSeparator, QStringLiteral("and"));
    EXPECT_FALSE(a.twoAuthorsIsOnlyCaseHaveNoComma);
    EXPECT_TRUE(a.twoAuthorsInCitationIsOnlyCaseHaveNoComma);
    EXPECT_FALSE(a.ReverseFirstOnFootnote);
    EXPECT_FALSE(a.reverseSecondaryAuthors);
    EXPECT_TRUE(a.reversedAuthorUsesComma);
    EXPECT_EQ(a.numAuthorsToTriggerEtAl, 4);
    EXPECT_EQ(a.numAuthorsToTriggerEtAlCitation, 4);
    EXPECT_EQ(a.numAuthorsToTriggerEtAlMinimalString, 4);
    EXPECT_EQ(a.numAuthorsInEtAl, 1);
    EXPECT_EQ(a.numAuthorsInEtAlMinimalString, 1);
    EXPECT_FALSE(a.etAlInReferenceList);
    EXPECT_EQ(a.etAlSeparator, QStringLiteral(" "));
    EXPECT_EQ(a.editorSeparator, QStringLiteral(", "));
    EXPECT_FALSE(a.initialsOnly);
    EXPECT_TRUE(a.initialsUsePeriods);
    EXPECT_FALSE(a.forceAndBetweenGroupAuthors);
    EXPECT_FALSE(a.supportsSeparateSeriesVolumeEditor);

    ASSERT_FALSE(s.title->resets.isEmpty());
    const auto& t = s.title->resets.last();
    EXPECT_TRUE(t.useItalicFont);
    EXPECT_FALSE(t.squareBracketsForTranslation);
    EXPECT_FALSE(t.sentenceCapitalization);
    EXPECT_TRUE(t.capitalizeHyphenatedWord);
    EXPECT_EQ(
        t.BookAndArticleRule,
        QStringLiteral("Capitalize most titles and subtitles headline style; that is, capitalize the first letter "
                       "of the first and last words of the title and subtitle and all major words. (Turabian 17.1.2)"));
    EXPECT_FALSE(t.SupportPeriodicalTypes);
    EXPECT_FALSE(t.supportBookTypes);

    ASSERT_FALSE(s.publisher->resets.isEmpty());
    const auto& p = s.publisher->resets.last();
    EXPECT_FALSE(p.useAdvancedOptions);
    EXPECT_FALSE(p.usePublisherUnknown);
    EXPECT_TRUE(p.repeatLocationIfInPublisherName);
    EXPECT_FALSE(p.expandAbbreviations);
    EXPECT_FALSE(p.shortenUniversityAndPress);

    ASSERT_FALSE(s.year->resets.isEmpty());
    const auto& y = s.year->resets.last();
    EXPECT_TRUE(y.supportForthcoming);
    EXPECT_TRUE(y.supportYearGuess);
    EXPECT_TRUE(y.circa.isEmpty());
    EXPECT_FALSE(y.supportYearForSure);
    EXPECT_TRUE(y.useDefaultNoDate);

    ASSERT_FALSE(s.page->resets.isEmpty());
    const auto& g = s.page->resets.last();
    EXPECT_TRUE(g.shortenedPage);
    EXPECT_TRUE(g.supportsDOI);
    EXPECT_TRUE(g.supportsNotes);
    EXPECT_FALSE(g.usePagePrefix);
    EXPECT_FALSE(g.usePagePrefixInCitations);
    EXPECT_EQ(g.chapterPrefix, QStringLiteral("chap."));
    EXPECT_EQ(g.chapterPluralPrefix, QStringLiteral("chaps."));
    EXPECT_EQ(g.paraPrefix, QStringLiteral("par."));
    EXPECT_EQ(g.paraPluralPrefix, QStringLiteral("pars."));
    EXPECT_TRUE(g.addDotToAdvancedPrefix);

    ASSERT_FALSE(s.edition->resets.isEmpty());
    const auto& e = s.edition->resets.last();
    EXPECT_FALSE(e.yearFirst);
    EXPECT_TRUE(e.yearPrefix.isEmpty());
    EXPECT_EQ(e.newTag, QStringLiteral("new"));
    EXPECT_EQ(e.enlargedTag, QStringLiteral("enl."));
    EXPECT_EQ(e.revisedTag, QStringLiteral("rev."));
    EXPECT_TRUE(e.shortenedNumericSuffix);
    EXPECT_TRUE(e.EdHasPeriod);
    EXPECT_TRUE(e.SupportReprint);
    EXPECT_FALSE(e.SupportReprintTitleAndPage);
    EXPECT_TRUE(e.UseReprintedFromPrefix);

    ASSERT_FALSE(s.multiVol->calls.isEmpty());
    EXPECT_EQ(s.multiVol->calls.last(), QStringLiteral(", |0:TTTTFF|0:TTTTTF| of |1|bk.|vol.|ed.|edited by|False"));
    ASSERT_FALSE(s.series->calls.isEmpty());
    EXPECT_EQ(s.series->calls.last(), QStringLiteral("1|0"));
}

}  // namespace

using Metadata = TurabianFixture;

TEST_F(Metadata, TheStyleOverridesTheGenericDefaults)
{
    auto m = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(m), QStringLiteral("Turabian / Chicago Manual of Style"));
    auto text = [&](const Variant& key) { return m->Exists(key) ? m->Item(key).toString() : QStringLiteral("<none>"); };
    EXPECT_EQ(text(Variant(QStringLiteral("defaultOutputType"))), QStringLiteral("footnote"));
    const Variant types = m->Item(Variant(QStringLiteral("outputTypes")));
    ASSERT_TRUE(types.arrayOf<QString>());
    EXPECT_EQ(listOf(*types.arrayOf<QString>()), (QList<QString>{"citation", "endnote", "footnote"}));
    const struct {
        qint32 key;
        const char* value;
    } flagsByNumber[] = {{5, "True"},   {6, "False"},  {11, "True"},  {12, "True"}, {4, "True"},
                         {14, "False"}, {15, "False"}, {16, "False"}, {10, "True"}};
    for (const auto& f : flagsByNumber)
        EXPECT_EQ(text(Variant(f.key)), QString::fromLatin1(f.value)) << f.key;
    // Integer keys and text keys are told apart.
    EXPECT_FALSE(m->Exists(Variant(QStringLiteral("5"))));
    EXPECT_EQ(text(Variant(QStringLiteral("ShortFigureCaptions"))), QStringLiteral("False"));
    EXPECT_EQ(text(Variant(QStringLiteral("SeparateChapterStyling"))), QStringLiteral("True"));

    const Variant headings = m->Item(Variant(QStringLiteral("headings")));
    ASSERT_TRUE(headings.arrayOf<QString>());
    EXPECT_EQ(listOf(*headings.arrayOf<QString>()),
              (QList<QString>{flags({true, false, false, false, false, true, false}),
                              flags({true, false, true, false, false, true, false}),
                              flags({true, false, false, false, false, true, true}),
                              flags({false, false, true, true, false, true, true}),
                              flags({false, false, false, false, false, true, true})}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Metadata, ReferenceSettingsSetEveryNamedOptionAndAreRepeatable)
{
    Settings s;
    turabian::TurabianModules modules;
    auto settings = std::shared_ptr<Settings>(&s, [](Settings*) {});
    modules.getKwRefMetaData(settings);
    expectTurabianOptions(s);
    // The templates the style leaves alone are never asked for.
    for (qint16 untouched : {2, 3, 8, 11, 12})
        EXPECT_FALSE(s.asked.contains(untouched)) << untouched;
    // A second call sets the same values again.
    s.sameAuthor.clear();
    modules.getKwRefMetaData(settings);
    expectTurabianOptions(s);
    EXPECT_EQ(s.author->resets.size(), 2);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Metadata, ATemplateOfTheWrongKindIsReported)
{
    struct Broken : Settings {
        ObjectPtr OutputTemplates(qint16 index) override
        {
            return index == 0 ? ObjectPtr(std::make_shared<Untouched>()) : Settings::OutputTemplates(index);
        }
    };
    auto s = std::make_shared<Broken>();
    turabian::TurabianModules().getKwRefMetaData(s);
    ASSERT_EQ(errors->questions.size(), 1u);
    EXPECT_EQ(errors->questions.front().number, 438);
    EXPECT_EQ(errors->questions.front().procedure, QStringLiteral("getKwRefMetaData"));
}

TEST_F(Metadata, TheChooserOffersOneComprehensiveExample)
{
    StringArray names, tips;
    EXPECT_EQ(style->TableFormMetaData(names, tips), 0);
    EXPECT_EQ(listOf(names), QList<QString>{QStringLiteral("Comprehensive &Example")});
    EXPECT_EQ(
        listOf(tips),
        QList<QString>{QStringLiteral(
            "Insert an example that demonstrates all the Turabian rules for tables found in Turabian 26.2, pg 363.")});
    for (qint16 index : {1, -2, 5}) {
        StringArray metadata(0, 12);
        auto t = style->TableTemplate(index, metadata);
        EXPECT_TRUE(std::dynamic_pointer_cast<turabian::TableComprehensive>(t)) << index;
        EXPECT_EQ(metadata(9), QStringLiteral("Source:"));
    }
}

TEST_F(Metadata, TheComprehensiveTableHandsTheGeneratorItsRowsAndNotes)
{
    StringArray metadata(0, 12);
    auto t = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(1, metadata));
    ASSERT_TRUE(t);
    t->initTableSpecificMetadata(metadata);
    QStringList filled;
    for (int i = 0; i <= 12; ++i)
        filled << metadata(i);
    EXPECT_EQ(filled, (QStringList{"Election results in Gotefrith Province, 1950-60", "9", "14", "", "2", "", "", "",
                                   "", "Source:", "", "", ""}));

    auto g = std::make_shared<RecordingTableGenerator>();
    auto rowCalls = [&](qint16 row) {
        g->calls.clear();
        t->AddRow(row, g);
        return g->calls;
    };
    auto threeCells = [](const QStringList& c) {
        return QStringList{"type [" + c.mid(0, 3).join("][") + "]", "right 1", "type [" + c.mid(3, 2).join("][") + "]",
                           "right 1", "type [" + c.mid(5, 2).join("][") + "]"};
    };
    EXPECT_EQ(rowCalls(1), (QStringList{"right 1", "spanner 1950 2 1 0 0", "right 1", "spanner 1956 2 1 0 0", "right 1",
                                        "spanner 1960 2 1 0 0"}));
    EXPECT_EQ(rowCalls(2), QStringList{"underline 9 1 0"} + threeCells({"Party", "% of vote", "Seats won", "% of vote",
                                                                        "Seats won", "% of vote", "Seats won"}));
    EXPECT_EQ(rowCalls(3), (QStringList{"right 1", "spanner Provincial Assembly 8 0 1 0"}));
    EXPECT_EQ(rowCalls(4), threeCells({"Conservative", "  35.5", "  47", "  26.0", "  37", "  30.9", "  52"}));
    EXPECT_EQ(rowCalls(7), QStringList{"underline 9 0 0"} +
                               threeCells({"Other", "    2.9", "    0", "    5.7", "   1|a", "    5.1", "    0"}));
    EXPECT_EQ(rowCalls(8), threeCells({"  Total", "100.0", "150", "100.0", "150", "100.0", "150"}));
    EXPECT_EQ(rowCalls(9), (QStringList{"right 1", "spanner National Assembly 8 0 1 0"}));
    EXPECT_EQ(rowCalls(12),
              threeCells({"Christian Democrat", "  52.1", "    7", "  42.8", "    6", "  46.4", "    8"}));
    EXPECT_EQ(rowCalls(14), QStringList{"underline 9 0 0"} +
                                threeCells({"  Total", "100.0", "  12", "100.0", "  12", "100.0", " 13|b"}));
    // Every body row does something; rows outside 1 to 14 nothing.
    for (qint16 row = 1; row <= 14; ++row)
        EXPECT_FALSE(rowCalls(row).isEmpty()) << row;
    EXPECT_TRUE(rowCalls(0).isEmpty());
    EXPECT_TRUE(rowCalls(15).isEmpty());

    g->calls.clear();
    t->AddTableNotes(g);
    EXPECT_EQ(
        g->calls,
        (QStringList{
            "note This table example is from Turabian 26.2, pg. 363. 1 0",
            "note |a|This seat was won by a Radical Socialist, who became a member of the Conservative coalition. 0 0",
            "note |b|Reappointment in 1960 gave Gotefrith an additional seat in the National Assembly. 0 0"}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
