#pragma once
// Word's Application: the open documents, the active one, version and unit
// conversions. The window-side members (views, dialogs, command bars) belong
// to the document window, which reaches the engine through this object.
#include "platform/word/om/Word.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace quillo::word {

// What the document window hears of the documents: the engine calls these as
// documents come and go, so a document added or closed by any caller gets or
// loses its window. Each default does nothing.
class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    // A document was created (opened false) or opened from a file.
    virtual void documentCreated(const DocumentPtr&, bool /*opened*/) {}
    virtual void documentActivated(const DocumentPtr&) {}
    // Before a document closes, with Close's SaveChanges argument (the window
    // asks about unsaved changes for wdPromptToSaveChanges); answering true
    // cancels the close, which then fails with Word's "Command failed".
    virtual bool documentBeforeClose(const DocumentPtr&, int /*saveChanges*/) { return false; }
    virtual void documentClosed(const Document*) {}
};

class Application : public Object, public std::enable_shared_from_this<Application> {
public:
    static ApplicationPtr create();

    DocumentsPtr Documents();
    // The active document; Word's error 4248 when none is open.
    DocumentPtr ActiveDocument();

    // The active document's selection; Word's error 4248 when none is open.
    std::shared_ptr<word::Selection> Selection();

    // Word 2007 and later; the document window may report another version.
    QString Version() const { return version_; }
    void setVersion(const QString& v) { version_ = v; }
    QString Build() const { return build_; }
    void setBuild(const QString& b) { build_ = b; }

    // Application-wide lists of templates and labels (Lists.cpp, References.cpp).
    std::shared_ptr<word::ListGalleries> ListGalleries();
    std::shared_ptr<word::CaptionLabels> CaptionLabels();
    std::shared_ptr<word::AutoCaptions> AutoCaptions();

    static double PointsToInches(double points) { return points / 72.0; }
    static double InchesToPoints(double inches) { return inches * 72.0; }
    static double CentimetersToPoints(double cm) { return cm * 72.0 / 2.54; }
    static double PointsToCentimeters(double points) { return points * 2.54 / 72.0; }

    // Where Save sends a document that has never been saved: the document
    // window installs its Save As dialog here (answers the chosen file, or an
    // empty text when the user cancels).
    void setSaveAsPrompt(std::function<QString(const DocumentPtr&)> prompt) { saveAsPrompt_ = std::move(prompt); }
    const std::function<QString(const DocumentPtr&)>& saveAsPrompt() const { return saveAsPrompt_; }

    // The document window's listener; nullptr for none. Not owned.
    void setEvents(ApplicationEvents* events) { events_ = events; }
    ApplicationEvents* events() const { return events_; }

    // The Normal template (TextInfo.h), and the template of a file by its
    // full name: the same object each time.
    std::shared_ptr<Template> NormalTemplate();
    std::shared_ptr<Template> templateNamed(const QString& fullName);

    // Engine side: ids of documents are never reused within a run.
    long nextDocumentId() { return ++lastDocumentId_; }
    int nextNewDocumentNumber() { return ++lastNewDocument_; }
    void activate(const DocumentPtr& doc);
    void closed(const Document* doc);

private:
    Application() = default;
    DocumentsPtr documents_;
    std::vector<std::weak_ptr<Document>> activation_;  // most recent last
    QString version_ = QStringLiteral("16.0");
    QString build_ = QStringLiteral("16.0.0");
    long lastDocumentId_ = 0;
    int lastNewDocument_ = 0;
    std::function<QString(const DocumentPtr&)> saveAsPrompt_;
    ApplicationEvents* events_ = nullptr;
    std::shared_ptr<word::ListGalleries> listGalleries_;
    std::shared_ptr<word::CaptionLabels> captionLabels_;
    std::shared_ptr<word::AutoCaptions> autoCaptions_;
    std::map<QString, std::shared_ptr<Template>> templates_;
};

class Documents : public Object {
public:
    explicit Documents(std::weak_ptr<Application> app) : app_(std::move(app)) {}

    int Count() const { return int(docs_.size()); }
    // 1-based, in the order the documents were opened or created.
    DocumentPtr Item(int index) const;
    // By name ("Document1", "paper.docx") or full name.
    DocumentPtr Item(const QString& name) const;
    // A new blank document, named "DocumentN".
    DocumentPtr Add();
    // Opens a .docx; a document already open from that file is answered as it is.
    DocumentPtr Open(const QString& fileName);
    void Close(int saveChanges = 0);

    const std::vector<DocumentPtr>& all() const { return docs_; }
    void remove(const Document* doc);

private:
    std::weak_ptr<Application> app_;
    std::vector<DocumentPtr> docs_;
};

}  // namespace quillo::word
