#include "references/subforms/SubformUtilities.h"

#include "addin/ProductInfo.h"
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/Variant.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ActiveWindow.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ScreenFit.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/graphics/Picture.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/IPublisherTemplate.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "services/string/KwString.h"
#include "services/tooltip/Tooltip.h"

#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>

namespace quillo::reference {

namespace {

const Module kModule("SubformUtilities");

// An editor's mark while the window manager frames it: true from its
// placement before its first showing until a moment after its framing.
constexpr const char* kSettlingProperty = "quilloSettlingBesideForm";
// The side of the form an editor stands on (a forms::Side), kept on the
// editor: a person's move of the editor takes the form along to that side.
constexpr const char* kSideProperty = "quilloSideOfTheForm";
// How long after its framing an editor's moves are still the window
// manager's.
constexpr int kSettleMs = 400;

// A missing object and one of another class are both error 91 from this module.
const CastErrors kObjectErrors{.source = "SubformUtilities", .otherKind = CastError::ObjectNotSet};

// Codes 0 to 11 have a default part template.
constexpr qint16 kTemplateCount = 12;

// The prefixes an online address loses, each tried once, in this order.
const QStringList kOnlinePrefixes = {QStringLiteral("doi:"), QStringLiteral("http://"), QStringLiteral("ftp://"),
                                     QStringLiteral("news://")};
// The multi-part work's list entry that makes it a multi-volume work.
const QString kMultiVolEntry = QStringLiteral("Multi-vol.");
// The help page the search form's help link opens.
constexpr qint32 kSearchHelpPage = 4;
// A title in heading capitalisation is shown in pure red.
constexpr qint32 kSubformHeadingCapitalizationColor = 255;

struct FieldClass {
    const char* fieldClass;
    qint16 code;
};

// Field classes with a fixed code; "headingTitleKey", "page" and "series"
// depend on the model key and are decided in getControlsOutputTemplate.
constexpr FieldClass kFieldClasses[] = {
    {"author", 0},
    {"editor", 8},
    {"edition", 7},
    {"multivol", 9},
    {"notes", fieldtype::Notes},
    {"publisher", 4},
    {"year", 5},
    {"search", fieldtype::Search},
    {"title", 1},
    {"articletitle", 2},
    {"v4_keywords", 11},
};

// The controller the utilities were handed, as their template questions
// reach it; error 91 while the source answers none.
std::shared_ptr<IKwRefController> subformLiveController(const KwRefControllerSource& controller)
{
    return requiredController(controller, kModule.name());
}

// Whether `field` holds the title of an article, or of a chapter or other
// part of a book: such a title is written as an article's is, whatever rule
// the book's own title follows.
bool isArticleTitleBox(qint16 whichType, QWidget* field)
{
    if (whichType == kArticleTitleTemplateCode)
        return true;
    if (whichType != kTitleTemplateCode)
        return false;
    return CommonFormProcessingFunctions::GetTag(context(), field, true) == QLatin1String("articletitle") ||
           CommonFormProcessingFunctions::GetTag(context(), field, false) == QLatin1String("SubWork");
}

// The current style's article title template when that style writes article
// titles in sentence style by a rule of its own (AMA keeps the word after a
// colon in lower case, where the controller's own template gives it a
// capital); nothing otherwise.
ObjectPtr sentenceArticleTemplate(const std::shared_ptr<IKwRefController>& c)
{
    const auto model = c->model();
    if (!model)
        return nullptr;
    ObjectPtr own = model->outputTemplate(kArticleTitleTemplateCode);
    const auto title = asPartTemplate<kArticleTitleTemplateCode>(own);
    if (title && title->sentenceCapitalization() && !title->BookAndArticleRule().isEmpty())
        return own;
    return nullptr;
}

// The template the box `field` of field type whichType reads and writes
// its text with: the controller's own, but for an article's title, or a
// chapter's, the current style's sentence-style article template where it
// has one (sentenceArticleTemplate). The title editor ends with its own
// code, 1, on an article's box too: the box is still an article's. A style
// without such a template leaves the box to the controller's.
ObjectPtr boxTemplate(const KwRefControllerSource& controller, qint16 whichType, QWidget* field)
{
    const auto c = subformLiveController(controller);
    if (isArticleTitleBox(whichType, field))
        if (ObjectPtr own = sentenceArticleTemplate(c))
            return own;
    return c->DefaultOutputTemplate(whichType);
}

std::shared_ptr<addin::IProductInfo> product()
{
    return requiredAs<addin::IProductInfo>(productObject(), kObjectErrors);
}

QString asString(const QVariant& value) { return vb::CStr(Variant::fromQVariant(value)); }

// A window's place with its frame, the frame guessed while the window
// manager has not told it (as the form's Width counts it).
QRect outerFrame(const QWidget& window)
{
    return QRect(window.pos(), window.size().grownBy(forms::windowFrame(&window)));
}

// The editor's frame of `editorSize` against a side of the form.
forms::Beside besideTheForm(const QWidget& form, QSize editorSize)
{
    // The editor stands against a side of the form where the screen has room
    // for it, so that no window manager pulls it back over the form's boxes,
    // where the person's next click and keys would reach it.
    const QRect frame = outerFrame(form);
    const QScreen* screen = form.screen();
    const QRect room = screen ? screen->availableGeometry() : frame;
    return forms::besideWithoutCovering(frame, editorSize, room);
}

// An editor put beside the form again by its frame and size (the form's
// frame reckoned while it has none of its own), unless it has no room there
// (see settleBeside).
void placeAgainBeside(QWidget& editor, const QWidget* form)
{
    if (!form)
        return;
    // Not yet framed, the editor's frame is reckoned as the form's.
    const bool framed = editor.isVisible() && editor.frameGeometry() != editor.geometry();
    const QMargins guess = framed ? QMargins() : forms::windowFrame(form);
    const QRect frame =
        framed ? editor.frameGeometry()
               : QRect(editor.geometry().topLeft() - QPoint(guess.left(), guess.top()), editor.size().grownBy(guess));
    const forms::Beside beside = besideTheForm(*form, frame.size());
    const bool framedAlike = !framed || forms::windowFrame(&editor) == forms::windowFrame(form);
    if ((!framedAlike || beside.inside) && beside.topLeft != frame.topLeft()) {
        editor.setProperty(kSideProperty, int(beside.side));
        forms::moveFrameTo(editor, beside.topLeft, guess);
    }
}

// Places a shown editor again beside the form whenever its size changes.
class KeepBesideOnResize : public QObject {
public:
    KeepBesideOnResize(QWidget& editor, QPointer<const QWidget> form) : QObject(&editor), form_(std::move(form))
    {
        editor.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before its showing the editor's size is its own, placed already.
        auto* editor = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && watched == parent() && editor->isVisible())
            placeAgainBeside(*editor, form_);
        return false;
    }

private:
    QPointer<const QWidget> form_;
};

}  // namespace

SubformUtilities::SubformUtilities(FootnoteFormSource form, KwRefControllerSource controller)
    : mForm(std::move(form)), mController(std::move(controller))
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        mCallbackToMe = std::make_shared<SubformCallbackStub>();
        mCallbackToMe->attach(this);
        auto templates = ObjectFactory::instance().require<IPartTemplateFactory>(
            QString::fromLatin1(kTemplateFactoryProgId), QString::fromLatin1(kTemplateLibraryName), kModule.name());
        mSubformProxy = requiredAs<ISubFormProxy>(templates->buildSubformProxy(), kObjectErrors);
        mSubformProxy->Initialize(mCallbackToMe, footnoteForm()->Height());
    });
}

IFootnoteFormPtr SubformUtilities::footnoteForm() const { return requiredForm(mForm, kModule.name()); }

QWidget* SubformUtilities::footnoteFormWindow() const
{
    QWidget* window = forms::widgetOf(footnoteForm()->hWnd());
    if (!window)
        throw Error::objectNotSet(kModule.name());
    return window;
}

SubformUtilities::~SubformUtilities()
{
    {
        Frame f(context(), kModule, "Class_Terminate", {}, this);
        f.run([&] { HideSubform(hide::UtilitiesEnd); });
    }
    if (mCallbackToMe)
        mCallbackToMe->detach(this);
    mSubformProxy.reset();
    mCallbackToMe.reset();
}

ISubFormProxy& SubformUtilities::host() const
{
    if (!mSubformProxy)
        throw Error::objectNotSet(kModule.name());
    return *mSubformProxy;
}

bool SubformUtilities::hasForm(qint16 outputTemplate)
{
    return outputTemplate != fieldtype::None && outputTemplate < kTemplateCount;
}

qint16 SubformUtilities::getControlsOutputTemplate(QWidget* theControl, const forms::IDefaultMember* theSecondControl)
{
    return trap(context(), kModule, "getControlsOutputTemplate", {}, this, [&]() -> qint16 {
        const QString fieldClass = CommonFormProcessingFunctions::GetTag(context(), theControl, true);
        const auto modelKey = [&] { return CommonFormProcessingFunctions::GetTag(context(), theControl, false); };
        // The second control is read only for the two periodical fields it
        // switches; the reference-work and website titles carry
        // "headingTitleKey" without one.
        const auto secondIsTrue = [&] {
            if (!theSecondControl)
                throw Error::objectNotSet(kModule.name());
            return vb::CBool(Variant::fromQVariant(theSecondControl->defaultValue()));
        };
        if (fieldClass == QLatin1String("headingTitleKey"))
            return modelKey() == QLatin1String("PeriodicalTitle") && secondIsTrue() ? fieldtype::Newspaper
                                                                                    : fieldtype::None;
        if (fieldClass == QLatin1String("page")) {
            const QString key = modelKey();
            return key == QLatin1String("PeriodicalPage") || key == QLatin1String("PeriodicalPageRange")
                       ? fieldtype::None
                       : qint16(6);
        }
        if (fieldClass == QLatin1String("series"))
            return modelKey() == QLatin1String("PeriodicalSeries") && secondIsTrue() ? qint16(10) : fieldtype::None;
        for (const FieldClass& entry : kFieldClasses)
            if (fieldClass == QLatin1String(entry.fieldClass))
                return entry.code;
        return fieldtype::None;
    });
}

void SubformUtilities::ShowSubform(QWidget* theControl, const forms::IDefaultMember* theSecondControl,
                                   bool bringFocusToMainForm)
{
    Frame f(context(), kModule, "ShowSubform", {{"bringFocusToMainForm", bringFocusToMainForm}}, this);
    f.run([&] {
        if (mSuppressWidgetChanging)
            return;
        if (!theControl)
            throw Error::objectNotSet(kModule.name());
        if (!theControl->isEnabled())
            return;
        const qint16 targetOutputTemplateInt = getControlsOutputTemplate(theControl, theSecondControl);
        if (targetOutputTemplateInt == fieldtype::None)
            return;
        if (mParentWidget && mParentWidgetType != targetOutputTemplateInt) {
            // Another field's editor is open: it ends first, while the old
            // field is still named, so that the old field is trimmed and
            // normalised with its own template and the new editor keeps
            // its field.
            HideSubform(hide::UserTurnedAway);
        }
        mParentWidget = theControl;
        mParentWidgetType = targetOutputTemplateInt;
        mSecondaryWidget = theSecondControl ? theSecondControl->keep() : nullptr;
        const QString parentText = forms::controlText(mParentWidget);
        const QString secondaryText = mSecondaryWidget ? asString(mSecondaryWidget->defaultValue()) : QString();
        f.locals({{"targetOutputTemplateInt", targetOutputTemplateInt},
                  {"parentText", parentText},
                  {"secondaryText", secondaryText}});
        ObjectPtr defaultTemplate;
        ObjectPtr modelOutputTemplate;
        if (hasForm(targetOutputTemplateInt)) {
            const auto c = subformLiveController(mController);
            defaultTemplate = boxTemplate(mController, targetOutputTemplateInt, theControl);
            const auto model = c->model();
            if (!model)
                throw Error::objectNotSet(kModule.name());
            modelOutputTemplate = model->outputTemplate(targetOutputTemplateInt);
            // A chapter's title in a book follows the article's rule, and its
            // editor shows that rule, not the book title's.
            if (targetOutputTemplateInt == kTitleTemplateCode &&
                CommonFormProcessingFunctions::GetTag(context(), theControl, false) == QLatin1String("SubWork"))
                if (ObjectPtr article = sentenceArticleTemplate(c))
                    modelOutputTemplate = article;
        }
        const auto info = product();
        QIcon icon;
        if (const auto picture = info->TopLeftFormIcon())
            icon = QIcon(QPixmap::fromImage(picture->image()));
        const bool refreshed = host().ShowForm(targetOutputTemplateInt, info->productName(), icon, footnoteFormWindow(),
                                               defaultTemplate, modelOutputTemplate, parentText, secondaryText);
        if (!refreshed && bringFocusToMainForm)
            setFocusBackToMainForm();
    });
}

void SubformUtilities::setFocusBackToMainForm()
{
    Frame f(context(), kModule, "setFocusBackToMainForm", {}, this);
    f.run([&] {
        // SetActiveWindow: the reference form's window comes to the front
        // and takes the keyboard, the keys that the editor just shown beside
        // it catches before the window manager hands the focus back
        // included.
        forms::setActiveWindow(footnoteFormWindow());
        // A control that cannot take the focus, or none, is no failure.
        resumeNext([&] {
            if (!mParentWidget)
                throw Error::objectNotSet(kModule.name());
            mParentWidget->setFocus(Qt::OtherFocusReason);
        });
    });
}

void SubformUtilities::HideSubform(qint16 command)
{
    trap(context(), kModule, "HideSubform", {{"command", command}}, this, [&] { host().HideForm(command); });
}

void SubformUtilities::ProcessTextField(QWidget* field, qint16 whichType, bool alreadyPreprocessed,
                                        bool suppressSubformHiding, const QString& secondaryText)
{
    Frame f(context(), kModule, "ProcessTextField",
            {{"whichType", whichType},
             {"alreadyPreprocessed", alreadyPreprocessed},
             {"suppressSubformHiding", suppressSubformHiding},
             {"secondaryText", secondaryText}},
            this);
    f.run([&] {
        if (!field)
            throw Error::objectNotSet(kModule.name());
        // A disabled field is left alone: no trimming, no template, no hide.
        if (!field->isEnabled())
            return;
        if (!alreadyPreprocessed)
            CommonUIFunctions::PreprocessTextField(context(), field);
        QString str = forms::controlText(field);
        if (whichType == fieldtype::OnlineAddress) {
            kwstring::Main2& strings = kwstring::instanceFor(context());
            for (const QString& prefix : kOnlinePrefixes)
                strings.removePrefix2(str, prefix);
            // Written back whether or not it changed: the control raises
            // its change event only for a different text.
            forms::setDefaultValue(field, str);
        } else if (whichType != fieldtype::None) {
            ObjectPtr templateObject = boxTemplate(mController, whichType, field);
            const auto part = requiredAs<IPartTemplate>(templateObject, kObjectErrors);
            if (whichType == kAuthorTemplateCode || whichType == kEditorTemplateCode) {
                requiredPartTemplate<kAuthorTemplateCode>(templateObject, kObjectErrors)->Parse(str, QString(), true);
            } else {
                part->Parse(str);
                if (whichType == kTitleTemplateCode)
                    forms::setForeColor(field, requiredPartTemplate<kTitleTemplateCode>(templateObject, kObjectErrors)
                                                       ->InHeadingCapitalization()
                                                   ? kSubformHeadingCapitalizationColor
                                                   : forms::syscolor::WindowText);
                else if (whichType == kMultiVolTemplateCode)
                    requiredPartTemplate<kMultiVolTemplateCode>(templateObject, kObjectErrors)
                        ->setIsMultiVol(secondaryText == kMultiVolEntry);
            }
            if (whichType == kPublisherTemplateCode && !secondaryText.isEmpty())
                forms::setDefaultValue(field,
                                       requiredPartTemplate<kPublisherTemplateCode>(templateObject, kObjectErrors)
                                           ->Place(forms::controlText(field), secondaryText));
            else
                forms::setDefaultValue(field, part->toString(false, false));
        }
        if (!suppressSubformHiding)
            HideSubform(hide::UserTurnedAway);
    });
}

ObjectPtr SubformUtilities::SearchController()
{
    return trap(context(), kModule, "SearchController", {}, this, [&] { return host().SearchController(); });
}

// ---- The stub's events ------------------------------------------------------

void SubformUtilities::SetFormPosition(bool& subFormMoved, IEditorForm* subForm)
{
    trap(context(), kModule, "mCallbackToMe_SetFormPosition", {{"subFormMoved", subFormMoved}}, this, [&] {
        if (!subForm)
            throw Error::objectNotSet(kModule.name());
        QWidget* form = footnoteFormWindow();
        QWidget* editor = subForm->widget();
        if (!subFormMoved) {
            const bool firstShowing = !editor->isVisible() && !editor->property(kSettlingProperty).toBool();
            placeBeside(*editor, *form);
            if (firstShowing)
                settleBeside(*editor, *form);
            return;
        }
        // Only the person's moves of the editor take the form along: the
        // program's own placement and the window manager's framing of the
        // new editor are not theirs.
        if (mPlacingWindows || editor->property(kSettlingProperty).toBool())
            return;
        mPlacingWindows = true;
        const auto done = qScopeGuard([this] { mPlacingWindows = false; });
        // One move per window, measured as the editor is placed, so that the
        // editor placed again from the form's new place stays: the form goes
        // back against the side of the editor it stood on.
        form->move(forms::anchorAgainst(outerFrame(*editor), outerFrame(*form).size(),
                                        forms::Side(editor->property(kSideProperty).toInt())));
    });
}

void SubformUtilities::placeBeside(QWidget& editor, const QWidget& form)
{
    mPlacingWindows = true;
    const auto done = qScopeGuard([this] { mPlacingWindows = false; });
    // A new editor's frame is reckoned as the form's, the window manager
    // drawing them alike; with no frame around the form there is none to
    // reckon.
    const bool framed = form.isVisible() && form.frameGeometry() != form.geometry();
    const QMargins frameGuess = framed ? forms::windowFrame(&form) : QMargins();
    const bool editorFramed = editor.isVisible() && editor.frameGeometry() != editor.geometry();
    const QSize editorSize = editorFramed ? editor.frameGeometry().size() : editor.size().grownBy(frameGuess);
    const forms::Beside beside = besideTheForm(form, editorSize);
    editor.setProperty(kSideProperty, int(beside.side));
    forms::moveFrameTo(editor, beside.topLeft, frameGuess);
}

void SubformUtilities::settleBeside(QWidget& editor, const QWidget& form)
{
    // Until the window manager has framed the new editor (and for a moment
    // after, as it may report the move more than once) its moves are not
    // the person's. Framed, it is placed again by its own frame, and it is
    // placed again whenever its size changes (a window manager may widen it
    // to the buttons of its title bar as it frames it): an editor left of
    // the form would grow into the form otherwise. Where it has no room beside
    // the form, it stands where the window manager moved it to show it whole.
    editor.setProperty(kSettlingProperty, true);
    new KeepBesideOnResize(editor, &form);
    forms::whenFramed(editor, [form = QPointer<const QWidget>(&form)](QWidget& framed) {
        placeAgainBeside(framed, form);
        QTimer::singleShot(kSettleMs, &framed, [&framed] { framed.setProperty(kSettlingProperty, false); });
    });
}

void SubformUtilities::SetParentWidgetsValue(QString& parentVal, QString& secondaryVal)
{
    trap(context(), kModule, "mCallbackToMe_SetParentWidgetsValue",
         {{"parentVal", parentVal}, {"secondaryVal", secondaryVal}}, this, [&] {
             mSuppressWidgetChanging = true;
             const auto done = qScopeGuard([this] { mSuppressWidgetChanging = false; });
             if (mSecondaryWidget && !secondaryVal.isEmpty() &&
                 secondaryVal != asString(mSecondaryWidget->defaultValue()))
                 mSecondaryWidget->setDefaultValue(secondaryVal);
             if (!mParentWidget)
                 throw Error::objectNotSet(kModule.name());
             if (parentVal != asString(forms::defaultValue(mParentWidget)))
                 forms::setDefaultValue(mParentWidget, parentVal);
         });
}

void SubformUtilities::ProcessSubformWorkCompleted(qint16& theOutputTemplate)
{
    trap(context(), kModule, "mCallbackToMe_ProcessSubformWorkCompleted", {{"theOutputTemplate", theOutputTemplate}},
         this, [&] {
             // The newspaper, notes and search popups have no template.
             if (!hasForm(theOutputTemplate))
                 return;
             // The field went before its editor ended (the reference form
             // closing with an editor open): nothing to write into.
             if (!mParentWidget) {
                 mSecondaryWidget.reset();
                 return;
             }
             mSuppressWidgetChanging = true;
             const auto done = qScopeGuard([this] { mSuppressWidgetChanging = false; });
             const QString secondaryText = mSecondaryWidget ? asString(mSecondaryWidget->defaultValue()) : QString();
             ProcessTextField(mParentWidget, theOutputTemplate, false, false, secondaryText);
             mParentWidget = nullptr;
             mSecondaryWidget.reset();
         });
}

void SubformUtilities::HideFormPostProcessing()
{
    trap(context(), kModule, "mCallbackToMe_HideFormPostProcessing", {}, this, [&] {
        mParentWidget = nullptr;
        mSecondaryWidget.reset();
    });
}

void SubformUtilities::ReturnFocus()
{
    trap(context(), kModule, "mCallbackToMe_ReturnFocus", {}, this, [&] { setFocusBackToMainForm(); });
}

void SubformUtilities::TooltipShow(QString& str)
{
    trap(context(), kModule, "mCallbackToMe_TooltipShow", {{"str", str}}, this, [&] {
        if (kwstring::instanceFor(context()).startsWith(str, QStringLiteral("<!--")))
            return;
        required(CommonPropertyFunctions::tooltip(context()), kObjectErrors)->Show(host().hwnd(), str, true);
    });
}

void SubformUtilities::TooltipHide()
{
    trap(context(), kModule, "mCallbackToMe_TooltipHide", {}, this,
         [&] { required(CommonPropertyFunctions::tooltip(context()), kObjectErrors)->Hide(); });
}

void SubformUtilities::WebsiteAddress(QString& fileName, QString& retValue)
{
    trap(context(), kModule, "mCallbackToMe_WebsiteAddress", {{"fileName", fileName}}, this,
         [&] { retValue = product()->WebsiteAddress(true, fileName); });
}

void SubformUtilities::DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue)
{
    trap(context(), kModule, "mCallbackToMe_DefaultOutputTemplate", {{"whichType", whichType}}, this,
         [&] { retValue = subformLiveController(mController)->DefaultOutputTemplate(whichType); });
}

void SubformUtilities::getPersistentValue(QString& key, QString& retValue)
{
    trap(context(), kModule, "mCallbackToMe_getPersistentValue", {{"key", key}}, this, [&] {
        const auto store = CommonPropertyFunctions::properties(context());
        if (!store)
            throw Error::objectNotSet(kModule.name());
        retValue = store->GlobalUserValue(key);
    });
}

void SubformUtilities::setPersistentValue(QString& key, QString& value)
{
    trap(context(), kModule, "mCallbackToMe_setPersistentValue", {{"key", key}, {"value", value}}, this, [&] {
        const auto store = CommonPropertyFunctions::properties(context());
        if (!store)
            throw Error::objectNotSet(kModule.name());
        store->setGlobalUserValue(key, value);
    });
}

void SubformUtilities::myRevizeRodeziroStub(ObjectPtr& retValue)
{
    trap(context(), kModule, "mCallbackToMe_myRevizeRodeziroStub", {}, this, [&] {
        const auto adapter = requiredAs<SerializerRevizeRodeziro>(
            requiredController(mController, kModule.name())->revizeRodeziroSerializer(),
            CastErrors::alike(CastError::ObjectNotSet, kModule.name()));
        retValue = adapter->callbackStub();
    });
}

void SubformUtilities::formatAuthor(QString& str, QString& retValue)
{
    trap(context(), kModule, "mCallbackToMe_formatAuthor", {{"str", str}}, this, [&] {
        const auto author =
            defaultPartTemplate<kAuthorTemplateCode>(*subformLiveController(mController), kObjectErrors);
        // Parse leaves the residue in its argument: the caller's text is
        // parsed from a copy and comes back whole.
        QString list = str;
        author->Parse(list, QString(), true);
        retValue = author->toString(false);
    });
}

void SubformUtilities::SynchronizeToValues(qint16& referenceIndex, QStringList& values)
{
    trap(context(), kModule, "mCallbackToMe_SynchronizeToValues", {{"referenceIndex", referenceIndex}}, this, [&] {
        StringArray taken = StringArray::fromList(values);
        footnoteForm()->SynchronizeToValues(qint32(referenceIndex), taken);
    });
}

void SubformUtilities::AddReferenceToMyRevizeRodeziro()
{
    trap(context(), kModule, "mCallbackToMe_AddReferenceToMyRevizeRodeziro", {}, this,
         [&] { footnoteForm()->AddReferenceToMyRevizeRodeziro(); });
}

void SubformUtilities::ShowHelp()
{
    trap(context(), kModule, "mCallbackToMe_ShowHelp", {}, this, [&] { footnoteForm()->ShowHelp(kSearchHelpPage); });
}

void SubformUtilities::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSubformProxy"), mSubformProxy);
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe);
    d(QStringLiteral("mParentWidget"), mParentWidget ? mParentWidget->objectName() : QString());
    d(QStringLiteral("mSecondaryWidget"), mSecondaryWidget ? asString(mSecondaryWidget->defaultValue()) : QString());
    d(QStringLiteral("mSuppressWidgetChanging"), mSuppressWidgetChanging);
}

}  // namespace quillo::reference
