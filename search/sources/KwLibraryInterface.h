#pragma once
// KwLibraryInterface: the search source of a library catalogue. It keeps
// the 123 catalogue servers, fills the search form's library box with them
// and selects the library used last, keeps that library as the user setting
// "DatabaseServerName", and keeps the catalogue search's parameters: term,
// prefix query, host, port, database and library name.
//
//     auto source = std::make_shared<KwLibraryInterface>();
//     source->Initialize(editorCallback, libraryBox);     // box filled, last library selected
//     source->setSearchTerms(QStringLiteral("0-306-40615-2"), QStringLiteral("Library of Congress"));
//     // key 6 "@or @attr 1=7 0306406152 @attr 1=7 9780306406157", key 4 "7090", key 2 "Voyager"
//
// A term that is no ISBN is searched as authors or as a title: the
// reference library's default author template (asked for afresh each time,
// the shared object itself) reads the authors out of the term.
//
// The source is also the parser of its catalogue records (`parser` answers
// the object itself). A stored record is the worker's rendering of a USMARC
// record, U+0008 and the library searched:
//
//     000 00366nam  22001698a 4500          the leader, never looked up
//     100 10 $a Jack Collins                tag, blank, two indicators,
//     245 10 $a How to program a computer   then "$", code, blank, value
//     ...Library of Congress
//
// getKeyValues turns it into the result row "Jack Collins~~~How to program a
// computer~~~~~~~~~Library of Congress~~~" (author, title, two empty fields,
// library, no votes), or into nothing when the record has no author or no
// title or is a sound recording, phonodisc or graphic. The record under
// parse is the object's own state (mRecord, and the subfield slots a, b, c,
// h, v of the field parsed last in mTitleAttributes), so one object reads
// one record at a time. Catalogue records have no votes: the voting and
// matching members answer false or 0; the members that serve only the
// database records raise error 438. getRecordValues fills a book's slots
// from the publication, edition, series and extent fields, rendered by the
// reference library's own edition and multi-volume templates (asked for
// afresh, the shared objects themselves).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IEditorCallback.h"
#include "search/sources/ILibraryComboBox.h"
#include "search/sources/ISearchSource.h"

#include <memory>

namespace quillo::search {

class KwLibraryInterface : public Object,
                           public ISearchSource,
                           public IRecordParser,
                           public ModuleVariables,
                           public std::enable_shared_from_this<KwLibraryInterface> {
public:
    // Keeps the callback, builds the server table, fills the box and selects
    // the recommended library (the form's handler runs inside), then creates
    // the parameters: key 0 "2", keys 1, 3, 4 and 6 empty.
    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                    const ILibraryComboBoxPtr& LibraryComboBox);

    // Always "2".
    QString SearchType() override;
    IRecordParserPtr parser() override;
    // Keys 1 and 6 on every call, then the library's keys 5, 3, 4 and 2 when
    // the library changed.
    void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) override;
    QString searchTerm() override;
    QString libraryName() override;
    std::shared_ptr<Dictionary> searchParameters() override;
    // The values of a picked hit: 21 book slots (8 year, 13 edition or
    // reprint statement, 16 "Multi-vol." or "Series", 17 the series or
    // multi-volume statement, 18 place, 19 publisher); always 0, a book.
    qint16 getRecordValues(const QString& record, StringArray& values) override;

    // ---- Record operations (the catalogue's parser) ----
    // The result row of a stored record; empty without author or title.
    QString getKeyValues(const QString& record) override;
    // Catalogue records carry no votes: false, 0, nothing changed.
    bool setLeftoverVotesToOne(QString& record) override;
    bool sameRecord(const QString& record) override;
    qint16 findRecord(const QString& record, qint16 index, const QString& votes, const StringArray& records);
    // Members of the database records: error 438.
    qint16 getVote(const QString& record) override;
    void setComparator(const QString& record) override;
    void setAuthorTitleComparator(const QString& author, const QString& title) override;
    QString mergeVotesIntoMyKwDatabaseModel(QString& record) override;
    QString changeVote(const QString& record, bool incrementVote, QString& vote) override;
    void UpdateLocation(QString& record, const QString& location) override;
    ObjectPtr SearchResults(qint32 SearchType, const QString& searchTerm) override;

    // ---- MARC fields (of mRecord) ----
    // The line of the first field with this tag, trailing spaces removed;
    // empty when there is none.
    QString getField(const QString& key);
    // Fills the five slots from one field: the field of tag `marcIndex`, or,
    // with `marcIndex` "-1", the field line in `marcStr` (then `marcIndex`
    // becomes its tag).
    void parseRecordEntry(QString& marcIndex, QString& marcStr);
    // Adds a value to slot `index` (0 a, 1 b, 2 c, 3 h, 4 v), after U+0008
    // when the slot holds a value already.
    void addToMarcTitleField(qint32 index, const QString& value);

    // ---- Author and title (from the slots of field 245 and mRecord) ----
    QString parseAuthor();
    QString parseTitle();
    // True when the text names an editor or compiler; it is then cut to
    // start at that word and end before the next "$".
    bool editorOrCompilerStr(QString& str);
    // The last two characters of the text without its trailing spaces are
    // left as they are by upper-casing ("J.", "B", "9", "" all count).
    bool endsWithAnInitial(const QString& str);
    // Drops the sentences after a name written with initials.
    void removeExplanatorySentence(QString& str);
    // False when the text names a sound recording, phonodisc or graphic.
    bool KwPTitleCompatible(const QString& str);
    // The last character is a digit or lies in "A" to "z" (which holds "[",
    // "\", "^", "_" and "`" too), and is not "]".
    bool endsWithLetterOrNumber(const QString& str);

    // ---- Publication, edition and reprint (field 260, 500, 250) ----
    // The scratch array `kwlValues` (indices 0 to 7) carries the first
    // publication of a reprint (0 place, 1 publisher, 2 year) and the series
    // or volume data (3 volume text, 4 series statement, 5 number, 6 "True"
    // for a multi-volume count, 7 other designation) from parser to parser.
    // Slots 18 place, 19 publisher and 8 year; a repeated subfield of "260"
    // makes its first piece the first publication of a reprint, and without
    // one the first general note may name it.
    void parsePublisher(StringArray& kwlValues, StringArray& values);
    QString cleanupPlace(const QString& str);
    // Both clean their argument as well.
    QString cleanupPublisher(QString& str);
    QString cleanupYear(QString& str);
    // Indices 0 to 2 from the first reprint piece of the first note "500";
    // always answers "".
    QString getReprintPublisherFromNotes(StringArray& kwlValues);
    // Slot 13: the edition statement of "250", or the reprint statement.
    void parseEdition(StringArray& kwlValues, StringArray& values);
    // The style's reprint statement of indices 0 to 2, by the shared
    // edition template.
    QString createReprintPublisherString(StringArray& kwlValues);

    // ---- Series and volumes (field 490, else 300) ----
    // Indices 3 to 7, then slot 17 the statement and slot 16 its kind.
    void parseMultiVol(StringArray& kwlValues, StringArray& values);
    // The series or multi-volume statement by the shared multi-volume
    // template; multiVolComboBox takes "Multi-vol." or "Series" when the
    // statement is not empty.
    QString toMultiPartString(StringArray& kwlValues, QString& multiVolComboBox);
    // "" is false, "True" true.
    bool isMultiVols(const QString& str);

    // The record under parse and its slots (for tests and dumps).
    const QString& record() const { return mRecord; }
    const StringArray& titleAttributes() const { return mTitleAttributes; }

    // Stores the setting "DatabaseServerName".
    void setLastUsedLibraryName(const QString& serverName);

    // The query of a term: an ISBN query, or an author-or-title query.
    QString generateQueryString(const QString& searchTerm);
    // The server table (display name to "host:port/database"), for tests
    // and dumps.
    const std::shared_ptr<Dictionary>& servers() const { return mServers; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString LastUsedLibraryName();
    void updateSearchParametersForLibrary(const QString& libraryServerName);
    std::shared_ptr<Dictionary> initializeServerList();
    QString RecommendedServerName(const QString& storedServerName);
    void BibliographyServerNames(StringArray& names);
    std::shared_ptr<Dictionary> parameters() const;
    // The reference library's own part template of a field type (5 year,
    // 7 edition, 9 multi-volume), asked for afresh; error 91 when the
    // callback gives none or one without the interface.
    template <class T>
    std::shared_ptr<T> partTemplate(qint16 whichType);
    // Whether the year template reads the text as a year.
    bool isYearByTemplate(const QString& str);

    StringArray mTitleAttributes;  // no slots before the first parse
    QString mRecord;
    StringArray incompatibleTitles;  // filled by the first media test
    reference::IEditorCallbackPtr mCallbackToSubformProxy;
    std::shared_ptr<Dictionary> mServers;
    std::shared_ptr<Dictionary> mSearchParameters;
};

template <class T>
std::shared_ptr<T> KwLibraryInterface::partTemplate(qint16 whichType)
{
    if (!mCallbackToSubformProxy)
        throw Error::objectNotSet();
    // A missing template and one of another class are both error 91.
    return requiredAs<T>(mCallbackToSubformProxy->DefaultOutputTemplate(whichType),
                         {.otherKind = CastError::ObjectNotSet});
}

}  // namespace quillo::search
