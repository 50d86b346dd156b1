#include "references/subforms/ReferenceFrameProxy.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/interfaces/IKwRefController.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/subforms/SubformUtilities.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"
#include "services/tooltip/Tooltip.h"

namespace quillo::reference {

namespace {

const Module kModule("ReferenceFrameProxy");

// The title part template's field type code.
constexpr qint16 kTitleTemplate = reference::kTitleTemplateCode;
// A title the subform utilities found in heading capitalisation is red.
constexpr qint32 kHeadingCapitalizationColor = 255;

const QString kAuthorHint = QStringLiteral("Do not include degrees or titles, like PhD");
const QString kPeriodicalPageHint = QStringLiteral("Page number(s) of the cited source");
const QString kPageRangeHint = QStringLiteral("Page number(s) of the entire article");
const QString kNewspaperSectionHint =
    QStringLiteral("The section where the article is found. 1st example 1: N. 2nd example: 1A");

std::shared_ptr<tooltip::IMain2> sharedTooltip()
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(kModule.name());
    return tip;
}

// The capitalisation hint of a red title: the product name and the current
// style's title rule.
QString titleHint(IKwRefModel& model)
{
    const auto title =
        reference::partTemplate<kTitleTemplate>(model, CastErrors::alike(CastError::ObjectNotSet, kModule.name()));
    return QStringLiteral("Capitalize only the first word and proper nouns of your title. Uncapitalize the rest. ") +
           productName() + QStringLiteral(" will then capitalize your title according to this rule:") +
           QStringLiteral("<br><br>") + title->BookAndArticleRule();
}

}  // namespace

std::function<void(ImportedEntry&)> intoReferenceForm(FootnoteFormSource form)
{
    return [form = std::move(form)](ImportedEntry& entry) {
        requiredForm(form, kModule.name())
            ->SynchronizeToText(entry.previousAuthor, entry.text, entry.title, entry.subTitle, entry.kind, entry.store,
                                entry.last);
    };
}

ReferenceFrameProxy::ReferenceFrameProxy(FootnoteFormSource form, KwRefControllerSource controller)
    : mForm(std::move(form)), mController(std::move(controller))
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        if (collaborators().dragDropHandler)
            mDragDropHandler = collaborators().dragDropHandler();
        mSubformUtilities = std::make_shared<SubformUtilities>(mForm, mController);
    });
}

ReferenceFrameProxy::~ReferenceFrameProxy() = default;

IFootnoteFormPtr ReferenceFrameProxy::footnoteForm() const { return requiredForm(mForm, kModule.name()); }

std::shared_ptr<IKwRefModel> ReferenceFrameProxy::currentModel() const
{
    const KwRefControllerPtr c = mController ? mController() : nullptr;
    std::shared_ptr<IKwRefModel> model = c ? c->model() : nullptr;
    if (!model)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return model;
}

void ReferenceFrameProxy::HideSubform(qint16 command)
{
    trap(context(), kModule, "HideSubform", {{"command", command}}, this,
         [&] { mSubformUtilities->HideSubform(command); });
}

void ReferenceFrameProxy::HandleDragDrop(const QMimeData* Data)
{
    trap(context(), kModule, "HandleDragDrop", {}, this, [&] {
        if (mDragDropHandler)
            mDragDropHandler->HandleDragDrop(Data, intoReferenceForm(mForm));
    });
}

void ReferenceFrameProxy::ShowTooltip(const QString& str)
{
    trap(context(), kModule, "ShowTooltip", {{"str", str}}, this, [&] {
        const qint32 hwnd = footnoteForm()->hWnd();
        sharedTooltip()->Show(hwnd, kwstring::instanceFor(context()).htmlWordWrap(str));
    });
}

void ReferenceFrameProxy::HandleMouseMove(QWidget* field, bool isNewspaperSection)
{
    Frame f(context(), kModule, "HandleMouseMove", {{"isNewspaperSection", isNewspaperSection}}, this);
    f.run([&] {
        if (!field) {
            sharedTooltip()->Hide();
            return;
        }
        const QString fieldClass = CommonFormProcessingFunctions::GetTag(context(), field, true);
        QString helpText;
        if (fieldClass == QLatin1String("author") || fieldClass == QLatin1String("emailAuthor")) {
            helpText = kAuthorHint;
        } else if (fieldClass == QLatin1String("title")) {
            if (forms::foreColor(field) != kHeadingCapitalizationColor)
                return;
            helpText = titleHint(*currentModel());
        } else if (fieldClass == QLatin1String("page")) {
            const QString key = CommonFormProcessingFunctions::GetTag(context(), field, false);
            if (key == QLatin1String("PeriodicalPage"))
                helpText = kPeriodicalPageHint;
            else if (key == QLatin1String("PeriodicalPageRange"))
                helpText = isNewspaperSection ? kNewspaperSectionHint : kPageRangeHint;
        }
        ShowTooltip(helpText);
    });
}

void ReferenceFrameProxy::widgetChangeHandler(bool isKeyField, qint16 index, const QString& value, QWidget* theControl,
                                              const forms::IDefaultMember* theSecondControl, bool suppressShowSubform)
{
    Frame f(
        context(), kModule, "widgetChangeHandler",
        {{"isKeyField", isKeyField}, {"index", index}, {"value", value}, {"suppressShowSubform", suppressShowSubform}},
        this);
    f.run([&] {
        if (!footnoteForm()->widgetChangeHandler(isKeyField, index, value, theSecondControl))
            return;
        if (!suppressShowSubform)
            ShowSubform(theControl, theSecondControl, true);
    });
}

void ReferenceFrameProxy::HandleDateExit(QWidget* theControl, bool isAccessDate)
{
    trap(context(), kModule, "HandleDateExit", {{"isAccessDate", isAccessDate}}, this, [&] {
        if (!theControl)
            throw Error::objectNotSet(kModule.name());
        const QString text = forms::controlText(theControl);
        forms::setControlText(theControl, currentModel()->FormatDate(text, isAccessDate, true));
    });
}

void ReferenceFrameProxy::ProcessTextField(QWidget* field, qint16 whichType, bool alreadyPreprocessed,
                                           bool suppressSubformHiding, const QString& secondaryText)
{
    trap(context(), kModule, "ProcessTextField",
         {{"whichType", whichType},
          {"alreadyPreprocessed", alreadyPreprocessed},
          {"suppressSubformHiding", suppressSubformHiding},
          {"secondaryText", secondaryText}},
         this, [&] {
             mSubformUtilities->ProcessTextField(field, whichType, alreadyPreprocessed, suppressSubformHiding,
                                                 secondaryText);
         });
}

void ReferenceFrameProxy::ProcessClipboardPaste()
{
    trap(context(), kModule, "ProcessClipboardPaste", {}, this, [&] {
        if (mDragDropHandler)
            mDragDropHandler->ProcessClipboardPaste(intoReferenceForm(mForm));
    });
}

void ReferenceFrameProxy::ShowSubform(QWidget* theControl, const forms::IDefaultMember* theSecondControl,
                                      bool bringFocusToMainForm)
{
    trap(context(), kModule, "ShowSubform", {{"bringFocusToMainForm", bringFocusToMainForm}}, this,
         [&] { mSubformUtilities->ShowSubform(theControl, theSecondControl, bringFocusToMainForm); });
}

ObjectPtr ReferenceFrameProxy::SearchController()
{
    return trap(context(), kModule, "SearchController[Get]", {}, this,
                [&] { return mSubformUtilities->SearchController(); });
}

void ReferenceFrameProxy::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mDragDropHandler"), mDragDropHandler);
    d(QStringLiteral("mSubformUtilities"), std::static_pointer_cast<Object>(mSubformUtilities));
}

}  // namespace quillo::reference
