#pragma once
// IReferenceRecord: one reference (book, periodical article, reference
// work, web page, e-mail message) as string slots, which field a slot holds
// depending on the kind (slot 1 is the author of every kind, slot 4 the
// notes, slot 7 "IncludeInFootnotes", ...), with a cache of its two
// rendered forms and the parsers and display strings the style libraries
// call while they take a typed reference apart or put an entry together.
// The display strings and parsers work with the current style's part
// templates, which the reference library's controller hands out.
//
//     if (record.value(7) == QStringLiteral("True")) notes = record.value(4);
//     QString title = record.guessTitle(typed, true);
//     QString date = record.parseAndRemoveDate(rest);   // rest keeps what follows the date
#include "platform/automation/Object.h"
#include "references/interfaces/IFormattedString.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IReferenceRecord;
using IReferenceRecordPtr = std::shared_ptr<IReferenceRecord>;

class IReferenceRecord {
public:
    virtual ~IReferenceRecord() = default;

    // A new record with copies of the slots (not of the cache).
    virtual IReferenceRecordPtr clone() const = 0;
    // False only when the reference lives in the user's own database alone.
    virtual bool isInPaper() const = 0;
    // A slot; the subscript error 9 outside the kind's slots. Writing clears
    // the cached renderings.
    virtual QString value(qint16 slot) const = 0;
    virtual void setValue(qint16 slot, const QString& newValue) = 0;
    // A copy of the cached rendering of the note (true) or bibliography form,
    // or null; storing an empty rendering forgets that form.
    virtual IFormattedStringPtr cachedString(bool isFootnote) const = 0;
    virtual void setCachedString(bool isFootnote, const IFormattedStringPtr& str) = 0;
    virtual void ClearCachedStrings() = 0;

    // Display strings, rendered by the current style's part templates.
    virtual QString authorStr(bool isFootnote, bool shortenedVersion) = 0;
    // Slot 11 (editor) or 20 (translator), always in note form; when asked,
    // whether the list names separate series and volume editors.
    virtual QString editorStr(bool isEditor, bool* HasSeparateSeriesVolumeEditor = nullptr) = 0;
    virtual QString subWorkStr(bool isFootnote) = 0;
    // With a formatted text: the title is appended to it and "" returned.
    virtual QString titleStr(bool isFootnote, IFormattedString* formattedStr = nullptr) = 0;
    virtual QString pageFullStr(const QString& str) = 0;

    // Parsing.
    virtual QString parseCommon(qint16 whichType, QString& str, QString* secondaryOutput = nullptr) = 0;
    virtual QString parseAuthorCommon(QString& str, bool setAuthor = true) = 0;
    virtual QString formatStr(qint16 whichType, QString& str, bool isFootnote = false) = 0;
    virtual ObjectPtr outputTemplate(qint16 key) = 0;
    virtual QString guessTitle(const QString& str, bool isFootnote) = 0;
    virtual bool isArticle(const QString& word) const = 0;
    // The date at the front of str, str keeping what follows it; "" when
    // there is none, str unchanged.
    virtual QString parseAndRemoveDate(QString& str) = 0;

    // Field properties: named views on the slots. Every write goes through
    // setValue (so it clears the cached renderings, also when the text is
    // unchanged); no member checks the record's kind, and a slot the kind
    // does not have is the subscript error 9. Flags are stored as "True" and
    // "False" and only "True" (exactly) reads as set.

    // Slot 6: written as "mmmm d, yyyy", read in the current kind's
    // access-date pattern ("" when the style gave it none).
    virtual QString AccessDate() = 0;
    virtual void setAccessDate(const QString& val) = 0;
    // Slot 1.
    virtual QString author() const = 0;
    virtual void setAuthor(const QString& val) = 0;
    // Book slots 11 and 12 ("Editor", "Compiler" or "Comp & Editor").
    virtual QString CompilerOrEditor() const = 0;
    virtual void setCompilerOrEditor(const QString& val) = 0;
    virtual QString CompilerOrEditorComboBox() const = 0;
    virtual void setCompilerOrEditorComboBox(const QString& val) = 0;
    // Book slot 13 holds an edition statement or a reprint statement; these
    // read the one they name in the current style's form ("" otherwise).
    virtual void ReprintFormatted(IFormattedString& formattedString) = 0;
    virtual QString Reprint() = 0;
    // The year a reprint statement gives for the original work ("1890" of
    // "Original work published 1890"); "" for an edition statement or a
    // reprint without a year.
    virtual QString OriginalYear() = 0;
    virtual QString EditionBook() = 0;
    // Stores an edition statement as the controller's edition template writes
    // it ("2nd" as "2nd ed."), a reprint statement as typed (spaces trimmed).
    virtual void setEditionBook(const QString& val) = 0;
    // Reference-work edition: by number (slot 14) or by year (slot 15), as
    // isEditionType (slots 16 and 17) says.
    virtual QString EditionReference() = 0;
    virtual void setEditionReference(const QString& val) = 0;
    virtual bool isEditionType() const = 0;
    virtual void setIsEditionType(bool val) = 0;
    // Slot 7; written by the record itself when the notes are.
    virtual bool IncludeInFootnotes() const = 0;
    // Book slot 15: "Chapter title" (true) or "Excerpt from".
    virtual bool isChapter() const = 0;
    virtual void setIsChapter(bool val) = 0;
    // Slot 12 is exactly "Editor"; writes "Editor" or "Compiler".
    virtual bool isEditor() const = 0;
    virtual void setIsEditor(bool val) = 0;
    // The periodical type is "Journal" or "Newspaper".
    virtual bool isJournal() const = 0;
    virtual bool isNewspaper() const = 0;
    // Book slot 16 is "Multi-vol." (true) or "Series".
    virtual bool IsMultiVol() const = 0;
    virtual void setIsMultiVol(bool value) = 0;
    // Slot 2.
    virtual QString keywords() const = 0;
    virtual void setKeywords(const QString& val) = 0;
    // Slot 3 up to its last backspace; a write replaces the first part.
    virtual QString location() const = 0;
    virtual void setLocation(const QString& val) = 0;
    // E-mail slot 11.
    virtual QString MessageNumber() const = 0;
    virtual void setMessageNumber(const QString& val) = 0;
    // Book slot 16 as stored.
    virtual QString MultiPartComboBox() const = 0;
    virtual void setMultiPartComboBox(const QString& val) = 0;
    // Book slot 17 (a write may also set the kind in slot 16).
    virtual QString MultiPartWork() = 0;
    virtual void setMultiPartWork(const QString& val) = 0;
    // Slot 4; a write also sets IncludeInFootnotes to whether it is non-empty.
    virtual QString Notes() const = 0;
    virtual void setNotes(const QString& val) = 0;
    // Periodical slot 17.
    virtual QString Number() const = 0;
    virtual void setNumber(const QString& val) = 0;
    // Reference-work slot 13.
    virtual QString ReferenceOwner() const = 0;
    virtual void setReferenceOwner(const QString& val) = 0;
    // Web-page slot 11.
    virtual QString WebOwner() const = 0;
    virtual void setWebOwner(const QString& val) = 0;
    // The current page template's DOI test; str loses a leading "doi:".
    virtual bool isDOI(QString& str) = 0;
    // The current page template's page test of str, or of slot 10 when str
    // is left out or is the marker itself.
    virtual bool isPage(const QString& str = QStringLiteral("__UNINITIALIZED__")) = 0;
    // Slot 10 in the current style's form; "" when slot 11 is "False".
    virtual QString Page() = 0;
    virtual QString PageCitation() = 0;
    virtual void setPage(const QString& val) = 0;
    // Periodical slot 11 in the current style's form.
    virtual void setPageRange(const QString& val) = 0;
    virtual QString PageRange() = 0;
    // The own pages of a part of a book ("171-93"), which its list entry
    // gives, in the current style's form (with the citation prefixes when
    // forcePagePrefix is set): book slot 21; a book stored before that slot
    // existed keeps the range in its page (slot 10), which then counts when
    // it is a range. "" when the record has no sub-work.
    virtual QString PartPageRange(bool forcePagePrefix = false) = 0;
    // Periodical slots 12 and 13.
    virtual QString Periodical() const = 0;
    virtual void setPeriodical(const QString& val) = 0;
    virtual QString PeriodicalIsSupplemental() const = 0;
    virtual void setPeriodicalIsSupplemental(const QString& val) = 0;
    // "Unknown", "Journal", "Magazine" or "Newspaper" from the flags in
    // periodical slots 14, 15 and 16.
    virtual void setPeriodicalType(const QString& val) = 0;
    virtual QString PeriodicalType() const = 0;
    // Book slot 18 (read beside the publisher in slot 19).
    virtual QString Place() = 0;
    virtual void setPlace(const QString& val) = 0;
    // E-mail slot 12.
    virtual QString Protocol() const = 0;
    virtual void setProtocol(const QString& val) = 0;
    // Slot 8 through the current model's date formatting.
    virtual QString PublishDate() = 0;
    virtual void setPublishDate(const QString& val) = 0;
    // Book slot 19.
    virtual QString Publisher() = 0;
    virtual void setPublisher(const QString& val) = 0;
    // E-mail: 2 personal communication, 1 archived list, 0 a recipient.
    virtual qint16 RecipientType() const = 0;
    virtual void setRecipientType(qint16 val) = 0;
    // Reference-work slot 18.
    virtual QString ReferenceWork() const = 0;
    virtual void setReferenceWork(const QString& val) = 0;
    // Periodical slot 18, through the series template for a journal only.
    virtual QString Series() = 0;
    virtual void setSeries(const QString& val) = 0;
    // E-mail slot 10.
    virtual QString Subject() const = 0;
    virtual void setSubject(const QString& val) = 0;
    // Book slot 14.
    virtual QString SubWork() const = 0;
    virtual void setSubWork(const QString& val) = 0;
    // Slot 0.
    virtual QString title() const = 0;
    virtual void setTitle(const QString& val) = 0;
    // Book slot 20.
    virtual QString Translator() const = 0;
    virtual void setTranslator(const QString& val) = 0;
    // Web-page slot 10.
    virtual QString version() const = 0;
    virtual void setVersion(const QString& val) = 0;
    // Periodical slot 19.
    virtual QString Volume() const = 0;
    virtual void setVolume(const QString& val) = 0;
    // Slot 9: the shared database's vote count; 0 when empty or no
    // 16-bit number.
    virtual qint16 Votes() const = 0;
    virtual void setVotes(qint16 val) = 0;
    // Web-page slot 14.
    virtual bool WebPageDiscontinued() const = 0;
    virtual void setWebPageDiscontinued(bool val) = 0;
    // Slot 5.
    virtual QString WebSite() const = 0;
    virtual void setWebSite(const QString& val) = 0;
    // The current year template's year test of str, or of slot 8 when str
    // is left out or is the marker itself.
    virtual bool isYear(const QString& str = QStringLiteral("__UNINITIALIZED__")) = 0;
    // Slot 8 as the current style renders the year; written as the
    // controller's year template writes it.
    virtual QString Year() = 0;
    virtual void setYear(const QString& val) = 0;
};

}  // namespace quillo::reference
