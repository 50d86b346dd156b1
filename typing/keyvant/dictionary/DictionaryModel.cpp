#include "typing/keyvant/dictionary/DictionaryModel.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/VbConvert.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"
#include "typing/keyvant/dictionary/DictionaryWordWeb.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <utility>

namespace quillo::keyvant {

namespace {

const Module kModule("dictionaryModel");

// The character codes a word may hold: the blank and 65 to 122 (the
// capitals, "[", "\", "]", "^", "_", "`" and the small letters).
constexpr qint16 kAllowed = -1;
constexpr int kFirstAllowed = 65;
constexpr int kLastAllowed = 122;
constexpr int kTableSize = 256;

// No synonyms are ever offered for this name, in any letter case.
const QString kRefusedName = QStringLiteral("marlow");

struct BackEndsState {
    DictionaryBackEnds backEnds = defaultDictionaryBackEnds();
};

}  // namespace

DictionaryBackEnds& dictionaryBackEnds() { return context().state<BackEndsState>().backEnds; }

DictionaryBackEnds defaultDictionaryBackEnds()
{
    DictionaryBackEnds b;
    b.outsideDictionary = [] { return DictionarySourcePtr(std::make_shared<DictionaryWordWeb>()); };
    b.proofingDictionary = [] { return DictionarySourcePtr(std::make_shared<DictionaryMicrosoft>()); };
    return b;
}

void rirReport(DumpVariables& d, const QString& prefix, const sortId& r, qint32 indent)
{
    rirReportField(d, prefix, "partOfSpeech", r.partOfSpeech, indent);
    rirReportField(d, prefix, "word", r.word, indent);
    rirReportField(d, prefix, "originalIndex", r.originalIndex, indent);
}

dictionaryModel::dictionaryModel() = default;

bool dictionaryModel::IInitialize(qint32 locale, const QString& companyName, const QString& productName,
                                  const QString& ModuleName, QString& lastDefintion)
{
    return trap(context(), kModule, "IInitialize",
                {{"locale", locale},
                 {"companyName", companyName},
                 {"productName", productName},
                 {"ModuleName", ModuleName},
                 {"lastDefintion", lastDefintion}},
                this, [] { return false; });
}

bool dictionaryModel::ILoadModel(const QString& word, DictionaryEntries& /*entries*/, qint16 uboundEntries)
{
    return trap(context(), kModule, "ILoadModel", {{"word", word}, {"uboundEntries", uboundEntries}}, this,
                [] { return false; });
}

void dictionaryModel::Initialize(const QString& companyName, const QString& productName, const QString& ModuleName,
                                 qint16 maxEntries)
{
    Frame f(context(), kModule, "Initialize",
            {{"companyName", companyName},
             {"productName", productName},
             {"ModuleName", ModuleName},
             {"maxEntries", maxEntries}},
            this);
    DictionarySourcePtr outside;
    f.locals({{"outside", outside}});
    f.run([&] { initLookupTables(); }) && f.run([&] {
        mCompanyName = companyName;
        mProductName = productName;
        mModuleName = ModuleName;
        mUboundEntries = vb::CInt(qint32(maxEntries) - 1);
    }) &&
        f.run([&] {
            mWord.clear();
            // An outside dictionary that cannot be made or cannot start is
            // passed over without a word.
            bool started = false;
            resumeNext([&] {
                outside = dictionaryBackEnds().outsideDictionary();
                started = outside && outside->IInitialize(kDictionaryLocale, mCompanyName, mProductName, mModuleName,
                                                          mLastDefinition);
            });
            if (started) {
                mDictionarySource = outside;
                return;
            }
            outside.reset();
            mDictionarySource = dictionaryBackEnds().proofingDictionary();
            if (!mDictionarySource)
                throw Error::cannotCreateObject(QString::fromLatin1(kLibraryName));
            mDictionarySource->IInitialize(kDictionaryLocale, mCompanyName, mProductName, mModuleName, mLastDefinition);
        });
}

bool dictionaryModel::syncToWord(QString word)
{
    Frame f(context(), kModule, "syncToWord", {{"word", word}}, this);
    bool result = false;
    bool cacheHasEntries = false;
    bool loaded = false;
    f.locals({{"result", result}, {"cacheHasEntries", cacheHasEntries}});
    f.run([&] { Log(context(), QStringLiteral("SyncToWord")); });
    bool lookUp = false;
    f.run([&] {
        superTrim(word);
        lookUp = !word.isEmpty() && isValidWord(word);
    });
    if (f.left() || !lookUp)
        return false;
    bool hit = false;
    f.run([&] { hit = readFromCache(word, cacheHasEntries); });
    if (f.left())
        return false;
    if (hit)
        return result = cacheHasEntries;
    f.run([&] {
        if (!mDictionarySource)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        loaded = mDictionarySource->ILoadModel(word, mEntries, mUboundEntries);
    });
    if (f.left())
        return false;
    if (!loaded) {
        mEntries.erase();
        return false;
    }
    f.run([&] { sortEntries(); }) && f.run([&] { AddOptionToTurnOffSynonyms(mLastDefinition); });
    return result = !f.left();
}

bool dictionaryModel::hasChanged()
{
    return trap(context(), kModule, "hasChanged", {}, this, [&] {
        Log(context(),
            QStringLiteral("hasChanged = ") + (mHasChanged ? QStringLiteral("True") : QStringLiteral("False")));
        return std::exchange(mHasChanged, false);
    });
}

DictionaryEntries dictionaryModel::rootEntries() const
{
    return trap(context(), kModule, "rootEntries", {}, this, [&] {
        if (isEmptyArrayDictionaryEntry(mEntries))
            return DictionaryEntries();
        return DictionaryEntries::fromList(mEntries.values(), mEntries.lBound());
    });
}

QString dictionaryModel::definition(qint16 index) const
{
    return trap(context(), kModule, "definition", {{"index", index}}, this, [&] {
        if (isEmptyArrayDictionaryEntry(mEntries) || index < 0 || index > mEntries.uBound())
            return QString();
        const DictionaryEntryPtr& entry = mEntries(index);
        if (!entry)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        return entry->definition();
    });
}

QString dictionaryModel::word(qint16 mainIndex, qint16 customIndex) const
{
    return trap(context(), kModule, "word", {{"mainIndex", mainIndex}, {"customIndex", customIndex}}, this, [&] {
        if (isEmptyArrayDictionaryEntry(mEntries) || mainIndex < 0 || mainIndex > mEntries.uBound())
            return QString();
        const DictionaryEntryPtr& entry = mEntries(mainIndex);
        if (!entry)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        return customIndex == -1 ? entry->word() : entry->synonym(customIndex);
    });
}

void dictionaryModel::initLookupTables()
{
    trap(context(), kModule, "initLookupTables", {}, this, [&] {
        mAllowableChars.reDim(0, kTableSize - 1);
        for (int code = kFirstAllowed; code <= kLastAllowed; ++code)
            mAllowableChars(code) = kAllowed;
        mAllowableChars(int(u' ')) = kAllowed;
    });
}

bool dictionaryModel::isValidWord(const QString& word) const
{
    return trap(context(), kModule, "isValidWord", {{"word", word}}, this, [&] {
        // Any failure while testing makes the word invalid.
        try {
            if (word.toLower() == kRefusedName)
                return false;
            for (const QChar c : word) {
                const int code = c.unicode();  // each half of a surrogate pair on its own
                if (code >= kTableSize || mAllowableChars(code) == 0)
                    return false;
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
}

void dictionaryModel::superTrim(QString& str) const
{
    trap(context(), kModule, "superTrim", {{"str", str}}, this, [&] {
        str.remove(QLatin1Char('\n'));
        str.remove(QLatin1Char('\r'));
        qsizetype first = 0;
        qsizetype last = str.size();
        while (first < last && str.at(first) == QLatin1Char(' '))
            ++first;
        while (last > first && str.at(last - 1) == QLatin1Char(' '))
            --last;
        str = str.mid(first, last - first);
    });
}

bool dictionaryModel::readFromCache(const QString& word, bool& cacheHasEntries)
{
    return trap(context(), kModule, "readFromCache", {{"word", word}, {"cacheHasEntries", cacheHasEntries}}, this, [&] {
        bool isMailEditor = false;
        if (word == mWord) {  // binary comparison: letter case counts
            cacheHasEntries = !isEmptyArrayDictionaryEntry(mEntries);
            const forms::Hwnd handle = CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor);
            mHasChanged = handle != lastDocumentHandle;
            if (mHasChanged)
                lastDocumentHandle = handle;
            return true;
        }
        mWord = word;
        mHasChanged = true;
        lastDocumentHandle = CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor);
        return false;
    });
}

void dictionaryModel::AddOptionToTurnOffSynonyms(const QString& definition)
{
    trap(context(), kModule, "AddOptionToTurnOffSynonyms", {{"definition", definition}}, this, [&] {
        const qint32 last = isEmptyArrayDictionaryEntry(mEntries) ? 0 : mEntries.uBound() + 1;
        mEntries.reDimPreserve(last);
        auto entry = std::make_shared<DictionaryEntry>();
        entry->Initialize(Globals::TurnOffSynonymsCaption(), Other, Array<QString>(), Array<QString>(), definition,
                          false);
        mEntries(last) = entry;
    });
}

void dictionaryModel::sortEntries()
{
    Frame f(context(), kModule, "sortEntries", {}, this);
    QList<sortId> sortIds;
    f.run([&] {
        if (isEmptyArrayDictionaryEntry(mEntries) || mEntries.isEmpty())
            return;
        const qint16 n = vb::CInt(qint32(mEntries.size()) - 1);
        sortIds.reserve(n + 1);
        for (qint32 i = 0; i <= n; ++i) {
            const DictionaryEntryPtr& entry = mEntries.values().at(i);
            if (!entry)
                throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
            sortIds.append(sortId{entry->partOfSpeech(), entry->word(), qint16(i)});
        }
        QuickSortSortId(sortIds, 0, n);
        // The entry objects are not copied: the list is rebuilt once.
        QList<DictionaryEntryPtr> sorted;
        sorted.reserve(sortIds.size());
        for (const sortId& id : std::as_const(sortIds))
            sorted.append(mEntries.values().at(id.originalIndex));
        mEntries = DictionaryEntries::fromList(sorted, 0);
    });
}

void dictionaryModel::QuickSortSortId(QList<sortId>& sortIds, qint16 intBottom, qint16 intTop) const
{
    Frame f(context(), kModule, "QuickSortSortId", {{"intBottom", intBottom}, {"intTop", intTop}}, this);
    qint16 i = intBottom;
    qint16 j = intTop;
    sortId pivot;
    f.locals({{"i", i}, {"j", j}, {"pivot", pivot}});
    f.run([&] {
        // The pivot is a copy: it stays put while records are swapped.
        pivot = sortIds.at((qint32(intBottom) + qint32(intTop)) / 2);
        while (i <= j) {
            while (sortIdLessThan(sortIds.at(i), pivot) && i < intTop)
                ++i;
            while (sortIdLessThan(pivot, sortIds.at(j)) && j > intBottom)
                --j;
            if (i < j)
                sortIds.swapItemsAt(i, j);
            if (i <= j) {
                ++i;
                --j;
            }
        }
        if (intBottom < j)
            QuickSortSortId(sortIds, intBottom, j);
        if (i < intTop)
            QuickSortSortId(sortIds, i, intTop);
    });
}

bool dictionaryModel::sortIdLessThan(const sortId& left, const sortId& right) const
{
    return trap(context(), kModule, "sortIdLessThan", {{"left", left}, {"right", right}}, this, [&] {
        if (left.partOfSpeech != right.partOfSpeech)
            return left.partOfSpeech < right.partOfSpeech;
        // QString orders by UTF-16 code units: capitals before small
        // letters, a proper prefix before the longer word.
        return left.word < right.word;
    });
}

bool dictionaryModel::isEmptyArrayDictionaryEntry(const DictionaryEntries& testArray) const
{
    return trap(context(), kModule, "isEmptyArrayDictionaryEntry", {}, this, [&] { return !testArray.hasStorage(); });
}

void dictionaryModel::dumpModuleVariables(DumpVariables& d) const
{
    d("mWord", mWord)("mHasChanged", mHasChanged)("mAllowableChars", mAllowableChars)("mCompanyName", mCompanyName)(
        "mProductName", mProductName)("mModuleName", mModuleName)("mLastDefinition", mLastDefinition)(
        "mUboundEntries", mUboundEntries)("mDictionarySource", mDictionarySource)("mEntries", entryObjects(mEntries));
}

}  // namespace quillo::keyvant
