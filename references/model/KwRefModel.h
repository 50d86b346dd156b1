#pragma once
// KwRefModel: the reference model of one reference kind (0 book, 1
// periodical, 2 reference work, 3 web page, 4 e-mail) in the active
// document. It holds the kind's stored references keyed by internal key,
// the entry being edited (current entry) and the reference being typed
// (unsaved entry), the kind's fixed settings from its entry frame, and its
// binding to the document's current style; it keys, stores, loads and
// removes references through the kind's document store.
//
//     auto model = std::make_shared<KwRefModel>(controller);   // the controller that owns it
//     model->Initialize(0, doc->Variables(), adapter, settings, displayIndex, 0, slotList, keyToInternalIndex);
//     model->ChangeFormatType();                    // the style's book object reads the current entry
//     model->currentItem()->setTitle(QStringLiteral("abc"));
//     model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, isExisting);   // "Book\babc~~~~~~Paper1"
//
// Keys (see KwRefModelKeys.cpp): the internal key is the kind letter, "_"
// and the signed decimal CRC-32 of the three key values joined by U+0008,
// lower-cased ("B_-865304595" for a book titled "abc"); the shared-database
// key is the CRC-32 of the kind letter, the key values and the kind number
// joined by blanks ("-50410763"); the display key is the kind's name,
// U+0008 and the four display values joined by "~~~".
//
// Locations: a record's slot 3 holds the name of the document that stores
// it, or "My RevizeRodeziro" for one held only in the local database. The
// document name "__USE_OLD_LOCATION__" keeps every record's location.
//
// The model reaches the controller through IKwRefModelController (the
// controller that made it, handed to its constructor) and the style through the entry object
// that CommonPropertyFunctions::formatter hands out. Every member runs under
// the reference library's error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IKwRefController.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/interfaces/OwnDatabase.h"
#include "references/model/NamesakeRule.h"
#include "references/model/SameAuthorCitation.h"
#include "references/store/ISerializerRevizeRodeziro.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillo::reference {

class ModelWrapper;
class KwRefFormatterSettings;
class Serializer;
class IKwRefModelController;
class DataSourceRestore;

using ModelWrapperPtr = std::shared_ptr<ModelWrapper>;

// Passed as a document name: every record keeps its own location.
inline const QString kUseOldLocation = QStringLiteral("__USE_OLD_LOCATION__");

class KwRefModel : public Object, public IKwRefModel, public ModuleVariables {
public:
    // `controller` is the one that keeps the model: it answers the model's
    // questions about the local database, the search votes and the other
    // kinds. While it is gone (or none was given) those questions fail with
    // error 91.
    explicit KwRefModel(std::weak_ptr<IKwRefModelController> controller);
    ~KwRefModel() override;
    KwRefModel(const KwRefModel&) = delete;
    KwRefModel& operator=(const KwRefModel&) = delete;

    // ---- State, set-up and style binding
    // Steps 1 to 8 in order; a settings text that does not convert (VB's
    // CBool and CInt) ends the set-up there, earlier fields keep their values.
    void Initialize(qint32 referenceType, const word::VariablesPtr& theVariables,
                    const ISerializerRevizeRodeziroPtr& revizeRodeziroSerializer, const StringArray& settings,
                    const Array<qint16>& ReferenceFormDisplayIndex, qint16 keyIndex,
                    const Array<qint16>& controlIndicies, const std::shared_ptr<Dictionary>& keyToInternalIndex);
    // A new record of the kind: a clone of the cloning template.
    ModelWrapperPtr build();
    bool hasReferenceDatabase();
    // Binds the model to the active document's current style (or to the
    // style of that display name); the formatter settings, or null when the
    // binding failed.
    std::shared_ptr<KwRefFormatterSettings> ChangeFormatType(const QString& displayName = QString());
    QString OutputTypeOverride();
    bool restartingFootnoteNumberingAtEachChapter();
    ObjectPtr outputTemplate(qint16 whichType) override;
    bool supported();
    qint16 referenceListitemIndex();
    qint32 rangeOfElidingCitations();
    void ResetModel(const QString& key, bool keepOldValues);
    void clearUnsavedEntry();

    // ---- Keys and identity
    QString encodeKeyStr(const StringArray& values, qint32 encodingType);
    QString KeyStr(const ModelWrapper& entry, qint32 encodingType);
    QString ValuesToInternalKey(const StringArray& values);
    static QByteArray StringToByteArray(const QString& strInput);
    bool KeyIsCompletelyInitialized();
    bool KeyIsCompletelyInitializedImpl(const ModelWrapper& entry);
    bool isSameEntry(const StringArray& values);
    // Whether the current entry holds nothing but what a new record of the
    // kind holds: no field typed, pasted or loaded (a new entry's preview
    // shows only the style's stand-ins for what is missing, "N.p., n.d.").
    bool currentEntryIsBlank();
    // Whether the paper itself stores the reference with these key values
    // (the row texts of the reference list), not only the own database.
    bool isStoredInPaper(const StringArray& values);
    // The current entry's texts that isSameEntry compares, one per column
    // of the reference form's list (from 0), so that a walk over the list
    // reads them once.
    StringArray sameEntryTexts(qint32 lBound, qint32 uBound);
    bool exists(const QString& key);
    void DisplayKeyStrings(StringArray& keyValues);
    QString bookmarkName(const StringArray& values);
    qint32 RandomNumber(qint32 Upper, qint32 Lower);
    void ResetModelToThisKey(const StringArray& values, bool keepOldValues);
    void ResetCurrentEntryToOldValues();
    // Re-keys a reference just read from the document under `key`, read in
    // the layout of `fileVersion`; `key` comes back as the key it is stored under.
    void UpdateKeyIfNecessary(QString& key, ModelWrapper& entry, float fileVersion);

    // ---- Storing, loading, upgrading and removing
    QString UpdateModel(const QString& documentName, bool firstLoad, bool rebuild, float fileVersion,
                        bool& isExistingEntry);
    QString getItemMetadata(ModelWrapper& wrapper, const QString& newLocation, QString& kwdbKey, StringArray& values,
                            bool isExistingEntry);
    void addImpl(const QString& key, const ModelWrapperPtr& entry);
    void addEntry(const QString& key, float fileVersion, const QString& documentName);
    bool removeEntry(const QString& key, bool isCurrentEntry);
    bool RemoveCurrentEntry();
    void upgradeDatabase(const QString& location, float fileVersion);

    // ---- Search keywords
    QString generateRevizeRodeziroSearchKeywords(const StringArray& words);
    QString getRevizeRodeziroSearchKeywords(const QString& key);
    QString dictionaryToList(const Dictionary& keywordSet);

    // ---- Shared-database switch and location changes
    bool supportKwDb();
    void EnforceKwDbPrivacyPolicy();
    void getPayload(ModelWrapper& item, const QString& searchKeyWords, const QString& location, StringArray& Data);

    // ---- Entry parsing and form synchronisation (KwRefModelSync.cpp)
    // Parses a typed, pasted or dropped reference into the unsaved entry,
    // which becomes the current entry. Text comes back with a same-author
    // prefix replaced by previousAuthor and trimmed; title may receive the
    // title the style found. The form is refreshed when synchronizeGUI is set.
    void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                           bool synchronizeGUI);
    // Makes the stored reference with the values' key current (the values
    // are not applied), or else writes the non-empty values into the
    // unsaved entry under the privacy rule; then refreshes the form.
    void SynchronizeToValues(const StringArray& values);
    // The current entry's author.
    QString author();
    // author and title receive the current entry's; the form is refreshed.
    void SyncGui(QString& author, QString& title);
    // One field of the form changed: the current entry's slot takes it.
    void widgetChangeHandler(qint16 index, const QString& val);
    // A preview pane's edited text, in the pane's form; Text comes back trimmed.
    void rtfChange(QString& Text, QString& titleStr, bool isFootnote);
    // The style's title of an entry text; "" for an empty text (the style is
    // not asked). title is the known decorated part and may receive the answer.
    QString FindTitle(const QString& Text, QString& title, QString& subTitle, bool isFootnote);
    // Takes the text apart into the current entry: through the style's
    // citation template when it is an in-text citation of a note pane, else
    // through the style's reference object. Text comes back trimmed.
    void parseEntry(QString& Text, QString& titleStr, bool isFootnote, bool overrideCitationChecking);
    // Whether the note-form title found in Text is the current entry's title
    // (ignoring case); a title equal to the current author counts as none.
    bool SameItalicizedTitle(const QString& Text, QString& decoratedComponent, QString& subTitle);
    // Sets the record's location to documentName, unless that is
    // "__USE_OLD_LOCATION__".
    void updateHiddenFields(ModelWrapper& wrapper, const QString& documentName);
    // Hands the current entry's values to the entry form.
    void SynchronizeFieldsWithModel();
    // str without blanks at either end; str is trimmed too.
    QString preprocessRichTextboxProcessing(QString& str);
    // Cuts the period of each abbreviated month name ("Jan.", "Sept.", ...)
    // that stands as a word, from abbreviation startingIndex on.
    void stripPeriodsFromDates(QString& str, qint16 startingIndex);

    // ---- Dates and ordinals (KwRefModelDates.cpp)
    // A date in canonical form (useDefaults) or in the style's form.
    QString FormatDate(const QString& str, bool isAccessDate, bool useDefaults) override;
    QString FormatAccessDate(const QString& str, bool useDefaults);
    // A date typed in figures: "9/13/1987" (month first) or "1987-09-13".
    static bool isNumericDate(const QString& str);
    QString FormatPublishDate(const QString& str, bool useDefaults);
    // The kind's canonical publication-date pattern.
    QString DefaultPublishDateFormatStr(bool isJournal);
    // The year the style's in-text citation template prints.
    void setYear(const QString& value);
    // The ordinal of a number text ("2" -> "2nd"), as the style writes it.
    QString spinNumToStr(const QString& spin);

    // ---- Rendering (formatStr in KwRefModelDates.cpp, the rest in KwRefModelRender.cpp)
    // Every member that takes a rendering may hand the caller another object
    // (a cached copy) in its place: callers go on with what the parameter
    // holds afterwards.
    // str parsed and rendered by the bound style's part template of whichType.
    QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                      bool shortenedVersion) override;
    // The record's author field (str) rendered by the bound style's author
    // template, read as stored names.
    QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion) override;
    // The current entry as a note or bibliography entry (or the style's
    // in-text citation in a note pane of a citation document); 1 when
    // rendered, another value when the style disables the pane (the quoted
    // reason is then the only phrase added).
    qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType);
    // The minimal in-text citation after the text str, or the bibliography
    // form when the style uses the default template.
    void ToMinimalFormattedString(IFormattedStringPtr& formattedStr, const QString& str);
    // item's whole rendering, served from its cache when it has one; each
    // step's failure is skipped. item must be the style object's data source.
    void ToLongFormattedString(IFormattedStringPtr& formattedStr, const ModelWrapperPtr& item, bool isFootnote);
    // The record the panes show for the current entry: the entry itself,
    // or, for a book typed with its editors alone, a copy led by them as
    // UpdateModel stores it, made the style object's data source until
    // restore ends.
    ModelWrapperPtr shownRecord(std::optional<DataSourceRestore>& restore);
    // The HTML bibliography entry of the stored reference behind a bookmark
    // name; "" when the model does not hold it.
    QString bibliographyStr(const QString& key);
    // Runs body with the stored reference of internal key `key` as the
    // current entry and the style object's data source, as when the form
    // shows that work; the current entry is back afterwards, however body
    // ends. Nothing runs when the model holds no such reference.
    void asCurrentEntry(const QString& key, const std::function<void()>& body);
    // The style's title of a bibliography paragraph.
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange);
    // The same from the paragraph's text and the italic or underlined parts
    // the engine found in it (FindDecoratedComponent: decorated, subTitle);
    // they count only for kinds whose titles are italic.
    QString FindTitleInBibliographyText(const QString& text, const QString& decorated, const QString& subTitle);
    // The current entry as a bibliography entry, with the phrases a
    // bibliography is sorted by; the same object at every call.
    IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase, QString& yearPhrase,
                                                QString& sameAuthorStr);
    // Whether another work the paper stores has exactly entry's author
    // text, of this kind or of another kind (a book and an article of one
    // author); records the form lists from the reference database alone do
    // not count.
    bool hasOtherTitlesByAuthor(const ModelWrapper& entry);
    // Whether the paper stores the work of this internal key.
    bool inPaper(const QString& key) const;
    // The kind's works the paper stores, each as its internal key and its
    // author text as stored ("B_-844731093", "Shelley, Mary").
    QList<std::pair<QString, QString>> paperAuthors();
    // The citations of the kind's stored works of `keys`, in the current
    // style's citation form, in each namesake and title form, and the form
    // NamesakeRule gives among the paper's works and `adding` (the internal
    // key and author text of an entry on its way into the paper).
    QList<SameAuthorCitation> citationsOf(const QStringList& keys, const std::pair<QString, QString>& adding = {});
    // How the citation of `entry` names its author among the paper's works
    // of every kind, entry counted among them (NamesakeRule).
    CitationNaming citationNaming(const ModelWrapper& entry);
    // The paper's works of every kind as their citations name their
    // authors, with `extra` (key and author text) when the paper lacks it.
    QList<CitedWork> citedWorks(const std::pair<QString, QString>& extra = {});
    // Whether Text begins with the current entry's author (ignoring case).
    bool textHasSameAuthor(QString Text);

    // ---- Ibid and shortened notes (KwRefModelNotes.cpp)
    // The page a note cites, or "" ("Ibid." alone, or a locator that is no page).
    QString extractPageNumberFromFootnote(const word::RangePtr& Range);
    // "Ibid." or "Ibid., <page>." for the current entry; possiblePage comes
    // back as the page used, trimmed.
    QString makeIbid(QString& possiblePage, const word::RangePtr& footnoteRange, bool useModelPage);
    // The ibid or shortened note of the current entry added to str; false,
    // str untouched, when theRange (may be null) holds a note of another work.
    bool toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange, QString& possiblePage,
                                    bool ibid);
    // Whether a note refers to the current entry, by the kind's tests.
    bool rangeIsSameEntry(const word::RangePtr& theRange);
    // The same with the italic or underlined parts of the range already
    // found (FindDecoratedComponent: found, and foundSubTitle its out part).
    bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& found, const QString& foundSubTitle);
    // The same with theRange's text as the caller read it.
    bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& rangeText, const QString& found,
                          const QString& foundSubTitle);
    // Whether a note's text is the current entry's short note with a page
    // or none ("Weinstein, “Market in Plato's Republic,” 442."): the style's
    // short note without its page opens it, and only a page or nothing
    // follows, the marks and the blanks aside.
    bool isShortNoteOfCurrentEntry(const QString& noteText);
    // Whether a book's note names the same part as the current entry: a
    // chapter's note holds the chapter's title, and the whole book's note
    // holds the title of none of the book's chapters the model stores. A
    // chapter and the book it is in share their title and author, but are
    // two works. Other kinds have no parts: always true.
    bool namesSamePart(const QString& noteText);

    // ---- Inside the library and for tests
    const ModelWrapperPtr& currentItem() const { return mCurrentItem; }
    void setCurrentItem(const ModelWrapperPtr& item) { mCurrentItem = item; }
    const ModelWrapperPtr& unsavedEntry() const { return mUnsavedEntry; }
    // The stored record under a key; null when the model holds none (nothing inserted).
    ModelWrapperPtr storedItem(const QString& key) const;
    const std::shared_ptr<Dictionary>& referenceItems() const { return mReferenceItems; }
    const IReferenceBuilderPtr& implementor() const { return mImplementor; }
    const std::shared_ptr<KwRefFormatterSettings>& formatterSettings() const { return mFormatterSettings; }
    const std::shared_ptr<Serializer>& serializer() const { return mSerdes; }
    const ModelWrapperPtr& cloningTemplate() const { return mCloningTemplate; }
    qint32 referenceType() const { return mReferenceType; }
    const QString& name() const { return mName; }
    const StringArray& datesWithPeriods() const { return mDatesWithPeriods; }

    // Empties the records dictionary and logs the end (the model's terminate).
    void Class_Terminate();

    // The current and unsaved entries, objects and values, kept around a
    // step that may replace them (KwRefModelSnapshot.cpp). restoreEntries
    // puts both back, clears their cached renderings and makes the current
    // entry the style's data source again.
    struct EntrySnapshot {
        ModelWrapperPtr current, unsaved;
        StringArray currentValues, unsavedValues;
    };
    EntrySnapshot snapshotEntries() const;
    void restoreEntries(const EntrySnapshot& kept);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    IKwRefModelController& modelController() const;
    void bind();
    QString checksum(const QString& text);
    bool refuse(const QString& prompt, const QString& title);

    std::weak_ptr<IKwRefModelController> mController;
    StringArray mDatesWithPeriods;
    QString mName;
    bool mEqualsTitle = false;
    bool mTitleIsItalicized = false;
    bool mEqualsAuthor = false;
    qint16 mEqualsHasString = 0;
    bool mSupportsSeasons = false;
    Array<qint16> mReferenceFormDisplayIndex;
    qint16 mReferenceListItemIndex = 0;
    qint16 mKeyIndex = 0;
    QString mJournalPublishDateFormatStr;
    QString mPublishDateFormatStr;
    qint32 mReferenceType = 0;
    std::shared_ptr<Dictionary> mReferenceItems;
    ModelWrapperPtr mCurrentItem;
    // The stored record a rendering of the paper's works is reading (the
    // style object's data source for it); null otherwise, when the current
    // entry is the one rendered.
    ModelWrapperPtr mRenderedItem;
    ModelWrapperPtr mUnsavedEntry;
    IReferenceBuilderPtr mImplementor;
    std::shared_ptr<KwRefFormatterSettings> mFormatterSettings;
    std::shared_ptr<Serializer> mSerdes;
    ModelWrapperPtr mCloningTemplate;
    // Renderings kept for reuse, each created on first use and reset before
    // each use: getBibliographySettings's result, bibliographyStr's scratch
    // and rangeIsSameEntry's scratch.
    IFormattedStringPtr mBibliographySettingsStr;
    IFormattedStringPtr mBibliographyStr;
    IFormattedStringPtr mSameEntryStr;

public:
    // ---- The local shared-reference database
    // The model's identity for deferred database updates: nonzero and never
    // given to another model of the run.
    qint32 modelId() const { return mModelId; }
    qint16 getVotes(const QString& key);
    // A new record filled from the payload into `entry`; its internal key,
    // or "" when the store could not fill it.
    QString getInternalKeyForPayload(const QString& payload, ModelWrapperPtr& entry);
    bool AddEntryFromRevizeRodeziro(QString& internalKey, const QString& payload, QString& location);
    bool hasPayload(const QString& payload);
    void RevizeRodeziroDelete(const QString& payload);
    // The replaced record's keywords ("" for a new one); `location` is the
    // new record's location, `replacedLocation` the replaced one's ("" for a
    // new one).
    QString RevizeRodeziroUpdate(const QString& payload, QString& location, QString& replacedLocation);
    void RevizeRodeziroGetValuesForPayload(qint16 Votes, const QString& payload, StringArray& values);
    void RevizeRodeziroUpdateLocation(QString& payload, const QString& location);
    void writeModelToRevizeRodeziro(bool rebuild);

private:
    const qint32 mModelId;
};

using KwRefModelPtr = std::shared_ptr<KwRefModel>;

}  // namespace quillo::reference
