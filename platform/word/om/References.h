#pragma once
// Captions, cross-references and hyperlinks: the application's caption
// labels, a document's hyperlinks, and (declared on Document, Range and
// Selection) GetCrossReferenceItems, InsertCaption and InsertCrossReference.
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <memory>
#include <vector>

namespace quillo::word {

class CaptionLabel;
using CaptionLabelPtr = std::shared_ptr<CaptionLabel>;
using CaptionLabelsPtr = std::shared_ptr<CaptionLabels>;
class Hyperlink;
using HyperlinkPtr = std::shared_ptr<Hyperlink>;
using HyperlinksPtr = std::shared_ptr<Hyperlinks>;

enum WdCaptionPosition { wdCaptionPositionAbove = 0, wdCaptionPositionBelow = 1 };
enum WdReferenceType {
    wdRefTypeNumberedItem = 0,
    wdRefTypeHeading = 1,
    wdRefTypeBookmark = 2,
    wdRefTypeFootnote = 3,
    wdRefTypeEndnote = 4,
};
enum WdReferenceKind {
    wdContentText = -1,
    wdNumberFullContext = -4,
    wdNumberNoContext = -3,
    wdNumberRelativeContext = -2,
    wdEntireCaption = 2,
    wdOnlyLabelAndNumber = 3,
    wdOnlyCaptionText = 4,
    wdPageNumber = 7,
};

struct CaptionLabelData {
    QString name;
    bool builtIn = false;
    int position = wdCaptionPositionBelow;
    int numberStyle = 0;  // wdCaptionNumberStyleArabic
};

class CaptionLabel : public Object {
public:
    CaptionLabel(std::shared_ptr<std::vector<CaptionLabelData>> labels, QString name)
        : labels_(std::move(labels)), name_(std::move(name))
    {
    }
    QString Name() const { return data().name; }
    bool BuiltIn() const { return data().builtIn; }
    int Position() const { return data().position; }
    void setPosition(int v);
    int NumberStyle() const { return data().numberStyle; }
    void setNumberStyle(int v);
    // Word refuses to delete its own labels.
    void Delete();

private:
    CaptionLabelData& data() const;
    std::shared_ptr<std::vector<CaptionLabelData>> labels_;
    QString name_;
};

// The application's caption labels: Word's "Equation", "Figure" and
// "Table" and those added. Names compare exactly, as Word compares them.
class CaptionLabels : public Object {
public:
    CaptionLabels();
    int Count() const { return int(labels_->size()); }
    CaptionLabelPtr Item(int index) const;
    CaptionLabelPtr Item(const QString& name) const;
    // A label of that name (the existing one when there is one).
    CaptionLabelPtr Add(const QString& name);
    bool exists(const QString& name) const;
    // The added labels as text and back, for keeping them between runs.
    QStringList saveState() const;
    void restoreState(const QStringList& names);

private:
    std::shared_ptr<std::vector<CaptionLabelData>> labels_;
};

// Word's automatic captions: which kinds of inserted items get a caption of
// their own. The engine inserts none by itself; the settings are kept for
// the callers that read or switch them.
class AutoCaptions : public Object {
public:
    int Count() const { return int(autoInsert_.size()); }
    // The item kinds by Word's names ("Microsoft Word Table", ...).
    QString Name(int index) const;
    bool AutoInsert(int index) const;
    void setAutoInsert(int index, bool on);
    // Switches automatic captions off for every kind.
    void CancelAutoInsert();

private:
    std::vector<std::pair<QString, bool>> autoInsert_ = {{QStringLiteral("Microsoft Word Table"), false},
                                                         {QStringLiteral("Bitmap Image"), false},
                                                         {QStringLiteral("Microsoft Equation"), false}};
};
using AutoCaptionsPtr = std::shared_ptr<AutoCaptions>;

// A hyperlink over text: an address (a file or web address) and/or a
// place in the document (SubAddress, a bookmark).
class Hyperlink : public Object {
public:
    Hyperlink(DocumentPtr doc, model::Story* story, int start, int end, quint32 link);
    QString Address() const;
    QString SubAddress() const;
    QString TextToDisplay() const;
    RangePtr Range() const;
    void Delete();

private:
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    quint32 link_;
};

class Hyperlinks : public Object {
public:
    Hyperlinks(DocumentPtr doc, model::Story* story, int start, int end);
    int Count() const;
    HyperlinkPtr Item(int index) const;
    // Makes anchor a hyperlink to address (and subAddress, a bookmark); the
    // text takes the Hyperlink character style. textToDisplay replaces the
    // anchor's text when given.
    HyperlinkPtr Add(const RangePtr& anchor, const QString& address, const QString& subAddress = {},
                     const QString& screenTip = {}, const QString& textToDisplay = {});

private:
    struct Span {
        int start;
        int end;
        quint32 link;
    };
    std::vector<Span> spans() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

}  // namespace quillo::word
