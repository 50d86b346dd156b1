#pragma once
// The AMA book entry parser: reads one typed or pasted AMA book reference (a
// whole book or a chapter in an edited book) into the fields of the
// reference record. The book class (Book.h) runs it from parseEntry; its
// steps are public here so that each can be run alone.
//
//     BookEntryParser parser(record, seriesTitle);   // the series title FindTitleImpl kept
//     QString text = "Smith J. Chapter. In: Jones K, ed. Title. New York, NY: McGraw-Hill; 2005:12.";
//     QString title = "Title";
//     parser.parseEntry(text, title, false);
//     // author "Smith J", SubWork "Chapter", CompilerOrEditor "Jones K",
//     // Place "New York, NY", Publisher "McGraw-Hill", PublishDate "2005", Page "12"
//
// It works by consumption on one working text: after the title come the
// online part, a volume statement opening the text or the series, the year
// and page after the last ";", the edition up to "ed.", and the place and
// publisher at the last ":". Each step overwrites its own fields (empty when
// it recognises nothing) and leaves what it did not take for the next.
// Markers are compared exactly: "in:" is no "In:", "Ed." no edition.
// Note and reference-list entries are read alike.
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

namespace quillo::ama {

class BookEntryParser : public ModuleVariables {
public:
    BookEntryParser(reference::IReferenceRecordPtr super, QString seriesTitle);

    // The whole parse; `titleStr` is the title as it stands in `str`.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote);

    // title; then what stands before the title: the authors and chapter
    // before "In:", the editors after it. `str` becomes the text after the
    // title (less a period right after it).
    void parseAndRemoveAuthorEditorAndTitle(QString& str, QString& titleStr);
    // author (the names at the front) and SubWork (what follows them), the
    // text's final period dropped first.
    void parseAndRemoveAuthorAndChapter(QString& str);
    // The editors in parentheses after the title ("(Marsh J, ed)."), cut off `str`.
    void takeEditorGroup(QString& str);
    // isEditor, CompilerOrEditor and Translator from the text between "In:"
    // and the title: the last "ed." or "eds.", else "comp." or "comps."
    // (isEditor false), else "trans." (the translators alone).
    void parseAndRemoveEditor(QString& str);
    // The names before an editor or compiler tag; with "trans-" before the
    // tag they are the translators too.
    void parseEmbeddedEditorTranslator(QString& str);
    // IsMultiVol and MultiPartWork: a volume statement opening the text (up
    // to its first period), else the series from the series title on, its
    // editor ("Jones K, ed.") included.
    void parseAndRemoveMultiVol(QString& str);
    // The 1-based position of the comma opening an editor or compiler tag
    // ("ed.", "eds.", "comp.", "comps.") right before position `index`; 0
    // for none.
    qint32 getEditorTagIndex(const QString& str, qint32& index);
    // PublishDate and Page after the last ";" (the year must be a year),
    // else Page after the last ":" when it is a page.
    void parseAndRemoveYearAndPage(QString& str);
    // EditionBook: the text up to the first "ed." that opens the text or
    // follows a blank ("2nd ed."; the "ed." of "Med." is none).
    void parseAndRemoveEdition(QString& str);
    // Place and Publisher at the last ":", unless nothing follows it or it
    // is the colon of "In:". `str` stays as it is.
    void parseAndRemovePublisher(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& record() const;

    reference::IReferenceRecordPtr super;
    QString mSeriesTitle;
    // The translators the author part ended in, for the entry's translator
    // field once the editors are read.
    QString mLeadingTranslators;
};

}  // namespace quillo::ama
