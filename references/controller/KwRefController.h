#pragma once
// KwRefController: the reference library's one controller. It follows Word's
// documents for the library (one current document at a time), keeps one
// reference model per reference kind (0 book, 1 periodical, 2 reference
// work, 3 web page, 4 e-mail) for that document and loads the references it
// stores, applies the current style to the models, recognises the style and
// kind of a reference that arrives as text, keeps twelve default part
// templates, and links the reference form, the local reference database,
// the search controller and the hover display.
//
//     reference::initializeLibrary(word, properties, product);   // makes the controller (Main2.h)
//     auto c = reference::installedController();                // the entry's (Main2.h)
//     c->HandleCreateDocument();          // Word opened a document: registered on it
//     c->Initialize();                    // before a reference command: loads its references
//     c->changeModel(0, keyValues, true); // the form works on books: "In use"
//
// States (mDocId, mCurrentModel): Empty (0, none) after creation and
// clearAllVariables; Registered (a document, none) after SetCurrentDocument;
// In use (a document, a model) after changeModel. The form counts as in use
// exactly when a current model is set.
//
// Document identity is CommonPropertyFunctions::docId read as a 32-bit
// number; mDocuments maps that number (never its text) to the document.
//
// The file-format version of a document is its value "FileFormat": "4.1" is
// current and written after every store; an empty or non-numeric value counts
// as current; versions compare as single-precision numbers read with "." as
// the decimal point ("4.10" is current, "3.9" and "2.0" are older).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/QuilloXRayCallbackStub.h"
#include "references/inserters/IInserterController.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IQuilloXRay.h"
#include "references/interfaces/ISearchControllerProxy.h"
#include "references/interfaces/ReferenceKind.h"
#include "references/shareddb/IRevizeRodeziroAdapter.h"
#include "references/shareddb/ISharedDbController.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

namespace quillo::reference {

class KwRefModel;
class IRangeHtmlSource;
using KwRefModelPtr = std::shared_ptr<KwRefModel>;

// The current file-format version of the references stored in a document.
inline const QString kCurrentFileFormat = QStringLiteral("4.1");

class KwRefController : public Object,
                        public IKwRefModelController,
                        public IInserterController,
                        public ISharedDbController,
                        public IQuilloXRayCallbackReceiver,
                        public ModuleVariables,
                        public std::enable_shared_from_this<KwRefController> {
public:
    // Class_Initialize: the documents map, the database adapter, the twelve
    // default templates (each built and reset before the next), the hover
    // callback stub with this controller attached. `form` is where the
    // controller finds the reference form.
    explicit KwRefController(FootnoteFormSource form);
    // Class_Terminate.
    ~KwRefController() override;
    KwRefController(const KwRefController&) = delete;
    KwRefController& operator=(const KwRefController&) = delete;

    // ---- Documents and the form (library globals and controller state)
    void closeDocument(const word::DocumentPtr& doc);
    // Word's Saved flag of the current document.
    void setSaved(bool value);
    // True when the controller reloaded for Word's active document.
    bool Initialize();
    void HandleDocumentChange();
    void UnloadFootnoteForm();
    bool FootnoteFormIsLoaded() const;
    void HandleCreateDocument();
    void WorkAroundInitialDocumentClosedWithoutCloseEventFired();
    bool isBlankDocument(const word::DocumentPtr& doc);
    bool formIsLoaded(const QString& formName);
    void clearAllVariables();
    void SetCurrentDocument();
    void ReInitialize();
    word::DocumentPtr CurrentDocument();
    bool DocumentAttachedToFootnoteForm(const word::DocumentPtr& doc);
    void Class_Terminate();

    // ---- Reference kinds and document loading
    ObjectPtr DefaultOutputTemplate(qint16 whichType) override;
    // The year test of the default year template, for the inserters'
    // formatted text; null while there is none.
    std::shared_ptr<IYearTest> defaultYearTest() override;
    // The current model as the records reach it (null until a kind is current).
    std::shared_ptr<IKwRefModel> model() override;
    const KwRefModelPtr& currentModel() const override { return mCurrentModel; }
    qint32 currentModelType() override { return mCurrentModelType; }
    bool otherKindsHaveAuthor(qint32 kind, const QString& author) override;
    QList<std::pair<QString, QString>> otherKindsPaperAuthors(qint32 kind) override;
    std::shared_ptr<KwRefModel> loadedModel(qint32 kind) const override;
    void asCurrent(qint32 kind, const std::function<void()>& body) override;
    bool isLoaded() const;
    bool exists(const QString& key);
    QString UpdateModel(bool& isExistingEntry);
    void changeModel(qint32 theModelType, StringArray& keyValues, bool guiSync);
    void ResetModel(bool guiSync, bool keepOldValues);
    void SynchGui();
    QString bookmarkName() override;
    void SynchronizeFieldsWithModel(const StringArray& values) override;
    KwRefModelPtr models(qint32 whichType);
    KwRefModelPtr ModelForReferenceType(const QString& referenceType) override;
    qint32 ModelTypeForKey(const QString& key) const;
    KwRefModelPtr ModelForKey(const QString& key);
    void LoadEverything();
    void getPropNames(const word::VariablesPtr& variables, StringArray& retValues);
    QString DocumentFileVersion(const word::DocumentPtr& Document);

    // ---- Style and reference-kind recognition
    QString GetFormatType(const QString& str, qint32 decoratedType);
    // Whether the style of that display name, which recognises the entry,
    // also reads an author or a title from it (read in a model of its own,
    // the kind's models untouched); true when it does not decide the kind.
    bool readsAuthorOrTitle(const QString& displayName, const QString& str);
    qint32 GetReferenceType(const QString& entry, const QString& title, const QString& subTitle,
                            bool changedFormatType);
    void exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle) override;
    void ChangeFormatType(qint32 specificIndex);
    void ChangeFormatTypeImpl(qint32 whichType);
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override;
    // The same from the paragraph's text and the italic or underlined parts
    // the engine found in it (FindDecoratedComponent: decorated, subTitle).
    QString FindTitleInBibliographyText(const QString& text, const QString& decorated,
                                        const QString& subTitle) override;

    // ---- Default part templates
    void ResetTemplate(qint32 i);
    void initTitleTemplate(qint32 i, bool forceHeadingCapitalization, bool supportPeriodicalTypes);
    const QList<ObjectPtr>& internalTemplates() const { return mInternalTemplates; }

    // ---- File format, file names and the database link
    bool hasReferenceDatabase();
    QString DatabaseCanBeSerialized(const QString& fileName);
    void checkDatabaseCompatibleFileExtension();
    bool needToUpgradeDatabase();
    bool QueryUpgrade();
    void upgradeDatabase(const QString& location);
    void ChangeFileName(QString location);
    QString RemoveFileExtension(const QString& str);
    void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) override;
    bool revizeRodeziroExists(const QString& kwdbKey) override;
    void writeToPermanentStorage();
    void writeModelToRevizeRodeziro(bool rebuild);
    void synchronizeRevizeRodeziroToServer(bool rebuild, bool isClosing);
    bool hasDeferredRevizeRodeziroUpdates();
    void RevizeRodeziroExecuteDeferredUpdates();
    // The current model's identity (KwRefModel::modelId), -1 without one.
    qint32 deferRevizeRodeziroUpdatesForThisModelId() override;
    void RevizeRodeziroPostComplete(const QString& statusMessage) override;
    void RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords) override;
    const IRevizeRodeziroAdapterPtr& revizeRodeziroSerializer() const { return mRevizeRodeziroSerializer; }
    std::shared_ptr<ISearchControllerProxy> SearchController() const { return mSearchController; }
    void setSearchController(const std::shared_ptr<ISearchControllerProxy>& obj);
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override;
    void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override;

    // ---- Hover display link
    // Passes a click of the typing assistant's popup menu to the display.
    void KeyvantClick();
    // Creates the display the first time it is on, then has it listen on
    // the active document or stop, as the product's setting says.
    void QuilloXRayToggled();
    const std::shared_ptr<QuilloXRayCallbackStub>& quilloXRayCallbackStub() const { return mQuilloXRayCallbackStub; }
    void ModelKeyToBibliographyStrEvent(QString& key, QString& bibliographyStr) override;
    void RangeToHTML(word::RangePtr& Range, QString& output) override;

    // ---- Inside the library and for tests
    qint32 docIdValue() const { return mDocId; }
    const KwRefModelPtr& modelEntry(qint32 kind) const { return mModels.at(size_t(kind)); }
    const std::shared_ptr<Dictionary>& documents() const { return mDocuments; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The reference form, from the source handed in; error 429 "The
    // reference form is not available yet" without a source.
    IFootnoteFormPtr footnoteForm() const;

    FootnoteFormSource mFootnoteForm;
    qint32 mCurrentModelType = 0;
    qint32 mDocId = 0;
    KwRefModelPtr mCurrentModel;
    std::array<KwRefModelPtr, kReferenceKindCount> mModels;
    std::shared_ptr<Dictionary> mDocuments;
    std::shared_ptr<QuilloXRayCallbackStub> mQuilloXRayCallbackStub;
    std::shared_ptr<IQuilloXRay> mQuilloXRay;
    IRevizeRodeziroAdapterPtr mRevizeRodeziroSerializer;
    std::shared_ptr<ISearchControllerProxy> mSearchController;
    QList<ObjectPtr> mInternalTemplates;

    // Values that live as long as the controller, kept by one operation each.
    std::shared_ptr<IRangeHtmlSource> drag;        // RangeToHTML, made on the first question
    bool secondTime = false;                       // WorkAround...
    word::DocumentPtr firstDoc;                    // WorkAround...
    bool suppressWarningOfLosingDatabase = false;  // checkDatabaseCompatibleFileExtension
    bool terminated_ = false;
    // Per kind: ChangeFormatTypeImpl is retrying with a fresh model.
    std::array<bool, kReferenceKindCount> retryingSettings_{};
    // This controller as its database adapter holds it: the adapter is made
    // in the constructor, before a shared owner exists, so it is handed this
    // non-owning pointer. Declared last, it expires first as the controller
    // goes, so that an adapter that outlives it (a model may keep one) finds
    // no controller rather than a half-destroyed one.
    const std::shared_ptr<ISharedDbController> mAdapterHandle{this, [](ISharedDbController*) {}};
};

using KwRefControllerPtr = std::shared_ptr<KwRefController>;

// The module of the controller's members, shared by its source files.
extern const Module kKwRefControllerModule;

// What a trapped member handed back, or error 91 when it came back as
// nothing (its own failure was reported where it happened), as a VB call on
// an object that is not set fails.
template <class P>
const P& required(const P& object)
{
    if (!object)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return object;
}

}  // namespace quillo::reference
