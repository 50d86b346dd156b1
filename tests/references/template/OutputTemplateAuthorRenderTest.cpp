// The author template's rendering: the worked lists under Turabian's, the
// APA-like and the AMA-like options in every form, role tags, et-al rules,
// anonymous and pseudonym forms, forced "and" before group names, the
// first-name and suffix forms, the list accessors and the editor clone.
#include "common/runtime/LanguageExtensions.h"
#include "references/FormattedString.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/AuthorOptions.h"

#include <gtest/gtest.h>

namespace quillo::template_::author_render_tests {

using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

// The forms a caller renders: bibliography entry, full note, short note,
// and the citation and minimal forms (as notes, shortened).
enum class Form { Bibliography, FullNote, ShortNote, Citation, Minimal };

QString rendered(OutputTemplateAuthor& t, Form form)
{
    switch (form) {
    case Form::Bibliography:
        return t.toString(false);
    case Form::FullNote:
        return t.toString(true);
    case Form::ShortNote:
        return t.toString(true, true);
    case Form::Citation:
        return t.toString(true, true, false, true);
    case Form::Minimal:
        return t.toString(true, true, true, false);
    }
    return {};
}

template <class T = OutputTemplateAuthor>
std::shared_ptr<T> initializedRenderTemplate()
{
    auto t = std::make_shared<T>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    return t;
}

// ---- Turabian's options, set by the style itself ----

struct RecordingTitleTemplate : Object, reference::IOutputTemplateTitle {
    int resets = 0;
    void Reset(const reference::TitleTemplateOptions&) override { ++resets; }
};
struct RecordingPublisherTemplate : Object, reference::IOutputTemplatePublisher {
    int resets = 0;
    void Reset(const reference::PublisherTemplateOptions&) override { ++resets; }
};
struct RecordingYearTemplate : Object, reference::IOutputTemplateYear {
    int resets = 0;
    void Reset(const reference::YearTemplateOptions&) override { ++resets; }
};
struct RecordingPageTemplate : Object, reference::IOutputTemplatePage {
    int resets = 0;
    void Reset(const reference::PageTemplateOptions&) override { ++resets; }
};
struct RecordingEditionTemplate : Object, reference::IOutputTemplateEdition {
    int resets = 0;
    void Reset(const reference::EditionTemplateOptions&) override { ++resets; }
};
struct RecordingMultiVolTemplate : Object, reference::IOutputTemplateMultiVol {
    int resets = 0;
    void Reset(const QString&, const Array<bool>&, const Array<bool>&, const QString&, qint16, const QString&,
               const QString&, const QString&, const QString&, bool) override
    {
        ++resets;
    }
};
struct RecordingSeriesTemplate : Object, reference::IOutputTemplateSeries {
    int resets = 0;
    void Reset(bool, bool) override { ++resets; }
};

// The reference library's formatter settings as the style sees them, with
// the real author template at index 0.
struct AuthorRenderSettings : Object, reference::IKwRefFormatterSettings, reference::IKwRefStyleSwitches {
    std::shared_ptr<OutputTemplateAuthor> author;
    std::shared_ptr<RecordingTitleTemplate> title = std::make_shared<RecordingTitleTemplate>();
    std::shared_ptr<RecordingPublisherTemplate> publisher = std::make_shared<RecordingPublisherTemplate>();
    std::shared_ptr<RecordingYearTemplate> year = std::make_shared<RecordingYearTemplate>();
    std::shared_ptr<RecordingPageTemplate> page = std::make_shared<RecordingPageTemplate>();
    std::shared_ptr<RecordingEditionTemplate> edition = std::make_shared<RecordingEditionTemplate>();
    std::shared_ptr<RecordingMultiVolTemplate> multiVol = std::make_shared<RecordingMultiVolTemplate>();
    std::shared_ptr<RecordingSeriesTemplate> series = std::make_shared<RecordingSeriesTemplate>();

    ObjectPtr OutputTemplates(qint16 index) override
    {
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
            return std::make_shared<Object>();
        }
    }
    bool twoEditorsIsOnlyCaseHaveNoComma() const override { return false; }
    void setIsSeasonFirst(bool) override {}
    void setSameAuthorPrefixInReferenceList(const QString&) override {}
    void setUsesIbid(bool) override {}
    void setRestartingFootnoteNumberingAtEachChapter(bool) override {}
};

// An author template configured by the Turabian style library; checks that
// the style reached every template it sets once and reported nothing.
template <class T = OutputTemplateAuthor>
std::shared_ptr<T> turabianConfiguredTemplate()
{
    auto settings = std::make_shared<AuthorRenderSettings>();
    auto t = initializedRenderTemplate<T>();
    settings->author = t;
    FakeErrorReport::Installation fake;
    turabian::FormatterImplementation::getKwRefMetaData(settings);
    EXPECT_TRUE(fake->questions.isEmpty());
    for (int resets :
         {settings->title->resets, settings->publisher->resets, settings->year->resets, settings->page->resets,
          settings->edition->resets, settings->multiVol->resets, settings->series->resets})
        EXPECT_EQ(resets, 1);
    return t;
}

// The AMA-like options: no and-separator, initials without periods, no
// comma after a reversed name, et al. from seven names after three, the
// forced "and" before a group name.
reference::AuthorTemplateOptions amaLikeOptions()
{
    return {
        .supportAnonAndPseudoAuthors = false,
        .editorTags = QStringLiteral("comp.,ed.,trans."),
        .andSeparator = QString(),
        .twoAuthorsIsOnlyCaseHaveNoComma = false,
        .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
        .ReverseFirstOnFootnote = true,
        .reverseSecondaryAuthors = true,
        .reversedAuthorUsesComma = false,
        .numAuthorsToTriggerEtAl = 7,
        .numAuthorsToTriggerEtAlCitation = 7,
        .numAuthorsToTriggerEtAlMinimalString = 7,
        .numAuthorsInEtAl = 3,
        .numAuthorsInEtAlMinimalString = 3,
        .etAlInReferenceList = true,
        .etAlSeparator = QStringLiteral(", "),
        .editorSeparator = QStringLiteral(" "),
        .initialsOnly = true,
        .initialsUsePeriods = false,
        .forceAndBetweenGroupAuthors = true,
        .supportsSeparateSeriesVolumeEditor = false,
    };
}

enum class OptionSet { Turabian, ApaLike, AmaLike };

std::shared_ptr<OutputTemplateAuthor> renderTemplateFor(OptionSet set)
{
    if (set == OptionSet::Turabian)
        return turabianConfiguredTemplate();
    auto t = initializedRenderTemplate();
    t->Reset(set == OptionSet::ApaLike ? test::apaLikeAuthorOptions() : amaLikeOptions());
    return t;
}

const QStringList kWorkedNames{QStringLiteral("Smith, John Adam"), QStringLiteral("Mary Jones"),
                               QStringLiteral("Peter Brown Jr."),  QStringLiteral("Lisa White"),
                               QStringLiteral("Karl Green"),       QStringLiteral("Anna Black"),
                               QStringLiteral("Omar Gray")};

QList<QString> namesIn(const StringArray& a)
{
    QList<QString> out;
    for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
        out << a(i);
    return out;
}

void setNames(OutputTemplateAuthor& t, const QStringList& names) { t.setAuthors(StringArray::fromList(names)); }

// ---- The worked lists ----

TEST(OutputTemplateAuthorRender, WorkedListsInEveryForm)
{
    struct Case {
        OptionSet set;
        int names;
        Form form;
        const char* expected;
    };
    using enum Form;
    using enum OptionSet;
    const Case cases[] = {
        {Turabian, 1, Bibliography, "Smith, John Adam"},
        {Turabian, 1, FullNote, "John Adam Smith"},
        {Turabian, 1, ShortNote, "Smith"},
        {Turabian, 2, Bibliography, "Smith, John Adam, and Mary Jones"},
        {Turabian, 2, FullNote, "John Adam Smith and Mary Jones"},
        {Turabian, 2, ShortNote, "Smith and Jones"},
        {Turabian, 3, Bibliography, "Smith, John Adam, Mary Jones, and Peter Brown Jr."},
        {Turabian, 3, FullNote, "John Adam Smith, Mary Jones, and Peter Brown Jr."},
        {Turabian, 3, ShortNote, "Smith, Jones, and Brown Jr."},
        {Turabian, 4, Bibliography, "Smith, John Adam, Mary Jones, Peter Brown Jr., and Lisa White"},
        {Turabian, 4, FullNote, "John Adam Smith et al."},
        {Turabian, 4, ShortNote, "Smith et al."},
        {Turabian, 7, Bibliography,
         "Smith, John Adam, Mary Jones, Peter Brown Jr., Lisa White, Karl Green, Anna Black, and Omar Gray"},
        {Turabian, 7, FullNote, "John Adam Smith et al."},
        {Turabian, 7, ShortNote, "Smith et al."},
        {Turabian, 4, Citation, "Smith et al."},
        {Turabian, 4, Minimal, "Smith et al."},
        {Turabian, 3, Minimal, "Smith, Jones, and Brown Jr."},

        {ApaLike, 1, Bibliography, "Smith, J. A."},
        {ApaLike, 1, Citation, "Smith"},
        {ApaLike, 1, Minimal, "Smith"},
        {ApaLike, 2, Bibliography, "Smith, J. A., & Jones, M."},
        {ApaLike, 2, Citation, "Smith & Jones"},
        {ApaLike, 2, Minimal, "Smith & Jones"},
        {ApaLike, 3, Bibliography, "Smith, J. A., Jones, M., & Brown, P., Jr."},
        {ApaLike, 3, Citation, "Smith, Jones, & Brown, Jr."},
        {ApaLike, 3, Minimal, "Smith et al."},
        {ApaLike, 4, Bibliography, "Smith, J. A., Jones, M., Brown, P., Jr., & White, L."},
        {ApaLike, 4, Citation, "Smith, Jones, Brown, Jr., & White"},
        {ApaLike, 4, Minimal, "Smith et al."},
        {ApaLike, 6, Bibliography, "Smith, J. A., Jones, M., Brown, P., Jr., White, L., Green, K., & Black, A."},
        {ApaLike, 6, Citation, "Smith et al."},
        {ApaLike, 6, Minimal, "Smith et al."},
        {ApaLike, 7, Bibliography,
         "Smith, J. A., Jones, M., Brown, P., Jr., White, L., Green, K., Black, A., & Gray, O."},
        {ApaLike, 7, Citation, "Smith et al."},
        {ApaLike, 7, Minimal, "Smith et al."},
        {ApaLike, 3, FullNote, "Smith, J. A., Jones, M., & Brown, P., Jr."},

        {AmaLike, 1, Bibliography, "Smith JA"},
        {AmaLike, 1, FullNote, "Smith JA"},
        {AmaLike, 1, ShortNote, "Smith"},
        {AmaLike, 2, Bibliography, "Smith JA, Jones M"},
        {AmaLike, 2, FullNote, "Smith JA, Jones M"},
        {AmaLike, 2, ShortNote, "Smith and Jones"},
        {AmaLike, 3, Bibliography, "Smith JA, Jones M, Brown P Jr"},
        {AmaLike, 3, ShortNote, "Smith, Jones Brown Jr"},
        {AmaLike, 6, Bibliography, "Smith JA, Jones M, Brown P Jr, White L, Green K, Black A"},
        {AmaLike, 6, FullNote, "Smith JA, Jones M, Brown P Jr, White L, Green K, Black A"},
        {AmaLike, 6, ShortNote, "Smith, Jones, Brown Jr, White, Green Black"},
        {AmaLike, 7, Bibliography, "Smith JA, Jones M, Brown P Jr, et al."},
        {AmaLike, 7, FullNote, "Smith JA, Jones M, Brown P Jr, et al."},
        {AmaLike, 7, ShortNote, "Smith, Jones, Brown Jr, et al."},
    };
    for (const Case& c : cases) {
        auto t = renderTemplateFor(c.set);
        setNames(*t, kWorkedNames.mid(0, c.names));
        ASSERT_EQ(t->numAuthors(), c.names);
        EXPECT_EQ(rendered(*t, c.form), QString::fromUtf8(c.expected))
            << int(c.set) << " names " << c.names << " form " << int(c.form);
    }
}

// ---- Role tags, series and volume editors, typed et al. ----

TEST(OutputTemplateAuthorRender, RoleTagsFollowTheListInTheLongFormsOnly)
{
    struct Case {
        OptionSet set;
        int names;
        QList<qint16> roles;
        bool separateEditors;
        Form form;
        const char* expected;
    };
    using enum Form;
    using enum OptionSet;
    const Case cases[] = {
        {Turabian, 1, {1}, false, Bibliography, "Smith, John Adam, ed."},
        {Turabian, 2, {1}, false, Bibliography, "Smith, John Adam, and Mary Jones, eds."},
        {Turabian, 4, {1}, false, FullNote, "John Adam Smith et al., eds."},
        {Turabian, 4, {1}, false, ShortNote, "Smith et al."},
        {Turabian, 2, {0, 2}, false, Bibliography, "Smith, John Adam, and Mary Jones, comps. and trans."},
        {Turabian, 1, {0, 1, 2}, false, Bibliography, "Smith, John Adam, comp., ed., and trans."},
        {ApaLike, 2, {0, 1, 2}, false, Bibliography, "Smith, J. A., & Jones, M. (Comps.), (eds.), and (trans.)"},
        {ApaLike, 2, {1}, false, Bibliography, "Smith, J. A., & Jones, M. (Eds.)"},
        {ApaLike, 2, {}, true, Bibliography, "Smith, J. A. (Series Ed.), & Jones, M. (Vol. Ed.)"},
        {ApaLike, 2, {0}, true, Bibliography, "Smith, J. A. (Series Ed.), & Jones, M. (Vol. Ed.)"},
        {ApaLike, 2, {}, true, ShortNote, "Smith (Series Ed.) & Jones"},
        {Turabian, 0, {}, false, Bibliography, ""},
        {Turabian, 0, {1}, false, Bibliography, ", ed."},
        {ApaLike, 0, {2}, false, Bibliography, " (Trans.)"},
    };
    for (const Case& c : cases) {
        auto t = renderTemplateFor(c.set);
        setNames(*t, kWorkedNames.mid(0, c.names));
        for (qint16 role : c.roles)
            t->setAnthologies(role, true);
        if (c.separateEditors)
            t->setHasSeparateSeriesVolumeEditor(true);
        EXPECT_EQ(rendered(*t, c.form), QString::fromUtf8(c.expected)) << c.expected;
    }
}

struct TypedEtAlAuthors : OutputTemplateAuthor {
    void markTypedEtAl() { mParsedAnEtAl = true; }
};

TEST(OutputTemplateAuthorRender, ATypedEtAlEndsEveryForm)
{
    auto apa = initializedRenderTemplate<TypedEtAlAuthors>();
    apa->Reset(test::apaLikeAuthorOptions());
    setNames(*apa, kWorkedNames.mid(0, 2));
    apa->markTypedEtAl();
    EXPECT_EQ(apa->toString(false), QStringLiteral("Smith, J. A., Jones, M., et al."));

    // Turabian shows one name before et al., also in a bibliography entry.
    auto turabian = turabianConfiguredTemplate<TypedEtAlAuthors>();
    setNames(*turabian, kWorkedNames.mid(0, 2));
    turabian->markTypedEtAl();
    EXPECT_EQ(turabian->toString(false), QStringLiteral("Smith, John Adam et al."));
    EXPECT_EQ(turabian->toString(true, true), QStringLiteral("Smith et al."));
}

TEST(OutputTemplateAuthorRender, EtAlCountDecidesHowManyNamesPrecedeIt)
{
    struct Case {
        qint16 inEtAl;
        int names;
        const char* fullNote;
    };
    const Case cases[] = {
        // Not fewer names counted than there are: all of them, no "and".
        {5, 4, "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White et al."},
        {4, 4, "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White et al."},
        {2, 5, "John Adam Smith, Mary Jones et al."},
        // None counted: the whole list with its "and", then et al.
        {0, 4, "John Adam Smith, Mary Jones, Peter Brown Jr., and Lisa White et al."},
        {-1, 5, "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White, and Karl Green et al."},
    };
    for (const Case& c : cases) {
        auto t = initializedRenderTemplate();
        // Turabian's options with another count in et al.
        reference::AuthorTemplateOptions turabian{
            .supportAnonAndPseudoAuthors = true,
            .editorTags = QStringLiteral("comp.,ed.,trans."),
            .andSeparator = QStringLiteral("and"),
            .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
            .reversedAuthorUsesComma = true,
            .numAuthorsToTriggerEtAl = 4,
            .numAuthorsToTriggerEtAlCitation = 4,
            .numAuthorsToTriggerEtAlMinimalString = 4,
            .numAuthorsInEtAl = c.inEtAl,
            .numAuthorsInEtAlMinimalString = 1,
            .etAlSeparator = QStringLiteral(" "),
            .editorSeparator = QStringLiteral(", "),
            .initialsUsePeriods = true,
        };
        t->Reset(turabian);
        setNames(*t, kWorkedNames.mid(0, c.names));
        EXPECT_EQ(t->toString(true), QString::fromUtf8(c.fullNote)) << c.inEtAl;
    }
}

// ---- Anonymous and pseudonymous authors ----

TEST(OutputTemplateAuthorRender, AnonymousAndPseudonymForms)
{
    struct Case {
        const char* name;
        qint16 authorType;
        const char* pseudoname;
        Form form;
        const char* expected;
    };
    using enum Form;
    const Case cases[] = {
        {"Smith, John Adam", 1, "", Bibliography, "[Smith, John Adam?]"},
        {"Smith, John Adam", 1, "", FullNote, "[John Adam Smith?]"},
        {"Smith, John Adam", 1, "", ShortNote, "[Smith?]"},
        {"Ann Quill", 2, "", Bibliography, "Quill, Ann [pseud.]"},
        {"Ann Quill", 2, "Ruth Moss", Bibliography, "Quill, Ann [Ruth Moss]"},
        {"Ann Quill", 2, "", ShortNote, "Quill [pseud.]"},
        {"Ann Quill", 0, "Ruth Moss", Bibliography, "Quill, Ann"},
        {"Ann Quill", 3, "", Bibliography, "Quill, Ann"},
    };
    for (const Case& c : cases) {
        auto t = turabianConfiguredTemplate();
        setNames(*t, {QString::fromUtf8(c.name)});
        t->setAuthorType(c.authorType);
        t->setPseudoname(QString::fromUtf8(c.pseudoname));
        EXPECT_EQ(rendered(*t, c.form), QString::fromUtf8(c.expected)) << c.expected;
    }

    // Without support for them the marks are not shown.
    auto apa = renderTemplateFor(OptionSet::ApaLike);
    setNames(*apa, {QStringLiteral("Ann Quill")});
    apa->setAuthorType(reference::kPseudonym);
    EXPECT_EQ(apa->toString(false), QStringLiteral("Quill, A."));

    auto t = renderTemplateFor(OptionSet::Turabian);
    const struct {
        const char* str;
        bool question;
        const char* expected;
    } brackets[] = {
        {"Smith", true, "[Smith?]"},
        {"Smith?", true, "[Smith?]"},
        {"Smith?", false, "[Smith?]"},
        {"pseud.", false, "[pseud.]"},
        {"", true, ""},
    };
    for (const auto& b : brackets)
        EXPECT_EQ(t->surroundWithBrackets(QString::fromUtf8(b.str), b.question), QString::fromUtf8(b.expected));
}

// ---- Group names and the forced "and" ----

TEST(OutputTemplateAuthorRender, ForcedAndPrecedesAFinalGroupOfTwoNames)
{
    struct Case {
        QStringList names;
        Form form;
        const char* expected;
    };
    using enum Form;
    const Case cases[] = {
        {{"Smith JA", "Northern Heart Society"}, Bibliography, "Smith JA, and Northern Heart Society"},
        {{"Smith JA", "for the Delta Study Group"}, Bibliography, "Smith JA, for the Delta Study Group"},
        {{"Northern Heart Society", "Smith JA"}, Bibliography, "Northern Heart Society, Smith JA"},
        {{"Smith JA", "Jones M"}, FullNote, "Smith JA, Jones M"},
        {{"Smith JA", "Jones M"}, ShortNote, "Smith and Jones"},
        {{"Smith JA", "Jones M", "Northern Heart Society"}, Bibliography, "Smith JA, Jones M, Northern Heart Society"},
    };
    for (const Case& c : cases) {
        auto t = renderTemplateFor(OptionSet::AmaLike);
        setNames(*t, c.names);
        EXPECT_EQ(rendered(*t, c.form), QString::fromUtf8(c.expected)) << c.expected;
    }

    // Without the option no "and" is forced.
    auto options = amaLikeOptions();
    options.forceAndBetweenGroupAuthors = false;
    auto t = initializedRenderTemplate();
    t->Reset(options);
    setNames(*t, {QStringLiteral("Smith JA"), QStringLiteral("Northern Heart Society")});
    EXPECT_EQ(t->toString(false), QStringLiteral("Smith JA, Northern Heart Society"));
}

// ---- First names and suffixes ----

TEST(OutputTemplateAuthorRender, FirstNamesAndSuffixesByTheInitialsOptions)
{
    struct Case {
        const char* name;
        const char* apaLike;
        const char* amaLike;
    };
    const Case cases[] = {
        {"Smith, John Adam, Sr.", "Smith, J. A., Sr.", "Smith JA Sr"},
        {"Smith, JA, Sr.", "Smith, JA, Sr.", "Smith JA Sr"},
        // Typed initials stay as typed with periods and lose them without:
        // AMA writes "Smith JA" however they were typed.
        {"Smith, J. A., Sr.", "Smith, J. A., Sr.", "Smith JA Sr"},
        {"Smith, J.-P.", "Smith, J.-P.", "Smith JP"},
        // Each part of a hyphenated name gives an initial; with periods the
        // hyphen stays.
        {"Smith, Jean-Paul, Sr.", "Smith, J.-P., Sr.", "Smith JP Sr"},
        {"Martin, Henri-Jean Marie", "Martin, H.-J. M.", "Martin HJM"},
        {"Smith, John, Jr.", "Smith, J., Jr.", "Smith J Jr"},
        {"Smith, John, III", "Smith, J., III", "Smith J III"},
        {"Smith, john", "Smith, j.", "Smith j"},
        {"Smith, JOHN", "Smith, JOHN", "Smith JOHN"},
    };
    for (const Case& c : cases) {
        auto apa = renderTemplateFor(OptionSet::ApaLike);
        setNames(*apa, {QString::fromUtf8(c.name)});
        EXPECT_EQ(apa->toString(false), QString::fromUtf8(c.apaLike)) << c.name;
        auto ama = renderTemplateFor(OptionSet::AmaLike);
        setNames(*ama, {QString::fromUtf8(c.name)});
        EXPECT_EQ(ama->toString(false), QString::fromUtf8(c.amaLike)) << c.name;
    }

    // Turabian keeps first names whole and its suffixes' periods.
    auto t = renderTemplateFor(OptionSet::Turabian);
    setNames(*t, {QStringLiteral("Smith, Jean-Paul, Jr.")});
    EXPECT_EQ(t->toString(false), QStringLiteral("Smith, Jean-Paul, Jr."));
    EXPECT_EQ(t->toString(true), QStringLiteral("Jean-Paul Smith Jr."));
}

// ---- The list accessors ----

TEST(OutputTemplateAuthorRender, AuthorsLetStopsAtTheFirstEmptyElementOrTheSeventh)
{
    struct Case {
        StringArray values;
        qint16 count;
    };
    StringArray longer(0, 8);
    for (int i = 0; i <= 8; ++i)
        longer(i) = QStringLiteral("Name%1 Person").arg(i);
    StringArray fromOne(1, 3);
    fromOne(1) = QStringLiteral("Mary Jones");
    const Case cases[] = {
        {StringArray::fromList({"Smith, John Adam", "Mary Jones", "", "Lisa White", "Karl Green"}), 2},
        {StringArray::fromList({"Smith, John Adam", "Mary Jones", " "}), 3},
        {StringArray::fromList({"Smith, John Adam"}), 1},
        {longer, 7},
        {StringArray::fromList({}), 0},
        {StringArray(), 0},
        {fromOne, 0},
    };
    for (const Case& c : cases) {
        auto t = renderTemplateFor(OptionSet::Turabian);
        setNames(*t, kWorkedNames);
        t->setAnthologies(reference::AnthologyEditor, true);
        t->setAuthors(c.values);
        EXPECT_EQ(t->numAuthors(), c.count);
        // The list is replaced whole: its role flags and later slots go.
        EXPECT_FALSE(t->Anthologies(reference::AnthologyEditor));
        for (qint16 i = c.count; i <= OutputTemplateAuthor::kMaxAuthorIndex; ++i)
            EXPECT_TRUE(t->author(i).last.isEmpty()) << i;
    }
    auto t = renderTemplateFor(OptionSet::Turabian);
    t->setAuthors(cases[0].values);
    EXPECT_EQ(t->toString(false), QStringLiteral("Smith, John Adam, and Mary Jones"));
}

TEST(OutputTemplateAuthorRender, AuthorsGetShowsTheDisplayNamesWithoutTheSeriesEditor)
{
    auto t = renderTemplateFor(OptionSet::ApaLike);
    EXPECT_FALSE(t->authors().hasStorage());
    EXPECT_TRUE(isEmptyArrayString(context(), t->authors()));

    setNames(*t, kWorkedNames.mid(0, 3));
    t->setHasSeparateSeriesVolumeEditor(true);
    EXPECT_EQ(namesIn(t->authors()), (QList<QString>{"Smith, J. A.", "Jones, M.", "Brown, P., Jr."}));

    auto turabian = renderTemplateFor(OptionSet::Turabian);
    setNames(*turabian, {QStringLiteral("Ann Quill"), QStringLiteral("Mary Jones")});
    turabian->setAuthorType(reference::kPseudonym);
    const StringArray names = turabian->authors();
    EXPECT_EQ(names.lBound(), 0);
    EXPECT_EQ(namesIn(names), (QList<QString>{"Quill, Ann [pseud.]", "Mary Jones"}));
}

// The entry forms' seven boxes get the first six names and the last of a
// longer list, which the template holds whole for the rendering.
TEST(OutputTemplateAuthorRender, AuthorsGetOfALongListGivesTheFirstSixAndTheLast)
{
    auto t = renderTemplateFor(OptionSet::Turabian);
    QString typed = QStringLiteral("Ash, Ann, Birch, Ben, Cole, Cora, Dean, Dan, Elm, Eve, Finch, Fay, Gray, Gus, "
                                   "Hale, Hal, and Ives, Ida");
    t->Parse(typed, QString(), true);
    EXPECT_EQ(t->numAuthors(), 9);
    EXPECT_EQ(namesIn(t->authors()),
              (QList<QString>{"Ash, Ann", "Ben Birch", "Cora Cole", "Dan Dean", "Eve Elm", "Fay Finch", "Ida Ives"}));
    EXPECT_EQ(t->toString(false), QStringLiteral("Ash, Ann, Ben Birch, Cora Cole, Dan Dean, Eve Elm, Fay Finch, "
                                                 "Gus Gray, Hal Hale, and Ida Ives"));
}

TEST(OutputTemplateAuthorRender, AnthologiesOutsideTheRolesIsASubscriptError)
{
    auto t = renderTemplateFor(OptionSet::Turabian);
    t->setAnthologies(reference::AnthologyTranslator, true);
    EXPECT_TRUE(t->Anthologies(reference::AnthologyTranslator));
    EXPECT_FALSE(t->Anthologies(reference::AnthologyCompiler));
    for (qint16 index : {qint16(-1), qint16(3)}) {
        FakeErrorReport::Installation fake;
        fake->answers = {rirIgnoreLine, rirIgnoreLine};
        EXPECT_FALSE(t->Anthologies(index));
        t->setAnthologies(index, true);
        ASSERT_EQ(fake->questions.size(), 2) << index;
        EXPECT_EQ(fake->questions[0].number, 9);
        EXPECT_EQ(fake->questions[1].number, 9);
    }
}

// ---- The editor template ----

TEST(OutputTemplateAuthorRender, ClonedEditorsAreNeverReversedNorCutShortOutsideCitations)
{
    auto authors = renderTemplateFor(OptionSet::Turabian);
    auto editors = initializedRenderTemplate();
    authors->CloneForEditorsNotReversed(editors, false);
    const char* const fullNote[] = {
        "John Adam Smith",
        "John Adam Smith and Mary Jones",
        "John Adam Smith, Mary Jones, and Peter Brown Jr.",
        "John Adam Smith, Mary Jones, Peter Brown Jr., and Lisa White",
        "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White, and Karl Green",
        "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White, Karl Green, and Anna Black",
        "John Adam Smith, Mary Jones, Peter Brown Jr., Lisa White, Karl Green, Anna Black, and Omar Gray",
    };
    for (int n = 1; n <= 7; ++n) {
        setNames(*editors, kWorkedNames.mid(0, n));
        const QString expected = QString::fromUtf8(fullNote[n - 1]);
        EXPECT_EQ(editors->toString(true), expected) << n;
        // A bibliography entry reverses the first name only, and a reversed
        // first name keeps its comma before the "and" of two names.
        QString bibliography = n == 2 ? QStringLiteral("John Adam Smith, and Mary Jones") : expected;
        bibliography.replace(0, int(qstrlen("John Adam Smith")), QStringLiteral("Smith, John Adam"));
        EXPECT_EQ(editors->toString(false), bibliography) << n;
        EXPECT_FALSE(editors->toString(true, true).contains(QStringLiteral("et al."))) << n;
        // Citation and minimal forms keep the author template's thresholds.
        EXPECT_EQ(editors->toString(true, true, false, true).contains(QStringLiteral("et al.")), n >= 4) << n;
        EXPECT_EQ(editors->toString(true, true, true, false).contains(QStringLiteral("et al.")), n >= 4) << n;
    }
}

}  // namespace quillo::template_::author_render_tests
