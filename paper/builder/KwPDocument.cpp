#include "paper/builder/KwPDocument.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "paper/builder/Library.h"
#include "paper/builder/OwnHeader.h"
#include "paper/builder/PageEnds.h"
#include "paper/builder/WrittenText.h"
#include "platform/word/om/Sections.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"

#include <QCoreApplication>

namespace quillo::builder {

namespace {

const Module kModule("KwPDocument");

void log(const QString& line) { Log(context(), line, 0, false, -1); }

std::function<void()>& messagePump()
{
    static std::function<void()> pump = [] { QCoreApplication::processEvents(); };
    return pump;
}

}  // namespace

void KwPDocument::setMessagePump(std::function<void()> pump) { messagePump() = std::move(pump); }

KwPDocument::KwPDocument()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("QuilloPaperBuilder"),
                QStringLiteral("Vendrake"));
    });
}

KwPDocument::~KwPDocument()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { shared::terminateProperties(); });
    f.run([&] { shared::terminateWord(); });
    f.run([&] { CloseLog(context(), -1); });
}

void KwPDocument::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("PaperType"), mPaperType);
    d(QStringLiteral("outputType"), mOutputType);
    d(QStringLiteral("mSections"), qint32(mSections.size()));
    d(QStringLiteral("mNumSections"), mNumSections);
    d(QStringLiteral("mParts"), mParts);
    d(QStringLiteral("mMargins"), mMargins);
    d(QStringLiteral("mDefaultPageNumberingIsCentered"), mDefaultPageNumberingIsCentered);
    d(QStringLiteral("mPageAtRight"), mPageAtRight);
    d(QStringLiteral("mPageAtBottom"), mPageAtBottom);
    d(QStringLiteral("mUserConfigurationValue"), mUserConfigurationValue);
    d(QStringLiteral("mSectionHints"), mSectionHints);
    d(QStringLiteral("mEditingUrl"), mEditingUrl);
}

void KwPDocument::Initialize(host::HostApplication* word, qint16 paperTypeIndex, const Array<bool>& parts,
                             const StringArray& sectionHints,
                             const std::shared_ptr<Dictionary>& theUserConfigurationValue, const Array<float>& margins,
                             bool defaultPageNumberingIsCentered, bool pageAtRight, bool pageAtBottom,
                             const QString& theOutputType, const ObjectPtr& theProperties, const QString& editingURL)
{
    Frame f(context(), kModule, "Initialize", {{"paperTypeIndex", paperTypeIndex}, {"theOutputType", theOutputType}},
            this);
    f.run([&] { log(QStringLiteral("Initialize")); }) && f.run([&] { shared::setProperties(theProperties); }) &&
        f.run([&] { shared::initializeWord(word); }) && f.run([&] {
            mSections = QList<std::shared_ptr<KwPSection>>(8);
            mPaperType = paperTypeIndex;
            mOutputType = theOutputType;
            mParts = parts;
            mSectionHints = sectionHints;
            mUserConfigurationValue = theUserConfigurationValue;
            mMargins = margins;
            mDefaultPageNumberingIsCentered = defaultPageNumberingIsCentered;
            mPageAtRight = pageAtRight;
            mPageAtBottom = pageAtBottom;
            mEditingUrl = editingURL;
        });
}

bool KwPDocument::part(qint16 index)
{
    return trap(context(), kModule, "part[Get]", {{"index", index}}, [&] { return mParts(index); });
}

std::shared_ptr<KwPSection> KwPDocument::AddSection(qint16 Lower, qint16 Upper, bool arabic, bool visible,
                                                    bool restartNumberingAtSection, bool sameAsPreviousSection,
                                                    bool verticallyJustified, bool newSectionAfterEveryPage,
                                                    const QString& pageHeader)
{
    Frame f(context(), kModule, "AddSection", {{"Lower", Lower}, {"Upper", Upper}, {"pageHeader", pageHeader}}, this);
    std::shared_ptr<KwPSection> result;
    f.run([&] {
        if (mNumSections == 32767)
            throw Error::overflow(QString::fromLatin1(kLibraryName));
        const qint16 position = qint16(mNumSections + 1);
        if (position > mSections.size())
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        mNumSections = position;
        auto s = std::make_shared<KwPSection>();
        mSections[position - 1] = s;
        s->Initialize(Lower, Upper, mPageAtBottom, arabic, visible, restartNumberingAtSection, sameAsPreviousSection,
                      verticallyJustified, newSectionAfterEveryPage, pageHeader, mEditingUrl);
        result = s;
        if (mNumSections % 8 == 0)
            mSections.resize(mSections.size() + 8);
    });
    return result;
}

std::shared_ptr<styles::IPaperSection>
KwPDocument::AddSection(qint16 Lower, qint16 Upper, const styles::SectionLayout& layout, const QString& pageHeader)
{
    return AddSection(Lower, Upper, layout.arabic, layout.visible, layout.restartNumberingAtSection,
                      layout.sameAsPreviousSection, layout.verticallyJustified, layout.newSectionAfterEveryPage,
                      pageHeader);
}

QString KwPDocument::UserConfigurationValue(const QString& key)
{
    return trap(context(), kModule, "UserConfigurationValue[Get]", {{"key", key}}, [&] {
        if (!mUserConfigurationValue)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        const Variant v = mUserConfigurationValue->Item(Variant(key));
        return v.isEmpty() ? QString() : v.toString();
    });
}

std::shared_ptr<KwPSection> KwPDocument::section(qint32 position) const
{
    if (position < 1 || position > mSections.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return mSections.at(position - 1);
}

float KwPDocument::topMargin() const
{
    return trap(context(), kModule, "topMargin[Get]", {}, [&] { return mMargins(0); });
}

float KwPDocument::topStartMargin() const
{
    return trap(context(), kModule, "topStartMargin[Get]", {}, [&] { return mMargins(4); });
}

// ---- Build --------------------------------------------------------------

void KwPDocument::buildDocument(bool isEmptyDocument, const ObjectPtr& PaperParams, const QString& productName)
{
    Frame f(context(), kModule, "buildDocument", {{"isEmptyDocument", isEmptyDocument}, {"productName", productName}},
            this);
    log(QStringLiteral("buildDocument"));
    bool kept = false;
    qint32 currentCursor = 0;
    qint32 cursorSection = 1;
    qint16 currentSection = 0;
    bool aPreviousSectionWasGenerated = false;
    QString productNameForFirstHint;
    LooseList looseEntries;
    f.locals({{"currentCursor", currentCursor},
              {"currentSection", currentSection},
              {"aPreviousSectionWasGenerated", aPreviousSectionWasGenerated},
              {"productNameForFirstHint", productNameForFirstHint}});
    // Each step runs under the trap: a failure reaches the error handler,
    // which tells the user, and the build stops there.
    f.run([&] { kept = pruneToNecessarySections(); });
    if (!kept || f.left())
        return;
    const qint32 n = qint32(mSections.size());
    f.run([&] { EnsureStartupFormIsFullyHidden(); }) &&
        f.run([&] { CommonWordWindowFunctions::ActivateActiveDocumentWindow(context()); }) && f.run([&] {
            auto sel = shared::selection();
            currentCursor = sel->Start();
            if (!isEmptyDocument) {
                // The student's own text stays as written: a list kept
                // before there was a paper moves into the paper's list,
                // and the skeleton starts an empty paragraph of its own.
                auto doc = shared::activeDocument();
                looseEntries = takeOutLooseList(doc, currentCursor);
                currentCursor = ownParagraphAt(doc, currentCursor);
                sel->SetRange(currentCursor, currentCursor);
            }
            sel->Collapse(1);
            // The skeleton's sections start at the cursor's Word section; the
            // user's own sections in front of it keep their layout.
            cursorSection = sel->Sections()->First()->Index();
        }) &&
        f.run([&] { SetDefaultPageMargins(cursorSection); }) && f.run([&] { SetDefaultTabStops(cursorSection); }) &&
        f.run([&] { InsertSectionBreaks(); }) && f.run([&] { SetFirstPageMargins(cursorSection); }) && f.run([&] {
            auto doc = shared::activeDocument();
            currentSection = qint16(cursorSection - 1);
            for (qint32 i = 1; i <= n; ++i) {
                ++currentSection;
                section(i)->Format(doc->Sections()->Item(currentSection), mDefaultPageNumberingIsCentered, mPageAtRight,
                                   aPreviousSectionWasGenerated);
            }
        }) &&
        f.run([&] {
            auto sel = shared::selection();
            sel->SetRange(currentCursor, currentCursor);
            currentSection = qint16(shared::selection()->Sections()->First()->Index());
        }) &&
        f.run([&] {
            productNameForFirstHint = productName;
            section(1)->build(mParts, PaperParams, mSectionHints, productNameForFirstHint);
        }) &&
        f.run([&] {
            for (qint32 i = 2; i <= n; ++i) {
                ++currentSection;
                auto doc = shared::activeDocument();
                const int start = doc->Sections()->Item(currentSection)->Range()->Start();
                shared::selection()->SetRange(start, start);
                section(i)->build(mParts, PaperParams, mSectionHints, productNameForFirstHint);
            }
        }) &&
        f.run([&] {
            // Each break the build wrote stands at the end of the last
            // paragraph before it that has text, not in a closing paragraph
            // of its own.
            foldBlankBreaks(shared::activeDocument(), currentCursor, shared::selection()->End());
        }) &&
        f.run([&] {
            // The text that followed the cursor starts a new page; with
            // nothing after the paper, a break would only add an empty one.
            auto sel = shared::selection();
            if (!isEmptyDocument && textFollows(shared::activeDocument(), sel->End()))
                sel->InsertBreak(word::wdPageBreak);
        });
    // Under a trap of its own, so that the entries taken out come back even
    // when a step of the build failed.
    // A list of numbered references keeps the order of first citation.
    trap(context(), kModule, "putIntoPaperList", {}, [&] {
        if (!looseEntries.isEmpty())
            putIntoPaperList(shared::activeDocument(), looseEntries,
                             CommonPropertyFunctions::UseNumberedReferenceStyle(context()));
    });
}

bool KwPDocument::pruneToNecessarySections()
{
    Frame f(context(), kModule, "pruneToNecessarySections", {}, this);
    bool result = false;
    f.run([&] {
        log(QStringLiteral("pruneToNecessarySections"));
        QList<std::shared_ptr<KwPSection>> sections;
        for (qint32 i = 1; i <= mNumSections; ++i) {
            if (section(i)->hasPart(mParts))
                sections.append(section(i));
        }
        if (!sections.isEmpty()) {
            mSections = sections;
            result = true;
        }
    });
    return result;
}

void KwPDocument::EnsureStartupFormIsFullyHidden()
{
    Frame f(context(), kModule, "EnsureStartupFormIsFullyHidden", {}, this);
    f.run([&] {
        if (messagePump())
            messagePump()();
    });
}

void KwPDocument::SetDefaultPageMargins(qint32 firstWordSection)
{
    Frame f(context(), kModule, "SetDefaultPageMargins", {{"firstWordSection", firstWordSection}}, this);
    log(QStringLiteral("SetDefaultPageMargins"));
    // The paper's first Word section, before its section breaks: the breaks
    // hand its page setup on to the paper's other sections.
    word::PageSetupPtr setup;
    resumeNext([&] { setup = shared::activeDocument()->Sections()->Item(firstWordSection)->PageSetup(); });
    if (!setup)
        return;
    // A margin Word refuses keeps its old value.
    resumeNext([&] {
        if (mMargins(4) != float(setup->TopMargin()))
            setup->setTopMargin(mMargins(4));
    });
    resumeNext([&] {
        if (mMargins(1) != float(setup->LeftMargin()))
            setup->setLeftMargin(mMargins(1));
    });
    resumeNext([&] {
        if (mMargins(2) != float(setup->BottomMargin()))
            setup->setBottomMargin(mMargins(2));
    });
    resumeNext([&] {
        if (mMargins(3) != float(setup->RightMargin()))
            setup->setRightMargin(mMargins(3));
    });
}

void KwPDocument::SetDefaultTabStops(qint32 firstWordSection)
{
    Frame f(context(), kModule, "SetDefaultTabStops", {{"firstWordSection", firstWordSection}}, this);
    word::SectionPtr first;
    resumeNext([&] { first = shared::activeDocument()->Sections()->Item(firstWordSection); });
    if (!first)
        return;
    // The paper's header is its own, so that the tab stop does not reach
    // the header of a section in front of the paper.
    resumeNext([&] {
        auto header = first->Headers()->Item(1);
        takeOwnHeader(header);
        tabStopAtRightMargin(first, header);
    });
}

void KwPDocument::InsertSectionBreaks()
{
    Frame f(context(), kModule, "InsertSectionBreaks", {}, this);
    f.run([&] {
        log(QStringLiteral("InsertSectionBreaks"));
        for (qsizetype i = 2; i <= mSections.size(); ++i)
            shared::selection()->InsertBreak(word::wdSectionBreakNextPage);
    });
}

void KwPDocument::SetFirstPageMargins(qint32 firstWordSection)
{
    Frame f(context(), kModule, "SetFirstPageMargins", {{"firstWordSection", firstWordSection}}, this);
    f.run([&] {
        log(QStringLiteral("SetFirstPageMargins"));
        const float top = topMargin();
        const float topStart = topStartMargin();
        if (top == topStart)
            return;
        const qint32 n = qint32(mSections.size());
        log(QStringLiteral("SetFirstPageMargins2 "));
        log(QStringLiteral("SetFirstPageMargins3 ") + QString::number(n));
        bool firstTime = true;
        auto doc = shared::activeDocument();
        for (qint32 i = 1; i <= n; ++i)
            section(i)->SetFirstPageMargin(doc->Sections()->Item(firstWordSection + i - 1), top, topStart, firstTime);
    });
}

}  // namespace quillo::builder
