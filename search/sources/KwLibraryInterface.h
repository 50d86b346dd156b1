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
// database records raise error 438.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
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

    StringArray mTitleAttributes;  // no slots before the first parse
    QString mRecord;
    StringArray incompatibleTitles;  // filled by the first media test
    reference::IEditorCallbackPtr mCallbackToSubformProxy;
    std::shared_ptr<Dictionary> mServers;
    std::shared_ptr<Dictionary> mSearchParameters;
};

}  // namespace quillo::search
