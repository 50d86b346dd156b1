#pragma once
// The Turabian book entry parser: turns one typed or pasted book reference,
// a note or a bibliography entry, into the fields of the reference record.
// It works by consumption: each step cuts what it recognises off the front or
// the end of one text and leaves the rest for the next step; what no step
// takes becomes the multi-part work. Notes use the abbreviations "ed.",
// "comp." and "trans.", bibliography entries "Edited by", "Compiled by" and
// "Translated".
//
//     BookEntryParser parser(record, {"enl.", "rev.", "ed."});
//     parser.parseEntry(text, title, true);   // the record's fields are set
//
// The record is written and read through its field properties only; it may
// normalise what it receives, and the parser reads back EditionBook and
// Translator as the record holds them. The steps are public so that each can
// be run alone; they run in the order parseEntry calls them.
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>
#include <QStringList>

namespace quillo::turabian {

// The text with the academic degrees after a person's name taken out, which
// Chicago 16 (14.78) leaves out of a citation: "Moor, Ann, M.D., Ph.D.
// Salt Marshes." gives "Moor, Ann. Salt Marshes.", "Ann Moor, PhD, Salt
// Marshes" gives "Ann Moor, Salt Marshes". A degree is read only after a
// name and a comma, never as a given name or a second author.
QString withoutDegrees(const QString& text);

class BookEntryParser : public ModuleVariables {
public:
    BookEntryParser(reference::IReferenceRecordPtr super, QStringList editionKeyWords);

    // The reference text, the title as found in it and the note flag. `str`
    // keeps what the last step did not take; `titleStr` comes back trimmed
    // and without a trailing delimiter.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote);

    // Author, title and a chapter title before the title.
    void parseAndRemoveAuthorAndTitle(QString& str, bool isFootnote, QString& titleStr);
    // A chapter title, from the residue after the author names.
    void parseAndRemoveChapterTitle(QString& str);
    // The page range a bibliography entry of a chapter ends its book's part
    // with (", edited by A, 101-20."), into the record's page; a volume
    // before it (", 7:497-99.", ". Vol. 7, 497-99.") into `volStr`.
    void parseAndRemoveChapterRange(QString& str, bool isFootnote, QString& volStr);
    // An editor or compiler at the front, then the translator.
    void parseAndRemoveEditor(QString& str, bool isFootnote);
    void parseAndRemoveTranslator(QString& str, bool isFootnote);
    // The names of an editor, compiler or translator at the front of `str`;
    // `str` keeps what follows them.
    QString parseAuthorLikeField(QString& str);
    // Place, publisher, date, page or locator, web address, access date and
    // notes; `volStr` receives a note locator's volume.
    void parseAndRemovePublisherAndPageAndWebsite(QString& str, bool isFootnote, QString& volStr);
    // An earlier edition before a reprint marker in the publication text.
    void ParseAndRemoveReprintEdition(QString& str);
    // Cuts the publication facts out of `str` and answers the publication
    // text (place, publisher, date).
    QString parseAndRemovePageAndWebsite(QString& str, bool isFootnote, QString& volStr);
    // The publication text of a bibliography entry, cut at the last period at
    // or before position `index`.
    QString parseOutPublisher(QString& str, qint16 index);
    // The multi-part work: the note locator's volume, else what is left.
    void parseSeries(QString& str, const QString& volStr);
    // The edition statement and a reviser after "rev.".
    void parseAndRemoveEdition(QString& str);
    // Moves `lastKeyWordIndex` (1-based, 0 for none) to the next counting
    // occurrence of `token` after it.
    void setLastKeyWordIndex(const QString& str, const QString& token, qint16& lastKeyWordIndex);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecordPtr super;
    QStringList editionKeyWords;
};

}  // namespace quillo::turabian
