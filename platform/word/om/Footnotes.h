#pragma once
// Word's Footnotes and Endnotes (one class, Footnotes) and Footnote: the notes
// whose references lie in a range of the main text, with their note options.
// Example: doc->Footnotes()->Add(range, {}, "Ibid.")->Range()->Text()
#include "platform/word/om/KeptReadings.h"
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <span>

namespace quillo::word {

class Footnote : public Object {
public:
    Footnote(DocumentPtr doc, bool endnote, int referencePos);
    int Index() const;
    // The note's text, without its reference mark and final paragraph mark.
    RangePtr Range() const;
    // The reference mark in the main text.
    RangePtr Reference() const;
    void Delete();

private:
    int noteIndex() const;
    DocumentPtr doc_;
    bool endnote_;
    std::shared_ptr<model::LiveSpan> ref_;
};

class Footnotes : public Object {
public:
    Footnotes(DocumentPtr doc, bool endnote, int start, int end);
    int Count() const;
    FootnotePtr Item(int index) const;
    // For a walk over many notes, without making their objects: the ends of
    // Item(index)->Range(), and for any stretch of the notes' own story what
    // its Range would give as text and formatting key, and that Range; what
    // the walk kept of a stretch no change has touched since (KeptReadings).
    std::pair<int, int> textSpan(int index) const;
    QString textOf(int start, int end) const;
    QString formattingKeyOf(int start, int end) const;
    // Both at once (word::readingOf), skipping nothing.
    KeptReadings::Reading readingOf(int start, int end) const;
    // The characters of [start, end) as the story holds them, into out (as
    // many as it has room for), where they are what textOf gives for that
    // stretch: no field begins among them and none is a cell mark. How many
    // were given; -1 where textOf reads otherwise (the caller reads it).
    //     QChar head[16];
    //     const int n = notes->plainCharacters(start, end, head);
    int plainCharacters(int start, int end, std::span<QChar> out) const;
    RangePtr rangeOf(int start, int end) const;
    const KeptReadings::Reading* kept(KeptReadings& readings, int start, int end) const;
    void keep(KeptReadings& readings, int start, int end, KeptReadings::Reading reading) const;
    // A note whose reference replaces range; an empty reference gives an
    // automatically numbered note, another text a custom mark.
    FootnotePtr Add(const RangePtr& range, const QString& reference = {}, const QString& text = {});

    // Note options of the sections the collection covers (all of them for
    // the document's collection, which also sets the document's default):
    // WdNumberingRule 0 continuous, 1 restart each section, 2 each page;
    // WdNoteNumberStyle 0 arabic, 1/2 upper/lower roman, 3/4 upper/lower
    // letter, 9 symbols; Location 0 bottom of page / end of section, 1
    // beneath text / end of document. A value that differs reads 9999999.
    int NumberingRule() const;
    void setNumberingRule(int rule);
    int StartingNumber() const;
    void setStartingNumber(int number);
    int NumberStyle() const;
    void setNumberStyle(int style);
    int Location() const;
    void setLocation(int location);

    bool isEndnotes() const { return endnote_; }

private:
    // The positions of the collection's references (in the document's list).
    std::span<const int> references() const;
    int option(const char* name) const;
    void setOption(const char* name, const QString& value);
    DocumentPtr doc_;
    bool endnote_;
    std::shared_ptr<model::LiveSpan> span_;
    bool wholeDocument_ = false;

public:
    // Engine side: the document's own collection (its options are the default of every section).
    void setWholeDocument(bool v) { wholeDocument_ = v; }
};

}  // namespace quillo::word
