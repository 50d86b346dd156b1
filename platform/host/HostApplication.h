#pragma once
// The running application as a person sees it: the engine's Application with
// one top-level window per open document, the document events Word raises,
// the window-side members (version, visibility, window state and place,
// screen tips, proofing tools, macros) and the quitting of the program.
//
// The engine reports documents added, activated and closed through
// word::ApplicationEvents, so a document that any caller opens or closes gets
// or loses its window, and ActiveDocument follows the activated window.
#include "platform/host/AppState.h"
#include "platform/host/CommandBars.h"
#include "platform/host/Proofing.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/References.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include <QMainWindow>

namespace quillo::host {

class DocumentWindow;
class PagePainter;
class Ribbon;

// Word's Options, the ones the program's libraries use.
class Options : public Object {
public:
    // Typing replaces the character after the caret instead of pushing it on.
    bool Overtype() const { return overtype_; }
    void setOvertype(bool v) { overtype_ = v; }
    // Whether tool tips (screen tips) show; the same as Application.DisplayScreenTips.
    bool DisplayScreenTips() const { return displayScreenTips_; }
    void setDisplayScreenTips(bool v) { displayScreenTips_ = v; }
    // Whether a hyperlink opens only on Ctrl+click (True, Word's default) or
    // on a plain click; kept per user with the other application state
    // (AppState.h, "Options.CtrlClickHyperlinkToOpen"). The window follows
    // no links yet: the option is only kept.
    bool CtrlClickHyperlinkToOpen() const;
    void setCtrlClickHyperlinkToOpen(bool v);

private:
    bool overtype_ = false;
    bool displayScreenTips_ = true;
};
using OptionsPtr = std::shared_ptr<Options>;

// Word's WdWindowState.
enum WdWindowState : int { wdWindowStateNormal = 0, wdWindowStateMaximize = 1, wdWindowStateMinimize = 2 };

class HostApplication : public QObject, public word::ApplicationEvents {
    Q_OBJECT
public:
    explicit HostApplication(QObject* parent = nullptr);
    ~HostApplication() override;

    // The application of this process, as GetObject(, "Word.Application")
    // finds it; nullptr while none runs.
    static HostApplication* running();

    word::ApplicationPtr engine() const { return engine_; }
    word::DocumentsPtr Documents() const { return engine_->Documents(); }
    // Word's error 4248 when no document is open.
    word::DocumentPtr ActiveDocument() const { return engine_->ActiveDocument(); }
    // The active document's window; Word's error 4248 when none is open.
    DocumentWindow* ActiveWindow() const;
    DocumentWindow* windowOf(const word::DocumentPtr& doc) const;
    QList<DocumentWindow*> windows() const;
    // The pages the document's window shows (nullptr without a window), for
    // printing to paint where they show what prints.
    const PagePainter* shownPages(const word::DocumentPtr& doc) const;

    // "12.0" unless the user setting Word\Version says otherwise ("11.0"
    // makes the program behave as Word 2003); Build follows the version.
    QString Version() const;
    QString Build() const;

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    // The active window's state and place, in points; Word's error 4248 with
    // no document open.
    int WindowState() const;
    void setWindowState(int state);
    double Left() const;
    void setLeft(double points);
    double Top() const;
    void setTop(double points);
    double Width() const;
    void setWidth(double points);
    double Height() const;
    void setHeight(double points);

    bool DisplayScreenTips() const { return options_->DisplayScreenTips(); }
    void setDisplayScreenTips(bool on) { options_->setDisplayScreenTips(on); }
    OptionsPtr Options() const { return options_; }

    SynonymInfoPtr synonymInfo(const QString& word) const { return proofing::synonymInfo(word); }
    SpellingSuggestionsPtr GetSpellingSuggestions(const QString& word, bool ignoreUppercase = false) const
    {
        return proofing::spellingSuggestions(word, ignoreUppercase);
    }

    // Runs a macro of the built-in template ("Name" or "Module.Name").
    Variant Run(const QString& macro);
    CommandBarsPtr CommandBars() const { return commandBars_; }
    // The built-in template first, then the normal template.
    TemplatesPtr Templates() const { return templates_; }
    TemplatePtr NormalTemplate() const { return normalTemplate_; }
    AddInsPtr AddIns() const { return addIns_; }
    TemplateModule& templateModule() { return *templateModule_; }
    // Word's built-in dialogs by number.
    DialogsPtr Dialogs() const { return dialogs_; }
    // Application-wide state kept per user (see AppState.h).
    BrowserPtr Browser() const { return browser_; }
    AutoCaptionsPtr AutoCaptions() const { return autoCaptions_; }
    // The engine's caption labels and list galleries, restored from the
    // user's settings at start and saved back after each macro and at quit.
    std::shared_ptr<word::CaptionLabels> CaptionLabels() const { return engine_->CaptionLabels(); }
    std::shared_ptr<word::ListGalleries> ListGalleries() const { return engine_->ListGalleries(); }
    void saveApplicationState() const;

    // Word 12 and later show a ribbon in each document window: the built-in
    // tabs and what the template's ribbon handler describes when it is an
    // IRibbonExtensibility (loaded into every window, also later ones).
    bool showsRibbon() const;
    void loadRibbons();
    void restoreApplicationState();

    // The object that stands for this application to the libraries
    // ("Word.Application"), kept alive as long as the application is.
    void setRunningWordObject(ObjectPtr object) { runningWord_ = std::move(object); }
    ObjectPtr runningWordObject() const { return runningWord_; }

    // Closes every document (asking about unsaved changes as saveChanges
    // says), then raises Quit. False when a document refused to close.
    bool Quit(int saveChanges = word::wdPromptToSaveChanges);
    // Whether Quit has closed every document and raised Quit: the program
    // ends then, whichever loop is delivering its events (the main loop, or
    // the one that waits for a form a command-line macro opened).
    bool hasQuit() const { return quit_; }

    // Asks the document to close as its window's close box does: the
    // before-close event and the save prompt may cancel it. True when it closed.
    bool closeDocument(const word::DocumentPtr& doc);

    // Whether document windows open at the size, place and zoom the last one
    // closed had (the program's own runs; off for tests and automation).
    void setRemembersWindows(bool on) { remembersWindows_ = on; }
    bool remembersWindows() const { return remembersWindows_; }
    // Where a never-saved document goes when it is saved (the file named on
    // the command line): Save writes it there without asking while no file
    // has that name, and Save As proposes it.
    void setProposedFileName(const word::DocumentPtr& doc, const QString& fileName);
    QString proposedFileName(const word::DocumentPtr& doc) const;

    // The window shown while no document is open.
    QMainWindow* emptyWindow() const { return emptyWindow_; }

signals:
    void NewDocument(quillo::word::DocumentPtr doc);
    void DocumentOpen(quillo::word::DocumentPtr doc);
    void DocumentChange();
    void DocumentBeforeClose(quillo::word::DocumentPtr doc, bool* cancel);
    void QuitEvent();

protected:
    void documentCreated(const word::DocumentPtr& doc, bool opened) override;
    void documentActivated(const word::DocumentPtr& doc) override;
    bool documentBeforeClose(const word::DocumentPtr& doc, int saveChanges) override;
    void documentClosed(const word::Document* doc) override;

private:
    QString askForSaveFile(const word::DocumentPtr& doc);
    void updateEmptyWindow();
    DocumentWindow* requireWindow() const;

    word::ApplicationPtr engine_;
    CommandBarsPtr commandBars_;
    TemplatesPtr templates_;
    TemplatePtr normalTemplate_;
    AddInsPtr addIns_;
    DialogsPtr dialogs_;
    BrowserPtr browser_ = std::make_shared<host::Browser>();
    AutoCaptionsPtr autoCaptions_ = std::make_shared<host::AutoCaptions>();
    ObjectPtr runningWord_;
    std::unique_ptr<TemplateModule> templateModule_;
    QHash<const word::Document*, QPointer<DocumentWindow>> windows_;
    QHash<long, QString> proposedFiles_;
    bool remembersWindows_ = false;
    QPointer<QMainWindow> emptyWindow_;
    // The empty window's ribbon (Word 12 and later), which shows the
    // template's handler as every document window does.
    QPointer<Ribbon> emptyRibbon_;
    void loadEmptyWindowRibbon();
    bool visible_ = true;
    OptionsPtr options_ = std::make_shared<host::Options>();
    bool quitting_ = false;
    bool quit_ = false;
};

}  // namespace quillo::host
