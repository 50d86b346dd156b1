#include "styles/apa/Sequence.h"

#include "platform/automation/VbText.h"
#include "styles/apa/Library.h"
#include "styles/apa/Pages.h"
#include "styles/apa/Sections.h"
#include "styles/apa/TitlePage.h"
#include "styles/interface/Main2.h"

namespace quillo::apa::DocumentBuilder {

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

const QString kRunningHeadLabel = QStringLiteral("Running head: ");
const QString kRunningHeadPrompt = QStringLiteral("Double click and select me to enter an abbreviated title");
// The whole running head, label included, fits in 50 characters.
constexpr qsizetype kRunningHeadLength = 50;

// Lets go of the skeleton however InitializeBuilder ends.
struct ParamsRelease {
    ~ParamsRelease() { paramsSlot().reset(); }
};

using PageFiller = void (*)(const PagePtr&);

// The next page of the section, given to `fill` when there is one: the
// builder answers an empty page after a failure it has reported.
bool nextPage(const std::shared_ptr<styles::IPaperSection>& section, PageFiller fill)
{
    const PagePtr page = section->addPage();
    if (!page)
        return false;
    if (fill)
        fill(page);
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

void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super)
{
    Frame f(context(), kModule, "InitializeBuilder");
    const ParamsRelease release;
    if (!f.run([&] { paramsSlot() = theParam.required(QString::fromLatin1(kLibraryName)); }))
        return;
    f.run([&] { AddPreliminariesMetadata(requiredParams(), super); });
    f.run([&] { AddMainTextMetadata(requiredParams(), super); });
    f.run([&] { AddBackMatter(requiredParams(), super); });
}

void AddPreliminariesMetadata(const SkeletonPtr& builder, styles::Main2& super)
{
    Frame f(context(), kModule, "AddPreliminariesMetadata");
    f.run([&] {
        const auto section = builder->AddSection(parts::TitlePage, parts::Abstract, {}, header(super));
        if (!section)
            return;
        // The label stands in the title page's header only.
        if (builder->part(parts::TitlePage)) {
            section->initializeFirstPageOfSection(false, {});
            section->setFirstPageHeader(titlePageHeader(super));
        }
        for (PageFiller fill : {AddTitlePage, AddTOCPage, AddListOfTablesPage, AddListOfFiguresPage, AddAbstractPage})
            if (!nextPage(section, fill))
                return;
    });
}

void AddMainTextMetadata(const SkeletonPtr& builder, styles::Main2& super)
{
    Frame f(context(), kModule, "AddMainTextMetadata");
    f.run([&] {
        const auto section =
            builder->AddSection(parts::Body, parts::References, {.sameAsPreviousSection = true}, header(super));
        if (!section)
            return;
        const bool addBody = builder->part(parts::Body);
        // The body's own page stays empty; without the body so do the
        // method, results and discussion pages.
        if (!nextPage(section, nullptr))
            return;
        const PagePtr introduction = section->addPage();
        if (!introduction)
            return;
        AddIntroductionPage(introduction, addBody);
        for (PageFiller fill : {AddMethodPage, AddResultsPage, AddDiscussionPage})
            if (!nextPage(section, addBody ? fill : nullptr))
                return;
        nextPage(section, AddReferencesPage);
    });
}

void AddBackMatter(const SkeletonPtr& builder, styles::Main2& super)
{
    Frame f(context(), kModule, "AddBackMatter");
    f.run([&] {
        const auto section =
            builder->AddSection(parts::Tables, parts::Appendix, {.sameAsPreviousSection = true}, header(super));
        if (!section)
            return;
        for (PageFiller fill : {AddTablesPage, AddFiguresPage, AddAppendixPage})
            if (!nextPage(section, fill))
                return;
    });
}

namespace {

// The first `room` characters of `title`, cut back to the end of its last
// whole word ("Effects of Sleep Deprivation among Adolescent" in 36 gives
// "Effects of Sleep Deprivation among"); a single word longer than the room
// is cut where the room ends.
QString shortenedAtAWord(const QString& title, qsizetype room)
{
    if (title.size() <= room)
        return title;
    QString cut = title.left(room);
    if (!title.at(room).isSpace()) {
        const qsizetype blank = cut.lastIndexOf(QLatin1Char(' '));
        if (blank > 0)
            cut.truncate(blank);
    }
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut;
}

}  // namespace

QString runningHeadTitle()
{
    return trap(context(), kModule, "runningHeadTitle[Get]", {}, [&] {
        QString str = vb::Trim(requiredParams()->UserConfigurationValue(QStringLiteral("Title")));
        if (str.isEmpty())
            str = kRunningHeadPrompt;
        else
            str = shortenedAtAWord(str, kRunningHeadLength - vb::Len(kRunningHeadLabel));
        return vb::UCase(str);
    });
}

QString runningHead()
{
    return trap(context(), kModule, "runningHead[Get]", {}, [&] { return kRunningHeadLabel + runningHeadTitle(); });
}

namespace {

// The page header string of `caption`: left-justified text, or a
// click-to-type prompt when no title was typed.
QString pageHeaderOf(styles::Main2& super, const QString& caption)
{
    const QString title = requiredParams()->UserConfigurationValue(QStringLiteral("Title"));
    return super.buildPageHeader(caption, title.isEmpty() ? 3 : 2);
}

}  // namespace

QString header(styles::Main2& super)
{
    return trap(context(), kModule, "header[Get]", {}, [&] { return pageHeaderOf(super, runningHeadTitle()); });
}

QString titlePageHeader(styles::Main2& super)
{
    return trap(context(), kModule, "titlePageHeader[Get]", {}, [&] { return pageHeaderOf(super, runningHead()); });
}

}  // namespace quillo::apa::DocumentBuilder
