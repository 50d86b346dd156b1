#pragma once
// OutputTemplateAuthor: the author template. It holds the list of names of
// one reference field (the authors, or the editors), up to eleven (see
// kMaxAuthorIndex), with their role (compilers, editors, translators), and
// renders it through its own output template engine with the separators a
// style's options give; its list parser takes the names off the front of a
// typed reference, and its single-name parser cuts each name into first
// name, last name and suffix.
//
//     OutputTemplateAuthor authors;
//     authors.Initialize(scratch);                   // a FormattedString
//     authors.Reset({.supportAnonAndPseudoAuthors = true, .editorTags = "comp.,ed.,trans.",
//                    .andSeparator = "and", ...});   // all twenty options
//     QString name = QStringLiteral("Berg, A. M.");
//     authors.parseAuthor(name, 0);                  // last "Berg", first "A. M."
//     QString typed = QStringLiteral("Berg, Anna, ed. The Book. Boston, 2001.");
//     authors.Parse(typed);                          // "Berg" "Anna", editor; typed "The Book. Boston, 2001."
//
// The engine's nine items: 0 to 5 the first to the sixth name, 6 the final
// name, 7 the et-al marker, 8 the role tag. Reset builds six separator
// strings from the options:
//
//     ANDSC  the and-separator: "" gives " ", a value starting with a space
//            stays as it is (" and"), any other gets a space on each side
//            ("and" gives " and ", "&" gives " & ")
//     ANDSP  "," + ANDSC                       (", and ")
//     ANDS2  ANDSC with twoAuthorsIsOnlyCaseHaveNoComma, else ANDSP
//     ANDS3  ANDSP with either comma option, else ANDSC
//     ETASP  etAlSeparator, EDSEP editorSeparator, unchanged
//
// and gives items 0 to 6 a normal row and a shortened row (used where the
// rendering's checking flag of the item is set), items 7 and 8 one row.
// Entry k of item i's row follows it when the next non-blank item is i + k:
//
//     next item          1 to 5   6                       7       8       none
//     normal row         ", "     ANDS2 after item 0,     ETASP   EDSEP   ""
//                                 ANDSP after the others
//     shortened row      ", "     ANDSC after item 0,     ETASP   EDSEP   ""
//                                 ANDS3 after the others
//
// Entry 0 (before the first non-blank item) is "" except for item 6 (ANDSP,
// shortened ANDS3) and item 8 (EDSEP). Item 7's row is "", EDSEP, "" and
// item 8's EDSEP, "". After one name written without a comma inside it (item
// 0's shortened row, and its note row without ReverseFirstOnFootnote) ETASP
// loses its comma: "Charon et al.", but "Quirk, Randolph, et al.".
//
// Role tags: editorTags holds three tags separated by "," (compiler, editor,
// translator; not trimmed, so a space after a comma stays); each is the
// singular, and the plural inserts "s" before its first period unless an "s"
// stands there already ("ed." gives "eds.", "(Comp.)" gives "(Comps.)",
// "trans." stays). Fewer than three tags, or a tag without a period, is the
// caller's error, reported through the error-trapping layer; Reset then
// keeps what it had set up before.
//
// Rendering (OutputTemplateAuthorRender.cpp) fills the nine items: the
// role tag (item 8) unless shortened; then either the et-al form, when (a
// note, or et al. in the reference list) and n reaches the threshold T, or
// the last parse met "et al.": with K names in et al. of 1 or more the first
// min(n, K) names and "et al." (item 7), with K below 1 the whole list and
// "et al."; or the whole list, the last of two to six names moved to item 6.
// A list of more than seven names joins its sixth and further names in item
// 5 and puts its last in item 6; a reference-list entry with more names than
// referenceListNamesBeyond gives the first referenceListNamesInEtAl and ",
// et al.", and with ellipsisBeyondSevenNames one of eight or more the first
// six, " . . . " and the last.
// With Turabian's options and the names John Adam Smith and Mary Jones:
//
//     toString(false)            "Smith, John Adam, and Mary Jones"   bibliography entry
//     toString(true)             "John Adam Smith, and Mary Jones"    full note
//     toString(true, true)       "Smith and Jones"                    short note
//     four names, toString(true) "John Adam Smith et al."
//
// Every member runs under the error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/template/OutputTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace quillo {
class Dictionary;
}

namespace quillo::template_ {

class OutputTemplateYear;

using reference::AnthologyEnum;
using reference::AuthorRecord;
using AuthorArray = Array<AuthorRecord>;

class OutputTemplateAuthor : public Object,
                             public reference::IAuthorTemplate,
                             public IOutputTemplateImplementor,
                             public ModuleVariables {
public:
    // Slots of the name list: 0 to kMaxAuthorIndex. A list holds its first
    // ten names, and a longer one its last name in the eleventh slot: enough
    // for a style that writes ten names, or the first seven and et al.
    // beyond them, and for one that writes the first six, ". . ." and the
    // last. The entry forms show seven (kFormNames): the first six and the
    // last.
    static constexpr qint16 kMaxAuthorIndex = 10;
    static constexpr qint16 kFormNames = 7;

    // Role words the list parser looks for, in this order.
    static inline const QStringList mEditorTokens{QStringLiteral("ed"), QStringLiteral("comp"), QStringLiteral("trans"),
                                                  QStringLiteral("eds"), QStringLiteral("comps")};
    static inline const QStringList mCompStrings{QStringLiteral("comp."), QStringLiteral("comps."),
                                                 QStringLiteral("(Comp.)"), QStringLiteral("(Comps.)")};
    static inline const QStringList mEditorStrings{QStringLiteral("ed."), QStringLiteral("eds."),
                                                   QStringLiteral("(Ed.)"), QStringLiteral("(Eds.)")};
    static inline const QStringList mTranslatorStrings{QStringLiteral("trans."), QStringLiteral("(Trans.)")};

    OutputTemplateAuthor();
    ~OutputTemplateAuthor() override;

    // Creates the engine and hands it formattedStr, then empties the names.
    // Sets no option and installs no rows: Reset must follow.
    void Initialize(IFormattedStringPtr formattedStr) override;
    // Stores the options and installs the nine items' rows (above). Leaves
    // the names, role flags, parse state and public fields other than
    // ReverseFirstOnFootnote and supportsSeparateSeriesVolumeEditor alone.
    void Reset(const reference::AuthorTemplateOptions& options) override;
    // Resets target (another author template, the editor template) from
    // this one's options: no reversal, the et-al threshold 99, no et-al in
    // the reference list, twoEditorsIsOnlyCaseHaveNoComma for the two-name
    // comma. No target raises 91; a target that is no author template 438.
    void CloneForEditorsNotReversed(const ObjectPtr& target, bool twoEditorsIsOnlyCaseHaveNoComma) override;
    // The three singular role tags joined with "," ("comp.,ed.,trans.").
    QString getEditorTags();

    bool supportsSeparateSeriesVolumeEditor() const override;
    void setSupportsSeparateSeriesVolumeEditor(bool value) override;
    QString Pseudoname() const override;
    void setPseudoname(const QString& value) override;
    qint16 AuthorType() const override;
    void setAuthorType(qint16 value) override;
    bool LastNameFirstForAuthor1() const override;
    void setLastNameFirstForAuthor1(bool value) override;
    bool ReverseFirstOnFootnote() const override;
    void setReverseFirstOnFootnote(bool value) override;
    bool MoreThanSevenAuthors() const override;
    void setMoreThanSevenAuthors(bool value) override;
    bool HasSeparateSeriesVolumeEditor() const override;
    // True also sets the editor role flag; false leaves the role flags.
    void setHasSeparateSeriesVolumeEditor(bool value) override;

    // ---- The names and the string forms (IAuthorTemplate) ----

    StringArray authors() override;
    void setAuthors(const StringArray& values) override;
    StringArray allAuthors() override;
    void setAllAuthors(const StringArray& values) override;
    bool Anthologies(qint16 Index) override;
    void setAnthologies(qint16 Index, bool value) override;
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    // The part template's form: toString(isFootnote, shortenedVersion, false, false).
    QString toString(bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote, bool shortenedVersion, bool isMinimal, bool isCitation = false) override;
    // Two words per name, last then first: a first name ending in an
    // initial gives its text before the last space unless that is itself
    // an initial ("Anna R." gives "Anna", "J. Q." nothing). One word alone
    // is cut into words at blanks, " & " and " and ", without brackets:
    // "American Psychological Association (APA)" gives
    // "American,Psychological,Association,APA".
    QString toKeywordList() override;
    void toCitationFormat(QString& form1, QString& form2) override;
    // str is cut at its first "&", or else at its first " and " (a word,
    // so "Brandt" stays whole), into the names before it (split at commas)
    // and the last author's name. The names go into the last fields of slots
    // 0, 1, ..., the last author's name (empty without a conjunction) into
    // the slot after them unless seven were written; first names, suffixes
    // and the count stay. More than seven names, or slots never set up
    // (no Initialize), return str unchanged.
    QString toMergedString(const QString& str) override;
    // A delimiter is a character of code 255 or below that is no ASCII
    // letter or digit ("Doe" and "Doe-Smith" are the same author).
    bool isSameAuthor(const QString& str1, const QString& str2) override;

    // The engine's callback: fills items 0 to 8 (above) and writes no
    // formatted item; never asks to render nothing.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;

    // ---- Steps of the rendering ----

    // The role tag: "(Vol. Ed.)" with separate series and volume editors;
    // else the tags of the set role flags (compiler, editor, translator),
    // plural for two names or more, joined "A and b" or "A, b, and c".
    QString Editor();
    // On the final name (item 6) of exactly two: with the forced "and" on,
    // a name that is a group (no initial) and does not begin with "for "
    // becomes "and " and the name.
    void HandleForceAndBetweenGroupAuthors(QString& str);
    // Item 0 the first author, items 1 to n - 1 the others.
    void ToArray(QStringList& items, bool isFootnote, bool shortenedVersion,
                 bool overrideHasSeparateSeriesVolumeEditor);
    // The first count names in the name items, those past the sixth joined
    // in item 5; withFinalName puts the list's last name in item 6 in place
    // of the count-th.
    void namesToItems(QStringList& items, qint16 count, bool withFinalName, bool isFootnote, bool shortenedVersion);
    // The list is written with " . . . " before its last name: it was typed
    // so (MoreThanSevenAuthors), or a reference-list entry of a style that
    // writes it holds eight names or more.
    bool writesEllipsis(bool isFootnote) const;
    // The first name, reversed in the bibliography (in notes only with
    // ReverseFirstOnFootnote), with the anonymous ("[Smith, John?]") or
    // pseudonym ("Quill, Ann [pseud.]") form when supported, and
    // " (Series Ed.)" with separate series and volume editors unless
    // overridden.
    QString toStringFirstAuthor(bool isFootnote, bool shortenedVersion, bool overrideHasSeparateSeriesVolumeEditor);
    // One name: Reverse "Smith, J. A." (or "Smith J. A." without the comma
    // option), else "J. A. Smith"; without useFirst the last name alone.
    QString toStringAuthor(qint16 Index, bool Reverse, bool useFirst);
    // The first-name part: as stored unless initials only apply to a name
    // with lower-case letters: "John Adam" gives "J. A." or "JA".
    QString toStringAuthorFirst(const AuthorRecord& str);
    // author, the joint (" ", or ", " when reversed with the comma option
    // unless forceUseSpace) and postFix; without periods on initials "Jr."
    // and "Sr." lose theirs.
    QString addPostFix(const QString& author, const QString& postFix, bool forceUseSpace);
    // "[" str "]", or "?]" with addQuestionMark unless str ends with "?";
    // empty stays empty.
    QString surroundWithBrackets(const QString& str, bool addQuestionMark);

    // ---- Helpers of the rendering and the parsers ----

    // Nine flags for a rendering: the name items 0 to 6 use their shortened
    // rows when shortenedVersion, the et-al marker and role tag never do.
    QList<bool> checkingArray(bool shortenedVersion);
    // Empties the name slots and the three role flags (the count is
    // the caller's).
    void ClearAuthors();
    // The display names of positions 0 to mNumAuthors - 1.
    QStringList displayNames();
    // Empties the list and parses the elements from index 0 up to the first
    // empty one or `most` of them into the slots.
    void replaceAuthors(const StringArray& values, int most);
    // Whether the list was never dimensioned (empty slots still count as a list).
    bool isEmptyArrayAuthor(const AuthorArray& testArray);
    // Keeps value as the parse's residue unless one is held already.
    void setResidue(const QString& value);
    // Installs item 0's rows for the bibliography and for notes (see the .cpp).
    void installFirstNameRows();
    // Installs one item's rows in the engine (never formatted).
    void Add(qint16 Index, bool isChecking, const QStringList& separators);
    // The role tag, or its plural (rule above). A tag whose only period is
    // its first character is its own plural.
    QString generateTag(const QString& templ, bool isPlural);
    qint32 Min(qint32 a, qint32 b);
    qint32 max(qint32 a, qint32 b);

    // ---- The single-name parser ----
    //
    // A list is cut at ", " into names: a name spans one element (first name
    // first: "Anna Berg"), two (last name first, "Berg, Anna", or with a
    // suffix element, "Anna Berg, Jr.") or three ("Berg, Anna, Jr."); a text
    // holding " and " is one name. Each name goes into the slot of its
    // position; positions above kMaxAuthorIndex store nothing.

    // Cuts the first name off the list str and stores it at Index; then
    // either hands the rest to the residue (treatTheRestAsResidue) or cuts
    // the rest into the following slots. A one-name list, or one holding
    // " and ", is parsed in str itself, which keeps parseAuthor's edits.
    void parseAndRemoveAuthor(QString& str, qint16 Index, bool treatTheRestAsResidue);
    // Splits one name into the slot at Index and counts it. str loses what
    // the steps take off: brackets and pseudonym, suffix, a final period
    // (unless after an initial), a trailing comma.
    //
    //     "Berg, A. M."          last "Berg", first "A. M."      (last name first)
    //     "Berg AM"              last "Berg", first "AM"         (initials after the last name)
    //     "Paul van Dam"         last "van Dam", first "Paul"
    //     "Tom Kale Jr."         last "Kale", first "Tom", suffix "Jr."
    //     "Anna Lena Berg"       last "Anna Lena Berg"           (three plain words: a group name)
    //     "Wren, Lena [Ada Holt]"  AuthorType 2, Pseudoname "Ada Holt"
    //     "[Wren, Lena?]"        AuthorType 1
    void parseAuthor(QString& str, qint16 Index);
    // Takes a suffix ("Jr.", "Sr.", a Roman numeral of two letters or more
    // after a surname) off str into the slot's postFix, or clears postFix.
    void parseAndRemovePostfix(QString& str, qint16 authorIndex);
    // Stores last = words[0] and first = words[1]; an abbreviated first name
    // ("A.") is completed from the previous entry's text when it names the
    // same person there ("Berg, Anna R., ..." gives "Anna R.").
    void parseAndRecoverFirstName(qint16 Index, const QStringList& words);
    // One word, or a particle and one word ("van Dam").
    bool isLastName(const QString& str);
    // "Jr", "Jr.", "Sr", "Sr.", or a text whose last word is a Roman numeral.
    bool isPostFix(const QString& str);
    // "van", "von", "de", "du", "di" or "le", in any case.
    bool isPartialLastName(const QString& str);
    // "group", "foundation" or "association", in any case.
    bool isInstitutionWord(const QString& str);
    // A word that names a body: "Council", "Press", "Incorporated", "Inc.".
    static bool isCorporateWord(const QString& word);
    // A body's name, never inverted: "U.S. Census Bureau" (three words or
    // more ending in a corporate word), "Real Academia Española" (three words
    // holding one), "Adobe Systems, Inc." (a company's
    // ending after the comma), "APA Style" (an acronym of three capitals or
    // more before a word).
    static bool isCorporateName(const QString& str);
    // Not empty, and none of its words is an initial.
    bool isGroupAuthor(const QString& str);
    bool endsWithAnInitial(const QString& str);
    // words[Lower] to words[Upper] joined with single spaces.
    QString createString(qint16 Lower, qint16 Upper, const QStringList& words);

    // ---- The list parser (OutputTemplateAuthorListParser.cpp) ----
    //
    // Parse cuts the names off the front of a typed reference and hands the
    // rest back in str:
    //
    //     "Smith, J. A., & Jones, M. (2001). Title."
    //         names  "Smith" "J. A." and "Jones" "M."     str  "(2001). Title."
    //     "Smith, John, ed. The Book. Boston, 2001."
    //         names  "Smith" "John", editor flag           str  "The Book. Boston, 2001."
    //
    // Its steps: trim; take the residue off (the chain below); clear the list
    // and the flags (LastNameFirstForAuthor1 becomes true, what a text
    // without names gives); role tags; "et al."; ", for " becomes
    // ", and for "; the final name cut at " and ", " & " or the AMA last
    // comma; the names; a group name holding " and " put back together;
    // three-word personal names split into given names and surname
    // ("Gabriel García Márquez" gives "Márquez" "Gabriel García").

    // residueAlreadyRemoved: the text after the first name is a name too,
    // not residue (the residue chain runs either way). A plain name
    // (plainName) is stored without the steps, as they would store it.
    //
    // A ";" separates names as a comma does between names, but never inside
    // one, so a student can list inverted names without ambiguity (see
    // parseSemicolonList): "DeVita, Vincent T.; Hellman, Samuel" and
    // "DeVita VT; Hellman S" are two names each.
    void Parse(QString& str, const QString& previousStr, bool residueAlreadyRemoved) override;
    void Parse(QString& str, const QString& previousStr = QString()) override;
    // Parse with mNamesAreStored set for the one parse.
    void ParseStored(QString& str) override;
    // Reads the names of str that stand before a ";": each piece before one
    // is parsed as a list of its own, and taken while it is names alone (no
    // residue, no "et al."); the text from the first piece that is not, up
    // to the end, is parsed as the last names and the residue ("DeVita VT;
    // Hellman S; Rosenberg SA, eds. Cancer. Philadelphia, PA: Lippincott;
    // 2008." keeps its ";" before the year in the residue). The names go into the slots
    // in their order, the role flags of every piece hold for the list; a
    // piece "et al." closes the list as after a comma. False when no piece
    // before a ";" is names, str then changed only where its one ";" stood
    // before "et al.".
    bool parseSemicolonList(QString& str, const QString& previousStr, bool residueAlreadyRemoved);
    // Two names of which the first is a group name without a given name
    // and the second has no suffix: one group name that holds "and".
    bool isOneAuthorWithAnAndInIt();
    // Two names of which the second is a body's ("Pantagraph Printing and
    // Stationery Company"), neither with a suffix: one body that holds "and"
    // when the names hold no comma.
    bool isOneBodyWithAnAndInIt();
    // One name of several words, none of them initials, that closes the
    // entry's first sentence (see mLoneNameIsBodyByForm): `typed` is the
    // text parsed, `names` the names cut from it.
    bool isLoneNameOfABody(const QString& typed, const QString& names);
    // One name of two words or more, none of them initials, capitals alone
    // ("AM", "APA") or a list's "and" or "&": what a person's name written
    // for a reference list never is, inverted ("Berg, Anna") or with its
    // initials ("Berg AM").
    bool isNameWrittenWhole(const QString& names);
    // A given name and a regnal numeral in capitals: "Elizabeth I", "Louis XIV".
    bool isRegnalName(const QString& str);

    // The residue chain: the first of eight marks of the end of the list
    // decides; each step cuts str before its mark and returns the residue,
    // "" when its mark is absent.
    QString parseAndRemoveResidue(QString& str);
    // "Aaa, A., . . . Hhh, H. (2010). Title." gives "Aaa, A., & Hhh, H." and
    // "(2010). Title."; sets MoreThanSevenAuthors on every call.
    QString parseAndRemoveElipses(QString& str);
    // "Smith, J. (n.d.). Title." gives "Smith, J." and "(n.d.). Title.".
    QString parseAndRemoveResidueNoDate(QString& str);
    // The first "(" when it holds a year or "in press".
    QString parseAndRemoveResidueBracket(QString& str);
    // A left double quotation mark: "Smith, John. \u201CTitle.\u201D" gives "Smith, John".
    QString parseAndRemoveResidueQuote(QString& str);
    // A role word ending a piece cut at "." and then at ","; kNoRoleWord
    // when there is none.
    QString parseAndRemoveResidueEditor(QString& str);
    // The only period of the text, after an initial, followed by more than
    // one word and no comma: "Smith, John Q. The Title" gives "Smith, John Q".
    // The list goes on where what follows opens with "and" or "&", or where
    // the initial stands in a name written given name first and a surname
    // follows it (isSurnameAhead): "Sandra M. Gilbert and Susan Gubar" stays whole.
    QString parseAndRemoveResidueSinglePeriod(QString& str);
    // The text after a middle initial begins with a surname: up to the
    // final-name conjunction ("and", "&") or the end, one to kSurnameWords
    // words, each capitalised or a particle ("de", "van"), the last
    // capitalised: "Gilbert and Susan Gubar", "García Márquez", "de Vries";
    // not "The Title of the Book".
    bool isSurnameAhead(QStringView after);
    static constexpr qsizetype kSurnameWords = 3;
    // The first period that ends neither an initial, "et al.", a suffix, an
    // edition, a role word nor "vol.".
    QString parseAndRemoveResidueByInitials(QString& str);
    // The first comma-separated piece that begins with a digit; str keeps
    // the pieces before it.
    QString parseAndRemoveResidueByNumeral(QString& str);

    // ---- Role words and editions ----

    // The residue after the last of the first run of role pieces of str cut
    // at separator; "" for an empty str; kNoRoleWord when no piece is one.
    QString processEditor(QString& str, const QString& separator);
    // An edition statement taken for a role word ("Smith, J. 2nd ed.") goes
    // from author to the front of residue.
    void editionMisinterpretedAsEditor(QString& author, QString& residue);
    // A role word ("ed", "comp", "trans", "eds", "comps") in a piece; when
    // true, strIn may be completed with ".", ")" or ".)": " (Ed" gives " (Ed.)".
    bool isEditor(QString& strIn);
    // Piece i of pieces (a text cut at commas) is the given name "Ed" (or
    // "ED"), not the role word: typed without a period, as the second of a
    // "Family, Given" pair (an odd number of pieces before it), after a lone
    // surname ("Cleary, Ed, Siebert, Jurgen", "Folsom, Ed, and Price, …").
    bool isGivenNameEd(const QStringList& pieces, qsizetype i);
    // "2nd ed", "rev. ed.", "New ed.": the word before suffix (exactly "ed")
    // begins with a digit or is "new", "enl", "rev" or "in".
    bool isEdition(const QString& str, const QString& suffix);
    // Index (1-based) is the period of " jr." or " sr." (any case).
    bool isAtSuffixIndex(const QString& str, qint32 Index);
    // Index (1-based) is the period of the first "et al." of str.
    bool isAtEtAlIndex(const QString& str, qint32 targetIndex);
    // Index (1-based) is the period of an initial ("J.", "J.K."), "-P.",
    // "Dr." or "St.".
    bool isAtInitialOrPostfixIndex(const QString& str, qint32 Index);

    // ---- Role tags, "et al." and the final name ----

    // Takes the role tags off str and sets the role flags.
    void parseAndRemoveAnthology(QString& str);
    // The tags of one role, at the end of str or once inside it.
    bool parseAnthologyTag(QString& str, qint32 anthology);
    // Cuts str before " " + tag and offers what follows as residue.
    bool removeWithResidue(QString& str, const QString& tag);
    // Takes " (Series Ed.)" and " (Vol. Ed.)" off str; true when both were there.
    bool parseSeparateSeriesAndVolumeEditors(QString& str);
    // Takes " et al." off str; true when the whole list was read from the
    // previous author text (Parse then stops).
    bool parseAndRemoveEtAl(QString& str);
    // "Smith, J., Jones, K., Lee, M." gives "Smith, J., Jones, K., & Lee, M.".
    void insertAndForFinalAuthor(QString& str);
    // The final name, cut off at " and ", " & " or the AMA last comma; "".
    QString parseAndRemoveAndSeparator(QString& str);
    // "Lee M", "Brown LK", "Hoare CAR": a surname and at most two capitals
    // without periods, or three or four capitals (AMA writes up to four).
    bool handleAMAException(const QString& str);

    // ---- Shortened references ----

    // The author part of a shortened note or citation, cut off the front of
    // str: "Smith et al., Short Title, 45." gives "Smith" and leaves
    // "Short Title, 45."; "" when str starts with a locator ("45.", "pp. 4").
    QString parseAndRemoveShortenedReference(QString& str) override;
    bool parseAndRemoveShortenedEtAl(QString& str, QString& authorStr);
    bool parseAndRemoveShortenedAnd(QString& str, QString& authorStr);

    // What processEditor answers when no piece is a role word.
    static inline const QString kNoRoleWord = QStringLiteral("__UNINITIALIZED__");

    // ---- Plain names ----
    //
    // Most author parts of a bibliography entry are one name of plain
    // letters, last name first: "Berg, Anna", "Berg, Anna." or, with the
    // title's article the entry walk left, "Berg, Anna. The". Parse stores
    // such a name, and toString renders a list of one name without role or
    // et al., as the long way would, without running its steps.

    // The parts of a plain name: each a word of ASCII letters, the given
    // name of three or more with a lower-case one, the residue empty or one
    // word after ". ". None for a text any step of the long way could read
    // otherwise: a given name ending in "dr", "st" or "vol" before a full
    // stop, or in "jr" or "sr"; letters of a role word ("ed", "comp",
    // "trans") anywhere.
    struct PlainName {
        QStringView last, given, residue;
    };
    static std::optional<PlainName> plainName(QStringView str);
    // Whether Parse and toString take the shortcuts above; tests turn them
    // off to read the same texts the long way.
    bool plainShortcuts = true;

    // ---- State, as the rendering and the entry forms read it ----

    // The name in slot index (0 to kMaxAuthorIndex).
    const AuthorRecord& author(int index) const;
    qint16 numAuthors() const { return mNumAuthors; }
    bool anthology(AnthologyEnum role) const;
    // The previous entry's text, which the parse driver hands over before a
    // parse (read by the first-name recovery).
    void setPreviousStr(const QString& value) { mPreviousStr = value; }
    bool parsedAnEtAl() const { return mParsedAnEtAl; }
    const QString& residue() const { return mResidue; }
    // The engine (error 91 before Initialize).
    OutputTemplate& outputTemplate();
    const OutputTemplate& outputTemplate() const;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The template library's context, looked up once for the object: the
    // parser and the rendering enter dozens of frames a parse.
    LibraryContext& ctx() const { return *mContext; }
    LibraryContext* mContext;

    AuthorRecord& slot(qint16 index);
    // Parse's state for a plain name, as the long way leaves it.
    void storePlainName(const PlainName& name, const QString& previousStr);
    // toString's result for one name without role or et al. when the
    // engine's row of the first name puts nothing before or after it; none
    // otherwise.
    std::optional<QString> oneNameString(bool isFootnote, bool shortenedVersion, qint16 etAlTrigger);
    // One cut of parseAndRemoveAuthor: stores the first name of text at
    // index and puts what follows it into theRest; false when the whole
    // text was one name.
    bool cutFirstAuthor(QString& text, qint16 index, QString& theRest);
    // Whether a surname stands before a Roman numeral that ends a name.
    bool surnameBeforeNumeral(const QString& before);
    // Where the last word of str begins (0-based): after the later of its
    // last space (trailing spaces disregarded) and its last comma.
    qsizetype lastWordStart(const QString& str);
    void storeGroupName(const QString& str, qint16 Index);
    // A list element that ends the name before it: "Jr.", "Sr.", or a Roman
    // numeral in capitals ("III", not the surname of "Wei Li" or "Dix").
    bool isSuffixElement(const QString& element);
    // A body's name of three words or more and its division after the
    // comma, neither with an initial or an "and", closing the names'
    // sentence ("Oregon State University Libraries, Special Collections").
    bool isBodyWithItsDivision(const QString& element, const QString& next);
    // A surname of several words typed last name first, as the comma and
    // the given name after it show: "García Márquez" before "Gabriel",
    // "Vázques de Parga" before "Luis". The given name is one name word,
    // alone or with initials ("Luis M."), or initials alone ("G."); two
    // name words ("Tom Kale") are the next name of a list, unless the
    // surname holds a particle between its words and the given names hold
    // none: "Fustel de Coulanges" before "Numa Denis" is one person, whom a
    // list in normal order would name "Numa Denis Fustel de Coulanges".
    // Only where the names end their sentence (see mNamesEndTheirSentence).
    bool isSurnameBeforeGivenName(const QString& element, const QString& next);
    // Three or four capitalised name words typed first name first that the
    // name step stored whole ("Gabriel García Márquez", "John Stuart Mill",
    // "Wendy Hui Kyong Chun"): no initial, no particle, no institution word.
    bool isSeveralWordPersonalName(const QString& str);
    // Splits such names in slots 0 to the count: the last word is the
    // surname, the words before it the given names.
    void splitSeveralWordPersonalNames();

    // Names.
    AuthorArray mAuthors;
    qint16 mNumAuthors = 0;
    std::array<bool, reference::MAX_ANTHOLOGY> mAnthologies{};
    bool mHasSeparateSeriesVolumeEditor = false;
    qint16 mAuthorType = 0;
    QString mPseudoname;
    bool mLastNameFirstForAuthor1 = false;
    bool mMoreThanSevenAuthors = false;
    // Set while a citation is rendered: its family names stand without their
    // generation ("Roediger & Karpicke", never "Roediger, III & Karpicke").
    bool mFamilyNamesWithoutSuffix = false;

    // Options.
    bool mSupportAnonAndPseudoAuthors = false;
    std::array<QString, reference::MAX_ANTHOLOGY> mEditorTagsSingular;
    std::array<QString, reference::MAX_ANTHOLOGY> mEditorTagsPlural;
    QString mAndSeparator;
    // Item 0's normal and shortened rows as Reset built them; the note's
    // row is derived from them by installFirstNameRows.
    std::array<QStringList, 2> mFirstNameRows;
    bool mTwoAuthorsInCitationIsOnlyCaseHaveNoComma = false;
    bool mReverseFirstOnFootnote = false;
    bool mReverseSecondaryAuthors = false;
    bool mReversedAuthorUsesComma = false;
    qint16 mNumAuthorsToTriggerEtAl = 0;
    qint16 mNumAuthorsToTriggerEtAlCitation = 0;
    qint16 mNumAuthorsToTriggerEtAlMinimalString = 0;
    qint16 mNumAuthorsInEtAl = 0;
    qint16 mNumAuthorsInEtAlMinimalString = 0;
    bool mEtAlInReferenceList = false;
    QString mEtAlSeparator;
    QString mEditorSeparator;
    bool mInitialsOnly = false;
    bool mInitialsUsePeriods = false;
    bool mForceAndBetweenGroupAuthors = false;
    bool mSupportsSeparateSeriesVolumeEditor = false;
    qint16 mReferenceListNamesBeyond = 0;
    qint16 mReferenceListNamesInEtAl = 0;
    bool mEllipsisBeyondSevenNames = false;

    // Parse state.
    QString mResidue;
    // Set while parseSemicolonList parses one of its pieces.
    bool mInSemicolonPiece = false;
    QString mPreviousStr;

    // Owned objects.
    std::unique_ptr<OutputTemplate> mOutputTemplate;
    // The year template that recognises a year in brackets in the residue
    // (made by Initialize, used for its year test only).
    std::shared_ptr<OutputTemplateYear> mYearTemplate;
    // The name particles, made on the first call of isPartialLastName.
    std::unique_ptr<Dictionary> partialLastNames;
    // Whether the typed names end their text or a sentence of it, as the
    // author part of a bibliography entry does ("García Márquez, Gabriel.
    // Title"). Otherwise ("Jane Doe, Leviathan, 5.", a note) no surname of
    // several words is read before a comma. Set by the list parser for its
    // parse; true for every other caller.
    bool mNamesEndTheirSentence = true;
    // The entry's form tells a body from a person: one name, without a
    // comma, closes the entry's first sentence before more of the entry or
    // with its own period ("Amnesty International. Title."). A bibliography
    // or reference list writes its first person's name inverted ("Service,
    // Robert.") or with initials after it ("Service R."), so such a name of
    // several words is a body's, kept whole whatever its words. Set by the
    // list parser for its parse.
    bool mLoneNameIsBodyByForm = false;
    // The names are followed by a comma and more of the entry, as a note
    // writes them ("Robert Service, Title"): a person's name stands first
    // name first there, so no word of it makes a body of two words.
    bool mNamesBeforeAComma = false;
    // The text is a record's author field (ParseStored): a name without a
    // comma is kept whole, never cut into given name and surname.
    bool mNamesAreStored = false;

protected:
    // The last parse removed an "et al." from the typed list: every
    // rendering then ends in "et al.". Set by the list parser.
    bool mParsedAnEtAl = false;
};

}  // namespace quillo::template_
