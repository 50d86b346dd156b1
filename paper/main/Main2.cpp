#include "paper/main/Main2.h"

#include "addin/ProductInfo.h"
#include "helpers/word/CitationSeries.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/builder/KwPDocument.h"
#include "paper/builder/KwPPage.h"
#include "paper/builder/Main2.h"
#include "paper/builder/PageEnds.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/host/AppState.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/CommandIds.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/TextInfo.h"
#include "services/http/IHttp.h"
#include "styles/interface/Main2.h"

#include <QThread>

#include <functional>

namespace quillo::paper {

namespace id = host::commandIds;

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("Main2");

const QString kHintPrefix = QStringLiteral("Hint from Professor Marlow:");
// The text of an empty paragraph: its paragraph mark alone.
const QString kEmptyParagraph = QStringLiteral("\r");
const QString kQuickBookmark = QStringLiteral("quick");

// Word's constants.
constexpr int wdCollapseEnd = 0;
constexpr int wdCollapseStart = 1;
constexpr int wdFieldRef = 3;
constexpr int wdFieldSequence = 12;
constexpr int wdBrowsePage = 1;
constexpr int wdSectionBreakNextPage = 2;
constexpr int wdHeaderFooterPrimary = 1;
constexpr int wdWord9TableBehavior = 1;

using Command = std::function<QString(Main2&)>;

template <void (Main2::*M)()>
Command plain()
{
    return [](Main2& m) {
        (m.*M)();
        return QString();
    };
}

template <QString (Main2::*M)()>
Command answering()
{
    return [](Main2& m) { return (m.*M)(); };
}

struct Entry {
    const char* name;
    Command run;
};

// Exactly the paper commands; the entry points and the value commands are
// not among them.
const std::vector<Entry>& commandEntries()
{
    static const std::vector<Entry> entries = {
        {id::kSubmitPaperForEditing, plain<&Main2::SubmitPaperForEditing>()},
        {id::kShowAbout, plain<&Main2::ShowAbout>()},
        {id::kBrowseQuilloSupport, plain<&Main2::BrowseQuilloSupport>()},
        {id::kDeleteEditingHints, plain<&Main2::DeleteEditingHints>()},
        {id::kApplyQuilloPaper, plain<&Main2::ApplyQuilloPaper>()},
        {id::kInsertFigure, answering<&Main2::InsertFigure>()},
        {id::kInsertTable, answering<&Main2::InsertTable>()},
        {id::kUpdateFrontMatter, plain<&Main2::updateFrontMatter>()},
        {id::kConfigureQuilloPaper, plain<&Main2::ConfigureQuilloPaper>()},
        {id::kSetQuickBookmark, plain<&Main2::SetQuickBookMark>()},
        {id::kGoToQuickBookmark, plain<&Main2::GoToQuickBookmark>()},
        {id::kGotoPage, plain<&Main2::GotoPage>()},
        {id::kFilePrint, plain<&Main2::FilePrint>()},
        {id::kStartNewChapter, plain<&Main2::StartNewChapter>()},
        {id::kApplyHeading1Format, plain<&Main2::ApplyHeading1Format>()},
        {id::kApplyHeading2Format, plain<&Main2::ApplyHeading2Format>()},
        {id::kApplyHeading3Format, plain<&Main2::ApplyHeading3Format>()},
        {id::kApplyHeading4Format, plain<&Main2::ApplyHeading4Format>()},
        {id::kApplyParagraphFormat, plain<&Main2::ApplyParagraphFormat>()},
        {id::kApplyQuotationFormat, plain<&Main2::ApplyQuotationFormat>()},
        {id::kFilePrintDefault, plain<&Main2::FilePrintDefault>()},
        {id::kFilePrintPreview, plain<&Main2::FilePrintPreview>()},
        {id::kInsertCrossReference, plain<&Main2::InsertCrossReference>()},
    };
    return entries;
}

host::HostApplication& word()
{
    host::HostApplication* app = wordx::Application(context());
    if (!app)
        throw Error::objectNotSet();
    return *app;
}

int documentsCount() { return wordx::Documents(context())->Count(); }

word::DocumentPtr activeDocument() { return wordx::ActiveDocument(context()); }

word::SelectionPtr selection() { return wordx::Selection(context()); }

void notAvailable(const QString& what)
{
    host::msgBox(what + QStringLiteral(" is not available in this version of QuilloPaper."), host::vbOKOnly,
                 QStringLiteral("QuilloPaper"));
}

}  // namespace

Main2::Main2()
{
    for (const Entry& e : commandEntries())
        mCommands.add(QString::fromLatin1(e.name),
                      [this, run = e.run](const QVariantList&) { return QVariant(run(*this)); });
}

Main2::~Main2()
{
    resumeNext([&] { Quit(); });
}

QStringList Main2::commandNames()
{
    QStringList names;
    for (const Entry& e : commandEntries())
        names.append(QString::fromLatin1(e.name));
    return names;
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mDocId", mDocId);
    d("sQuitting", sQuitting);
}

QString Main2::productName() const
{
    return mProductInfo ? mProductInfo->productName() : QStringLiteral("QuilloPaper");
}

PicturePtr Main2::formIcon() const { return mProductInfo ? mProductInfo->TopLeftFormIcon() : nullptr; }

// ---- Life ------------------------------------------------------------------

void Main2::Initialize(addin::WordApplication theWord, const addin::PropertiesPtr& theProperties,
                       const addin::ProductInfoPtr& productInfo)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        wordx::Initialize(context(), theWord);
        props::setProperties(context(), theProperties);
        mProductInfo = productInfo;
        mCallbackToMe = std::make_shared<Callback>();
        mCallbackToMe->onStartupFormOkWasClicked = [this](const ObjectPtr& s) {
            mCallbackToMe_StartupFormOkWasClicked(s);
        };
        mCallbackToMe->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& r) { r = mPaperParams; };
        mCallbackToMe->onConfigureForm = [this](std::shared_ptr<IConfigureForm>& r) { r = ConfigureForm(); };
        mCallbackToMe->onShowHelp = [this](qint32 which) { mCallbackToMe_ShowHelp(which); };
        mCallbackToMe->onServiceSettings = [this](addin::ProductInfoPtr& r) { r = mProductInfo; };
        initializeCommandsAlwaysAvailable();
        mPaperParams = std::make_shared<paper::PaperParams>();
        sQuitting = false;
        mInitialized = true;
    });
}

void Main2::initializeCommandsAlwaysAvailable()
{
    mCommandsAlwaysAvailable = {QString::fromLatin1(id::kSubmitPaperForEditing), QString::fromLatin1(id::kShowAbout),
                                QString::fromLatin1(id::kBrowseQuilloSupport), QString::fromLatin1(id::kFilePrint),
                                QString::fromLatin1(id::kFilePrintDefault)};
}

QString Main2::Execute(const QString& command)
{
    try {
        if (!mCommandsAlwaysAvailable.contains(command)) {
            if (wordx::NoDocumentsOpen(context()))
                return {};
            if (wordx::ViewingReadingLayout(context())) {
                host::msgBox(QStringLiteral("You need to exit the reading layout ") +
                                 QStringLiteral("(goto View->Print Layout) before this command ") +
                                 QStringLiteral("will work."),
                             host::vbOKOnly, QStringLiteral("You need to exit the reading layout"));
                return {};
            }
        }
        return mCommands.run(command).toString();
    } catch (const std::exception&) {
        const Failure failure = currentFailure();
        resumeNext([&] { props::ResetFormatter(context()); });
        host::msgBox(QStringLiteral("Error in ") + failure.source + QStringLiteral(". ") + failure.description +
                         QStringLiteral(" during  ") + command,
                     host::vbOKOnly);
        return {};
    }
}

void Main2::HandleDocumentChange()
{
    Frame f(context(), kModule, "HandleDocumentChange", {}, this);
    f.run([&] {
        if (documentsCount() > 0 && props::docId(activeDocument()).toInt() == mDocId)
            return;
        UnloadAllForms();
    });
}

void Main2::Document_Close(const word::DocumentPtr&)
{
    Frame f(context(), kModule, "Document_Close", {}, this);
    f.run([&] { UnloadAllForms(); });
}

void Main2::UnloadAllForms()
{
    if (mStartupForm)
        resumeNext([&] { mStartupForm->unload(); });
    if (mConfigureForm)
        resumeNext([&] { mConfigureForm->unload(); });
    if (mSubmitForGradingForm)
        resumeNext([&] { mSubmitForGradingForm->unload(); });
    if (mTableChooser)
        resumeNext([&] { mTableChooser->unload(); });
    mStartupForm.reset();
    mConfigureForm.reset();
    mSubmitForGradingForm.reset();
    mTableChooser.reset();
}

void Main2::Quit()
{
    if (sQuitting || !mInitialized)
        return;
    sQuitting = true;
    Frame f(context(), kModule, "Quit", {}, this);
    f.run([&] { UnloadAllForms(); });
    mProductInfo.reset();
    if (mCallbackToMe)
        mCallbackToMe->disconnect();
    resumeNext([&] { props::Terminate(context()); });
    resumeNext([&] { wordx::Terminate(context()); });
}

void Main2::FormatterFunction(const QString& funcName, const ObjectPtr& parameter)
{
    Frame f(context(), kModule, "FormatterFunction", {{"funcName", funcName}});
    f.run([&] {
        auto style = requiredAs<styles::Main2>(props::formatter(context(), QString()),
                                               CastErrors::alike(CastError::ObjectNotSet));
        style->Execute(funcName, Variant(parameter));
    });
}

qint16 Main2::PaperType() const { return props::PaperType(context()); }

// ---- Value commands ------------------------------------------------------------

word::StylePtr Main2::Style(const QString& styleName)
{
    Frame f(context(), kModule, "Style", {{"styleName", styleName}}, this);
    word::StylePtr result;
    f.run([&] { result = mPaperParams->Style(styleName); });
    return result;
}

void Main2::ResetToFormatDefaults(const QString& format)
{
    Frame f(context(), kModule, "ResetToFormatDefaults", {{"format", format}}, this);
    f.run([&] {
        QString theFormat = format;
        if (mPaperParams->reset(theFormat))
            mPaperParams->UpdateBibliographyStyle();
    });
}

// ---- Applying the paper format ------------------------------------------------

bool Main2::isEmptyDocument()
{
    if (documentsCount() == 0)
        return true;
    return activeDocument()->Words()->Count() <= 1;
}

void Main2::SetDefaultLanguage()
{
    int languageId = 0;
    resumeNext([&] { languageId = word().NormalTemplate()->LanguageID(); });
    resumeNext([&] { selection()->WholeStory(); });
    resumeNext([&] { selection()->setLanguageID(languageId); });
    resumeNext([&] { selection()->Collapse(wdCollapseStart); });
}

void Main2::ApplyQuilloPaper()
{
    Frame f(context(), kModule, "ApplyQuilloPaper", {}, this);
    f.run([&] {
        if (!wordx::OkToInsertTextBlock(context(), productName() + QStringLiteral(" template"), false))
            return;
        if (!collaborators().startupForm) {
            notAvailable(QStringLiteral("The paper set-up dialog"));
            return;
        }
        const word::DocumentPtr doc = activeDocument();
        if (isEmptyDocument()) {
            SetDefaultLanguage();
        } else {
            const QString name = productName();
            if (host::msgBox(
                    QStringLiteral("Applying ") + name + QStringLiteral(" to an existing document will insert new, ") +
                        QStringLiteral("and possibly duplicated sections like a title page, table of contents, etc. ") +
                        QStringLiteral("Are you sure that you want to continue?"),
                    host::vbYesNo,
                    QStringLiteral("Are you sure you want to apply ") + name +
                        QStringLiteral(" to an existing document?")) == host::vbNo)
                return;
        }
        resumeNext([&] {
            host::DocumentWindow* window = wordx::activeWindow(context());
            window->View()->setShowFieldCodes(false);
        });
        resumeNext([&] {
            wordx::activeWindow(context())->View()->setShowBookmarks(
                props::properties(context())->BooleanUserValue(QStringLiteral("ShowBookmark")));
        });
        resumeNext([&] { wordx::DisplayPageBoundaries(context()); });
        resumeNext([&] {
            wordx::activeWindow(context())->setDocumentMap(
                props::properties(context())->BooleanUserValue(QStringLiteral("ShowOutline")));
        });
        resumeNext([&] { mDocId = props::docId(doc).toInt(); });
        resumeNext([&] {
            if (!mStartupForm)
                mStartupForm = collaborators().startupForm();
        });
        PicturePtr icon;
        resumeNext([&] { icon = formIcon(); });
        resumeNext([&] {
            if (mStartupForm)
                mStartupForm->run(mCallbackToMe, productName(), icon);
        });
    });
}

void Main2::mCallbackToMe_StartupFormOkWasClicked(const ObjectPtr& settings)
{
    Frame f(context(), kModule, "mCallbackToMe_StartupFormOkWasClicked", {}, this);
    f.run([&] { SetQuickBookMark(); }) &&
        f.run([&] { FormatterFunction(QStringLiteral("InitializeBuilder"), settings); });
    if (f.left())
        return;
    resumeNext([&] {
        auto builder = requiredAs<builder::KwPDocument>(settings, CastErrors::alike(CastError::TypeMismatch));
        builder->buildDocument(isEmptyDocument(), mPaperParams, productName());
    });
    resumeNext([&] { GoToQuickBookmark(); });
    resumeNext([&] {
        if (documentsCount() > 0) {
            const word::DocumentPtr doc = activeDocument();
            wordx::activeWindow(context())->ScrollIntoView(doc->Bookmarks()->Item(kQuickBookmark)->Range());
        }
    });
    resumeNext([&] { updateFrontMatter(); });
    resumeNext([&] { word().Browser()->setTarget(wdBrowsePage); });
}

std::shared_ptr<IConfigureForm> Main2::ConfigureForm()
{
    if (!mConfigureForm && collaborators().configureForm)
        mConfigureForm = collaborators().configureForm();
    return mConfigureForm;
}

void Main2::ConfigureQuilloPaper()
{
    Frame f(context(), kModule, "ConfigureQuilloPaper", {}, this);
    f.run([&] {
        std::shared_ptr<IConfigureForm> form = ConfigureForm();
        if (!form) {
            notAvailable(QStringLiteral("The paper configuration dialog"));
            return;
        }
        if (form->run(mPaperParams, props::formatType(context()), mProductInfo, mCallbackToMe))
            mPaperParams->writeToPermanentStorage(true);
    });
}

void Main2::updateFrontMatter()
{
    Frame f(context(), kModule, "updateFrontMatter", {}, this);
    f.run([&] {
        if (activeDocument()->Fields()->Count() > 0)
            updateFields();
    }) &&
        f.run([&] { mPaperParams->updateFrontMatter(); });
}

void Main2::updateFields()
{
    Frame f(context(), kModule, "updateFields", {}, this);
    f.run([&] {
        if (documentsCount() == 0)
            return;
        const word::FieldsPtr fields = activeDocument()->Fields();
        QList<int> refs;
        refs.reserve(fields->Count());
        for (int i = 1; i <= fields->Count(); ++i) {
            const word::FieldPtr field = fields->Item(i);
            if (field->Type() == wdFieldSequence)
                field->Update();
            else if (field->Type() == wdFieldRef)
                refs.append(field->Index());
        }
        for (int index : refs)
            activeDocument()->Fields()->Item(index)->Update();
        // The numbered citations standing together are written again from
        // their new numbers ("1-3,8").
        if (!refs.isEmpty())
            CitationSeries::join(activeDocument());
    });
}

void Main2::mCallbackToMe_ShowHelp(qint32 whichHelp)
{
    Frame f(context(), kModule, "mCallbackToMe_ShowHelp", {{"whichHelp", whichHelp}}, this);
    f.run([&] {
        auto http =
            ObjectFactory::instance().require<http::IHttp>(QStringLiteral("HTTP.Main2"), QStringLiteral("HTTP"));
        const QString site = mProductInfo ? mProductInfo->WebsiteAddress(true, QString()) : QString();
        QString address = (site.endsWith(QLatin1Char('/')) ? site.chopped(1) : site) +
                          QStringLiteral("/demo.cfm?chapter=") + QString::number(whichHelp);
        http->Browse(address);
    });
}

// Gives the selection the paper style `format`. Several whole paragraphs all
// receive it, and the selection stays as it was.
void Main2::ApplyFormat(const QString& format)
{
    int start = 0;
    int end = 0;
    if (!resumeNext([&] {
            start = selection()->Start();
            end = selection()->End();
        }))
        return;
    word::StylePtr style;
    resumeNext([&] { style = mPaperParams->Style(format); });
    auto setStyle = [&] { resumeNext([&] { selection()->setStyle(style); }); };
    if (start == end) {
        setStyle();
        return;
    }
    bool wholeParagraphs = false;
    word::ParagraphsPtr paragraphs;
    resumeNext([&] {
        paragraphs = selection()->Paragraphs();
        const int count = paragraphs->Count();
        const int lastEnd = paragraphs->Last()->Range()->End();
        wholeParagraphs =
            count >= 1 && paragraphs->First()->Range()->Start() == start && (lastEnd == end || lastEnd == end + 1);
    });
    if (wholeParagraphs) {
        resumeNext([&] {
            for (int i = 1; i <= paragraphs->Count(); ++i)
                paragraphs->Item(i)->Range()->setStyle(style);
        });
        resumeNext([&] { selection()->SetRange(start, end); });
        return;
    }
    // Part of a paragraph: the selected text becomes a paragraph of its own.
    resumeNext([&] { activeDocument()->Range(end, end)->InsertParagraphBefore(); });
    resumeNext(
        [&] { activeDocument()->Range(end + 1, end + 1)->setStyle(mPaperParams->Style(QStringLiteral("Paragraph"))); });
    resumeNext([&] { activeDocument()->Range(start, start)->InsertParagraphBefore(); });
    resumeNext([&] { activeDocument()->Range(start + 1, end + 1)->setStyle(style); });
    resumeNext([&] { selection()->SetRange(start + 1, end + 1); });
}

// ---- Heading, paragraph and chapter commands ---------------------------------

void Main2::ApplyHeading1Format()
{
    Frame f(context(), kModule, "ApplyHeading1Format", {}, this);
    f.run([&] { ApplyFormat(QStringLiteral("-2")); });
}

void Main2::ApplyHeading2Format()
{
    Frame f(context(), kModule, "ApplyHeading2Format", {}, this);
    f.run([&] { ApplyFormat(QStringLiteral("-3")); });
}

void Main2::ApplyHeading3Format()
{
    Frame f(context(), kModule, "ApplyHeading3Format", {}, this);
    f.run([&] { ApplyFormat(QStringLiteral("-4")); });
}

void Main2::ApplyHeading4Format()
{
    Frame f(context(), kModule, "ApplyHeading4Format", {}, this);
    f.run([&] {
        if (props::PropertyValue(context(), QStringLiteral("ForceCrash")) == QStringLiteral("1"))
            throw Error(1234, QStringLiteral("Force crash"), QString());
    }) &&
        f.run([&] { ApplyFormat(QStringLiteral("-5")); });
}

void Main2::ApplyParagraphFormat()
{
    Frame f(context(), kModule, "ApplyParagraphFormat", {}, this);
    f.run([&] { ApplyFormat(QStringLiteral("Paragraph")); });
}

void Main2::ApplyQuotationFormat()
{
    Frame f(context(), kModule, "ApplyQuotationFormat", {}, this);
    f.run([&] { ApplyFormat(QStringLiteral("Quotation")); });
}

bool Main2::isAtStartOfSection()
{
    const word::SelectionPtr sel = selection();
    return sel->Range()->Start() == sel->Sections()->First()->Range()->Start();
}

namespace {

// Works out the results of the document's sequence fields again, in
// document order.
void renumberSequences(const word::DocumentPtr& doc)
{
    const word::FieldsPtr fields = doc->Fields();
    for (int i = 1; i <= fields->Count(); ++i) {
        const word::FieldPtr field = fields->Item(i);
        if (field->Code()->Text().trimmed().startsWith(QLatin1String("SEQ ")))
            field->Update();
    }
}

}  // namespace

void Main2::StartNewChapter()
{
    Frame f(context(), kModule, "StartNewChapter", {}, this);
    f.run([&] {
        if (!wordx::OkToInsertTextBlock(context(), QStringLiteral("chapter"), true))
            return;
        auto factory = ObjectFactory::instance().require<builder::Main2>(QStringLiteral("QuilloPaperBuilder.Main2"),
                                                                         QStringLiteral("QuilloPaperBuilder"));
        auto page = requiredAs<builder::KwPPage>(factory->Create(QStringLiteral("KwPPage")),
                                                 CastErrors::alike(CastError::TypeMismatch));
        page->Initialize(&word(), props::propertiesObject(context()));
        FormatterFunction(QStringLiteral("StartNewChapter"), page);
        if (isAtStartOfSection()) {
            const int start = selection()->Start();
            // The page ends inside the paragraph the cursor stood in, and its
            // last style would stay on what follows the break: that paragraph
            // (an earlier chapter's heading, say) gets its own style back.
            const word::StylePtr followingStyle = selection()->Paragraphs()->First()->Style();
            bool hasPreviousBreak = false;
            page->build(hasPreviousBreak, false, mPaperParams);
            selection()->InsertBreak(wdSectionBreakNextPage);
            if (followingStyle)
                selection()->Paragraphs()->First()->setStyle(followingStyle->NameLocal());
            // The break ends the chapter's last paragraph that has text.
            const int mark = selection()->Start() - 1;
            builder::foldBlankBreak(activeDocument(),
                                    activeDocument()->Range(mark, mark)->Paragraphs()->Item(1)->Range());
            // The chapters after the new one count on from it.
            renumberSequences(activeDocument());
            selection()->setStart(start);
            selection()->Collapse(wdCollapseStart);
        } else {
            bool hasPreviousBreak = true;
            page->build(hasPreviousBreak, true, mPaperParams);
        }
        const word::SectionPtr section = selection()->Sections()->First();
        auto numbers = section->Headers()->Item(wdHeaderFooterPrimary)->PageNumbers();
        if (numbers->Count() > 0)
            numbers->setRestartNumberingAtSection(false);
        else
            section->Footers()->Item(wdHeaderFooterPrimary)->PageNumbers()->setRestartNumberingAtSection(false);
    });
}

// ---- Quick bookmark -------------------------------------------------------------

void Main2::EnableGotoQuickBookmark(bool value)
{
    Frame f(context(), kModule, "EnableGotoQuickBookmark", {{"value", value}}, this);
    f.run([&] { props::ExecuteKwPCommand(context(), QStringLiteral("EnableGotoQuickBookmark"), QVariant(value)); });
}

void Main2::WorkaroundWord2007CrashForCommandsThatExecuteTooQuickly()
{
    if (wordx::isWord2007OrLater(context()))
        QThread::msleep(50);
}

void Main2::SetQuickBookMark()
{
    Frame f(context(), kModule, "SetQuickBookmark", {}, this);
    f.run([&] {
        if (documentsCount() == 0)
            return;
        activeDocument()->Bookmarks()->Add(kQuickBookmark, selection()->Range());
        EnableGotoQuickBookmark(true);
        WorkaroundWord2007CrashForCommandsThatExecuteTooQuickly();
    });
}

void Main2::GoToQuickBookmark()
{
    Frame f(context(), kModule, "GoToQuickBookmark", {}, this);
    f.run([&] {
        if (documentsCount() == 0)
            return;
        const word::BookmarksPtr bookmarks = activeDocument()->Bookmarks();
        if (bookmarks->Exists(kQuickBookmark))
            selection()->select(bookmarks->Item(kQuickBookmark)->Range());
        else
            EnableGotoQuickBookmark(false);
    });
}

// ---- Figures, tables and cross-references ----------------------------------------

QString Main2::InsertFigure()
{
    Frame f(context(), kModule, "InsertFigure", {}, this);
    QString answer;
    f.run([&] {
        if (!wordx::OkToInsertTextBlock(context(), QStringLiteral("figure"), true))
            return;
        const host::WordDialogPtr dialog = word().Dialogs()->Item(host::wdDialogInsertPicture);
        const int shown = dialog->Display();
        const QString name = dialog->value(QStringLiteral("Name")).toString();
        if (shown != host::wdDialogOK || name.isEmpty())
            return;
        word().AutoCaptions()->CancelAutoInsert();
        const auto metadata = props::formatMetaData(context(), QString());
        QString label = QStringLiteral("Figure");
        if (metadata && metadata->Exists(QStringLiteral("ShortFigureCaptions")) &&
            metadata->Item(QStringLiteral("ShortFigureCaptions")).toString() == QStringLiteral("True"))
            label = QStringLiteral("Fig.");
        EnsureCaptionExists(label);
        answer = name + QChar(8) + label;
    });
    return answer;
}

void Main2::EnsureCaptionExists(const QString& caption)
{
    Frame f(context(), kModule, "EnsureCaptionExists", {{"caption", caption}}, this);
    f.run([&] {
        const auto labels = word().CaptionLabels();
        for (int i = 1; i <= labels->Count(); ++i) {
            if (labels->Item(i)->Name() == caption)
                return;
        }
        labels->Add(caption);
    });
}

QString Main2::InsertTable()
{
    Frame f(context(), kModule, "InsertTable", {}, this);
    QString answer;
    f.run([&] {
        if (!wordx::OkToInsertTextBlock(context(), QStringLiteral("table"), false))
            return;
        if (!collaborators().tableChooser || !collaborators().tableGenerator) {
            notAvailable(QStringLiteral("The table chooser"));
            return;
        }
        props::ResetFormatter(context());
        auto style = requiredAs<styles::Main2>(props::formatter(context(), QString()),
                                               CastErrors::alike(CastError::ObjectNotSet));
        StringArray buttonNames;
        StringArray buttonTooltips;
        qint16 numNoncanonical = style->TableFormMetaData(buttonNames, buttonTooltips);
        mTableChooser = collaborators().tableChooser();
        const qint16 buttonClickedIndex = mTableChooser->run(buttonNames, buttonTooltips, numNoncanonical, formIcon());
        mTableChooser.reset();
        if (buttonClickedIndex == -3)
            return;
        if (buttonClickedIndex == -1) {
            if (InsertWordTable())
                answer = QStringLiteral("Table");
            return;
        }
        mPaperParams->UpdateStylesToCurrentFormat(true);
        StringArray metadata(12);
        ObjectPtr table = style->TableTemplate(buttonClickedIndex, metadata);
        const std::shared_ptr<ITableGenerator> generator = collaborators().tableGenerator();
        if (buttonClickedIndex == -2) {
            metadata(1) = QString::number(numNoncanonical);
            table = generator->TableSimple();
        }
        generator->InsertTable(metadata, table, mPaperParams->Style(QStringLiteral("Table Format")),
                               mPaperParams->Style(QStringLiteral("Table Note")));
        ApplyFormat(QStringLiteral("Paragraph"));
    });
    return answer;
}

bool Main2::InsertWordTable()
{
    Frame f(context(), kModule, "InsertWordTable", {}, this);
    bool added = false;
    f.run([&] {
        const host::WordDialogPtr dialog = word().Dialogs()->Item(host::wdDialogTableInsertTable);
        if (dialog->Display() != host::wdDialogOK)
            return;
        activeDocument()->Tables()->Add(
            selection()->Range(), dialog->value(QStringLiteral("NumRows")).toQVariant().toInt(),
            dialog->value(QStringLiteral("NumColumns")).toQVariant().toInt(), wdWord9TableBehavior,
            dialog->value(QStringLiteral("AutoFit")).toQVariant().toInt());
        // The engine keeps a table's style but not the look switches of a
        // table style, so only the style the user picked is applied.
        if (wordx::isWord2002OrLater(context())) {
            const QString theStyle = dialog->value(QStringLiteral("Style")).toString();
            if (!theStyle.isEmpty())
                selection()->Tables()->Item(1)->setStyle(activeDocument()->Styles()->Item(theStyle));
        }
        added = true;
    });
    return added;
}

void Main2::InsertCrossReference()
{
    Frame f(context(), kModule, "InsertCrossReference", {}, this);
    try {
        word().Dialogs()->Item(host::wdDialogInsertCrossReference)->Show();
    } catch (const std::exception&) {
        const Failure failure = currentFailure();
        if (failure.number > 0)
            host::msgBox(failure.description, host::vbOKOnly, QStringLiteral("Could not insert cross reference"));
    }
}

// ---- Editing hints and service pages ----------------------------------------------

void Main2::DeleteEditingHints()
{
    Frame f(context(), kModule, "DeleteEditingHints", {}, this);
    f.run([&] {
        // Walk backwards so that removing a paragraph does not skip the one
        // after it. A hint is written after a blank line of its own: an empty
        // paragraph right before it (no field, no break: its text is the
        // paragraph mark alone) goes with it, so that no blank line is left
        // where the hint was to push the page's end onto a page of its own.
        // A hint that ends its page (its paragraph holds the page or
        // section break) loses its text but keeps the break, which then
        // joins the paragraph before: the break stands at the end of the
        // page's last paragraph that has text. A paper built before breaks
        // were so placed holds a blank closing paragraph with the break
        // after its hint, which joins the text the same way.
        const word::DocumentPtr doc = activeDocument();
        const word::ParagraphsPtr paragraphs = doc->Paragraphs();
        for (int i = paragraphs->Count(); i >= 1; --i) {
            const word::RangePtr range = doc->Paragraphs()->Item(i)->Range();
            if (!range->Text().startsWith(kHintPrefix))
                continue;
            const int pageEnd = builder::breakEndingParagraph(doc, range);
            const word::RangePtr gone = pageEnd < 0 ? range : doc->Range(range->Start(), pageEnd);
            gone->Delete();
            if (i > 1) {
                const word::RangePtr before = doc->Paragraphs()->Item(i - 1)->Range();
                if (before->Text() == kEmptyParagraph)
                    before->Delete();
            }
            const int at = gone->Start();
            builder::foldBlankBreak(doc, doc->Range(at, at)->Paragraphs()->Item(1)->Range());
        }
    });
}

void Main2::SubmitPaperForEditing()
{
    resumeNext([&] {
        if (!mSubmitForGradingForm && collaborators().submitForm)
            mSubmitForGradingForm = collaborators().submitForm();
    });
    PicturePtr icon;
    resumeNext([&] { icon = formIcon(); });
    resumeNext([&] {
        if (mSubmitForGradingForm)
            mSubmitForGradingForm->run(productName(), mCallbackToMe, icon);
    });
}

void Main2::ShowAbout()
{
    Frame f(context(), kModule, "ShowAbout", {}, this);
    f.run([&] {
        if (mProductInfo)
            mProductInfo->ShowAbout();
    });
}

void Main2::BrowseQuilloSupport()
{
    Frame f(context(), kModule, "BrowseQuilloSupport", {}, this);
    f.run([&] {
        if (mProductInfo)
            mProductInfo->BrowseQuilloSupport();
    });
}

// ---- Go to page and printing -------------------------------------------------------

void Main2::GotoPage()
{
    resumeNext([&] { word().Dialogs()->Item(host::wdDialogEditGoTo)->Show(); });
}

// A paper holds paper data of file format "2.0" or later; with no document
// open there is no paper.
bool Main2::isPaperDocument() { return documentsCount() > 0 && props::isKwPDocument(context()); }

void Main2::FilePrint()
{
    Frame f(context(), kModule, "FilePrint", {}, this);
    f.run([&] {
        if (isPaperDocument())
            updateFrontMatter();
    }) &&
        f.run([&] {
            try {
                word().Dialogs()->Item(host::wdDialogFilePrint)->Show();
            } catch (const std::exception&) {
                host::msgBox(currentFailure().description, host::vbOKOnly, QStringLiteral("Could not print"));
            }
        });
}

void Main2::FilePrintDefault()
{
    Frame f(context(), kModule, "FilePrintDefault", {}, this);
    f.run([&] {
        if (isPaperDocument())
            updateFrontMatter();
    });
}

void Main2::FilePrintPreview()
{
    Frame f(context(), kModule, "FilePrintPreview", {}, this);
    f.run([&] {
        if (isPaperDocument())
            updateFrontMatter();
    });
}

}  // namespace quillo::paper
