#include "platform/host/TemplateModule.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/host/AppState.h"
#include "platform/host/CommandIds.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/WordError.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Selection.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

Q_LOGGING_CATEGORY(quilloTemplate, "quillo.template")

namespace quillo::host {

namespace id = commandIds;

namespace {

Error noSuchMember() { return word::noSuchMember(); }

}  // namespace

std::span<const TemplateKey> templateKeys()
{
    static const TemplateKey keys[] = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_F, id::kInsertReference},
        {Qt::ALT | Qt::Key_P, id::kToolbarPasteReference},
        {Qt::ALT | Qt::Key_C, id::kStartNewChapter},
        {Qt::CTRL | Qt::Key_1, id::kApplyHeading1Format},
        {Qt::CTRL | Qt::Key_2, id::kApplyHeading2Format},
        {Qt::CTRL | Qt::Key_3, id::kApplyHeading3Format},
        {Qt::CTRL | Qt::Key_4, id::kApplyHeading4Format},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_U, id::kUpdateFrontMatter},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_P, id::kApplyParagraphFormat},
        {Qt::CTRL | Qt::Key_Q, id::kApplyQuotationFormat},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_X, id::kToggleQuilloXrayMacro},
        {Qt::Key_F2, id::kGoToQuickBookmark},
        {Qt::CTRL | Qt::Key_F2, id::kSetQuickBookmark},
        {Qt::CTRL | Qt::ALT | Qt::Key_T, id::kInsertTable},
        {Qt::CTRL | Qt::ALT | Qt::Key_F, id::kInsertFigure},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_C, id::kInsertCrossReference},
    };
    return keys;
}

const std::vector<TemplateMacro>& templateMacros()
{
    // The command macros hand the glue the command of their own name; the
    // menu's toggle is spelt with a small "r", its command with a capital.
    // Save As is named after Word's built-in command: the document window's
    // Save As runs it in place of its own (DocumentWindow::saveAs).
    static const std::vector<TemplateMacro> macros = {
        {id::kHookIntoWord, nullptr, "start the template's commands (runs by itself at start-up)"},
        {id::kInitialize, nullptr, "start the template's commands without the ribbon"},
        {id::kApplyQuilloPaper, id::kApplyQuilloPaper, "turn the document into a paper: style, paper type, sections"},
        {id::kConfigureQuilloPaper, id::kConfigureQuilloPaper,
         "margins, page numbers, headings and outline of the paper"},
        {id::kSubmitPaperForEditing, id::kSubmitPaperForEditing, "send the paper to a grading or editing service"},
        {id::kInsertReference, id::kInsertReference,
         "open the reference form: type or paste a reference, insert it as a citation or note"},
        {id::kToolbarPasteReference, id::kToolbarPasteReference,
         "import the references on the clipboard into the reference form"},
        {id::kQuilloHunt, id::kQuilloHunt, "search for references (opens the reference form)"},
        {id::kStartNewChapter, id::kStartNewChapter, "start a new chapter of the paper"},
        {id::kApplyHeading1Format, id::kApplyHeading1Format, "format the paragraph as a first-level heading"},
        {id::kApplyHeading2Format, id::kApplyHeading2Format, "format the paragraph as a second-level heading"},
        {id::kApplyHeading3Format, id::kApplyHeading3Format, "format the paragraph as a third-level heading"},
        {id::kApplyHeading4Format, id::kApplyHeading4Format, "format the paragraph as a fourth-level heading"},
        {id::kApplyParagraphFormat, id::kApplyParagraphFormat, "format the paragraph as body text"},
        {id::kApplyQuotationFormat, id::kApplyQuotationFormat, "format the paragraph as a block quotation"},
        {id::kUpdateFrontMatter, id::kUpdateFrontMatter,
         "update the table of contents and the lists of figures and tables"},
        {id::kGoToQuickBookmark, id::kGoToQuickBookmark, "go back to the quick bookmark"},
        {id::kSetQuickBookmark, id::kSetQuickBookmark, "set the quick bookmark at the caret"},
        {id::kGotoPage, id::kGotoPage, "go to a page of the paper"},
        {id::kOpenUserManual, id::kOpenUserManual, "open the user manual"},
        {id::kInsertTable, id::kInsertTable, "insert a sample table of the paper's style"},
        {id::kInsertFigure, id::kInsertFigure, "insert a picture with its figure caption"},
        {id::kInsertCrossReference, id::kInsertCrossReference,
         "insert a cross-reference to a heading, figure or table"},
        {id::kBrowseQuilloSupport, id::kBrowseQuilloSupport, "open the support pages in the browser"},
        {id::kDeleteEditingHints, id::kDeleteEditingHints, "remove the paper's editing hints"},
        {id::kUseQuilloPaper, id::kUseQuilloPaper, "the toolbar's command to use the paper's commands"},
        {id::kFilePrint, id::kFilePrint, "print the paper (the Print dialog)"},
        {id::kFilePrintDefault, id::kFilePrintDefault, "print the paper at once"},
        {id::kFilePrintPreview, id::kFilePrintPreview, "show the print preview"},
        {id::kClosePreview, id::kClosePreview, "close the print preview and show the product's bar again"},
        {id::kReadingMode, id::kReadingMode, "switch the reading layout on or off"},
        {id::kReadingModeLayout, id::kReadingModeLayout, "switch the reading layout on or off"},
        {id::kCloseReadingMode, id::kCloseReadingMode, "leave the reading layout"},
        {id::kShowAbout, id::kShowAbout, "show the program's version"},
        {id::kShrinkToolbar, id::kShrinkToolbar, "shrink the toolbar"},
        {id::kFileSaveAs, id::kFileSaveAs, "save the document under another name"},
        {id::kToggleQuilloXrayMacro, id::kToggleQuilloXRay,
         "turn on or off the reference shown when the mouse rests on a citation"},
        {id::kExecuteKwP, nullptr, "run the command of the clicked pop-up menu item (menus only)"},
    };
    return macros;
}

QString templateMacroList()
{
    QString list;
    for (const TemplateMacro& m : templateMacros())
        list += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(m.name), -24).arg(QString::fromLatin1(m.what));
    return list;
}

TemplatePtr Templates::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember();
    return items_[size_t(index - 1)];
}

TemplatePtr Templates::Item(const QString& name) const
{
    for (const TemplatePtr& t : items_)
        if (t->Name().compare(name, Qt::CaseInsensitive) == 0 || t->FullName().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    throw noSuchMember();
}

int Template::LanguageID() const
{
    bool ok = false;
    const int lcid = userWordSetting(QStringLiteral("Template.") + name_ + QStringLiteral(".LanguageID")).toInt(&ok);
    return ok && lcid > 0 ? lcid : 1033;
}

void Template::setLanguageID(int lcid)
{
    if (lcid <= 0 || lcid > 0xFFFF)
        throw word::wordError(word::wdErrValueOutOfRange, QStringLiteral("Value out of range"));
    saveUserWordSetting(QStringLiteral("Template.") + name_ + QStringLiteral(".LanguageID"), QString::number(lcid));
}

namespace {

constexpr QChar kListSeparator = QChar(0x1F);

QStringList keptAddIns() { return userWordSetting(QStringLiteral("AddIns")).split(kListSeparator, Qt::SkipEmptyParts); }

QString installedKey(const QString& fullName)
{
    return QStringLiteral("AddIn.") + fullName + QStringLiteral(".Installed");
}

}  // namespace

void AddIn::setInstalled(bool v)
{
    installed_ = v;
    if (kept_)
        saveUserWordSetting(installedKey(FullName()), v ? QStringLiteral("True") : QStringLiteral("False"));
}

AddInPtr AddIns::Add(const QString& fileName, bool install)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        throw word::wordError(word::wdErrFileNotFound,
                              QStringLiteral("This file could not be found. (%1)").arg(fileName));
    const QString full = info.absoluteFilePath();
    for (const AddInPtr& a : items_)
        if (a->FullName().compare(full, Qt::CaseInsensitive) == 0) {
            if (install)
                a->setInstalled(true);
            return a;
        }
    auto addIn = std::make_shared<AddIn>(info.fileName(), info.absolutePath(), install, true);
    items_.push_back(addIn);
    QStringList kept = keptAddIns();
    kept.append(full);
    saveUserWordSetting(QStringLiteral("AddIns"), kept.join(kListSeparator));
    addIn->setInstalled(install);
    return addIn;
}

void AddIns::loadKept()
{
    for (const QString& full : keptAddIns()) {
        const QFileInfo info(full);
        if (std::any_of(items_.begin(), items_.end(),
                        [&](const AddInPtr& a) { return a->FullName().compare(full, Qt::CaseInsensitive) == 0; }))
            continue;
        items_.push_back(std::make_shared<AddIn>(info.fileName(), info.absolutePath(),
                                                 userWordSetting(installedKey(full)) == QLatin1String("True"), true));
    }
}

AddInPtr AddIns::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember();
    return items_[size_t(index - 1)];
}

AddInPtr AddIns::Item(const QString& name) const
{
    for (const AddInPtr& a : items_)
        if (a->Name().compare(name, Qt::CaseInsensitive) == 0 || a->FullName().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    throw noSuchMember();
}

TemplateModule::TemplateModule(HostApplication& host) : host_(host)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Templates");
    template_ = std::make_shared<Template>(QString::fromLatin1(kName), folder);
    addIn_ = std::make_shared<AddIn>(QString::fromLatin1(kName), folder, true);

    // Word opens the file it was started with and raises its open event; a
    // template that starts after that hears of it once it has started.
    QObject::connect(&host_, &HostApplication::DocumentOpen, &host_, [this](const word::DocumentPtr& doc) {
        if (!started_)
            openedBeforeStart_.push_back(doc);
    });
    addMacro(QString::fromLatin1(id::kHookIntoWord), [this] {
        // The glue hands the handler over (setRibbonHandler) while it starts;
        // its answer is the same handler.
        const ObjectPtr handler = requireGlue()->HookIntoWord(host_);
        forwardEvents();
        if (handler != ribbonHandler_)
            setRibbonHandler(handler);
        return ribbonHandler_ ? Variant(ribbonHandler_) : Variant::nothing();
    });
    addMacro(QString::fromLatin1(id::kInitialize), [this] {
        requireGlue()->Initialize(host_);
        forwardEvents();
        return Variant();
    });
    for (const TemplateMacro& m : templateMacros())
        if (m.command)
            addCommandMacro(QString::fromLatin1(m.name), QString::fromLatin1(m.command));
    // The typing assistant's popup controls carry their command in Parameter.
    addMacro(QString::fromLatin1(id::kExecuteKwP), [this] {
        CommandBarControlPtr control = host_.CommandBars()->ActionControl();
        if (!control)
            throw Error::objectRequired(QString::fromLatin1(id::kExecuteKwP));
        return command(control->Parameter());
    });
    buildCommandBar();
}

void TemplateModule::addMacro(const QString& name, Macro macro)
{
    macros_.insert(name.toLower(), std::move(macro));
    names_.append(name);
    names_.sort(Qt::CaseInsensitive);
}

void TemplateModule::addCommandMacro(const QString& name, const QString& commandName)
{
    addMacro(name, [this, commandName] { return command(commandName); });
}

QStringList TemplateModule::macroNames() const { return names_; }

bool TemplateModule::hasMacro(const QString& name) const
{
    return macros_.contains(name.section(QLatin1Char('.'), -1).section(QLatin1Char('!'), -1).toLower());
}

Variant TemplateModule::run(const QString& macro)
{
    const QString name = macro.section(QLatin1Char('.'), -1).section(QLatin1Char('!'), -1).trimmed().toLower();
    auto it = macros_.constFind(name);
    if (it == macros_.constEnd())
        throw Error(-2147352573, QStringLiteral("Unable to run the specified macro"), QStringLiteral("Word"));
    return it.value()();
}

void TemplateModule::start()
{
    if (started_)
        return;
    started_ = true;
    const bool word2007OrLater = host_.Version().section(QLatin1Char('.'), 0, 0).toInt() >= 12;
    try {
        run(QString::fromLatin1(word2007OrLater ? id::kHookIntoWord : id::kInitialize));
    } catch (const Error& e) {
        qCWarning(quilloTemplate).noquote() << "the template's start macro failed:" << e.description();
    }
    const std::vector<std::weak_ptr<word::Document>> opened = std::exchange(openedBeforeStart_, {});
    for (const std::weak_ptr<word::Document>& weak : opened) {
        const word::DocumentPtr doc = weak.lock();
        if (glue_ && doc && doc->isOpen())
            glue_->DocumentOpen(doc);
    }
}

void TemplateModule::forwardEvents()
{
    if (forwarding_)
        return;
    forwarding_ = true;
    // Events reach the glue that the start macro created; the host outlives
    // its template module, so the host is the connections' context.
    QObject::connect(&host_, &HostApplication::DocumentChange, &host_, [this] {
        if (glue_)
            glue_->DocumentChange();
    });
    QObject::connect(&host_, &HostApplication::DocumentOpen, &host_, [this](const word::DocumentPtr& doc) {
        if (glue_)
            glue_->DocumentOpen(doc);
    });
    QObject::connect(&host_, &HostApplication::DocumentBeforeClose, &host_,
                     [this](const word::DocumentPtr& doc, bool* cancel) {
                         if (glue_ && !*cancel && glue_->DocumentBeforeClose(doc))
                             *cancel = true;
                     });
    QObject::connect(&host_, &HostApplication::QuitEvent, &host_, [this] {
        if (glue_)
            glue_->Quit();
    });
}

std::shared_ptr<ITemplateGlue> TemplateModule::requireGlue()
{
    if (!glue_)
        glue_ = ObjectFactory::instance().createAs<ITemplateGlue>(QString::fromLatin1(kTemplateGlueProgId));
    if (!glue_)
        throw Error(429,
                    QStringLiteral("ActiveX component can't create object: the QuilloPaper commands are not "
                                   "installed in this build."),
                    QString::fromLatin1(kName));
    return glue_;
}

Variant TemplateModule::command(const QString& commandName)
{
    const Variant answer = requireGlue()->Execute(commandName);
    followUp(commandName, answer);
    return answer;
}

void TemplateModule::followUp(const QString& commandName, const Variant& answer)
{
    const QString text = answer.isObject() || answer.isArray() ? QString() : answer.toString();
    auto is = [&](const char* name) { return commandName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is(id::kInsertFigure)) {
        // "file name U+0008 caption label"; empty when nothing was chosen.
        if (text.isEmpty() || host_.Documents()->Count() == 0)
            return;
        const QString file = text.section(QChar(8), 0, 0);
        QString label = text.section(QChar(8), 1);
        if (label.isEmpty())
            label = QStringLiteral("Figure");
        insertFigure(host_.ActiveDocument(), file, label);
        if (DocumentWindow* w = host_.windowOf(host_.ActiveDocument()))
            w->refresh();
        return;
    }
    if (is(id::kFilePrintDefault)) {
        // The paper is ready: print it with the default settings.
        if (host_.Documents()->Count() == 0)
            return;
        try {
            printDocument(host_.ActiveDocument(), PrintRequest{}, host_.shownPages(host_.ActiveDocument()));
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation, QStringLiteral("Print"));
        }
        return;
    }
    if (is(id::kFilePrintPreview)) {
        // The toolbar library hides the product's bar and opens the preview.
        if (host_.Documents()->Count() > 0)
            command(QString::fromLatin1(id::kFilePrintPreview2));
        return;
    }
    if (is(id::kOpenUserManual) && !text.isEmpty()) {
        // In this program's own window whenever the engine can read the file
        // (a package, whatever its extension), else on the desktop.
        if (QFileInfo::exists(text)) {
            try {
                host_.Documents()->Open(text);
                return;
            } catch (const std::exception&) {
                // The engine cannot read it: the desktop opens it below.
            }
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    }
    // "InsertTable" answered "Table": the paper library has shown Word's
    // Insert Table dialog and added the table itself; nothing more to do.
}

Variant TemplateModule::ExecuteKwPCommand(const QString& commandName, const std::optional<Variant>& param)
{
    if (commandName.compare(QLatin1String("InsertCrossReferenceImpl"), Qt::CaseInsensitive) == 0) {
        // Carried out here: a cross-reference to the numbered item with this
        // global index, the insertion point behind the field.
        if (!param)
            throw Error(449, QStringLiteral("Argument not optional"), QString::fromLatin1(kName));
        insertNumberedCrossReference(host_.ActiveDocument(), vb::CLng(*param));
        if (DocumentWindow* w = host_.windowOf(host_.ActiveDocument()))
            w->refresh();
        return Variant();
    }
    auto glue = requireGlue();
    if (!param)
        return command(commandName);
    return glue->ExecuteWithParameter(commandName, *param);
}

void TemplateModule::setRibbonHandler(ObjectPtr handler)
{
    ribbonHandler_ = std::move(handler);
    host_.loadRibbons();
}

CommandBarPtr TemplateModule::commandBar() const
{
    return host_.CommandBars()->find(QString::fromLatin1(kProductName));
}

void insertNumberedCrossReference(const word::DocumentPtr& doc, int globalIndex)
{
    if (globalIndex < 1)
        throw word::wordError(word::wdErrValueOutOfRange,
                              QStringLiteral("There is no numbered item %1 to refer to.").arg(globalIndex));
    doc->selection()->InsertCrossReference(word::wdRefTypeNumberedItem, word::wdNumberRelativeContext, globalIndex,
                                           true);
}

void insertFigure(const word::DocumentPtr& doc, const QString& fileName, const QString& label)
{
    word::SelectionPtr sel = doc->selection();
    // The picture at the insertion point, the caption below its paragraph.
    insertPictureAtSelection(doc, fileName);
    // The caption follows the picture's paragraph; the label is Word's
    // (added once when missing).
    word::ApplicationPtr app = doc->Application();
    if (app && !app->CaptionLabels()->exists(label))
        app->CaptionLabels()->Add(label);
    sel->InsertCaption(label, QString(), 1);
}

namespace {
// The full-size bar's control height: its pictures are up to 32 pixels high.
constexpr int kFullSizeControlHeight = 36;
}  // namespace

void TemplateModule::buildCommandBar()
{
    CommandBarsPtr bars = host_.CommandBars();
    CommandBarPtr bar = bars->find(QString::fromLatin1(kProductName));
    if (bar)
        return;
    bar = bars->Add(QString::fromLatin1(kProductName), msoBarTop);
    auto button = [&](const QString& caption, const QString& macro, const QString& tooltip) {
        CommandBarControlPtr c = bar->Controls()->Add(msoControlButton, std::nullopt, macro);
        c->setCaption(caption);
        c->setOnAction(macro);
        c->setTooltipText(tooltip);
        return c;
    };
    // 1: the product's drop-down menu.
    CommandBarControlPtr menu = bar->Controls()->Add(msoControlPopup);
    menu->setCaption(QString::fromLatin1(kProductName));
    auto item = [&](const QString& caption, const QString& macro, bool beginGroup = false) {
        CommandBarControlPtr c = menu->Controls()->Add(msoControlButton, std::nullopt, macro);
        c->setCaption(caption);
        c->setOnAction(macro);
        c->setBeginGroup(beginGroup);
        return c;
    };
    item(QStringLiteral("Start QuilloLibrary or &Insert Footnote / Reference entry..."),
         QString::fromLatin1(id::kInsertReference));
    item(QStringLiteral("&Paste Footnote / Reference entry..."), QString::fromLatin1(id::kToolbarPasteReference));
    item(QStringLiteral("&Hunt for References..."), QString::fromLatin1(id::kQuilloHunt));
    item(QStringLiteral("Start a new c&hapter"), QString::fromLatin1(id::kStartNewChapter), true);
    item(QStringLiteral("&Update Document"), QString::fromLatin1(id::kUpdateFrontMatter));
    item(QStringLiteral("Set &Quick Bookmark"), QString::fromLatin1(id::kSetQuickBookmark), true);
    item(QStringLiteral("Go to quick bookmark"), QString::fromLatin1(id::kGoToQuickBookmark))->setEnabled(false);
    item(QStringLiteral("&Go to Page..."), QString::fromLatin1(id::kGotoPage));
    item(QStringLiteral("Insert &Table..."), QString::fromLatin1(id::kInsertTable), true);
    item(QStringLiteral("Insert &Figure..."), QString::fromLatin1(id::kInsertFigure));
    item(QStringLiteral("Cross-&reference..."), QString::fromLatin1(id::kInsertCrossReference));
    item(QStringLiteral("Submit Paper for Grading or &Editing..."), QString::fromLatin1(id::kSubmitPaperForEditing),
         true);
    item(QStringLiteral("&Browse QuilloSupport"), QString::fromLatin1(id::kBrowseQuilloSupport));
    item(QStringLiteral("&Delete Hints from Professor Marlow"), QString::fromLatin1(id::kDeleteEditingHints));
    item(QStringLiteral("Open User &Manual"), QString::fromLatin1(id::kOpenUserManual), true);
    item(QStringLiteral("&Shrink Toolbar"), QString::fromLatin1(id::kShrinkToolbar));
    item(QStringLiteral("A&bout QuilloPaper"), QString::fromLatin1(id::kShowAbout));
    item(QStringLiteral("&Apply QuilloPaper to this document..."), QString::fromLatin1(id::kApplyQuilloPaper), true);
    item(QStringLiteral("C&onfigure QuilloPaper..."), QString::fromLatin1(id::kConfigureQuilloPaper));
    item(QStringLiteral("&Turn on QuilloXray"), QString::fromLatin1(id::kToggleQuilloXrayMacro));
    // 2 to 15: the buttons, in the order of the toolbar's slot table.
    button(QStringLiteral("Apply QuilloPaper"), QString::fromLatin1(id::kApplyQuilloPaper),
           QStringLiteral("Apply a formatting template to this document"));
    button(QStringLiteral("Insert Reference"), QString::fromLatin1(id::kInsertReference),
           QStringLiteral("Insert a reference and/or bibliography entry into your document (Ctrl+Shift+F)"));
    button(QStringLiteral("Paste Reference"), QString::fromLatin1(id::kToolbarPasteReference),
           QStringLiteral("Paste a reference and/or bibliography entry into your document (Alt+P)"));
    button(QStringLiteral("Hunt for References"), QString::fromLatin1(id::kQuilloHunt),
           QStringLiteral("Hunt for references with QuilloLibrary and RevizeRodeziro (Ctrl+Shift+F)"));
    button(QStringLiteral("Chapter"), QString::fromLatin1(id::kStartNewChapter),
           QStringLiteral("Insert a chapter heading at the cursor (Alt+C)"));
    const char* const headingCommands[] = {id::kApplyHeading1Format, id::kApplyHeading2Format, id::kApplyHeading3Format,
                                           id::kApplyHeading4Format};
    for (int level = 1; level <= 4; ++level)
        button(QStringLiteral("H%1").arg(level), QString::fromLatin1(headingCommands[level - 1]),
               QStringLiteral("Format the text at the cursor as a level %1 heading (Ctrl+%1)").arg(level));
    button(QStringLiteral("Update"), QString::fromLatin1(id::kUpdateFrontMatter),
           QStringLiteral("Update pages, tables, figures, and table of contents in this document (Ctrl+Shift+U)"));
    button(QStringLiteral("P"), QString::fromLatin1(id::kApplyParagraphFormat),
           QStringLiteral("Format the text at the cursor as a paragraph (Ctrl+Shift+P)"));
    button(QStringLiteral("Q"), QString::fromLatin1(id::kApplyQuotationFormat),
           QStringLiteral("Format the text at the cursor as a quotation (Ctrl+Q)"));
    button(QStringLiteral("QuilloXray"), QString::fromLatin1(id::kToggleQuilloXrayMacro),
           QStringLiteral("Show synonyms and dictionary definitions of any word in your document (Ctrl+Shift+X)"));
    button(QStringLiteral("User Manual"), QString::fromLatin1(id::kOpenUserManual),
           QStringLiteral("Open the user manual"));
    // The bar comes in its full-size form: controls 1 to 15 are as high as
    // the full-size pictures need.
    for (const CommandBarControlPtr& c : bar->Controls()->all())
        c->setHeight(kFullSizeControlHeight);
    // 16: the advertisement slot, empty until the toolbar library fills it.
    CommandBarControlPtr slot = bar->Controls()->Add(msoControlButton);
    slot->setCaption(QString());
    slot->setVisible(false);
    bar->setVisible(true);
    bar->setProtection(msoBarNoCustomize);
}

}  // namespace quillo::host
