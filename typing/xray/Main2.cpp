#include "typing/xray/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "references/interfaces/IQuilloXRayCallbackStub.h"
#include "services/string/KwString.h"
#include "typing/xray/Library.h"

namespace quillo::xray {

namespace {

const Module kModule("Main2");

// What the display hands the typing assistant.
const QString kCompanyName = QStringLiteral("Vendrake");
const QString kProductName = QStringLiteral("QuilloPaper");
const QString kModuleName = QStringLiteral("QuilloXray");
const QString kKeyvantProgId = QStringLiteral("QuilloKeyvant.Main2");

// Word's GoTo target of a bookmark.
constexpr int kGoToBookmark = -1;

QString libraryName() { return QString::fromLatin1(kLibraryName); }

// The callback stub as the question needs it: a missing stub or one of
// another kind fails here, as a late-bound call on it would.
reference::IQuilloXRayCallbackStub& stubOf(const ObjectPtr& callback)
{
    if (!callback)
        throw Error::objectNotSet(libraryName());
    auto* stub = dynamic_cast<reference::IQuilloXRayCallbackStub*>(callback.get());
    if (!stub)
        throw Error::notSupported(QStringLiteral("RangeToHTML"), libraryName());
    return *stub;
}

}  // namespace

void Main2::Initialize(host::HostApplication* word, const ObjectPtr& callbackStub, const ObjectPtr& tooltip)
{
    Frame f(context(), kModule, "Initialize", {{"CallBack", callbackStub}, {"tooltip", tooltip}}, this);
    f.run([&] { OpenLog(context(), 0, kProductName, QStringLiteral("QuilloXRay"), kCompanyName); }) &&
        f.run([&] { CommonWordInteractionFunctions::Initialize(context(), word); }) &&
        f.run([&] { mCallback = callbackStub; }) && f.run([&] {
            auto shared =
                requiredAs<tooltip::IMain2>(tooltip, CastErrors::alike(CastError::ObjectNotSet, libraryName()));
            mTooltip = shared->Clone();
        }) &&
        f.run([&] {
            if (!mTooltip)
                throw Error::objectNotSet(libraryName());
            mTooltip->setHasTail(false);
        }) &&
        f.run([&] {
            mHoverEvent = std::make_shared<HoverEvent>();
            mHoverEvent->setReceiver(std::static_pointer_cast<IHoverEventReceiver>(shared_from_this()));
        }) &&
        f.run([&] {
            mHoverHandler = ObjectFactory::instance().createAs<typing::IQuilloKeyvant>(kKeyvantProgId);
            if (!mHoverHandler)
                throw Error::cannotCreateObject(libraryName());
        }) &&
        f.run([&] { handler().Initialize(word, kCompanyName, kProductName, kModuleName, mHoverEvent, mTooltip); });
}

typing::IQuilloKeyvant& Main2::handler() const
{
    if (!mHoverHandler)
        throw Error::objectNotSet(libraryName());
    return *mHoverHandler;
}

tooltip::IMain2& Main2::tip() const
{
    if (!mTooltip)
        throw Error::objectNotSet(libraryName());
    return *mTooltip;
}

void Main2::StopListening()
{
    trap(context(), kModule, "StopListening", {}, this, [&] { handler().StopListening(); });
}

void Main2::KeyvantClick()
{
    trap(context(), kModule, "KeyvantClick", {}, this, [&] { handler().KeyvantClick(); });
}

void Main2::HandleDocumentChange()
{
    trap(context(), kModule, "HandleDocumentChange", {}, this, [&] { handler().HandleDocumentChange(); });
}

void Main2::ShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                      bool& eventConsumed, bool autoHide, qint16 x, qint16 y)
{
    mHoverEvent_ShowEvent(activeDocumentHandle, range, tooltipText, eventConsumed, autoHide, x, y);
}

void Main2::HideEvent() { mHoverEvent_HideEvent(); }
void Main2::ToggleEvent() { mHoverEvent_ToggleEvent(); }

void Main2::mHoverEvent_ToggleEvent()
{
    trap(context(), kModule, "mHoverEvent_ToggleEvent", {}, this, [&] {
        host::HostApplication* word = CommonWordInteractionFunctions::Application(context());
        if (!word)
            throw Error::objectNotSet(libraryName());
        word->Run(kToggleMacro);
    });
}

void Main2::mHoverEvent_HideEvent()
{
    trap(context(), kModule, "mHoverEvent_HideEvent", {}, this, [&] { tip().Hide(true); });
}

void Main2::mHoverEvent_ShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                                  bool& eventConsumed, bool autoHide, qint16 x, qint16 y)
{
    trap(context(), kModule, "mHoverEvent_ShowEvent",
         {{"activeDocumentHandle", activeDocumentHandle},
          {"range", range},
          {"tooltipText", tooltipText},
          {"eventConsumed", eventConsumed},
          {"autoHide", autoHide},
          {"x", x},
          {"y", y}},
         this, [&] {
             if (tooltipText.isEmpty())
                 tooltipText = hitTest(range);
             eventConsumed = !tooltipText.isEmpty();
             if (!eventConsumed) {
                 tip().Hide();
                 return;
             }
             if (tooltipText == kCannotHitTest) {
                 tooltipText.clear();
                 tip().Hide();
                 return;
             }
             // The string library's object is made at the first text shown
             // and kept by this library from then on.
             const QString wrapped = kwstring::instanceFor(context()).htmlWordWrap(tooltipText);
             tip().Show(activeDocumentHandle, wrapped, true, true, autoHide, x, y);
         });
}

QString Main2::hitTest(word::RangePtr& range)
{
    Frame f(context(), kModule, "hitTest", {{"range", range}}, this);
    // Every failure from here on is the marker: taken, nothing shown, and
    // nothing reported.
    try {
        if (!range)
            throw Error::objectNotSet(libraryName());
        if (range->StoryType() != word::wdMainTextStory)
            return kCannotHitTest;
        const word::RangePtr theRange = range->Duplicate();
        theRange->setStart(theRange->Start() - 1);
        theRange->setEnd(theRange->End() + 1);

        const word::FieldsPtr fields = theRange->Fields();
        if (fields->Count() > 0) {
            const word::FieldPtr first = fields->Item(1);
            const QString code = first->Type() == word::wdFieldRef ? first->Code()->Text() : QString();
            if (!code.isEmpty()) {
                // " REF _Ref123 \h ": piece 0 is empty, 1 the keyword, 2 the bookmark.
                const QStringList pieces = code.split(QLatin1Char(' '), Qt::KeepEmptyParts);
                if (pieces.size() < 3)
                    throw Error::subscriptOutOfRange(libraryName());
                word::RangePtr target = CommonWordInteractionFunctions::ActiveDocument(context())->Range(1, 1)->GoTo(
                    kGoToBookmark, 1, 1, pieces.at(2));
                return stubOf(mCallback).RangeToHTML(target);
            }
        }

        range->Expand(word::wdWord);
        if (const word::FootnotesPtr notes = range->Footnotes(); notes->Count() > 0) {
            word::RangePtr noteRange = notes->Item(1)->Range();
            return stubOf(mCallback).RangeToHTML(noteRange);
        }
        if (const word::FootnotesPtr notes = range->Endnotes(); notes->Count() > 0) {
            word::RangePtr noteRange = notes->Item(1)->Range();
            return stubOf(mCallback).RangeToHTML(noteRange);
        }
        const word::BookmarksPtr marks = range->Bookmarks();
        for (int i = 1; i <= marks->Count(); ++i) {
            QString name = marks->Item(i)->Name();
            const QString entry = stubOf(mCallback).ModelKeyToBibliographyStr(name);
            if (!entry.isEmpty())
                return entry;
        }
        return QString();
    } catch (const std::exception&) {
        return kCannotHitTest;
    }
}

Main2::~Main2()
{
    // Lets go of Word and closes the log; the assistant stops with its own end.
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { CommonWordInteractionFunctions::Terminate(context()); }) && f.run([&] { CloseLog(context(), -1); });
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mCallback", mCallback)("mHoverEvent", mHoverEvent)("mHoverHandler", mHoverHandler)("mTooltip", mTooltip);
}

}  // namespace quillo::xray
