#include "styles/mla/Sequence.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/Main2.h"
#include "styles/mla/Library.h"
#include "styles/mla/Pages.h"
#include "styles/mla/Sections.h"
#include "styles/mla/TitlePage.h"

namespace quillo::mla::DocumentBuilder {

namespace {

// The library's one module-wide variable that its page procedures share.
struct SkeletonBeingFilled {
    SkeletonPtr params;
};

SkeletonPtr& paramsSlot() { return context().state<SkeletonBeingFilled>().params; }

void dumpModule(LibraryContext& ctx, DumpVariables& d)
{
    d(QStringLiteral("params"), ctx.state<SkeletonBeingFilled>().params);
}
const Module kModule("DocumentBuilder", dumpModule);

using PageAdder = void (*)(const PagePtr&);

// Hands each page of a section, in index order, to the page procedure of
// the index. The builder answers an empty page after a failure it has
// reported: the section then gets no further pages, and nothing more is
// reported.
void addPages(const std::shared_ptr<styles::IPaperSection>& section, std::initializer_list<PageAdder> adders)
{
    for (PageAdder adder : adders) {
        const PagePtr page = section->addPage();
        if (!page)
            return;
        adder(page);
    }
}

// The section's procedure: the builder's section, then its pages; false
// when the builder made none.
bool addSectionWithPages(const SkeletonPtr& builder, qint16 lower, qint16 upper, const styles::SectionLayout& layout,
                         const QString& pageHeader, std::initializer_list<PageAdder> adders)
{
    auto section = builder->AddSection(lower, upper, layout, pageHeader);
    if (!section)
        return false;
    addPages(section, adders);
    return true;
}

// Words that follow a last name without being one.
bool isGenerationalSuffix(const QString& word)
{
    static const QStringList suffixes = {QStringLiteral("Jr."), QStringLiteral("Jr"), QStringLiteral("Sr."),
                                         QStringLiteral("Sr"),  QStringLiteral("II"), QStringLiteral("III"),
                                         QStringLiteral("IV")};
    return suffixes.contains(word);
}

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().unicode() < 33)
        s.chop(1);
    return s;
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

void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super)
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
    // sequence there: the sections after it would be numbered and laid out
    // against one that is missing.
    bool sectionMade = false;
    f.run([&] { sectionMade = AddBeforeDedicationMetadata(requiredParams()); });
    if (sectionMade) {
        sectionMade = false;
        f.run([&] { sectionMade = AddBeforeMainTextMetadata(requiredParams()); });
    }
    if (sectionMade) {
        sectionMade = false;
        f.run([&] { sectionMade = AddMainTextMetadata(requiredParams(), super); });
    }
    if (sectionMade)
        f.run([&] { AddEndnotesMetadata(requiredParams(), super); });
    paramsSlot().reset();
}

bool AddBeforeDedicationMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeDedicationMetadata");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(
            builder, parts::TitlePage, parts::CopyrightNotice, {.arabic = false, .visible = false}, QString(),
            {AddTitlePage, AddApprovalPage, AddAbstractPage, AddBiographyPage, AddCopyrightPage});
    });
    return made;
}

bool AddBeforeMainTextMetadata(const SkeletonPtr& builder)
{
    Frame f(context(), kModule, "AddBeforeMainTextMetadata");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(builder, parts::Dedication, parts::Acknowledgements, {.arabic = false}, QString(),
                                   {AddDedicationPage, AddEpigraphPage, AddTOCPage, AddFiguresPage, AddTablesPage,
                                    AddPrefacePage, AddAcknowledgementsPage});
    });
    return made;
}

bool AddMainTextMetadata(const SkeletonPtr& builder, styles::Main2& super)
{
    Frame f(context(), kModule, "AddMainTextMetadata");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(
            builder, parts::Introduction, parts::WorksCited, {.restartNumberingAtSection = true}, header(super),
            {AddIntroductionPage, AddAppendixPage, AddGlossaryPage, AddContributorsPage, AddWorksCitedPage});
    });
    return made;
}

bool AddEndnotesMetadata(const SkeletonPtr& builder, styles::Main2& super)
{
    Frame f(context(), kModule, "AddEndnotesMetadata");
    bool made = false;
    f.run([&] {
        made = addSectionWithPages(builder, parts::Endnotes, parts::Endnotes, {.sameAsPreviousSection = true},
                                   header(super), {AddEndnotesPage});
    });
    return made;
}

QString header(styles::Main2& super)
{
    return trap(context(), kModule, "header[Get]", {}, [&] {
        const QString author = requiredParams()->UserConfigurationValue(QStringLiteral("Author"));
        QStringList words;
        if (!author.trimmed().isEmpty())
            words = kwstring::instanceFor(context()).parseString(author, QStringLiteral(" "), -1).values();
        // No author, or one of blanks only (which has no word to take): the
        // prompt to enter the last name.
        if (words.isEmpty())
            return super.buildPageHeader(
                QStringLiteral("Double click and select me to enter your last name (MLA 4.2.6)"), 1);
        QString first = words.first();
        QString name;
        if (kwstring::instanceFor(context()).removePostfix2(first, QStringLiteral(","))) {
            name = first;
        } else {
            name = words.last();
            if (words.size() > 1 && isGenerationalSuffix(name)) {
                name = words.at(words.size() - 2);
                if (name.endsWith(QLatin1Char(',')))
                    name.chop(1);
            }
        }
        return super.buildPageHeader(withoutTrailingBlanks(name), 0);
    });
}

}  // namespace quillo::mla::DocumentBuilder
