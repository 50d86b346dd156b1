// The Turabian section list, default ticks, title-page fields and the four
// builder sections the style adds to a skeleton.
#include "TurabianFixture.h"

#include "common/errortrap/StateDump.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "styles/interface/Encodings.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"

using namespace quillo;
using namespace quillo::test;

using Sequence = TurabianFixture;

namespace {

// A section whose pages run out after `pages` of them, as the builder's
// answer after a failure it has reported: an empty page.
class SectionRunningOut : public Object, public styles::IPaperSection {
public:
    SectionRunningOut(std::shared_ptr<styles::IPaperSection> real, int pages) : real(std::move(real)), pages(pages) {}
    std::shared_ptr<styles::IPaperPage> addPage() override
    {
        ++asked;
        return asked > pages ? nullptr : real->addPage();
    }
    void initializeFirstPageOfSection(bool footer, const styles::SectionLayout& layout) override
    {
        real->initializeFirstPageOfSection(footer, layout);
    }
    void setFirstPageHeader(const QString& pageHeader) override { real->setFirstPageHeader(pageHeader); }
    std::shared_ptr<styles::IPaperSection> real;
    int pages;
    int asked = 0;
};

// The real skeleton, but the builder makes no section at the
// `missingSection`-th request (1-based, 0 for none) and the first section's
// pages run out after `firstSectionPages` (-1: never).
class SkeletonWithFailures : public Object, public styles::IPaperSkeleton {
public:
    SkeletonWithFailures(std::shared_ptr<builder::KwPDocument> real, int missingSection, int firstSectionPages)
        : real(std::move(real)), missingSection(missingSection), firstSectionPages(firstSectionPages)
    {
    }
    qint16 PaperType() const override { return real->PaperType(); }
    QString outputType() const override { return real->outputType(); }
    bool part(qint16 index) override { return real->part(index); }
    QString UserConfigurationValue(const QString& key) override { return real->UserConfigurationValue(key); }
    std::shared_ptr<styles::IPaperSection> AddSection(qint16 Lower, qint16 Upper, const styles::SectionLayout& layout,
                                                      const QString& pageHeader) override
    {
        ++requests;
        if (requests == missingSection)
            return nullptr;
        auto section = real->AddSection(Lower, Upper, layout, pageHeader);
        if (requests == 1 && firstSectionPages >= 0) {
            runningOut = std::make_shared<SectionRunningOut>(section, firstSectionPages);
            return runningOut;
        }
        return section;
    }
    std::shared_ptr<builder::KwPDocument> real;
    std::shared_ptr<SectionRunningOut> runningOut;
    int missingSection;
    int firstSectionPages;
    int requests = 0;
};

}  // namespace

TEST_F(Sequence, StartupSettingsListNineteenSectionsAndTheDefaultTicks)
{
    StringArray sections, titles;
    // What the style must leave as it came.
    Array<qint16> postGrad, pro = Array<qint16>::fromList({7, 7}), alwaysOn, postgradDefaults,
                            defaultPro = Array<qint16>::fromList({9});
    qint16 defaultPaperType = 3;
    style->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgradDefaults, defaultPro,
                                  defaultPaperType);

    const QStringList expected = {"0Title Page",
                                  "0Blank Page",
                                  "1Generate \u00A9 notice",
                                  "0Dedication",
                                  "0Epigraph",
                                  "0Table of Contents",
                                  "0List of Figures",
                                  "0List of Tables",
                                  "0Preface",
                                  "0Acknowledgements",
                                  "0List of Abbreviations",
                                  "0Glossary",
                                  "0Editorial Method",
                                  "0Abstract",
                                  "0Introduction",
                                  "0Illustrations",
                                  "0Appendix",
                                  "2References\u0008Bibliography\u0008Bibliography",
                                  "0Endnotes"};
    ASSERT_EQ(sections.lBound(), 0);
    ASSERT_EQ(sections.uBound(), 18);
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(sections(i), expected.at(i)) << i;
    const auto bibliography = styles::parseInstruction(sections(17));
    EXPECT_EQ(bibliography.captionFor(0), QStringLiteral("References"));
    EXPECT_EQ(bibliography.captionFor(1), QStringLiteral("Bibliography"));
    EXPECT_EQ(bibliography.captionFor(2), QStringLiteral("Bibliography"));

    EXPECT_EQ(listOf(postGrad), (QList<qint16>{2, 3, 4, 6, 7, 8, 9, 10, 16, 11, 12, 13}));
    EXPECT_EQ(postGrad.lBound(), 0);
    EXPECT_EQ(listOf(alwaysOn), (QList<qint16>{0, 1, 5, 14, 17}));
    EXPECT_EQ(listOf(postgradDefaults), (QList<qint16>{2, 6, 7, 8, 13, 16}));
    EXPECT_EQ(listOf(pro), (QList<qint16>{7, 7}));
    EXPECT_EQ(listOf(defaultPro), (QList<qint16>{9}));
    EXPECT_EQ(defaultPaperType, 3);

    // The title-page field table, one row per paper type, the rest empty.
    const QList<QStringList> rows = {
        {"Title", "Author", "Course Code"},
        {"Title", "Author", "Degree", "Department", "Faculty", "College", "City, State"},
        {"Title", "Author", "Degree", "Department", "Faculty", "College", "City, State"},
        {"Title", "Author", "Journal", "Editor", "Research Institution"},
    };
    ASSERT_EQ(titles.uBound(1), 3);
    ASSERT_EQ(titles.uBound(2), 6);
    for (int p = 0; p <= 3; ++p)
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(titles(p, j), j < rows[p].size() ? rows[p][j] : QString()) << p << "," << j;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Sequence, TitleEntriesPassUnchangedAndFrontMatterIsUpdated)
{
    for (const char* key : {"Title", "Author", "Anything"})
        EXPECT_EQ(style->titlePageEntryPostProcessing(QString::fromLatin1(key), QStringLiteral(" x ")),
                  QStringLiteral(" x "));
    EXPECT_TRUE(style->UpdateFrontMatter());
    EXPECT_TRUE(style->subTitleImpliesBookType());
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QStringLiteral("A Book")));
    EXPECT_FALSE(style->firstItalicizedInBookIsTitle(QStringLiteral("An EXCERPT From a book")));
}

TEST_F(Sequence, FourSectionsCoverTheNineteenIndicesWhateverIsTicked)
{
    struct Row {
        qint16 lower, upper;
        bool arabic, visible, restart, sameAsPrevious, justified, sectionPerPage;
    };
    const QList<Row> rows = {
        {0, 4, false, false, false, false, false, false},
        {5, 13, false, true, false, false, false, false},
        {14, 14, true, true, true, false, false, false},
        {15, 18, true, true, false, true, false, true},
    };
    for (const QList<int>& ticked : {QList<int>{}, QList<int>{0, 1, 5, 14, 17}}) {
        auto d = describe(0, ticked);
        ASSERT_EQ(d->sectionCount(), 4);
        for (int s = 0; s < 4; ++s) {
            auto section = d->section(s + 1);
            const Row& r = rows[s];
            EXPECT_EQ(section->Lower(), r.lower);
            EXPECT_EQ(section->Upper(), r.upper);
            EXPECT_EQ(section->arabic(), r.arabic) << s;
            EXPECT_EQ(section->pageNumberVisible(), r.visible) << s;
            EXPECT_EQ(section->restartNumbering(), r.restart) << s;
            EXPECT_EQ(section->sameAsPreviousSection(), r.sameAsPrevious) << s;
            EXPECT_EQ(section->verticallyJustified(), r.justified) << s;
            EXPECT_EQ(section->newSectionAfterEveryPage(), r.sectionPerPage) << s;
            EXPECT_TRUE(section->pageHeader().isEmpty());
            EXPECT_FALSE(section->hasFirstPageSettings());
            for (int i = r.lower; i <= r.upper; ++i)
                EXPECT_TRUE(section->page(qint16(i))) << i;
        }
    }
    // The skeleton is no longer held once the sequence is done.
    EXPECT_FALSE(turabian::DocumentBuilder::params());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Sequence, ASectionTheBuilderCouldNotMakeEndsTheSequenceThere)
{
    for (int missing : {1, 2, 3, 4}) {
        SCOPED_TRACE(missing);
        auto d = skeleton(0, {0, 1, 5, 14, 17});
        auto failing = std::make_shared<SkeletonWithFailures>(d, missing, -1);
        style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(failing)));
        // The builder has reported its failure; the style asks nothing more
        // and adds no section after the missing one.
        EXPECT_EQ(failing->requests, missing);
        EXPECT_EQ(d->sectionCount(), missing - 1);
        EXPECT_FALSE(turabian::DocumentBuilder::params());
        EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    }
}

TEST_F(Sequence, PagesThatRunOutEndTheirSectionOnly)
{
    auto d = skeleton(0, {0, 1, 5, 14, 17});
    auto failing = std::make_shared<SkeletonWithFailures>(d, 0, 2);
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(failing)));
    // The title and blank pages were filled; no page was asked for after
    // the empty one.
    ASSERT_TRUE(failing->runningOut);
    EXPECT_EQ(failing->runningOut->asked, 3);
    EXPECT_FALSE(pageOf(*d, 0).isEmpty());
    EXPECT_EQ(d->sectionCount(), 4);
    EXPECT_FALSE(pageOf(*d, 14).isEmpty()) << "the later sections are still filled";
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Sequence, ASkeletonOfAnotherKindIsReportedAndNothingIsHeld)
{
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(std::make_shared<builder::KwPPage>())));
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions.front().number, 438);
    EXPECT_FALSE(turabian::DocumentBuilder::params());
}

// The builder being filled is one of the library's globals: a report lists
// it after the switches (here outside the sequence, where none is set).
TEST_F(Sequence, AReportListsTheBuilderBeingFilledAmongTheGlobals)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    turabian::DocumentBuilder::AddTitlePage(std::make_shared<builder::KwPPage>());
    ASSERT_FALSE(errors->questions.isEmpty());
    const qsizetype global = errors->dumpLines.indexOf(rirGlobalBanner());
    ASSERT_GE(global, 0);
    EXPECT_EQ(errors->dumpLines.mid(global + 1, 4),
              (QStringList{"rirProtector.rirTraceProc|0", "rirProtector.rirTraceParameters|0",
                           "DocumentBuilder.params|0", "object Hx.App|0"}));
    bool listed = false;
    for (const auto& v : errors->variables)
        if (v.name == QStringLiteral("DocumentBuilder.params"))
            listed = v.value.isNothing();
    EXPECT_TRUE(listed);
}

TEST_F(Sequence, TheStyleMakesItsFiveReferenceKindsAndNoOther)
{
    for (qint16 kind = 0; kind <= 4; ++kind)
        EXPECT_TRUE(std::dynamic_pointer_cast<reference::IReferenceBuilder>(turabian::createReferenceKind(kind)))
            << kind;
    EXPECT_EQ(turabian::createReferenceKind(5), nullptr);
    EXPECT_EQ(turabian::createReferenceKind(-1), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Sequence, TheLibraryRegistersItsEntryClassByProgId)
{
    ObjectFactory& factory = ObjectFactory::instance();
    registerQuilloFormatTurabian(factory);
    EXPECT_TRUE(factory.hasLibrary(QStringLiteral("QuilloFormatTurabian")));
    auto entry = factory.createAs<styles::Main2>(QStringLiteral("QuilloFormatTurabian.Main2"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(std::dynamic_pointer_cast<turabian::Main2>(entry));
    // Only the two commands run by name; any other name is refused with a
    // message.
    QStringList prompts;
    host::setMessageBoxAnswerer([&](const host::MessageBoxRequest& r) {
        prompts << r.prompt;
        return host::defaultMessageBoxAnswer(r.buttons);
    });
    entry->Execute(QStringLiteral("getMetaData"), Variant(ObjectPtr(std::make_shared<builder::KwPPage>())));
    host::setMessageBoxAnswerer({});
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.front().startsWith(QStringLiteral("Error in "))) << prompts.front().toStdString();
}
