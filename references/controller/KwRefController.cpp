// The controller's creation and end, how it follows Word's documents, how it
// sees the reference form, and its default part templates.
#include "references/controller/KwRefController.h"

#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/interfaces/IQuilloXRay.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/model/KwRefModel.h"
#include "references/record/Controller.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::reference {

const Module kKwRefControllerModule("KwRefController");

namespace {

const Module& kModule = kKwRefControllerModule;

// A document's identifier as the controller keeps it: docId's text read as
// a signed 32-bit number (0 for no document).
qint32 idOf(const word::DocumentPtr& doc) { return CommonPropertyFunctions::docId(doc).toInt(); }

word::DocumentPtr activeDocument() { return CommonWordInteractionFunctions::ActiveDocument(context()); }

// The year test of a year template.
class DefaultYearTest : public IYearTest {
public:
    explicit DefaultYearTest(std::shared_ptr<IYearTemplate> year) : year_(std::move(year)) {}
    bool isYear(const QString& possibleYear) override { return year_->isYear(possibleYear); }

private:
    std::shared_ptr<IYearTemplate> year_;
};

}  // namespace

KwRefControllerPtr requiredController(const KwRefControllerSource& source, const QString& who)
{
    KwRefControllerPtr c = source ? source() : nullptr;
    if (!c)
        throw Error::objectNotSet(who);
    return c;
}

KwRefController::KwRefController(FootnoteFormSource form) : mFootnoteForm(std::move(form))
{
    trap(context(), kModule, "Class_Initialize", {}, this, [&] {
        mDocuments = CommonPropertyFunctions::Dictionary();
        if (const auto& makeAdapter = collaborators().revizeRodeziroSerializer)
            mRevizeRodeziroSerializer = makeAdapter(mAdapterHandle);
        else
            mRevizeRodeziroSerializer = std::make_shared<SerializerRevizeRodeziro>(mAdapterHandle);
        auto outputTemplateBuilder = ObjectFactory::instance().require<IPartTemplateFactory>(
            QString::fromLatin1(kTemplateFactoryProgId), QString::fromLatin1(kTemplateLibraryName),
            QStringLiteral("KwRefController"));
        mInternalTemplates = QList<ObjectPtr>(12);
        // Each template is reset before the next is built, so the editor
        // template (8) can become the author template (0).
        for (qint16 i = 0; i < 12; ++i) {
            mInternalTemplates[i] = outputTemplateBuilder->build(i, std::make_shared<FormattedString>());
            ResetTemplate(i);
        }
        mQuilloXRayCallbackStub = std::make_shared<QuilloXRayCallbackStub>();
        mQuilloXRayCallbackStub->attach(this);
    });
}

IFootnoteFormPtr KwRefController::footnoteForm() const
{
    if (!mFootnoteForm)
        throw Error(429, QStringLiteral("The reference form is not available yet"), QString::fromLatin1(kLibraryName));
    return mFootnoteForm();
}

KwRefController::~KwRefController()
{
    Class_Terminate();
    if (mQuilloXRayCallbackStub)
        mQuilloXRayCallbackStub->detach(this);
}

void KwRefController::Class_Terminate()
{
    if (terminated_)
        return;
    terminated_ = true;
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { synchronizeRevizeRodeziroToServer(false, true); }) && f.run([&] {
        if (mDocuments)
            mDocuments->RemoveAll();
    });
}

// ---- Documents ------------------------------------------------------------

bool KwRefController::Initialize()
{
    Frame f(context(), kModule, "Initialize", {}, this);
    bool noDocument = true;
    if (!f.run([&] { noDocument = CommonWordInteractionFunctions::Documents(context())->Count() == 0; }) || noDocument)
        return false;
    if (mDocId != 0) {
        // From here on failures are skipped: a failing test of the form
        // answers false; a failing unload or reload still answers true.
        bool attached = false;
        if (!resumeNext([&] { attached = DocumentAttachedToFootnoteForm(activeDocument()); }) || attached)
            return false;
        resumeNext([&] { UnloadFootnoteForm(); });
        resumeNext([&] { ReInitialize(); });
        return true;
    }
    return f.run([&] { UnloadFootnoteForm(); }) && f.run([&] { ReInitialize(); });
}

void KwRefController::ReInitialize()
{
    Frame f(context(), kModule, "ReInitialize", {}, this);
    f.run([&] { Log(context(), QStringLiteral("Reinitialize"), 0, false, -1); }) &&
        f.run([&] { SetCurrentDocument(); }) && f.run([&] { CommonPropertyFunctions::ReInitialize(context()); }) &&
        f.run([&] { LoadEverything(); });
}

void KwRefController::UnloadFootnoteForm()
{
    Frame f(context(), kModule, "UnloadFootnoteForm", {}, this);
    f.run([&] {
        if (FootnoteFormIsLoaded())
            required(footnoteForm())->HideForm(kHideFormCommand);
    }) &&
        f.run([&] { clearAllVariables(); });
}

void KwRefController::clearAllVariables()
{
    trap(context(), kModule, "clearAllVariables", {}, this, [&] {
        for (KwRefModelPtr& m : mModels)
            m.reset();
        mCurrentModel.reset();
        mCurrentModelType = -1;
        mDocId = 0;
    });
}

bool KwRefController::FootnoteFormIsLoaded() const { return mCurrentModel != nullptr; }

bool KwRefController::DocumentAttachedToFootnoteForm(const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "DocumentAttachedToFootnoteForm", {}, this,
                [&] { return idOf(doc) == mDocId && FootnoteFormIsLoaded(); });
}

void KwRefController::SetCurrentDocument()
{
    trap(context(), kModule, "SetCurrentDocument", {}, this, [&] {
        if (mDocId == 0)
            mDocId = idOf(activeDocument());
        if (!mDocuments->Exists(Variant(mDocId)))
            mDocuments->Add(Variant(mDocId), Variant(activeDocument()));
    });
}

word::DocumentPtr KwRefController::CurrentDocument()
{
    return trap(context(), kModule, "CurrentDocument", {}, this, [&] {
        auto lookUp = [&]() -> word::DocumentPtr {
            if (!mDocuments->Exists(Variant(mDocId)))
                return nullptr;
            auto doc = std::dynamic_pointer_cast<word::Document>(mDocuments->Item(Variant(mDocId)).object());
            // A document Word has closed is no document any more.
            return doc && doc->isOpen() ? doc : nullptr;
        };
        word::DocumentPtr doc = lookUp();
        if (!doc) {
            if (mDocuments->Exists(Variant(mDocId)))
                mDocuments->Remove(Variant(mDocId));
            mDocId = 0;
            SetCurrentDocument();
            doc = lookUp();
        }
        return doc;
    });
}

void KwRefController::HandleCreateDocument()
{
    Frame f(context(), kModule, "HandleCreateDocument", {}, this);
    bool upgrade = false;
    f.run([&] { WorkAroundInitialDocumentClosedWithoutCloseEventFired(); }) && f.run([&] { SetCurrentDocument(); }) &&
        f.run([&] { upgrade = needToUpgradeDatabase(); });
    if (!upgrade || f.left())
        return;
    f.run([&] { mDocId = 0; }) && f.run([&] { Initialize(); }) && f.run([&] { upgradeDatabase(kUseOldLocation); }) &&
        f.run([&] {
            const QString N = productName();
            const QString C = toCaption();
            host::msgBox(
                QStringLiteral("Your ") + N + QStringLiteral(" database has been upgraded to be compatible with ") + C +
                    QStringLiteral(".  You will no longer be able to access your reference database on previous ") +
                    QStringLiteral("versions of ") + N + QStringLiteral(".  To fix this, you can upgrade ") + N +
                    QStringLiteral(
                        " on your other computers, or click File->Save As to leave this document untouched."),
                host::vbOKOnly | host::vbInformation,
                N + QStringLiteral(" database upgraded to be compatible with ") + C);
        });
}

void KwRefController::WorkAroundInitialDocumentClosedWithoutCloseEventFired()
{
    trap(context(), kModule, "WorkAroundInitialDocumentClosedWithoutCloseEventFired", {}, this, [&] {
        if (!secondTime) {
            secondTime = true;
            const word::DocumentPtr active = activeDocument();
            if (isBlankDocument(active))
                firstDoc = active;
            return;
        }
        if (isBlankDocument(firstDoc))
            closeDocument(firstDoc);
        firstDoc.reset();
    });
}

bool KwRefController::isBlankDocument(const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "isBlankDocument", {}, this, [&] {
        if (!doc)
            return false;
        bool blank = false;
        // Any failure while asking Word (a document already closed) answers false.
        resumeNext([&] { blank = doc->isOpen() && doc->Saved() && doc->Range()->End() == 1; });
        return blank;
    });
}

void KwRefController::closeDocument(const word::DocumentPtr& doc)
{
    Frame f(context(), kModule, "closeDocument", {}, this);
    if (!f.run([&] {
            const qint32 id = idOf(doc);
            if (mDocuments->Exists(Variant(id)))
                mDocuments->Remove(Variant(id));
        }))
        return;
    // A failure while testing or hiding the form ends the operation unreported.
    resumeNext([&] {
        if (DocumentAttachedToFootnoteForm(doc))
            UnloadFootnoteForm();
    });
}

void KwRefController::HandleDocumentChange()
{
    trap(context(), kModule, "HandleDocumentChange", {}, this, [&] { QuilloXRayToggled(); });
}

void KwRefController::setSaved(bool value)
{
    trap(context(), kModule, "saved", {{"value", value}}, this, [&] { required(CurrentDocument())->setSaved(value); });
}

bool KwRefController::formIsLoaded(const QString& formName)
{
    return trap(context(), kModule, "formIsLoaded", {{"formName", formName}}, this,
                [&] { return loadedForms(context()).names().contains(formName, Qt::CaseSensitive); });
}

// ---- Hover display link ---------------------------------------------------

void KwRefController::KeyvantClick()
{
    trap(context(), kModule, "KeyvantClick", {}, this, [&] {
        if (mQuilloXRay)
            mQuilloXRay->KeyvantClick();
    });
}

void KwRefController::QuilloXRayToggled()
{
    trap(context(), kModule, "QuilloXRayToggled", {}, this, [&] {
        auto product = productInfo();
        if (!product)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        const bool enabled = product->QuilloXRayEnabled();
        if (!mQuilloXRay) {
            if (!enabled)
                return;
            // A hover display that is not installed opens nothing and tells
            // nothing; the switch stays as the user set it.
            if (!ObjectFactory::instance().isRegistered(QStringLiteral("QuilloXRay.Main2")))
                return;
            // Kept only once created and initialised: a failure leaves none,
            // so the next switch-on tries again.
            ObjectPtr created = ObjectFactory::instance().create(QStringLiteral("QuilloXRay.Main2"));
            auto xray = requiredAs<IQuilloXRay>(
                created, CastErrors::alike(CastError::NotSupported, "QuilloXRay.Main2", "Initialize"));
            xray->Initialize(CommonWordInteractionFunctions::Application(context()), mQuilloXRayCallbackStub,
                             CommonPropertyFunctions::tooltip(context()));
            mQuilloXRay = xray;
        }
        if (enabled)
            mQuilloXRay->HandleDocumentChange();
        else
            mQuilloXRay->StopListening();
    });
}

void KwRefController::ModelKeyToBibliographyStrEvent(QString& key, QString& bibliographyStr)
{
    trap(context(), kModule, "mQuilloXRayCallbackStub_ModelKeyToBibliographyStrEvent", {{"key", key}}, this, [&] {
        const qint32 theModelType = ModelTypeForKey(key);
        if (theModelType == -1)
            return;
        KwRefModelPtr theModel;
        if (Initialize()) {
            // Just reloaded for the active document: the key's kind becomes
            // current without touching the form.
            StringArray ignore;
            changeModel(theModelType, ignore, false);
            theModel = mCurrentModel;
        } else {
            theModel = ModelForKey(key);
        }
        if (theModel)
            bibliographyStr = theModel->bibliographyStr(key);
    });
}

void KwRefController::RangeToHTML(word::RangePtr& Range, QString& output)
{
    trap(context(), kModule, "mQuilloXRayCallbackStub_RangeToHTML", {}, this, [&] {
        // A note's text after its reference mark begins with ". ": the
        // given range itself moves past it.
        if (kwstring::instanceFor(context()).startsWith(Range->Text(), QStringLiteral(". ")))
            Range->setStart(Range->Start() + 2);
        if (!drag && collaborators().rangeHandler)
            drag = collaborators().rangeHandler();
        output = drag ? drag->RangeToHTML(Range) : Range->Text();
    });
}

// ---- Default part templates -----------------------------------------------

void KwRefController::ResetTemplate(qint32 i)
{
    trap(context(), kModule, "ResetTemplate", {{"i", i}}, this, [&] {
        if (i >= 1 && i <= 3)
            initTitleTemplate(i, i == 3, i == 2);
        else
            ResetDefaultTemplate(mInternalTemplates, i);
    });
}

void KwRefController::initTitleTemplate(qint32 i, bool forceHeadingCapitalization, bool supportPeriodicalTypes)
{
    trap(context(), kModule, "initTitleTemplate",
         {{"i", i},
          {"forceHeadingCapitalization", forceHeadingCapitalization},
          {"supportPeriodicalTypes", supportPeriodicalTypes}},
         this, [&] {
             initDefaultTitleTemplate(mInternalTemplates.at(i), forceHeadingCapitalization, supportPeriodicalTypes);
         });
}

ObjectPtr KwRefController::DefaultOutputTemplate(qint16 whichType)
{
    return trap(context(), kModule, "DefaultOutputTemplate", {{"whichType", whichType}}, this, [&] {
        if (whichType < 0 || whichType >= mInternalTemplates.size())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefController"));
        return mInternalTemplates[whichType];
    });
}

std::shared_ptr<IYearTest> KwRefController::defaultYearTest()
{
    auto year = defaultPartTemplate<kYearTemplateCode>(*this);
    return year ? std::make_shared<DefaultYearTest>(year) : nullptr;
}

void KwRefController::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCurrentModelType"), mCurrentModelType);
    d(QStringLiteral("mDocId"), mDocId);
    d(QStringLiteral("mCurrentModel"), mCurrentModel);
    VariantArray models(0, kReferenceKindCount - 1);
    for (qint32 i = 0; i < kReferenceKindCount; ++i)
        models(i) = mModels[size_t(i)] ? Variant(ObjectPtr(mModels[size_t(i)])) : Variant::nothing();
    d(QStringLiteral("mModels"), models);
    d(QStringLiteral("mDocuments"), mDocuments);
    d(QStringLiteral("mQuilloXRayCallbackStub"), mQuilloXRayCallbackStub);
    d(QStringLiteral("mQuilloXRay"), mQuilloXRay);
    d(QStringLiteral("mRevizeRodeziroSerializer"), mRevizeRodeziroSerializer);
    d(QStringLiteral("mSearchController"), mSearchController);
    VariantArray templates(0, 11);
    for (qint32 i = 0; i < mInternalTemplates.size(); ++i)
        templates(i) = mInternalTemplates[i] ? Variant(mInternalTemplates[i]) : Variant::nothing();
    d(QStringLiteral("mInternalTemplates"), templates);
}

}  // namespace quillo::reference
