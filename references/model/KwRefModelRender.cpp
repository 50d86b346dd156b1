// Rendering: everything that shows or writes a reference goes through the
// bound style's reference object and the templates of the formatter settings.
// Long renderings are cached on the record (one per form); the model keeps
// its own renderings for the bibliography settings and the hover display's
// text, reused from call to call.
//
//     IFormattedStringPtr note = std::make_shared<FormattedString>();
//     if (model->ToFormattedString(note, true, QString()) == 1)   // note may now be a cached copy
//         note->toString();
//     model->bibliographyStr(QStringLiteral("B_VV1234MM77"));     // HTML of stored "B_-1234"
#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "references/record/NameRole.h"
#include "references/interfaces/ReferenceKind.h"
#include "services/string/KwString.h"

#include <optional>

namespace quillo::reference {

namespace {

// Visits each stored record with its key, as the dictionary holds them: no
// look-up and no copy of the list per record. An entry under the empty key
// or of another class is no record and is passed over; the visit returns
// false to stop.
template <class Visit>
void forEachRecord(const Dictionary& items, Visit&& visit)
{
    items.forEach([&](const Variant& keyValue, const Variant& item) {
        const QString key = keyValue.toString();
        const auto* record = key.isEmpty() ? nullptr : dynamic_cast<const ModelWrapper*>(item.object().get());
        return !record || visit(key, *record);
    });
}

// A kept rendering: created on first use, reset before each use.
IFormattedStringPtr& resetKept(IFormattedStringPtr& kept)
{
    if (!kept)
        kept = std::make_shared<FormattedString>();
    kept->Reset();
    return kept;
}

}  // namespace

// Points the style object back at the current entry when a rendering of
// another record ends, however it ends.
class DataSourceRestore {
public:
    DataSourceRestore(const IReferenceBuilderPtr& implementor, const ModelWrapperPtr& current,
                      ModelWrapperPtr& rendered)
        : mImplementor(implementor), mCurrent(current), mRendered(rendered)
    {
    }
    // The stored record read from here on: the style object's data source,
    // and the entry the model's own rules (a journal's date) look at.
    void read(const ModelWrapperPtr& stored)
    {
        mRendered = stored;
        mImplementor->setDataSource(stored);
    }
    ~DataSourceRestore()
    {
        mRendered.reset();
        resumeNext([&] { mImplementor->setDataSource(mCurrent); });
    }
    DataSourceRestore(const DataSourceRestore&) = delete;
    DataSourceRestore& operator=(const DataSourceRestore&) = delete;

private:
    IReferenceBuilderPtr mImplementor;
    ModelWrapperPtr mCurrent;
    ModelWrapperPtr& mRendered;
};

ModelWrapperPtr KwRefModel::shownRecord(std::optional<DataSourceRestore>& restore)
{
    // A book typed with its editors alone is shown as UpdateModel stores
    // it, led by them: a copy so led is the style object's data source
    // while restore lives.
    if (mReferenceType != kindNumber(ReferenceKind::Book) || !mImplementor || !mCurrentItem->editorsWouldLead())
        return mCurrentItem;
    const auto led = std::dynamic_pointer_cast<ModelWrapper>(mCurrentItem->clone());
    if (!led || !led->editorsLeadInAuthorsPlace())
        return mCurrentItem;
    restore.emplace(mImplementor, mCurrentItem, mRenderedItem);
    restore->read(led);
    return led;
}

void KwRefModel::ToLongFormattedString(IFormattedStringPtr& formattedStr, const ModelWrapperPtr& item, bool isFootnote)
{
    trap(context(), kKwRefModelModule, "ToLongFormattedString", {{"isFootnote", isFootnote}}, this, [&] {
        // Each step's failure is skipped and the next one runs; formattedStr
        // keeps what was rendered before a failure.
        IFormattedStringPtr cached;
        resumeNext([&] { cached = item->cachedString(isFootnote); });
        if (cached) {
            formattedStr = cached;
            return;
        }
        resumeNext([&] {
            auto whole = mFormatterSettings->outputTemplate();
            if (!whole || !mImplementor)
                throw Error::objectNotSet(QStringLiteral("KwRefModel"));
            whole->ToFormattedString(*formattedStr, *mImplementor, *item, false, isFootnote);
        });
        // The record keeps a copy and never an empty rendering.
        resumeNext([&] { item->setCachedString(isFootnote, formattedStr); });
    });
}

namespace {

// Tells the citation template the namesake form of the work it renders
// next, and takes it away again afterwards.
class NamesakeHold {
public:
    NamesakeHold(const std::shared_ptr<IOutputTemplateCitation>& citation, const CitationNaming& naming)
        : mCitation(citation)
    {
        if (mCitation)
            mCitation->setNamesake(naming.given, naming.given.isEmpty() ? QString() : naming.firstName);
    }
    ~NamesakeHold()
    {
        if (mCitation)
            mCitation->setNamesake(QString(), QString());
    }
    NamesakeHold(const NamesakeHold&) = delete;
    NamesakeHold& operator=(const NamesakeHold&) = delete;

private:
    std::shared_ptr<IOutputTemplateCitation> mCitation;
};

}  // namespace

qint32 KwRefModel::ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType)
{
    return trap(context(), kKwRefModelModule, "ToFormattedString",
                {{"isFootnote", isFootnote}, {"outputType", outputType}}, this, [&]() -> qint32 {
                    if (!mFormatterSettings || !formattedStr)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    std::optional<DataSourceRestore> restore;
                    const ModelWrapperPtr shown = shownRecord(restore);
                    const qint32 result =
                        mFormatterSettings->disablePane(*formattedStr, isFootnote, shown.get(), outputType);
                    if (result != 1)
                        return result;
                    if (mFormatterSettings->parseAsCitation(false, isFootnote).value_or(false)) {
                        auto citation = mFormatterSettings->CitationOutputTemplate();
                        if (!citation)
                            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                        const CitationNaming naming = citationNaming(*shown);
                        const NamesakeHold hold(citation, naming);
                        citation->ToFormattedString(*formattedStr, shown.get(),
                                                    naming.withTitle || hasOtherTitlesByAuthor(*shown),
                                                    mReferenceType == kindNumber(ReferenceKind::WebPage));
                    } else {
                        ToLongFormattedString(formattedStr, shown, isFootnote);
                    }
                    return result;
                });
}

void KwRefModel::ToMinimalFormattedString(IFormattedStringPtr& formattedStr, const QString& str)
{
    trap(context(), kKwRefModelModule, "ToMinimalFormattedString", {{"str", str}}, this, [&] {
        if (!mFormatterSettings || !formattedStr)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        std::optional<DataSourceRestore> restore;
        const ModelWrapperPtr shown = shownRecord(restore);
        const CitationNaming naming = citationNaming(*shown);
        const NamesakeHold hold(mFormatterSettings->CitationOutputTemplate(), naming);
        const bool rendered = mFormatterSettings->ToMinimalFormattedString(
            *formattedStr, str, shown, naming.withTitle || hasOtherTitlesByAuthor(*shown),
            mReferenceType == kindNumber(ReferenceKind::WebPage));
        // A style on the default template has no citation of its own.
        if (!rendered)
            ToLongFormattedString(formattedStr, shown, false);
    });
}

QString KwRefModel::bibliographyStr(const QString& key)
{
    return trap(context(), kKwRefModelModule, "bibliographyStr", {{"key", key}}, this, [&]() -> QString {
        Log(context(), QStringLiteral("bibliographyStr key=") + key);
        resetKept(mBibliographyStr);
        // The bookmark name is the key with "-" written "VV", then "MM" and a
        // random number.
        QString internalKey = key;
        kwstring::instanceFor(context()).removeAfter(internalKey, QStringLiteral("MM"), true);
        const qsizetype vv = internalKey.indexOf(QStringLiteral("VV"));
        if (vv >= 0)
            internalKey.replace(vv, 2, QStringLiteral("-"));
        if (!exists(internalKey))
            return {};
        const ModelWrapperPtr record = storedItem(internalKey);
        if (!record || !mImplementor)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        {
            // The stored record is the style object's data source for this
            // one rendering; the current entry is again afterwards.
            DataSourceRestore restore(mImplementor, mCurrentItem, mRenderedItem);
            restore.read(record);
            ToLongFormattedString(mBibliographyStr, record, false);
        }
        auto html =
            requiredAs<FormattedString>(mBibliographyStr, CastErrors::alike(CastError::TypeMismatch, "KwRefModel"));
        return html->toHTMLString();
    });
}

void KwRefModel::asCurrentEntry(const QString& key, const std::function<void()>& body)
{
    trap(context(), kKwRefModelModule, "asCurrentEntry", {{"key", key}}, this, [&] {
        const ModelWrapperPtr record = storedItem(key);
        if (!record || !mImplementor)
            return;
        // The entry that was current comes back before the style object is
        // pointed at it again.
        struct CurrentBack {
            ModelWrapperPtr& current;
            const ModelWrapperPtr was;
            ~CurrentBack() { current = was; }
        };
        DataSourceRestore restore(mImplementor, mCurrentItem, mRenderedItem);
        const CurrentBack back{mCurrentItem, mCurrentItem};
        restore.read(record);
        mCurrentItem = record;
        body();
    });
}

QString KwRefModel::FindTitleInBibliographyRange(const word::RangePtr& theRange)
{
    return trap(context(), kKwRefModelModule, "FindTitleInBibliographyRange", {}, this, [&]() -> QString {
        if (!theRange)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        QString decorated;
        QString subTitle;
        // Only kinds whose titles are italic read the range's formatting.
        if (mTitleIsItalicized)
            decorated = CommonWordInteractionFunctions::FindDecoratedComponent(context(), theRange, subTitle);
        return FindTitle(vb::Trim(theRange->Text()), decorated, subTitle, false);
    });
}

QString KwRefModel::FindTitleInBibliographyText(const QString& text, const QString& decorated, const QString& subTitle)
{
    return trap(context(), kKwRefModelModule, "FindTitleInBibliographyText", {{"text", text}}, this, [&]() -> QString {
        QString title = mTitleIsItalicized ? decorated : QString();
        QString sub = mTitleIsItalicized ? subTitle : QString();
        return FindTitle(vb::Trim(text), title, sub, false);
    });
}

IFormattedStringPtr KwRefModel::getBibliographySettings(QString& authorPhrase, QString& titlePhrase,
                                                        QString& yearPhrase, QString& sameAuthorStr)
{
    return trap(context(), kKwRefModelModule, "getBibliographySettings", {}, this, [&]() -> IFormattedStringPtr {
        resetKept(mBibliographySettingsStr);
        // A cached rendering arrives as another object: its phrases go into
        // the kept one, so every caller holds the one object.
        IFormattedStringPtr rendered = mBibliographySettingsStr;
        ToFormattedString(rendered, false, QString());
        if (rendered && rendered != mBibliographySettingsStr)
            mBibliographySettingsStr->addFormattedString(rendered);
        QString author = mCurrentItem->author();
        authorPhrase = formatAuthorField(author, false, false);
        if (authorPhrase.isEmpty())
            authorPhrase = mCurrentItem->title();
        titlePhrase = mCurrentItem->title();
        yearPhrase = mCurrentItem->PublishDate();
        sameAuthorStr = mFormatterSettings->sameAuthorPrefixInReferenceList();
        return mBibliographySettingsStr;
    });
}

bool KwRefModel::inPaper(const QString& key) const { return mSerdes && mSerdes->exists(key); }

bool KwRefModel::hasOtherTitlesByAuthor(const ModelWrapper& entry)
{
    return trap(context(), kKwRefModelModule, "hasOtherTitlesByAuthor", {}, this, [&] {
        if (!mReferenceItems || mReferenceItems->Count() == 0)
            return false;
        const QString author = entry.author();
        const QString ownKey = KeyStr(entry, 1);
        bool found = false;
        forEachRecord(*mReferenceItems, [&](const QString& key, const ModelWrapper& stored) {
            // Exact text: other capitals are another author; two empty
            // authors are the same one. Only the paper's works count: a
            // record kept in the reference database alone is no work of
            // the paper's list.
            found = stored.hasAuthor(author) && key != ownKey && inPaper(key);
            return !found;
        });
        if (found)
            return true;
        const auto others = mController.lock();
        return others && others->otherKindsHaveAuthor(mReferenceType, author);
    });
}

QList<std::pair<QString, QString>> KwRefModel::paperAuthors()
{
    return trap(context(), kKwRefModelModule, "paperAuthors", {}, this, [&] {
        QList<std::pair<QString, QString>> works;
        if (!mReferenceItems || !mSerdes)
            return works;
        forEachRecord(*mReferenceItems, [&](const QString& key, const ModelWrapper& stored) {
            if (inPaper(key))
                works.append({key, stored.author()});
            return true;
        });
        return works;
    });
}

QList<SameAuthorCitation> KwRefModel::citationsOf(const QStringList& keys, const std::pair<QString, QString>& adding)
{
    return trap(context(), kKwRefModelModule, "citationsOf", {}, this, [&] {
        QList<SameAuthorCitation> citations;
        if (!mReferenceItems || !mFormatterSettings || !mImplementor)
            return citations;
        auto citation = mFormatterSettings->CitationOutputTemplate();
        if (!citation)
            return citations;
        const QList<CitedWork> works = citedWorks(adding);
        const QHash<QString, CitationNaming> namings = namesakeNamings(works, citation->namesakeNaming());
        QHash<QString, const CitedWork*> byKey;
        for (const CitedWork& work : works)
            byKey.insert(work.key, &work);
        // Each rendering reads the stored record; the current entry is the
        // style object's data source again afterwards.
        DataSourceRestore restore(mImplementor, mCurrentItem, mRenderedItem);
        const bool isWebsite = mReferenceType == kindNumber(ReferenceKind::WebPage);
        for (const QString& key : keys) {
            const ModelWrapperPtr stored = storedItem(key);
            if (!stored)
                continue;
            restore.read(stored);
            SameAuthorCitation one{
                QString(key).replace(QLatin1Char('-'), QStringLiteral("VV")) + QStringLiteral("MM"), {}, {}};
            const CitationNaming target = namings.value(key);
            const CitedWork* work = byKey.value(key);
            const QString first = work ? firstGivenName(work->given) : QString();
            // Every given name the citations may hold: the single person's
            // (MLA) or the first author's (the author-date styles).
            QStringList givens = givenNameForms(work ? work->given : QString());
            if (work)
                givens << givenNameForms(work->firstGiven);
            givens.removeDuplicates();
            for (const QString& given : std::as_const(givens))
                for (const bool withTitle : {false, true}) {
                    SameAuthorCitation::Form form{std::make_shared<FormattedString>(),
                                                  std::make_shared<FormattedString>(), withTitle, given};
                    const NamesakeHold hold(citation, CitationNaming{given, withTitle, first});
                    citation->ToFormattedString(*form.withAuthor, stored.get(), withTitle, isWebsite);
                    // The author as the citation names it stands for the
                    // sentence before it: the form that leaves the author out.
                    const QString author = citation->AuthorOrPeriodicalTitle();
                    if (!author.isEmpty())
                        citation->ToMinimalFormattedString(*form.withoutAuthor, stored.get(), withTitle, author,
                                                           isWebsite);
                    one.forms << form;
                    if (withTitle == target.withTitle && given == target.given)
                        one.target = form;
                }
            if (one.target.withAuthor)
                citations.append(one);
        }
        return citations;
    });
}

QList<CitedWork> KwRefModel::citedWorks(const std::pair<QString, QString>& extra)
{
    return trap(context(), kKwRefModelModule, "citedWorks", {}, this, [&] {
        QList<std::pair<QString, QString>> works = paperAuthors();
        if (const auto others = mController.lock())
            works << others->otherKindsPaperAuthors(mReferenceType);
        if (!extra.first.isEmpty() &&
            std::none_of(works.cbegin(), works.cend(), [&](const auto& work) { return work.first == extra.first; }))
            works << extra;
        QList<CitedWork> cited;
        auto authors =
            partTemplate<kAuthorTemplateCode>(*this, CastErrors::alike(CastError::ObjectNotSet, "mAuthorTemplate"));
        for (const auto& [key, author] : works) {
            // One person in another role ("Bloom, Harold, ed.") is the
            // same person.
            const QString names = splitRole(author).names;
            QString text = names;
            authors->ParseStored(text);
            CitedWork work{key, authors->toString(true, true, false, true), names, QString(), QString(), QString()};
            const StringArray list = authors->authors();
            if (list.size() >= 1) {
                // "Shelley, Mary Wollstonecraft" or "James, Henry, Sr.":
                // the given names stand after the first comma.
                const QString first = list(list.lBound());
                work.family = first.section(QStringLiteral(", "), 0, 0).trimmed();
                work.firstGiven = first.section(QStringLiteral(", "), 1, 1).trimmed();
                if (list.size() == 1)
                    work.given = work.firstGiven;
            }
            cited << work;
        }
        return cited;
    });
}

CitationNaming KwRefModel::citationNaming(const ModelWrapper& entry)
{
    return trap(context(), kKwRefModelModule, "citationNaming", {}, this, [&] {
        const QString ownKey = KeyStr(entry, 1);
        const QList<CitedWork> works = citedWorks({ownKey, entry.author()});
        const auto citation = mFormatterSettings ? mFormatterSettings->CitationOutputTemplate() : nullptr;
        CitationNaming naming =
            namesakeNamings(works, citation ? citation->namesakeNaming() : NamesakeNaming::None).value(ownKey);
        for (const CitedWork& work : works)
            if (work.key == ownKey)
                naming.firstName = firstGivenName(work.given);
        return naming;
    });
}

bool KwRefModel::textHasSameAuthor(QString Text)
{
    return trap(context(), kKwRefModelModule, "textHasSameAuthor", {{"Text", Text}}, this, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        QString oldAuthor = mCurrentItem->author().toLower();
        Text = Text.toLower();
        // The author as the style writes it in notes; an empty rendering
        // matches every text.
        QString authorCopy = oldAuthor;
        const QString noteAuthor = formatAuthorField(authorCopy, true, false);
        if (strings.startsWith(Text, noteAuthor))
            return true;
        // Else the first word of the stored author (the surname of an author
        // stored surname first), without one trailing "." or ",".
        const StringArray pieces = strings.parseString(oldAuthor, QStringLiteral(" "), 2);
        QString firstWord = pieces.size() > 0 ? pieces(pieces.lBound()) : QString();
        firstWord = strings.removeDelimiters(firstWord, kwstring::postFixOnly);
        return strings.startsWith(Text, firstWord);
    });
}

}  // namespace quillo::reference
