#include "styles/turabian/Sequence.h"

#include "common/errortrap/rirProtector.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Pages.h"
#include "styles/turabian/TitlePage.h"

namespace quillo::turabian {

namespace {

// The library's one module-wide variable that its page procedures share.
struct SkeletonBeingFilled {
    DocumentBuilder::SkeletonPtr params;
};

DocumentBuilder::SkeletonPtr& paramsSlot() { return context().state<SkeletonBeingFilled>().params; }

using PageAdder = void (*)(const PagePtr&);

// Hands each page of a section, in part order, to the page procedure of the
// part. The builder answers an empty page after a failure it has reported:
// the section then gets no further pages, and nothing more is reported.
void addPages(const std::shared_ptr<styles::IPaperSection>& section, std::initializer_list<PageAdder> adders)
{
    for (PageAdder adder : adders) {
        const PagePtr page = section->addPage();
        if (!page)
            return;
        adder(page);
    }
}

const Module kFormatterModule("FormatterImplementation");

}  // namespace

const QList<SectionEntry>& sectionEntries()
{
    static const QList<SectionEntry> entries = {
        {QStringLiteral("Title Page"), 0},
        {QStringLiteral("Blank Page"), 0},
        {QStringLiteral("Generate \u00A9 notice"), 1},
        {QStringLiteral("Dedication"), 0},
        {QStringLiteral("Epigraph"), 0},
        {QStringLiteral("Table of Contents"), 0},
        {QStringLiteral("List of Figures"), 0},
        {QStringLiteral("List of Tables"), 0},
        {QStringLiteral("Preface"), 0},
        {QStringLiteral("Acknowledgements"), 0},
        {QStringLiteral("List of Abbreviations"), 0},
        {QStringLiteral("Glossary"), 0},
        {QStringLiteral("Editorial Method"), 0},
        {QStringLiteral("Abstract"), 0},
        {QStringLiteral("Introduction"), 0},
        {QStringLiteral("Illustrations"), 0},
        {QStringLiteral("Appendix"), 0},
        {QStringLiteral("References\u0008Bibliography\u0008Bibliography"), 2},
        {QStringLiteral("Endnotes"), 0},
    };
    return entries;
}

namespace DocumentBuilder {

namespace {

void dumpModule(LibraryContext& ctx, DumpVariables& d)
{
    d(QStringLiteral("params"), ctx.state<SkeletonBeingFilled>().params);
}
const Module kModule("DocumentBuilder", dumpModule);

}  // namespace

const Module& builderModule() { return kModule; }

SkeletonPtr params() { return paramsSlot(); }

SkeletonPtr requiredParams()
{
    if (!paramsSlot())
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return paramsSlot();
}

void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2&)
{
    Frame f(context(), kModule, "InitializeBuilder");
    f.run([&] { paramsSlot() = theParam.required(QString::fromLatin1(kLibraryName)); });
    // A section the builder could not make (it has reported why) ends the
    // sequence there, as does a step that failed before its section was
    // made: the sections after it would be numbered and laid out against one
    // that is missing.
    bool sectionMade = true;
    f.run([&] {
        sectionMade = false;
        sectionMade = AddBeforeTOCMetadata(requiredParams());
    });
    if (sectionMade)
        f.run([&] {
            sectionMade = false;
            sectionMade = AddBeforeIntroMetadata(requiredParams());
        });
    if (sectionMade)
        f.run([&] {
            sectionMade = false;
            sectionMade = AddIntroMetadata(requiredParams());
        });
    if (sectionMade)
        f.run([&] { AddAfterIntroMetadata(requiredParams()); });
    paramsSlot().reset();
}

bool AddBeforeTOCMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeTOCMetadata");
    bool made = false;
    f.run([&] {
        auto section = builder->AddSection(parts::TitlePage, parts::Epigraph, {.arabic = false, .visible = false});
        made = section != nullptr;
        if (!made)
            return;
        addPages(section, {AddTitlePage, AddBlankPage, AddCopyrightPage, AddDedicationPage, AddEpigraphPage});
    });
    return made;
}

bool AddBeforeIntroMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeIntroMetadata");
    bool made = false;
    f.run([&] {
        auto section = builder->AddSection(parts::Contents, parts::Abstract, {.arabic = false});
        made = section != nullptr;
        if (!made)
            return;
        addPages(section, {AddTOCPage, AddFiguresPage, AddTablesPage, AddPrefacePage, AddAcknowledgementsPage,
                           AddAbbreviationsPage, AddGlossaryPage, AddEditorialPage, AddAbstractPage});
    });
    return made;
}

bool AddIntroMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddIntroMetadata");
    bool made = false;
    f.run([&] {
        auto section =
            builder->AddSection(parts::Introduction, parts::Introduction, {.restartNumberingAtSection = true});
        made = section != nullptr;
        if (!made)
            return;
        addPages(section, {AddIntroductionPage});
    });
    return made;
}

bool AddAfterIntroMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddAfterIntroMetadata");
    bool made = false;
    f.run([&] {
        auto section = builder->AddSection(parts::Illustrations, parts::Endnotes,
                                           {.sameAsPreviousSection = true, .newSectionAfterEveryPage = true});
        made = section != nullptr;
        if (!made)
            return;
        addPages(section, {AddIllustrationsPage, AddAppendixPage, AddBibliographyPage, AddEndnotesPage});
    });
    return made;
}

}  // namespace DocumentBuilder

void TurabianModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param)
{
    Frame f(context(), kFormatterModule, "StartNewChapter");
    f.run([&] { DocumentBuilder::AddChapter(param.required(QString::fromLatin1(kLibraryName), "addStyle")); });
}

}  // namespace quillo::turabian
