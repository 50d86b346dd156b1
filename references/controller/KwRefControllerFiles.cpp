// The controller's file-format and file-name rules (which file names keep
// stored references, the upgrade of references stored by older versions),
// and its link to the local reference database and the search controller.
#include "references/controller/KwRefController.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Document.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/model/KwRefModel.h"
#include "services/string/KwString.h"

#include <optional>

namespace quillo::reference {

namespace {

const Module& kModule = kKwRefControllerModule;

const QString kCR = QStringLiteral("\r");
const QString kQuote = QStringLiteral("\"");

// Word's Save As dialog and its standard document format.
constexpr int kSaveAsDialog = host::wdDialogFileSaveAs;
constexpr int kStandardDocumentFormat = 0;

// A file-format version as a single, "." the decimal point whatever the locale.
float versionNumber(const QString& version) { return vb::CSng(Variant(version)); }

}  // namespace

bool KwRefController::hasReferenceDatabase()
{
    return trap(context(), kModule, "hasReferenceDatabase", {}, this, [&] {
        Initialize();
        for (const KwRefModelPtr& m : mModels)
            if (m && m->hasReferenceDatabase())
                return true;
        return false;
    });
}

QString KwRefController::DatabaseCanBeSerialized(const QString& fileName)
{
    return trap(context(), kModule, "DatabaseCanBeSerialized", {{"fileName", fileName}}, this, [&] {
        QString name = fileName.toLower();
        if (name.endsWith(kQuote))
            kwstring::instanceFor(context()).removeAfter(name, kQuote, true);
        // A name Word has not given an extension (Document1) passes.
        if (!name.contains(QLatin1Char('.')))
            return QString();
        const auto endsWithAny = [&](std::initializer_list<const char*> extensions) {
            for (const char* extension : extensions)
                if (name.endsWith(QLatin1String(extension)))
                    return true;
            return false;
        };
        if (CommonWordInteractionFunctions::isWord2007OrLater(context()))
            return endsWithAny({".doc", ".dot", ".docx", ".docm"}) ? QString()
                                                                   : QStringLiteral(".docx, .docm, .doc or .dot");
        return endsWithAny({".doc", ".dot"}) ? QString() : QStringLiteral(".doc or .dot");
    });
}

void KwRefController::checkDatabaseCompatibleFileExtension()
{
    Frame f(context(), kModule, "checkDatabaseCompatibleFileExtension", {}, this);
    if (suppressWarningOfLosingDatabase)
        return;
    QString extension;
    if (!f.run([&] { extension = DatabaseCanBeSerialized(required(CurrentDocument())->Name()); }) ||
        extension.isEmpty())
        return;
    suppressWarningOfLosingDatabase = true;  // before asking, whatever the answer
    f.locals({{"extension", extension}});

    // From here each step may fail alone; the last failure is told afterwards.
    std::optional<Failure> recorded;
    const auto step = [&](const auto& statement) {
        try {
            statement();
        } catch (const std::exception&) {
            recorded = currentFailure();
        }
    };
    int answer = host::vbNo;
    step([&] {
        answer = host::msgBox(
            QStringLiteral("Your reference database will NOT be updated unless you save your document "
                           "with a ") +
                extension + QStringLiteral(" extension.") + kCR + QStringLiteral("Would you like to do this now?"),
            host::vbYesNo | host::vbExclamation,
            QStringLiteral("References can only be saved into the ") + extension + QStringLiteral(" format"));
    });
    if (answer == host::vbYes) {
        host::WordDialogPtr saveAs;
        step([&] { saveAs = CommonWordInteractionFunctions::Dialogs(context())->Item(kSaveAsDialog); });
        step([&] { required(saveAs)->setValue(QStringLiteral("format"), Variant(kStandardDocumentFormat)); });
        step([&] { required(saveAs)->Show(); });
    }
    if (recorded && recorded->number > 0) {
        const QString description = recorded->description;
        step([&] {
            host::msgBox(QStringLiteral("Your document has not been saved because of the following error:\r\n") +
                             description,
                         host::vbOKOnly, QStringLiteral("Document could not be saved"));
        });
    }
}

bool KwRefController::needToUpgradeDatabase()
{
    return trap(context(), kModule, "needToUpgradeDatabase", {}, this, [&] {
        bool need = false;
        // Any failure (no document open) leaves the answer false.
        resumeNext([&] {
            const QString version = CommonPropertyFunctions::FileFormatVersion(
                context(), CommonWordInteractionFunctions::ActiveDocument(context()));
            if (!version.isEmpty() && vb::IsNumeric(Variant(version)))
                need = versionNumber(version) < versionNumber(kCurrentFileFormat);
        });
        return need;
    });
}

bool KwRefController::QueryUpgrade()
{
    return trap(context(), kModule, "QueryUpgrade", {}, this, [&] {
        const QString N = productName();
        const QString C = toCaption();
        return host::msgBox(QStringLiteral("You are about to upgrade your reference database to ") + C +
                                QStringLiteral(". You will no longer be able to access your reference database on "
                                               "previous versions of ") +
                                N + QStringLiteral(".  However, you can easily upgrade ") + N +
                                QStringLiteral(" on those other computers by downloading and installing the latest "
                                               "version from the website.") +
                                kCR + QStringLiteral("Do you want to continue?"),
                            host::vbYesNo | host::vbExclamation,
                            QStringLiteral("Upgrading to the ") + C + QStringLiteral(" database is irreversible")) ==
               host::vbYes;
    });
}

void KwRefController::upgradeDatabase(const QString& location)
{
    trap(context(), kModule, "upgradeDatabase", {{"location", location}}, this, [&] {
        if (!isLoaded())
            ReInitialize();
        const word::DocumentPtr theDocument = required(CurrentDocument());
        const float fileVersion = versionNumber(DocumentFileVersion(theDocument));
        for (const KwRefModelPtr& m : mModels)
            if (m)
                m->upgradeDatabase(location, fileVersion);
        CommonPropertyFunctions::setFileFormatVersion(context(), theDocument, kCurrentFileFormat);
    });
}

void KwRefController::ChangeFileName(QString location)
{
    trap(context(), kModule, "ChangeFileName", {{"location", location}}, this, [&] {
        if (!needToUpgradeDatabase())
            return;
        location = RemoveFileExtension(location);
        kwstring::Main2& strings = kwstring::instanceFor(context());
        if (location.contains(kQuote))
            strings.removeBefore(location, kQuote);
        if (location.contains(kQuote))
            strings.removeAfter(location, kQuote, true);
        upgradeDatabase(location);
    });
}

QString KwRefController::RemoveFileExtension(const QString& str)
{
    return trap(context(), kModule, "RemoveFileExtension", {{"str", str}}, this, [&] {
        QString copy = str;
        kwstring::instanceFor(context()).removeAfter(copy, QStringLiteral("."), true);
        return copy;
    });
}

// ---- The local database and the search controller -------------------------

void KwRefController::registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType)
{
    trap(context(), kModule, "registerKwDbKey", {{"key", key}, {"kwdbKey", kwdbKey}, {"referenceType", referenceType}},
         this, [&] {
             if (mRevizeRodeziroSerializer)
                 mRevizeRodeziroSerializer->registerKwDbKey(key, kwdbKey, referenceType);
         });
}

bool KwRefController::revizeRodeziroExists(const QString& kwdbKey)
{
    return trap(context(), kModule, "revizeRodeziroExists", {{"kwdbKey", kwdbKey}}, this,
                [&] { return mRevizeRodeziroSerializer && mRevizeRodeziroSerializer->exists(kwdbKey); });
}

void KwRefController::writeToPermanentStorage()
{
    trap(context(), kModule, "writeToPermanentStorage", {}, this, [&] {
        if (mRevizeRodeziroSerializer)
            mRevizeRodeziroSerializer->writeToPermanentStorage();
    });
}

void KwRefController::writeModelToRevizeRodeziro(bool rebuild)
{
    trap(context(), kModule, "writeModelToRevizeRodeziro", {{"rebuild", rebuild}}, this, [&] {
        for (const KwRefModelPtr& m : mModels) {
            if (m)
                m->writeModelToRevizeRodeziro(rebuild);
        }
        writeToPermanentStorage();
    });
}

void KwRefController::synchronizeRevizeRodeziroToServer(bool rebuild, bool isClosing)
{
    trap(context(), kModule, "synchronizeRevizeRodeziroToServer", {{"rebuild", rebuild}, {"isClosing", isClosing}},
         this, [&] {
             if (!isClosing)
                 writeModelToRevizeRodeziro(rebuild);
             if (mRevizeRodeziroSerializer)
                 mRevizeRodeziroSerializer->synchronize(rebuild, isClosing);
         });
}

bool KwRefController::hasDeferredRevizeRodeziroUpdates()
{
    return trap(context(), kModule, "hasDeferredRevizeRodeziroUpdates", {}, this, [&] {
        return mRevizeRodeziroSerializer && mRevizeRodeziroSerializer->hasDeferredRevizeRodeziroUpdates();
    });
}

void KwRefController::RevizeRodeziroExecuteDeferredUpdates()
{
    trap(context(), kModule, "RevizeRodeziroExecuteDeferredUpdates", {}, this, [&] {
        if (mRevizeRodeziroSerializer)
            mRevizeRodeziroSerializer->RevizeRodeziroExecuteDeferredUpdates();
    });
}

qint32 KwRefController::deferRevizeRodeziroUpdatesForThisModelId()
{
    return trap(context(), kModule, "deferRevizeRodeziroUpdatesForThisModelId", {}, this,
                [&] { return mCurrentModel ? mCurrentModel->modelId() : qint32(-1); });
}

void KwRefController::RevizeRodeziroPostComplete(const QString& statusMessage)
{
    trap(context(), kModule, "RevizeRodeziroPostComplete", {{"statusMessage", statusMessage}}, this, [&] {
        // The status is dropped rather than the form created for it.
        if (formIsLoaded(QStringLiteral("FootnoteForm")))
            footnoteForm()->RevizeRodeziroPostComplete(statusMessage);
    });
}

void KwRefController::RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords)
{
    trap(context(), kModule, "RevizeRodeziroNotifyDeferredUpdates", {{"numRecords", numRecords}}, this, [&] {
        if (!FootnoteFormIsLoaded())
            return;
        const IFootnoteFormPtr form = footnoteForm();
        if (form->Visible())
            form->RevizeRodeziroNotifyDeferredUpdates(numRecords);
    });
}

void KwRefController::setSearchController(const std::shared_ptr<ISearchControllerProxy>& obj)
{
    trap(context(), kModule, "SearchController", {}, this, [&] {
        if (!mSearchController)
            mSearchController = obj;  // the first proxy stays
    });
}

qint16 KwRefController::getVotesFromSearchResults(const QString& author, const QString& title)
{
    return trap(context(), kModule, "getVotesFromSearchResults", {{"author", author}, {"title", title}}, this,
                [&]() -> qint16 {
                    return mSearchController ? mSearchController->getVotesFromSearchResults(author, title) : 0;
                });
}

void KwRefController::UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation,
                                     QString& newLocation)
{
    trap(context(), kModule, "UpdateLocation",
         {{"isExistingEntry", isExistingEntry}, {"oldLocation", oldLocation}, {"newLocation", newLocation}}, this, [&] {
             if (mSearchController)
                 mSearchController->UpdateLocation(Data, isExistingEntry, oldLocation, newLocation);
         });
}

}  // namespace quillo::reference
