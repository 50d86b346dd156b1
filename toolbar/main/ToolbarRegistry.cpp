#include "toolbar/main/ToolbarRegistry.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/host/CommandBars.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/automation/RequiredAs.h"
#include "toolbar/Library.h"
#include "toolbar/painting/Toolbar.h"
#include "toolbar/utilities/ToolbarUtilities.h"

namespace quillo::toolbar {

namespace wordi = CommonWordInteractionFunctions;

namespace {

const Module kModule("Main2");

// A window handle in upper-case hexadecimal digits, no prefix.
QString hexOfHandle(forms::Hwnd h) { return QString::number(quint32(h), 16).toUpper(); }

QString yesNoText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

forms::Hwnd activeDocumentHandle()
{
    bool isMailEditor = false;
    return CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor);
}

int documentCount() { return wordi::Documents(context())->Count(); }

}  // namespace

ToolbarRegistry::ToolbarRegistry(const bool& smallToolbar, const ModuleVariables* owner)
    : mSmallToolbar(smallToolbar), owner_(owner), factory_(defaultFactory())
{
}

void ToolbarRegistry::create() { mToolbars = std::make_shared<Dictionary>(); }

void ToolbarRegistry::setFactory(ToolbarFactory factory) { factory_ = factory ? std::move(factory) : defaultFactory(); }

ToolbarRegistry::ToolbarFactory ToolbarRegistry::defaultFactory()
{
    return []() -> std::shared_ptr<IToolbar> { return std::make_shared<Toolbar>(); };
}

std::shared_ptr<IToolbar> ToolbarRegistry::Toolbars(forms::Hwnd hWnd) const
{
    if (!mToolbars || !mToolbars->Exists(Variant(hWnd)))
        return nullptr;
    const Variant item = mToolbars->Item(Variant(hWnd));
    return std::dynamic_pointer_cast<IToolbar>(item.object());
}

std::shared_ptr<IToolbar> ToolbarRegistry::castToToolbar(const Variant& toolbar)
{
    return requiredAs<IToolbar>(toolbar.object(), CastErrors::alike(CastError::TypeMismatch, "castToToolbar"));
}

QList<forms::Hwnd> ToolbarRegistry::handles() const
{
    QList<forms::Hwnd> result;
    if (!mToolbars)
        return result;
    const VariantArray keys = mToolbars->Keys();
    for (const Variant& key : keys.values())
        result.append(vb::CLng(key));
    return result;
}

void ToolbarRegistry::AddListener(forms::Hwnd parentHwnd)
{
    Frame f(context(), kModule, "AddListener", {{"parentHwnd", parentHwnd}}, owner_);
    std::shared_ptr<IToolbar> toolbar;
    f.run([&] {
        Log(context(), QStringLiteral("AddListener for ") + wordi::ActiveDocument(context())->Name() +
                           QStringLiteral(" (") + hexOfHandle(parentHwnd) + QStringLiteral(")"));
    }) &&
        f.run([&] {
            toolbar = factory_();
            toolbar->Initialize(parentHwnd);
        }) &&
        f.run([&] {
            // A toolbar whose Initialize failed (its failure already reported)
            // is not kept.
            if (!toolbar->initialized())
                return;
            auto object = std::dynamic_pointer_cast<Object>(toolbar);
            if (!object)
                throw Error::typeMismatch(QStringLiteral("AddListener"));
            if (!mToolbars)
                throw Error::objectNotSet(QStringLiteral("AddListener"));
            mToolbars->Add(Variant(parentHwnd), Variant(object));
        });
}

bool ToolbarRegistry::ToolbarExists(forms::Hwnd& out_ParentHwnd)
{
    Frame f(context(), kModule, "ToolbarExists", {{"out_ParentHwnd", out_ParentHwnd}}, owner_);
    bool exists = false;
    f.run([&] {
        out_ParentHwnd = activeDocumentHandle();
        if (out_ParentHwnd == 0 || !mToolbars || !mToolbars->Exists(Variant(out_ParentHwnd)))
            return;
        if (!Toolbars(out_ParentHwnd)) {
            Log(context(), QStringLiteral("ERROR"), 2);
            RemoveToolbarImpl(out_ParentHwnd);
            return;
        }
        exists = true;
    });
    return exists;
}

void ToolbarRegistry::RemoveToolbarImpl(forms::Hwnd hWnd)
{
    Frame f(context(), kModule, "RemoveToolbarImpl", {{"hWnd", hWnd}}, owner_);
    f.run([&] { Log(context(), QStringLiteral("Remove Toolbar (") + hexOfHandle(hWnd) + QStringLiteral(")"), 1); }) &&
        f.run([&] {
            if (!mToolbars || !mToolbars->Exists(Variant(hWnd)))
                return;
            if (std::shared_ptr<IToolbar> toolbar = Toolbars(hWnd))
                toolbar->Terminate();
            mToolbars->Remove(Variant(hWnd));
            Log(context(),
                QStringLiteral("Removed toolbar, the remaining count ") + QString::number(mToolbars->Count()));
        });
}

void ToolbarRegistry::RemoveExtraneousToolbar()
{
    Frame f(context(), kModule, "RemoveExtraneousToolbar", {}, owner_);
    f.run([&] { Log(context(), QStringLiteral("RemoveExtraneousToolbar"), 2); }) && f.run([&] {
        if (mSmallToolbar || !mToolbars)
            return;
        for (const forms::Hwnd hWnd : handles()) {
            const std::shared_ptr<IToolbar> toolbar = Toolbars(hWnd);
            bool shown = false;
            for (const word::DocumentPtr& doc : wordi::Documents(context())->all()) {
                if (toolbar && toolbar->isDocument(doc)) {
                    shown = true;
                    break;
                }
            }
            if (!shown) {
                RemoveToolbarImpl(hWnd);
                return;
            }
        }
    });
}

void ToolbarRegistry::RemoveActiveToolbarEntry(bool keepLastDocument)
{
    Frame f(context(), kModule, "RemoveActiveToolbarEntry", {{"keepLastDocument", keepLastDocument}}, owner_);
    f.run([&] {
        if (mSmallToolbar)
            return;
        const int count = documentCount();
        if (count == 0)
            return;
        const forms::Hwnd h = activeDocumentHandle();
        if (keepLastDocument && count == 1) {
            Log(context(),
                QStringLiteral("RemoveActiveToolbarEntry, calling AfterLastDocumentClose for ") + hexOfHandle(h));
            if (Toolbars(h))
                mMoveToolbarFlag = true;
            return;
        }
        Log(context(), QStringLiteral("RemoveActiveToolbarEntry"));
        RemoveToolbarImpl(h);
    });
}

void ToolbarRegistry::RemoveLastToolbar()
{
    Frame f(context(), kModule, "RemoveLastToolbar", {}, owner_);
    f.run([&] {
        if (!mMoveToolbarFlag)
            return;
        mMoveToolbarFlag = false;
        Log(context(), QStringLiteral("RemoveLastToolbar"));
        for (const forms::Hwnd hWnd : handles())
            RemoveToolbarImpl(hWnd);
    });
}

void ToolbarRegistry::ToggleToolbarForNoDocuments(bool enable)
{
    Frame f(context(), kModule, "ToggleToolbarForNoDocuments", {{"enable", enable}}, owner_);
    f.run([&] {
        if (documentCount() > 1 || enable == sEnabled)
            return;
        sEnabled = enable;
        Log(context(), QStringLiteral("ToggleToolbar ") + yesNoText(enable));
        if (!mSmallToolbar) {
            setToolbarVisible(enable);
            return;
        }
        setToolbarVisible(true);
        const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
        if (!bar)
            throw Error::objectNotSet(QStringLiteral("ToggleToolbarForNoDocuments"));
        const host::CommandBarControlsPtr controls = bar->Controls();
        const int count = controls->Count();
        for (int i = 1; i <= count; ++i)
            controls->Item(i)->setEnabled(enable ? true : ToolbarUtilities::EnableList(qint16(i)));
    });
}

void ToolbarRegistry::setToolbarVisible(bool visible)
{
    Frame f(context(), kModule, "ToolbarVisible", {{"visible", visible}}, owner_);
    f.run([&] {
        if (wordi::isWord2007OrLater(context()))
            return;
        const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
        if (!bar || bar->Visible() == visible)
            return;
        Log(context(), QStringLiteral("Setting ToolbarVisible = ") + yesNoText(visible));
        bar->setVisible(visible);
    });
}

void ToolbarRegistry::EnsureToolbarIsOnItsOwnRow()
{
    Frame f(context(), kModule, "EnsureToolbarIsOnItsOwnRow", {}, owner_);
    f.run([&] { Log(context(), QStringLiteral("EnsureToolbarIsOnItsOwnRow")); });
    // Any failure from here on ends the placement without a report.
    resumeNext([&] {
        const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
        if (!bar)
            throw Error::objectNotSet(QStringLiteral("EnsureToolbarIsOnItsOwnRow"));
        if (bar->Position() == host::msoBarTop) {
            bar->setRowIndex(host::kLastRowIndex);
            bar->setLeft(0);
        } else if (bar->Position() == host::msoBarBottom) {
            EnsureAnotherToolbarIsAtTheBottom();
            bar->setRowIndex(1);
            bar->setLeft(999);
        }
    });
}

void ToolbarRegistry::EnsureAnotherToolbarIsAtTheBottom()
{
    Frame f(context(), kModule, "EnsureAnotherToolbarIsAtTheBottom", {}, owner_);
    host::CommandBarPtr drawing;
    f.run([&] { drawing = wordi::Application(context())->CommandBars()->Item(QStringLiteral("Drawing")); }) &&
        f.run([&] { drawing->setPosition(host::msoBarBottom); }) && f.run([&] { drawing->setRowIndex(1); }) &&
        f.run([&] { drawing->setLeft(0); }) && f.run([&] { drawing->setVisible(true); });
}

}  // namespace quillo::toolbar
