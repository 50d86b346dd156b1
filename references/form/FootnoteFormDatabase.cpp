// The reference form's link to the user's shared database (its caption
// after a synchronisation, applying deferred updates, the options dialog,
// storing the entry there) and its help pages.
#include "addin/ProductInfo.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/KwRefController.h"
#include "references/database/DatabaseSettings.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FootnoteForm.h"
#include "references/form/FormController.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "services/http/IHttp.h"

#include <QLabel>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// The help chapter of the reference form.
constexpr qint32 kReferenceFormHelp = 3;

}  // namespace

void FootnoteForm::connectDatabaseEvents()
{
    forms::onClick(mRevizeRodeziroOptions, [this] { RevizeRodeziroOptions_Click(); });
    forms::onClick(mHelpLink, [this] { helpLink_Click(); });
    for (QLabel* link : {mRevizeRodeziroOptions, mHelpLink})
        forms::onMouseMove(
            link, [](int, int, int, int) { CommonUIFunctions::SetCursor(context(), CommonUIFunctions::cursor::Hand); });
}

void FootnoteForm::RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords)
{
    Frame f(context(), kModule, "RevizeRodeziroNotifyDeferredUpdates", {{"numRecords", numRecords}}, this);
    f.run([&] {
        const QString recordStr =
            numRecords == 1 ? QStringLiteral("1 record") : QString::number(numRecords) + QStringLiteral(" records");
        UpdateRevizeRodeziroOptionsCaption(QStringLiteral("Synchronization complete: click to update ") + recordStr);
    });
}

void FootnoteForm::RevizeRodeziroOptions_Click()
{
    Frame f(context(), kModule, "RevizeRodeziroOptions_Click", {}, this);
    f.run([&] { setInsertedCaption(false); }) && f.run([&] {
        if (formController()->hasDeferredRevizeRodeziroUpdates()) {
            SyncModelToReferenceType(true);
            return;
        }
        revizeRodeziroOptionsForm()->Show(0, this);
    });
}

void FootnoteForm::RevizeRodeziroPostComplete(const QString& statusMessage)
{
    Frame f(context(), kModule, "RevizeRodeziroPostComplete", {{"statusMessage", statusMessage}}, this);
    f.run([&] {
        if (!mListViewColumnResizer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        mListViewColumnResizer->enableRefreshs(true);
        if (RevizeRodeziroOptions()->text() == QLatin1String(kSynchroniserStillRunningText))
            initializeKwDbOptions();
        if (!formController()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")))
            return;
        RevizeRodeziroOptionsForm* dialog = revizeRodeziroOptionsForm();
        if (dialog && dialog->isVisible())
            dialog->PostComplete(statusMessage);
    });
}

void FootnoteForm::helpLink_Click()
{
    Frame f(context(), kModule, "helpLink_Click", {}, this);
    f.run([&] { ShowHelp(kReferenceFormHelp); });
}

void FootnoteForm::ShowHelp(qint32 whichHelp)
{
    Frame f(context(), kModule, "ShowHelp", {{"whichHelp", whichHelp}}, this);
    f.run([&] {
        auto browser = ObjectFactory::instance().createAs<http::IHttp>(QString::fromLatin1(http::kProgId));
        auto info = productInfo();
        if (!browser || !info)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        QString address =
            info->WebsiteAddress(true, QString()) + QStringLiteral("/demo.cfm?chapter=") + QString::number(whichHelp);
        browser->Browse(address);
    });
}

void FootnoteForm::AddReferenceToMyRevizeRodeziro()
{
    Frame f(context(), kModule, "AddReferenceToMyRevizeRodeziro", {}, this);
    f.run([&] { actions().update(); });
}

void FootnoteForm::HideRevizeRodeziroOptionsForm()
{
    Frame f(context(), kModule, "HideRevizeRodeziroOptionsForm", {}, this);
    f.run([&] {
        if (formController()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")))
            revizeRodeziroOptionsForm()->Unload();
    });
}

RevizeRodeziroOptionsForm* FootnoteForm::revizeRodeziroOptionsForm()
{
    RevizeRodeziroOptionsForm* dialog = nullptr;
    Frame f(context(), kModule, "RevizeRodeziroOptionsForm", {}, this);
    f.run([&] {
        if (!mRevizeRodeziroOptionsForm)
            mRevizeRodeziroOptionsForm = new RevizeRodeziroOptionsForm(asSource(), mController.source());
        dialog = mRevizeRodeziroOptionsForm;
    });
    return dialog;
}

void FootnoteForm::UpdateRevizeRodeziroOptionsCaption(const QString& str)
{
    Frame f(context(), kModule, "UpdateRevizeRodeziroOptionsCaption", {{"str", str}}, this);
    f.run([&] {
        forms::setCaption(mRevizeRodeziroOptions, str);
        const int x1 = forms::leftTwips(mRevizeRodeziroOptions) + forms::widthTwips(mRevizeRodeziroOptions) +
                       forms::pixelsToTwips(5);
        mRevizeRodeziroLine->setEnds(x1, mRevizeRodeziroLine->Y1(), mRevizeRodeziroLine->X2(),
                                     mRevizeRodeziroLine->Y2());
    });
}

void FootnoteForm::initializeKwDbOptions()
{
    Frame f(context(), kModule, "initializeKwDbOptions", {}, this);
    f.run([&] {
        // While an earlier session's synchroniser still sends, the link says
        // so; the database is read again once it has ended.
        const std::shared_ptr<KwRefController> controller = mController.controllerOrNone();
        const IRevizeRodeziroAdapterPtr database =
            controller ? controller->revizeRodeziroSerializer() : IRevizeRodeziroAdapterPtr();
        UpdateRevizeRodeziroOptionsCaption(database && database->waitsForSynchroniser()
                                               ? QString::fromLatin1(kSynchroniserStillRunningText)
                                               : QStringLiteral("options"));
    });
}

}  // namespace quillo::reference
