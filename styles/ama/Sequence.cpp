#include "styles/ama/Sequence.h"

#include "styles/ama/Library.h"
#include "styles/ama/Pages.h"
#include "styles/ama/Sections.h"
#include "styles/ama/TitlePage.h"

namespace quillo::ama::DocumentBuilder {

namespace {

// The library's one module-wide variable that its page procedures share.
struct AmaSkeletonBeingFilled {
    SkeletonPtr params;
};

SkeletonPtr& paramsSlot() { return context().state<AmaSkeletonBeingFilled>().params; }

void dumpBuilderModule(LibraryContext& ctx, DumpVariables& d)
{
    d(QStringLiteral("params"), ctx.state<AmaSkeletonBeingFilled>().params);
}
const Module kModule("DocumentBuilder", dumpBuilderModule);

using AmaPageAdder = void (*)(const PagePtr&);

// The builder's section, then each of its pages, in index order, handed to
// the page procedure of the index; false when the builder made no section.
// The builder answers an empty page after a failure it has reported: the
// section then gets no further pages.
bool addSectionWithPages(const SkeletonPtr& builder, qint16 lower, qint16 upper, const styles::SectionLayout& layout,
                         std::initializer_list<AmaPageAdder> adders)
{
    auto section = builder->AddSection(lower, upper, layout);
    if (!section)
        return false;
    for (AmaPageAdder adder : adders) {
        const PagePtr page = section->addPage();
        if (!page)
            break;
        adder(page);
    }
    return true;
}

}  // namespace

const Module& builderModule() { return kModule; }

SkeletonPtr params() { return paramsSlot(); }

SkeletonPtr requiredParams()
{
    if (!paramsSlot())
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return paramsSlot();
}

void requirePage(const PagePtr& page)
{
    if (!page)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
}

void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2&)
{
    Frame f(context(), kModule, "InitializeBuilder");
    // The page procedures share the one skeleton of the library: a second
    // run inside a first would lay its pages into the wrong paper.
    if (!f.run([&] {
            if (paramsSlot())
                throw Error(5, QStringLiteral("A paper is already being laid out; it cannot start another."),
                            QString::fromLatin1(kLibraryName));
            paramsSlot() = theParam.required(QString::fromLatin1(kLibraryName));
        }))
        return;
    // A section the builder could not make (it has reported why) ends the
    // sequence there.
    bool sectionMade = false;
    f.run([&] { sectionMade = AddFrontMatterMetadata(requiredParams()); });
    if (sectionMade) {
        sectionMade = false;
        f.run([&] { sectionMade = AddMainTextMetadata(requiredParams()); });
    }
    if (sectionMade)
        f.run([&] { AddTablesIndex(requiredParams()); });
    paramsSlot().reset();
}

bool AddFrontMatterMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddFrontMatterMetadata");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(builder, parts::TitlePage, parts::Abstract, {.visible = false},
                                   {AddTitlePage, AddAbstractPage});
    });
    return made;
}

bool AddMainTextMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddMainTextMetadata");
    bool made = false;
    // The acknowledgements and the appendix come before the references.
    f.run([&] {
        made = addSectionWithPages(builder, parts::Body, parts::References, {.restartNumberingAtSection = true},
                                   {AddMainTextPage, AddAcknowledgementPage, AddAppendixPage, AddReferencesPage});
    });
    return made;
}

bool AddTablesIndex(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddTablesIndex");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(builder, parts::Tables, parts::Tables, {.sameAsPreviousSection = true},
                                   {AddTablesPage});
    });
    return made;
}

}  // namespace quillo::ama::DocumentBuilder
