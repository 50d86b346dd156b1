#pragma once
// The APA book entry parser: reads one typed or pasted book reference (an
// authored or edited book, a chapter in an edited book, a translated,
// multi-volume or reprinted book) into the fields of the reference record.
// The entry is split at its title into the part before it (authors, date,
// chapter, editors) and the part after it (translators, volume, edition
// group, place and publisher, retrieval statement, reprint note); each step
// cuts what it recognises off one of the two and leaves the rest for the
// next. Notes and reference-list entries share one grammar.
//
//     BookEntryParser parser(record);
//     parser.parseEntry("Smith, J. (2005). A history of sleep. New York: Norton.", "A history of sleep");
//     record->Place();   // "New York"
//
// The record is reached through its field properties only, and normalises
// what it is handed (dates, authors, editions, multi-part works and
// publishers through its part templates). The steps are public so that
// each can be run alone; they take their text by reference and leave it
// shorter by what they recognised.
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QRegularExpression>
#include <QString>

namespace quillo::apa {

namespace bookentry {
struct EditorGroup;

// A group in parentheses that names the role of the names before it, as
// APA 6 writes editors and translators before a date or after "In" (7.02):
// "(Ed.)", "(Eds.),", "(Comp.)", "(Trans.),", "(Eds. & Trans.)".
const QRegularExpression& roleGroup();
}  // namespace bookentry

class BookEntryParser : public ModuleVariables {
public:
    explicit BookEntryParser(reference::IReferenceRecordPtr super);

    // Writes every field it reads, or an empty value for a missing one, into
    // the record. `str` and `titleStr` are not changed; `isFootnote` is not
    // read.
    void parseEntry(const QString& str, const QString& titleStr, bool isFootnote = false);

    // The retrieval statement or DOI at the end: WebSite and AccessDate.
    void parseAndRemoveWeb(QString& str);
    // A closing "(Original ... 1900)" or "(Reprinted from ...)" into
    // EditionBook; answers whether there was one.
    bool parseAndRemoveReprint(QString& str);
    // A leading "(date)" into PublishDate.
    void parseAndRemoveYear(QString& str);
    // Editors after "In ": their names, role and a shared translator.
    void parseAndRemoveEditor(QString& str);
    // Whether "(" + tag is in the editor text; when it is, the names before
    // it become the editors (and the translators with "& Trans." after it).
    bool parseEditorTag(QString& str, const QString& tag, bool isEditorTag);
    // Editor text ending in "(Series Ed.)".
    void parseSeriesVolumeEditor(QString& str);
    // The chapter title and its translators; false for an empty text.
    bool parseAndRemoveChapterTitleAndTranslator(QString& str);
    // A "(..., Trans.)" or "(..., Ed.)" group right after the title.
    void parseAndRemoveTitleTranslator(QString& str);
    // The editors (and translators) of a group after the title.
    void setEditorGroup(const bookentry::EditorGroup& editors);
    // IsMultiVol, and a multi-part work after a leading ":".
    void parseAndRemoveMultiPartWork(QString& str);
    // The group in parentheses with edition, volumes and pages; a date group
    // is left for the year step.
    void parseAndRemoveEditionVolumeAndPage(QString& str, bool gotEditionAlready);
    // "pp.", "chap." or "p." and what follows into Page.
    void parseAndRemovePage(QString& str);
    bool parseAndRemovePageImpl(QString& str, const QString& prefix);
    // "Vol." or "Vols." and what follows into MultiPartWork.
    void parseAndRemoveVolume(QString& str);
    // "Place: Publisher", or the whole text as the publisher; empties `str`.
    void parseAndRemovePublisher(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The record; error 91 when there is none.
    reference::IReferenceRecord& record() const;

    reference::IReferenceRecordPtr super;
};

}  // namespace quillo::apa
