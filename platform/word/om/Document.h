#pragma once
// Word's Document: one open document with its stories, variables,
// bookmarks, sections, styles and properties.
#include "platform/word/om/Word.h"
#include "platform/word/model/DocumentModel.h"

#include "platform/automation/Variant.h"

#include <QString>

#include <map>
#include <optional>

namespace quillo::word {

class Pagination;
class UndoJournal;

class Document : public Object, public std::enable_shared_from_this<Document> {
public:
    Document(std::weak_ptr<word::Application> app, std::unique_ptr<model::DocumentModel> model, const QString& fullName,
             const QString& newName);

    ApplicationPtr Application() const { return app_.lock(); }

    // "Document1" until saved; then the file name with its extension.
    QString Name() const;
    // The name a document never saved goes by instead of "Document1": the
    // file it is to be saved to ("paper.docx"), when that is known already.
    void setUnsavedName(const QString& name) { newName_ = name; }
    // The folder the document was saved in; empty for a document never saved.
    QString Path() const;
    QString FullName() const;
    bool Saved() const;
    void setSaved(bool saved);
    bool ReadOnly() const { return false; }

    void Activate();
    // Saves to the document's file; a document never saved goes through the
    // application's Save As prompt (nothing happens when it is cancelled).
    void Save();
    // Saves under a new name; Word's error 5153 when another open document
    // has that file.
    void SaveAs(const QString& fileName);
    void Close(int saveChanges = 0);

    // Range(Start, End) of the main text; both default to the story's ends.
    RangePtr Range(std::optional<int> start = std::nullopt, std::optional<int> end = std::nullopt);
    RangePtr Content();
    ParagraphsPtr Paragraphs();
    VariablesPtr Variables();
    BookmarksPtr Bookmarks();
    SectionsPtr Sections();
    StylesPtr Styles();
    FieldsPtr Fields();
    std::shared_ptr<word::Tables> Tables();
    FootnotesPtr Footnotes();
    FootnotesPtr Endnotes();
    // The whole document's page setup: a value that differs between
    // sections reads as 9999999; a value set goes to every section.
    PageSetupPtr PageSetup();
    DocumentPropertyPtr BuiltInDocumentProperties(const QString& name);
    // Lists (Lists.cpp).
    std::shared_ptr<word::ListTemplates> ListTemplates();
    std::shared_ptr<word::Lists> Lists();
    std::shared_ptr<word::ListParagraphs> ListParagraphs();
    // The items the Cross-reference dialog offers, from 1: type 0 numbered
    // items ("3. Text"), 1 headings, 2 bookmarks, 3 footnotes, 4 endnotes;
    // or the captions of a caption label (References.cpp).
    StringArray GetCrossReferenceItems(int referenceType);
    StringArray GetCrossReferenceItems(const QString& captionLabel);
    // Tables of contents and of figures (TablesOfContents.cpp).
    std::shared_ptr<word::TablesOfContents> TablesOfContents();
    std::shared_ptr<word::TablesOfFigures> TablesOfFigures();
    std::shared_ptr<word::Hyperlinks> Hyperlinks();
    // TextInfo.h: the document's characters and words, its attached
    // template (Normal unless the file names another).
    std::shared_ptr<word::Characters> Characters();
    std::shared_ptr<word::Words> Words();
    std::shared_ptr<Template> AttachedTemplate();
    std::shared_ptr<KeptObjects> OMaths();
    std::shared_ptr<KeptObjects> ContentControls();

    // The undo journal (Undo.h): Undo and Redo go back and forth by steps and
    // answer whether they could; a custom record makes one step of all the
    // changes between its start and its end; a checkpoint ends the current
    // step (the window makes one after each command or typing burst).
    bool Undo(int times = 1);
    bool Redo(int times = 1);
    void UndoClear();
    void StartCustomRecord(const QString& name = {}, const QString& continues = {});
    void EndCustomRecord();
    void checkpoint(const QString& name = {});
    std::shared_ptr<UndoJournal> undoJournal() const { return undo_; }

    // The selection of the document's window (an insertion point at the
    // start until something moves it).
    std::shared_ptr<word::Selection> selection();

    // Engine side.
    long id() const { return id_; }
    bool isOpen() const { return open_; }
    void ensureOpen() const;
    model::DocumentModel& model() { return *model_; }
    // The same Section object for the same section mark, as long as it exists.
    SectionPtr sectionFor(quint32 markObject);
    HeaderFooterPtr headerFooterFor(quint32 markObject, bool footer, int index);
    // The document's pages (see Pagination.h); nullptr when none is installed.
    Pagination* pagination();

private:
    // Auto-fit tables get their columns fitted to their contents before a save.
    void fitAutoFitTables();
    std::weak_ptr<word::Application> app_;
    std::unique_ptr<model::DocumentModel> model_;
    QString fullName_;
    QString newName_;
    long id_ = 0;
    bool open_ = true;
    quint64 savedAt_ = 0;
    bool forcedUnsaved_ = false;
    // Weak, since a Section holds its document: the same object while anyone holds it.
    std::map<quint32, std::weak_ptr<Section>> sections_;
    std::shared_ptr<word::Selection> selection_;
    std::map<std::tuple<quint32, bool, int>, std::weak_ptr<HeaderFooter>> headersFooters_;
    std::shared_ptr<Pagination> pagination_;
    std::shared_ptr<UndoJournal> undo_;

public:
    // Bookmarks.ShowHidden: whether hidden bookmarks ("_Ref...") are listed.
    bool showHiddenBookmarks = false;
    // TablesOfContents.Format and TablesOfFigures.Format (0 from the template).
    int tablesOfContentsFormat = 0;
    int tablesOfFiguresFormat = 0;
};

}  // namespace quillo::word
