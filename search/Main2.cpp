#include "search/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowMessages.h"
#include "search/Library.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"

namespace quillo::search {

namespace {

const Module kModule("Main2");

}  // namespace

Main2::~Main2()
{
    // Nothing leaves a destructor: a failure goes to the error layer.
    trap(context(), kModule, "Class_Terminate", {}, this, [&] { GlobalConstants::Terminate(); });
}

void Main2::Initialize(const reference::IEditorCallbackPtr& callbackToSubformController,
                       const reference::ISubformCallbackStubPtr& callbackToSubformUtilities, float parentFormHeight)
{
    trap(context(), kModule, "Initialize", {{"parentFormHeight", parentFormHeight}}, this, [&] {
        OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("QuilloHunt"), QStringLiteral("Vendrake"));
        form::SearchForm* dialog = GlobalConstants::SearchForm();
        // The designed outer size, before the parent's height replaces it.
        mMinx = float(forms::windowWidthTwips(dialog)) / float(forms::kTwipsPerPixel);
        mMiny = float(forms::windowHeightTwips(dialog)) / float(forms::kTwipsPerPixel);
        auto utilities = std::make_shared<ParentFormUtilities>();
        utilities->Initialize(callbackToSubformUtilities);
        mProxy = dialog->SearchFormInitialize(callbackToSubformController, parentFormHeight, utilities);
    });
}

reference::IEditorForm* Main2::getSearchForm()
{
    return trap(context(), kModule, "getSearchForm", {}, this,
                [&]() -> reference::IEditorForm* { return GlobalConstants::SearchForm(); });
}

ObjectPtr Main2::SearchController() { return mProxy; }

void Main2::ShowForm(reference::IEditorForm* theForm)
{
    trap(context(), kModule, "ShowForm", {}, this, [&] {
        if (theForm && theForm->Name() == QLatin1String(reference::kSearchFormName))
            theForm->CloseForm();
    });
}

bool Main2::HideForm(qint16 command)
{
    return trap(context(), kModule, "HideForm", {{"command", command}}, this, [&] {
        if (command != 1)
            return false;
        GlobalConstants::SearchForm()->CloseForm();
        return true;
    });
}

void Main2::EnforceMinimumFormSize(qint32 lParam)
{
    trap(context(), kModule, "EnforceMinimumFormSize", {{"lParam", lParam}}, this, [&] {
        forms::MinMaxInfo* record = forms::minMaxInfo(lParam);
        if (!record)
            return;
        forms::MinMaxInfo local = *record;
        local.ptMinTrackSize = QPoint(vb::CLng(double(mMinx)), vb::CLng(double(mMiny)));
        *record = local;
    });
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mMinx"), mMinx);
    d(QStringLiteral("mMiny"), mMiny);
    d(QStringLiteral("mProxy"), mProxy);
}

void registerQuilloHunt(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(reference::kSearchLibraryProgId), {},
                          [] { return std::make_shared<Main2>(); });
    installSearchForm([] {
        // The dialog belongs to GlobalConstants; the pipeline only reaches it.
        return ISearchFormPtr(GlobalConstants::SearchForm(), [](ISearchForm*) {});
    });
}

}  // namespace quillo::search
