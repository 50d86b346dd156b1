#pragma once
// Periodical: the AMA reference class of kind 1 (articles in journals,
// magazines and newspapers). It describes the periodical's whole-reference
// template and its journal-centric in-text citation, fills the template's
// items from the record it is given, and reads a typed or pasted AMA
// periodical entry back into the record (PeriodicalEntryParser.h).
//
//     auto article = std::dynamic_pointer_cast<ama::Periodical>(style->ReferenceBuilder(1, settings));
//     article->setDataSource(record);
//     // "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082."
//     QString text = "Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.";
//     QString title = article->FindTitleImpl(text, false, decorated, sub);   // "Title of article"
//     article->parseEntry(text, title, false);                               // text: "J Abbrev"
//
// Items of the whole-reference template (0 to 8, the formatted one marked *),
// in the order they are written:
//     Authors. Title. Journal*. Year;Volume(Issue)(suppl):Pages. Online phrase
// The title moves to item 0 when there is no author. The issue and the
// supplement mark are a journal's only. The same separators serve notes and
// the reference list; the note form itself is refused with the style's
// reason while the output type is "numbered reference", the reference-list
// form while it is "citation".
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::ama {

class Periodical : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Periodical() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The preview rules, the output type "numbered reference", the date
    // formats, the entry pane's volume and page switches, the periodical's
    // template and the journal-centric citation template in the formatter
    // settings (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False: a typed AMA periodical entry is never taken for a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The article title as it stands in the entry; see PeriodicalEntryParser.h.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // "": AMA periodical entries give no page from an earlier note.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the nine items, each step on its own; gives no answer (false),
    // so the engine joins them. The shortened form renders the full text.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted entry into the record; `str` is left holding
    // the journal name. Note and reference-list entries are read alike.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The rules of the two previews: the note pane while the output type is
    // "numbered reference", the reference-list pane while it is "citation".
    void setupDisablePanes(const ObjectPtr& formatterSettings);
    // The journal name in italics; from its first " [" on plain text.
    void getPeriodicalString(reference::IFormattedString& formattedStr);
    // The issue number, a journal's only.
    QString getNumberString();
    // "suppl" for a journal's supplement.
    QString getSupplString();
    QString getPageString();
    bool isJournalRecord();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::ama
