#pragma once
// The built-in template: what the product's Word template was, built into
// the program. It is listed in Templates as "QuilloPaper.dotm" and installed
// as an add-in; its start macros (HookIntoWord, Initialize) create the
// template glue, its command macros hand their command names to the glue,
// its signalling object receives ExecuteKwPCommand from the settings store,
// and it carries the product's command bar with its controls and menu.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/host/CommandBars.h"
#include "platform/word/om/Word.h"

#include <QHash>
#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quillo::host {

class HostApplication;

// The template glue as the template calls it; the glue library registers
// its class under kTemplateGlueProgId in the object factory.
class ITemplateGlue {
public:
    virtual ~ITemplateGlue() = default;
    // Start-up with Word 2007 and later (answers the ribbon handler, or
    // nothing), and with earlier versions.
    virtual ObjectPtr HookIntoWord(HostApplication& word) = 0;
    virtual void Initialize(HostApplication& word) = 0;
    // A command without and with a value; the answer as the implementor
    // gave it (a text for most commands, a Style object for "Style").
    virtual Variant Execute(const QString& command) = 0;
    virtual Variant ExecuteWithParameter(const QString& command, const Variant& value) = 0;

    // Word's application events, which the template forwards once its start
    // macro has run: the active document changed (also after a document was
    // created, opened or closed), a document was opened from a file, a
    // document is about to close (answer true to keep it open), and the
    // template shuts down.
    virtual void DocumentChange() {}
    virtual void DocumentOpen(const word::DocumentPtr& /*doc*/) {}
    virtual bool DocumentBeforeClose(const word::DocumentPtr& /*doc*/) { return false; }
    virtual void Quit() {}
};
inline constexpr const char* kTemplateGlueProgId = "QuilloPaperDot.Main2";

// A template as Word lists it.
class Template : public Object {
public:
    Template(QString name, QString path) : name_(std::move(name)), path_(std::move(path)) {}
    QString Name() const { return name_; }
    QString Path() const { return path_; }
    QString FullName() const { return path_.isEmpty() ? name_ : path_ + QLatin1Char('/') + name_; }
    bool Saved() const { return saved_; }
    void setSaved(bool v) { saved_ = v; }
    // The language new documents from this template get (an LCID; 1033 US
    // English unless the user's setting says otherwise), kept per user.
    int LanguageID() const;
    void setLanguageID(int lcid);

private:
    QString name_, path_;
    bool saved_ = true;
};
using TemplatePtr = std::shared_ptr<Template>;

class Templates : public Object {
public:
    int Count() const { return int(items_.size()); }
    // From 1, or by name or full name; Word's error 5941 otherwise.
    TemplatePtr Item(int index) const;
    TemplatePtr Item(const QString& name) const;
    void add(TemplatePtr t) { items_.push_back(std::move(t)); }

private:
    std::vector<TemplatePtr> items_;
};
using TemplatesPtr = std::shared_ptr<Templates>;

class AddIn : public Object {
public:
    AddIn(QString name, QString path, bool installed, bool kept = false)
        : name_(std::move(name)), path_(std::move(path)), installed_(installed), kept_(kept)
    {
    }
    QString Name() const { return name_; }
    QString Path() const { return path_; }
    QString FullName() const { return path_.isEmpty() ? name_ : path_ + QLatin1Char('/') + name_; }
    bool Installed() const { return installed_; }
    // A user's add-in keeps its state in the user's settings.
    void setInstalled(bool v);

private:
    QString name_, path_;
    bool installed_;
    bool kept_;
};
using AddInPtr = std::shared_ptr<AddIn>;

class AddIns : public Object {
public:
    int Count() const { return int(items_.size()); }
    AddInPtr Item(int index) const;
    AddInPtr Item(const QString& name) const;
    // Adds a template or add-in file to the list (an existing one is
    // answered as it is), installed when `install` says so; kept per user.
    // Word's error 5174 when the file does not exist.
    AddInPtr Add(const QString& fileName, bool install = false);
    // The add-ins a user added earlier, from the user's settings.
    void loadKept();
    void add(AddInPtr a) { items_.push_back(std::move(a)); }

private:
    std::vector<AddInPtr> items_;
};
using AddInsPtr = std::shared_ptr<AddIns>;

// What the template does itself after the glue answered: the picture with
// its caption (InsertFigure), and the cross-reference to a numbered item by
// its global index (InsertCrossReferenceImpl).
void insertFigure(const word::DocumentPtr& doc, const QString& fileName, const QString& label);
void insertNumberedCrossReference(const word::DocumentPtr& doc, int globalIndex);

// One macro of the built-in template: its name, the glue command it runs
// (none for the start macros and the pop-up menus' ExecuteKwP, which the
// module wires itself) and one line of what it does, for --help.
struct TemplateMacro {
    const char* name;
    const char* command;
    const char* what;
};
// One key assignment of the built-in template, as a Word template's key
// bindings hold them: in a document window the key runs the macro, as the
// button whose tooltip names the key does ("Update ... (Ctrl+Shift+U)").
struct TemplateKey {
    QKeyCombination key;
    const char* macro;
};
// The keys the template's buttons and ribbon controls name in their tooltips.
// Hunt for References names Ctrl+Shift+F too; the key opens the reference
// form, as Insert Reference does. Ctrl+Q is Set as Quotation, as its tooltip
// says, so File > Exit takes Alt+F4, the word processor's own key for it.
std::span<const TemplateKey> templateKeys();
// Every macro the built-in template offers, in the order --help lists them.
const std::vector<TemplateMacro>& templateMacros();
// The macros as lines "  Name   what it does", for --help and for a
// macro name the template does not have.
QString templateMacroList();

class TemplateModule {
public:
    static constexpr const char* kName = "QuilloPaper.dotm";
    static constexpr const char* kProductName = "QuilloPaper";

    explicit TemplateModule(HostApplication& host);

    TemplatePtr templateObject() const { return template_; }
    AddInPtr addIn() const { return addIn_; }

    // The macros a person can run from the Macros dialog, sorted by name.
    QStringList macroNames() const;
    bool hasMacro(const QString& name) const;
    // Runs a macro by name ("Name", "Module.Name" or "Project.Module.Name");
    // Word's "Unable to run the specified macro" for an unknown one.
    Variant run(const QString& macro);

    // Runs the start macro that fits the Word version (HookIntoWord for
    // 12.0 and later, Initialize before), once; a missing glue is logged and
    // leaves the commands unavailable. From then on Word's document events
    // and quitting go to the glue.
    void start();
    // What HookIntoWord answered: the ribbon handler, or nothing.
    ObjectPtr ribbonHandler() const { return ribbonHandler_; }
    // The glue hands over the ribbon handler as soon as the toolbar library
    // has made it, before the current document is handled: it is loaded into
    // every window at once (and into every later one).
    void setRibbonHandler(ObjectPtr handler);
    std::shared_ptr<ITemplateGlue> glue() const { return glue_; }

    // The signalling object: commands from the settings store.
    Variant ExecuteKwPCommand(const QString& command, const std::optional<Variant>& param = std::nullopt);

    // Whether the program was started from the product's icon (no document
    // named on its command line).
    bool startedFromIcon() const { return startedFromIcon_; }
    void setStartedFromIcon(bool v) { startedFromIcon_ = v; }

    // The product's command bar, created with the module.
    CommandBarPtr commandBar() const;

private:
    using Macro = std::function<Variant()>;
    void addMacro(const QString& name, Macro macro);
    void addCommandMacro(const QString& name, const QString& command);
    void buildCommandBar();
    std::shared_ptr<ITemplateGlue> requireGlue();
    Variant command(const QString& command);
    void followUp(const QString& command, const Variant& answer);
    void forwardEvents();

    HostApplication& host_;
    TemplatePtr template_;
    AddInPtr addIn_;
    QHash<QString, Macro> macros_;  // by lower-case name
    QStringList names_;
    std::shared_ptr<ITemplateGlue> glue_;
    ObjectPtr ribbonHandler_;
    bool started_ = false;
    bool forwarding_ = false;
    bool startedFromIcon_ = false;
    // Documents opened from files before the start macro ran: their open
    // event goes to the glue once it exists.
    std::vector<std::weak_ptr<word::Document>> openedBeforeStart_;
};

}  // namespace quillo::host
