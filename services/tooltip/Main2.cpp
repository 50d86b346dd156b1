#include "services/tooltip/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"

namespace quillo::tooltip {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("Tooltip"));
    return ctx;
}

namespace {

const Module kMain2("Main2");
constexpr qint32 kMouseMove = 512;
constexpr qint32 kMouseLeave = 675;

void log(const QString& text) { Log(context(), text, 0, false, -1); }

Error controlNotSet()
{
    return Error(91, QStringLiteral("Object variable or With block variable not set: the tooltip is not initialised"),
                 QStringLiteral("Tooltip.Main2"));
}

std::shared_ptr<IHoverListener> asHoverListener(const ObjectPtr& listener, const char* member)
{
    // A missing listener and one of another class are both 438 naming the member.
    return requiredAs<IHoverListener>(listener, {.source = "Tooltip.Main2",
                                                 .member = member,
                                                 .missing = CastError::NotSupported,
                                                 .otherKind = CastError::NotSupported});
}

// The subclasser, created by its class identifier; the library registers
// it first when nobody has.
std::shared_ptr<subclasser::ISubclasser> newSubclasser()
{
    return ObjectFactory::instance().require<subclasser::ISubclasser>(
        subclasser::kClassId, subclasser::registerKvSubclasser, QStringLiteral("Tooltip.Main2"));
}

}  // namespace

Main2::~Main2()
{
    Frame f(context(), kMain2, "Class_Terminate", {}, this);
    f.run([&] { mHoverListener.reset(); }) && f.run([&] { Hide(true); }) && f.run([&] { CloseLog(context(), -1); });
}

void Main2::requireControl() const
{
    if (!mTooltip || !mHook)
        throw controlNotSet();
}

void Main2::Initialize(const QString& name, const QString& installPath, const QString& iconContainer)
{
    Frame f(context(), kMain2, "Initialize",
            {{"name", name}, {"installPath", installPath}, {"iconContainer", iconContainer}}, this);
    f.run([&] {
        OpenLog(context(), 0, name, QStringLiteral("Tooltip"), QStringLiteral("Vendrake"));
        QStringList tooltipArray(5);
        tooltipArray[0] = QStringLiteral("<body text='BTNTEXT' bgcolor='white' gfc='BTNFACE' grad='vert'>"
                                         "<table><tr valign='middle'><td><img src='") +
                          installPath + iconContainer + QStringLiteral("' res='CUSTOM=#");
        tooltipArray[2] = QStringLiteral("'></td><td>");
        tooltipArray[4] = QStringLiteral("</td></tr></table>");
        InitializeImpl(tooltipArray);
    });
}

void Main2::InitializeImpl(const QStringList& tooltipArray)
{
    Frame f(context(), kMain2, "InitializeImpl", {{"tooltipArray", tooltipArray}}, this);
    f.run([&] {
        for (qsizetype i = 0; i < tooltipArray.size(); ++i) {
            if (i >= qsizetype(mTooltipArray.size()))
                throw Error::subscriptOutOfRange(QStringLiteral("Tooltip.Main2"));
            mTooltipArray[size_t(i)] = tooltipArray[i];
        }
    }) &&
        f.run([&] {
            auto hook = newSubclasser();
            hook->addAfterMessageHandler([this](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue) {
                mHook_AfterMessage(uMsg, wParam, lParam, retValue);
            });
            mHook = std::move(hook);
        }) &&
        f.run([&] {
            mTooltip = std::make_unique<TooltipPopup>();
            QObject::connect(mTooltip.get(), &TooltipPopup::stateChanged, mTooltip.get(),
                             [this](qint32 state) { mTooltip_OnStateChanged(state); });
            mTooltip->setTail(true);
        });
}

std::shared_ptr<IMain2> Main2::Clone()
{
    Frame f(context(), kMain2, "Clone[Get]", {}, this);
    std::shared_ptr<Main2> copy;
    f.run([&] {
        copy = std::make_shared<Main2>();
        copy->InitializeImpl(QStringList(mTooltipArray.begin(), mTooltipArray.end()));
        setInstanceName(context(), -1, QStringLiteral("QuilloXray"));
    });
    return copy;
}

void Main2::setHasTail(bool value)
{
    Frame f(context(), kMain2, "HasTail[Let]", {{"value", value}}, this);
    f.run([&] {
        requireControl();
        mTooltip->setTail(value);
    });
}

void Main2::setTooltipIconIndex(qint16 index)
{
    Frame f(context(), kMain2, "TooltipIconIndex[Let]", {{"index", index}}, this);
    f.run([&] { mTooltipArray[1] = QString::number(index); });
}

QString Main2::TooltipBackground(const QString& str)
{
    Frame f(context(), kMain2, "TooltipBackground[Get]", {{"str", str}}, this);
    QString result;
    f.run([&] {
        if (str.isEmpty())
            return;
        mTooltipArray[3] = str;
        for (const QString& piece : mTooltipArray)
            result += piece;
    });
    return result;
}

void Main2::Show(qint32 parentHwnd, const QString& text, bool addBackground, bool forceRedraw, bool HideWhenMouseMoves,
                 qint16 x, qint16 y)
{
    QPoint pt;
    Frame f(context(), kMain2, "Show",
            {{"parentHwnd", parentHwnd},
             {"text", text},
             {"addBackground", addBackground},
             {"forceRedraw", forceRedraw},
             {"HideWhenMouseMoves", HideWhenMouseMoves},
             {"x", x},
             {"y", y}},
            this);
    f.run([&] {
        log(QStringLiteral("Show ") + text);
        requireControl();
        if (forceRedraw)
            Hide(true);
        if (mTooltip->state() == TooltipPopup::Showing || mTooltip->state() == TooltipPopup::Shown) {
            log(QStringLiteral("Already showing"));
            return;
        }
        // An empty text would show a bubble of padding only, and leave the
        // tooltip in the state Shown, refusing the next real text.
        if (text.isEmpty()) {
            log(QStringLiteral("Nothing to show"));
            return;
        }
        if (forms::activeWindow() != parentHwnd) {
            log(QStringLiteral("Not active window"));
            return;
        }
        mHideWhenMouseMoves = HideWhenMouseMoves;
        mLastPt = forms::cursorPos();
        if (!forceRedraw) {
            log(QStringLiteral("Start subclassing"));
            pt = forms::cursorPos();
            mHwnd = forms::windowFromPoint(pt);
            mHook->startSubclassing(mHwnd);
        }
        mTooltip->setOwnerWindow(parentHwnd);
        mTooltip->setMarkup(addBackground ? TooltipBackground(text) : text);
        mTooltip->applyMarkup();
        log(QStringLiteral("AboutToShow"));
        if (x == -1)
            mTooltip->showAtDefaultPlace();
        else
            mTooltip->showAt(x, y);
        log(QStringLiteral("AboutToShow finished"));
    });
}

void Main2::Hide(bool forceHide)
{
    Frame f(context(), kMain2, "Hide", {{"forceHide", forceHide}, {"isHiding", isHiding}}, this);
    f.run([&] {
        log(QStringLiteral("Hide"));
        if (!mTooltip)
            return;
        if (!forceHide) {
            log(QStringLiteral("Hide state check ") + QString::number(mTooltip->state()));
            if (mTooltip->state() == TooltipPopup::Hidden || mTooltip->state() == TooltipPopup::Hiding)
                return;
        }
        if (!mHoverListener) {
            // Ends the subclassing from the window's own message handling,
            // never from inside a message of that window.
            forms::postMessage(mHwnd, {kStopMessage, 0, 0});
        } else if (!asHoverListener(mHoverListener, "shouldBeListening")->shouldBeListening()) {
            if (mHook)
                mHook->StopSubclassing();
        }
        if (isHiding)
            return;
        isHiding = true;
        mTooltip->hidePopup();
        isHiding = false;
    });
}

void Main2::setHoverListener(const ObjectPtr& listener, qint32& hwnd)
{
    Frame f(context(), kMain2, "setHoverListener", {{"listener", listener}, {"hwnd", hwnd}}, this);
    f.run([&] {
        log(QStringLiteral("HoverListener"));
        requireControl();
        mHoverListener = listener;
        mHook->startSubclassing(hwnd);
    });
}

bool Main2::UserMovedCursor() const
{
    const QPoint now = forms::cursorPos();
    const qint64 dx = qint64(now.x()) - mLastPt.x();
    const qint64 dy = qint64(now.y()) - mLastPt.y();
    if (dx >= 2 || dx <= -2)
        return true;
    return dy >= 2 || dy <= -2;
}

void Main2::mHook_AfterMessage(qint32 uMsg, qint32 wparam, qint32 lParam, qint32& retValue)
{
    Frame f(context(), kMain2, "mHook_AfterMessage",
            {{"uMsg", uMsg}, {"wparam", wparam}, {"lParam", lParam}, {"retValue", retValue}}, this);
    f.run([&] { DebugLogging(context(), uMsg, wparam, lParam, QString(), -1); });
    // From here on a statement that fails is skipped.
    switch (uMsg) {
    case kMouseMove:
        resumeNext([&] {
            if (mHideWhenMouseMoves && UserMovedCursor()) {
                log(QStringLiteral("Mouse move causes hide"));
                Hide(false);
            }
        });
        break;
    case kMouseLeave:
        resumeNext([&] { log(QStringLiteral("Mouse leave")); });
        resumeNext([&] { Hide(false); });
        break;
    case kStopMessage:
        resumeNext([&] { log(QStringLiteral("Stop subclassing")); });
        resumeNext([&] { mHook->StopSubclassing(); });
        break;
    default:
        resumeNext([&] {
            if (mHoverListener) {
                qint32 m = uMsg, w = wparam, l = lParam;
                asHoverListener(mHoverListener, "FireAfterEvent")->FireAfterEvent(m, w, l, retValue);
            }
        });
        break;
    }
}

void Main2::mTooltip_OnStateChanged(qint32 NewState)
{
    Frame f(context(), kMain2, "mTooltip_OnStateChanged", {{"NewState", NewState}}, this);
    f.run([&] {
        if (NewState == TooltipPopup::Hiding)
            log(QStringLiteral("State changed Hide"));
    });
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    for (size_t i = 0; i < mTooltipArray.size(); ++i)
        d(QStringLiteral("mTooltipArray(%1)").arg(i), mTooltipArray[i]);
    d("mHwnd", mHwnd)("mHideWhenMouseMoves", mHideWhenMouseMoves)("mLastPt.x", qint32(mLastPt.x()))(
        "mLastPt.y", qint32(mLastPt.y()))("mHoverListener", mHoverListener);
}

void registerTooltip(ObjectFactory& factory)
{
    factory.registerClass(kProgId, kClassId, [] { return std::make_shared<Main2>(); });
}

}  // namespace quillo::tooltip
