#pragma once
// The AMA periodical entry reader: finds the article title in a typed or
// pasted AMA periodical reference and reads the entry into the fields of the
// reference record. The periodical class (Periodical.h) runs it from
// FindTitleImpl and parseEntry; its steps are public here so that each can
// be run alone.
//
//     PeriodicalEntryParser parser(record);
//     QString text = "Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.";
//     QString decorated;
//     QString title = parser.FindTitleImpl(text, decorated);   // "Title of article"
//     parser.parseEntry(text, title);
//     // authors "Author AA, Writer B", Periodical "J Abbrev", PublishDate "2005",
//     // Volume "115", Number "4", PeriodicalIsSupplemental "True", PageRange "1076-1082"
//     // text: "J Abbrev"
//
// It works by consumption from the back of one working text: after the
// online part, the authors and the title come the pages after the last ":",
// a "(suppl" group, the issue in the final parentheses, the volume after the
// first ";" and the date after the journal name. Each step writes its own
// field (empty, or "False", when it finds nothing) and leaves what it did
// not take for the next. Markers are compared exactly: "(Suppl" is no
// supplement. The record's journal, magazine and newspaper flags are the
// entry pane's and are never written here.
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

namespace quillo::ama {

class PeriodicalEntryParser : public ModuleVariables {
public:
    explicit PeriodicalEntryParser(reference::IReferenceRecordPtr super);

    // The title as written in `str`. Without an italic text: the third of the
    // period-separated fields before the last ";" counted from the end (the
    // text before the ";" with fewer than three), or with no ";" the second
    // field. With one (the journal name): the last field of what precedes
    // it, or when it is not found between two parts, the text after the
    // entry's first period up to the italic text, less a final period or
    // comma. No argument is changed.
    QString FindTitleImpl(const QString& str, const QString& decoratedStr);

    // The whole parse; `titleStr` is the title as it stands in `str`. `str`
    // is left holding the journal name.
    void parseEntry(QString& str, QString& titleStr);

    // title and the authors before it; `str` becomes the text after the
    // title, its leading blanks, periods and commas removed.
    void ParseAndRemoveAuthorAndTitle(QString& str, QString& titleStr);
    // PageRange after the last ":" when the record takes it for a page.
    void ParseAndRemovePage(QString& str);
    // PeriodicalIsSupplemental "True" for one "(suppl" group, which is cut
    // off with all that follows it; "False" otherwise.
    void ParseAndRemoveSuppl(QString& str);
    // Number from the final "(...)".
    void ParseAndRemoveIssue(QString& str);
    // Volume after the first ";".
    void ParseAndRemoveVolume(QString& str);
    // PublishDate after the journal name: the text after the last period
    // that a year follows, else after the first period.
    void parseAndRemoveYear(QString& str);

    // Drops one final "." of `str` itself; answers the text after the last
    // "." of what remains, trimmed (all of it without a ".").
    QString LastField(QString& str);
    // LastField, keeping a final "[...]" annotation with the field.
    QString LastTitleField(QString& str);
    // Answers the text before the first "." and leaves the rest in `str`,
    // both trimmed.
    QString FirstField(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& record() const;

    reference::IReferenceRecordPtr super;
};

}  // namespace quillo::ama
