// Where a new entry goes in the sorted bibliography, whether it is there
// already, the same-author rule and how the entry is written.
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/ReferenceInserterInternal.h"
#include "services/string/CharView.h"
#include "services/string/Main2.h"

#include <QCollator>
#include <QLocale>
#include <QStringBuilder>

#include <typeinfo>

namespace quillo::reference::ReferenceInserter {

namespace {

constexpr int kMaxFindLength = 256;
const QString kNoSameAuthorRule = QStringLiteral("__UNINITIALIZED__");
const QString kEntryStyle = QStringLiteral("Bibliographic Reference");
const QString kAuthorBreak = QStringLiteral(". ");

// A literal search: "^" means itself, every option at Word's default.
QString literal(const QString& text) { return QString(text).replace(QLatin1Char('^'), QStringLiteral("^^")); }

bool findLiteral(const word::RangePtr& range, const QString& text)
{
    word::FindPtr find = range->Find();
    find->ClearFormatting();
    find->setForward(true);
    find->setWrap(0);
    return find->Execute(literal(text), false, false);
}

// More entries than a bibliography holds: a cache past it starts again.
constexpr qsizetype kMaxKeptSortKeys = 50000;

// The length of text kept when it is cut at `at`: up to there, without the
// blanks (the string library's: code units of 32 or less) before it.
qsizetype withoutBlanksBefore(QStringView text, qsizetype at)
{
    while (at > 0 && kwstring::isBlank(text[at - 1].unicode()))
        --at;
    return at;
}

// How much an article at the start of a title takes with the blanks after
// it ("A ", "The " or "And ", matched in case, then every character below
// 33): 0 when the title begins with none. `blankAfter` reads the title as if
// one space followed it.
qsizetype articleLength(QStringView title, bool blankAfter)
{
    const qsizetype length = title.size() + (blankAfter ? 1 : 0);
    auto at = [&](qsizetype i) { return i < title.size() ? title[i].unicode() : u' '; };
    for (const QLatin1StringView article :
         {QLatin1StringView("A "), QLatin1StringView("The "), QLatin1StringView("And ")}) {
        if (article.size() > length)
            continue;
        qsizetype i = 0;
        while (i < article.size() && at(i) == char16_t(article[i].unicode()))
            ++i;
        if (i < article.size())
            continue;
        while (i < length && at(i) < 33)
            ++i;
        return i;
    }
    return 0;
}

}  // namespace

SortKeyScopeHold::SortKeyScopeHold()
{
    Variables& v = variables();
    if (v.mSortKeys.held)
        return;
    outer_ = true;
    v.mSortKeys.heldScope = bibliographySource().sortKeyScope();
    v.mSortKeys.held = true;
}

SortKeyScopeHold::~SortKeyScopeHold()
{
    if (!outer_)
        return;
    Variables& v = variables();
    v.mSortKeys.held = false;
    v.mSortKeys.heldScope.clear();
    v.mSortKeys.heldHeading1.clear();
    v.mSortKeys.heldLastStyle = {};
    v.mSortKeys.heldWhole = QString();
    v.mSortKeys.heldFor = nullptr;
}

EntryReading readEntry(const word::RangePtr& entry, const IReferenceImplementor* kind)
{
    return readEntry(entry->Text(), entry->formattingKey(), kind);
}

EntryReading readEntry(QString text, const QString& formatting, const IReferenceImplementor* kind)
{
    Variables& v = variables();
    EntryReading r;
    r.text = std::move(text);
    // The keys depend on the source's scope and the inserter's kind; a walk
    // that holds the scope works the whole of it out once.
    auto whole = [kind](QString scope) {
        if (!scope.isEmpty() && kind)
            scope += QLatin1Char('|') + QLatin1String(typeid(*kind).name());
        return scope;
    };
    QString scope;
    QString base;
    if (!v.mSortKeys.held) {
        base = bibliographySource().sortKeyScope();
        scope = whole(base);
    } else {
        base = v.mSortKeys.heldScope;
        if (v.mSortKeys.heldFor != kind || v.mSortKeys.heldWhole.isNull()) {
            v.mSortKeys.heldWhole = whole(v.mSortKeys.heldScope);
            v.mSortKeys.heldFor = kind;
        }
        scope = v.mSortKeys.heldWhole;
    }
    if (!scope.isEmpty() && kind) {
        if (scope.constData() != v.mSortKeys.scope.constData() && v.mSortKeys.scope != scope) {
            v.mSortKeys.scope = scope;
            ++v.mSortKeys.scopeGeneration;
        }
        if (base.constData() != v.mSortKeys.titleScope.constData() && v.mSortKeys.titleScope != base) {
            v.mSortKeys.titleScope = base;
            ++v.mSortKeys.titleGeneration;
        }
        r.scoped = true;
    }
    // The entry's text and formatting (what the title and the style are
    // read from) key it. Where the engine gives the range no formatting
    // key, the italic or underlined parts themselves stand in the key for
    // the keys (not for the style, which they do not tell): they are
    // searched only when the keys are asked for (keyByDecoration).
    if (!formatting.isEmpty()) {
        r.key = ReadingKey::formatted(r.text, formatting);
        r.formatted = true;
        r.formatting = formatting;
    }
    return r;
}

namespace {

void keyByDecoration(const word::RangePtr& entry, EntryReading& r)
{
    if (!r.scoped || !r.key.isEmpty())
        return;
    r.decorated = CommonWordInteractionFunctions::FindDecoratedComponent(context(), entry, r.subTitle);
    r.found = true;
    r.key = ReadingKey::decorated(r.text, r.decorated, r.subTitle);
}

}  // namespace

int compareText(QStringView a, QStringView b)
{
    static QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    if (collator.locale() != QLocale()) {
        collator = QCollator(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    const int r = collator.compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool NeedToInsertBibliographicEntry(Insertion& insertion, FormattedString& bibliographyStr)
{
    return trap(context(), kInserterModule, "NeedToInsertBibliographicEntry", {}, &insertion, [&] {
        if (CommonPropertyFunctions::UseNumberedReferenceStyle(context()))
            return insertion.implementor->NeedToInsertBibliographicEntry(bibliographyStr, insertion.workingRange);
        // The names alone are looked for: the same person in another role
        // ("Cronon, William" and "Cronon, William, ed.") is one author of
        // the list.
        if (strIsInWorkingRange(insertion.workingRange, splitRole(insertion.target.author).names)) {
            if (WholeEntryIsTheSame(insertion.workingRange, bibliographyStr.toString()))
                return false;
            bool isSameEntry = false;
            const bool isFirstEntry =
                insertion.implementor->isInsertionPointFirstEntry(insertion.workingRange, insertion, isSameEntry);
            if (isSameEntry)
                return false;
            replaceAuthorIfNecessary(insertion, isFirstEntry, bibliographyStr);
        } else {
            FindAuthorEntry(insertion);
        }
        return true;
    });
}

void insertBibliographicEntryImpl(Insertion& insertion, FormattedString& formattedStr)
{
    trap(context(), kInserterModule, "insertBibliographicEntryImpl", {}, &insertion, [&] {
        if (CommonPropertyFunctions::UseNumberedReferenceStyle(context())) {
            word::RangePtr& r = insertion.workingRange;
            r->InsertParagraph();
            r->setEnd(r->Start() + 1);
            r->setStart(r->End());
            formattedStr.insertAtRange(r, QString());
            r->setStart(r->End());
            r->setStyle(kEntryStyle);
            return;
        }
        word::RangePtr theRange = insertion.workingRange->Duplicate();
        theRange->setStyle(kEntryStyle);
        theRange->InsertBefore(QStringLiteral("\r"));
        theRange->SetRange(theRange->Start(), theRange->Start() + 1);
        insertion.implementor->insertBibliographicEntryFinalProcessing(formattedStr);
        formattedStr.insertAtRange(theRange, QString());
    });
}

bool strIsInWorkingRange(word::RangePtr& workingRange, const QString& findStr)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "strIsInWorkingRange", {{"findStr", findStr}}, &v, [&] {
        if (findStr.size() > kMaxFindLength)
            return false;
        // A failed search counts as not found.
        bool found = false;
        resumeNext([&] {
            word::RangePtr probe = workingRange->Duplicate();
            found = findLiteral(probe, findStr) && probe->Find()->Found();
            if (found)
                workingRange->setStart(probe->Start());
        });
        return found;
    });
}

bool WholeEntryIsTheSame(word::RangePtr& workingRange, const QString& bibliographyText)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "WholeEntryIsTheSame", {{"bibliographyText", bibliographyText}}, &v, [&] {
        if (bibliographyText.isEmpty())
            return false;
        const qsizetype cut = bibliographyText.indexOf(kAuthorBreak, 0, Qt::CaseInsensitive);
        QString tail = bibliographyText;
        if (cut >= 0) {
            tail = bibliographyText.mid(cut + kAuthorBreak.size());
            // Leading initials: one character, a full stop and a blank.
            while (tail.mid(1).startsWith(kAuthorBreak))
                tail = tail.mid(tail.indexOf(kAuthorBreak) + kAuthorBreak.size());
            tail = tail.left(kMaxFindLength);
        }
        return strIsInWorkingRange(workingRange, tail);
    });
}

void replaceAuthorIfNecessary(Insertion& insertion, bool isFirstEntry, FormattedString& bibliographyStr)
{
    trap(context(), kInserterModule, "replaceAuthorIfNecessary", {{"isFirstEntry", isFirstEntry}}, &insertion, [&] {
        if (insertion.sameAuthorStr == kNoSameAuthorRule)
            return;
        if (isFirstEntry) {
            // The entry the new one goes before takes the mark only where
            // its whole list of names is the new entry's: "Shelley, Mary"
            // holds the text of "Shelley, Mary Wollstonecraft" but is
            // another author.
            // A role after the names is the entry's own and stays after the
            // mark ("________, ed.").
            const NamesAndRole next = splitRole(keyAt(insertion.compared, 0));
            const QString names = splitRole(insertion.target.author).names;
            if (compareText(next.names, names) != 0 || IsElidedAuthor(next.names, insertion.sameAuthorStr))
                return;
            const word::RangePtr before = insertion.workingRange;
            RemoveAuthor(insertion.workingRange, next.role.isEmpty() ? insertion.target.author : names,
                         !next.role.isEmpty());
            // The prefix goes only where the author was taken out.
            if (insertion.workingRange != before)
                insertion.workingRange->InsertBefore(insertion.sameAuthorStr);
        } else {
            // The entry closes the author part with its own full stop.
            QString role = splitRole(insertion.target.author).role;
            if (role.endsWith(QLatin1Char('.')))
                role.chop(1);
            bibliographyStr.setAuthor(insertion.sameAuthorStr + role);
        }
    });
}

void RemoveAuthor(word::RangePtr& workingRange, const QString& authorPhrase, bool roleFollows)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "RemoveAuthor", {{"authorPhrase", authorPhrase}, {"roleFollows", roleFollows}}, &v,
         [&] {
             // Only the entry at the insertion point is searched.
             word::RangePtr entry = workingRange->Duplicate();
             word::ParagraphsPtr paragraphs = entry->Paragraphs();
             if (paragraphs->Count() == 0)
                 return;
             entry = paragraphs->Item(1)->Range();
             // A name that ends in an initial gives back the full stop that closes
             // the names, unless a role follows them.
             const QString replaceWith =
                 authorPhrase.endsWith(QLatin1Char('.')) && !roleFollows ? QStringLiteral(".") : QString();
             word::FindPtr find = entry->Find();
             find->ClearFormatting();
             find->setForward(true);
             find->setWrap(0);
             if (find->Execute(literal(authorPhrase), false, false, literal(replaceWith), 1))
                 workingRange = entry;
         });
}

const Variables::EntryFacts* keptFacts(const EntryReading& reading)
{
    Variables& v = variables();
    if (!reading.formatted || !reading.scoped || v.name.isEmpty() || v.mSortKeys.possibleUnder != v.name)
        return nullptr;
    const auto found = v.mSortKeys.byEntry.find(reading.key);
    if (found == v.mSortKeys.byEntry.end())
        return nullptr;
    const Variables::EntryFacts& facts = found->second;
    if (facts.possible < 0 || (facts.possible == 1 && facts.keysIn != v.mSortKeys.scopeGeneration))
        return nullptr;
    return &facts;
}

void FindAuthorEntry(Insertion& insertion)
{
    Variables& v = variables();
    trap(context(), kInserterModule, "FindAuthorEntry", {}, &insertion, [&] {
        const QString findStr = insertion.target.author;
        const SortKeyScopeHold scope;
        word::ParagraphsPtr paragraphs = insertion.workingRange->Paragraphs();
        const int count = paragraphs->Count();
        for (int i = 1; i <= count; ++i) {
            // An entry whose answers are kept is read without its objects;
            // the range is made only where something must be worked out.
            const word::Paragraphs::Reading paragraph = paragraphs->read(i, true, v.mSortKeys.readings);
            EntryReading reading = readEntry(paragraph.text, paragraph.formattingKey, insertion.implementor.get());
            word::RangePtr paragraphRange;
            QString authorEntry;
            if (const Variables::EntryFacts* facts = keptFacts(reading)) {
                if (facts->possible != 1)
                    continue;
                insertion.compared = facts->keys;
                authorEntry = keyAt(insertion.compared, 0);
            } else {
                paragraphRange = paragraphs->rangeOf(paragraph);
                if (!isPossibleBibliographyEntry(paragraphRange, reading))
                    continue;
                authorEntry = ComparisonWord(insertion, 0, paragraphRange, reading);
            }
            if (!IsElidedAuthor(authorEntry, insertion.sameAuthorStr) && LessThanOrEqual(findStr, authorEntry)) {
                insertion.workingRange = paragraphRange ? paragraphRange : paragraphs->rangeOf(paragraph);
                return;
            }
        }
        SetRangeToEndOfBibliography(insertion.workingRange);
    });
}

bool FindInsertionPoint(Insertion& insertion, word::RangePtr& workingRange, qint32& firstKey, qint32& secondKey,
                        bool& bothStrsAreEqual)
{
    Variables& v = variables();
    return trap(
        context(), kInserterModule, "FindInsertionPoint",
        {{"firstKey", firstKey}, {"secondKey", secondKey}, {"bothStrsAreEqual", bothStrsAreEqual}}, &insertion, [&] {
            const SortKeyScopeHold scope;
            word::ParagraphsPtr paragraphs = workingRange->Paragraphs();
            const int total = paragraphs->Count();
            if (total > 32767)
                throw Error::overflow(QStringLiteral("ReferenceInserter.FindInsertionPoint"));
            const qint16 paragraphCount = qint16(total);
            bool isFirstEntry = paragraphCount > 0;
            word::RangePtr stoppedAt;
            for (qint16 i = 1; i <= paragraphCount && !stoppedAt; ++i) {
                // As in FindAuthorEntry: a range only where one is needed.
                const word::Paragraphs::Reading paragraph = paragraphs->read(i, true, v.mSortKeys.readings);
                EntryReading reading = readEntry(paragraph.text, paragraph.formattingKey, insertion.implementor.get());
                word::RangePtr made;
                auto entry = [&] {
                    if (!made)
                        made = paragraphs->rangeOf(paragraph);
                    return made;
                };
                if (const Variables::EntryFacts* facts = keptFacts(reading)) {
                    if (facts->possible != 1)
                        continue;
                    insertion.compared = facts->keys;
                    keyAt(insertion.compared, firstKey);
                } else {
                    if (!isPossibleBibliographyEntry(entry(), reading))
                        continue;
                    ComparisonWord(insertion, firstKey, entry(), reading);
                }
                if (LessThan(insertion, firstKey)) {
                    bothStrsAreEqual = false;
                    stoppedAt = entry();
                    break;
                }
                const QString entryAuthor = ComparisonWord(insertion, 0);
                if (!Equals(insertion, firstKey) && !IsElidedAuthor(entryAuthor, insertion.sameAuthorStr)) {
                    // The same names in a role that sorts before the new
                    // entry's ("Cronon, William" before "Cronon, William,
                    // ed."): the new entry is not the first of its person's.
                    if (firstKey == 0 &&
                        compareText(splitRole(entryAuthor).names, splitRole(keyAt(insertion.target, 0)).names) == 0)
                        isFirstEntry = false;
                    continue;
                }
                // A marked entry in another role: the roles order the works
                // as the names and roles do in full entries.
                if (firstKey == 0 && IsElidedAuthor(entryAuthor, insertion.sameAuthorStr)) {
                    const int byRole =
                        compareText(splitRole(keyAt(insertion.target, 0)).role, splitRole(entryAuthor).role);
                    if (byRole < 0) {
                        stoppedAt = entry();
                        break;
                    }
                    if (byRole > 0) {
                        isFirstEntry = false;
                        continue;
                    }
                }
                // An entry that shows no year of its own (an MLA year stands
                // inside its publication facts) stands by its title among
                // the author's works, as where neither shows a year.
                const bool byTitle = secondKey == 1 && keyAt(insertion.compared, 1).isEmpty();
                if (!byTitle && LessThan(insertion, secondKey)) {
                    stoppedAt = entry();
                    break;
                }
                if (!byTitle && !Equals(insertion, secondKey)) {
                    isFirstEntry = false;
                    continue;
                }
                if (!byTitle && !ComparisonWord(insertion, secondKey).isEmpty()) {
                    bothStrsAreEqual = true;
                    stoppedAt = entry();
                    break;
                }
                secondKey = 2;
                if (LessThan(insertion, 2)) {
                    stoppedAt = entry();
                    break;
                }
                if (Equals(insertion, 2)) {
                    bothStrsAreEqual = true;
                    stoppedAt = entry();
                    break;
                }
                isFirstEntry = false;
            }
            if (stoppedAt)
                workingRange = stoppedAt;
            else
                SetRangeToEndOfBibliography(workingRange);
            return isFirstEntry;
        });
}

bool IsElidedAuthor(const QString& authorStr, const QString& sameAuthorStr)
{
    // A comparison in place that cannot fail: no frame.
    const QString& same = sameAuthorStr;
    if (const NamesAndRole split = splitRole(authorStr); !split.role.isEmpty())
        return split.names == same;
    if (authorStr.size() == same.size())
        return authorStr == same;
    if (authorStr.size() == same.size() + 1)
        return authorStr.endsWith(QLatin1Char('.')) && QStringView(authorStr).chopped(1) == same;
    return false;
}

QString ComparisonWord(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange)
{
    return trap(context(), kInserterModule, "ComparisonWord[Get]", {{"compareCommand", compareCommand}}, &insertion,
                [&] {
                    if (!theRange)
                        return keyAt(insertion.compared, compareCommand);
                    EntryReading reading = readEntry(theRange, insertion.implementor.get());
                    return ComparisonWord(insertion, compareCommand, theRange, reading);
                });
}

QString ComparisonWord(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange,
                       EntryReading& reading)
{
    Variables& v = variables();
    TargetPhrases& compared = insertion.compared;
    return trap(
        context(), kInserterModule, "ComparisonWord[Get]", {{"compareCommand", compareCommand}}, &insertion, [&] {
            keyByDecoration(theRange, reading);
            const bool kept = reading.scoped && !reading.key.isEmpty();
            bool titleKept = false;
            if (kept) {
                const auto found = v.mSortKeys.byEntry.find(reading.key);
                if (found != v.mSortKeys.byEntry.end()) {
                    const Variables::EntryFacts* facts = &found->second;
                    if (facts->keysIn == v.mSortKeys.scopeGeneration) {
                        compared = facts->keys;
                        return keyAt(compared, compareCommand);
                    }
                    if (facts->titleIn == v.mSortKeys.titleGeneration) {
                        compared.title = facts->title;
                        titleKept = true;
                    }
                    if (!reading.found && facts->decoratedFound) {
                        reading.decorated = facts->decorated;
                        reading.subTitle = facts->subTitle;
                        reading.found = true;
                    }
                }
            }
            ++v.mSortKeys.reads;
            const quint64 generation = v.mSortKeys.scopeGeneration;
            const quint64 titleGeneration = v.mSortKeys.titleGeneration;
            const QString& text = reading.text;
            if (!titleKept) {
                if (kept && !reading.found) {
                    // The walk's reading of the paragraph keys the search's kept answers.
                    reading.decorated = CommonWordInteractionFunctions::FindDecoratedComponent(
                        context(), theRange, reading.text, reading.formatting, reading.subTitle);
                    reading.found = true;
                }
                // The parts found for the key serve the title: the paragraph's
                // formatting is searched once.
                compared.title =
                    kept ? bibliographySource().FindTitleInBibliographyText(text, reading.decorated, reading.subTitle)
                         : bibliographySource().FindTitleInBibliographyRange(theRange);
                RemoveArticleFromTitle(compared.title);
            }
            const qint32 following = insertion.implementor->splitterToGetAuthor(text, compared.year);
            // Where the entry shows no year to cut at (an MLA year stands inside
            // the publication facts), the title that follows the author cuts
            // the author part, so that the key is what the entry shows first.
            const QString& found = keyAt(compared, following);
            const QString tokenizer = found.isEmpty() ? compared.title : found;
            // An entry without an author begins with its title, and sorts by
            // it, as a new reference without an author does (Initialize). The
            // text before the tokenizer is cut once for both questions.
            const QString part = tokenizer.isEmpty() ? text : authorPartOf(text, tokenizer);
            if (!tokenizer.isEmpty() && partIsTheTitle(part, compared.title))
                compared.author = compared.title;
            else
                compared.author = formatAuthorPart(part);
            if (kept) {
                auto found = v.mSortKeys.byEntry.find(reading.key);
                if (found == v.mSortKeys.byEntry.end()) {
                    if (qsizetype(v.mSortKeys.byEntry.size()) >= kMaxKeptSortKeys)
                        v.mSortKeys.byEntry.clear();
                    found = v.mSortKeys.byEntry.emplace(reading.key, Variables::EntryFacts{}).first;
                }
                Variables::EntryFacts* facts = &found->second;
                facts->keys = compared;
                facts->keysIn = generation;
                facts->title = compared.title;
                facts->titleIn = titleGeneration;
                if (reading.found && !facts->decoratedFound) {
                    facts->decorated = reading.decorated;
                    facts->subTitle = reading.subTitle;
                    facts->decoratedFound = true;
                }
            }
            return keyAt(compared, compareCommand);
        });
}

QString authorPartOf(QString str, const QString& tokenizer)
{
    // The cuts read the text in place and make the part once: nothing here
    // can fail, so it runs without a frame of its own.
    QStringView part(str);
    if (!part.isEmpty()) {
        // The string library's removeAfter from the back: the last
        // occurrence of the tokenizer (an empty one at the very end), what
        // follows it and the blanks before it.
        const qsizetype at = tokenizer.isEmpty() ? part.size() : kwstring::lastIndexOfText(part, tokenizer);
        if (at >= 0)
            part = part.first(withoutBlanksBefore(part, at));
    }
    // Its removePostfix2 for each closing mark: the mark and the blanks
    // before it, on a text longer than the mark.
    for (const char16_t mark : {char16_t(0x201C), u'"', u'('}) {
        if (part.size() > 1 && part.back().unicode() == mark)
            part = part.first(withoutBlanksBefore(part, part.size() - 1));
    }
    // An article is cut as RemoveArticleFromTitle cuts it from the part with
    // a blank after it, and the trailing blanks go.
    part = part.sliced(std::min(articleLength(part, true), part.size()));
    while (part.endsWith(QLatin1Char(' ')))
        part.chop(1);
    if (part.size() == str.size())
        return str;
    return part.toString();
}

bool partIsTheTitle(const QString& authorPart, const QString& title)
{
    // A comparison that cannot fail: no frame.
    if (title.isEmpty())
        return false;
    if (authorPart.isEmpty())
        return true;
    // Before a year: the title and the full stop that closes it.
    QStringView part(authorPart);
    while (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(',')) || part.endsWith(QLatin1Char(' ')))
        part.chop(1);
    return compareText(part, title) == 0;
}

bool entryHasNoAuthor(const QString& text, const QString& tokenizer, const QString& title)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "entryHasNoAuthor", {{"tokenizer", tokenizer}, {"title", title}}, &v, [&] {
        if (tokenizer.isEmpty() || title.isEmpty())
            return false;
        return partIsTheTitle(authorPartOf(text, tokenizer), title);
    });
}

QString formatAuthorPart(QString authorPart)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "formatAuthorPart", {{"authorPart", authorPart}}, &v,
                [&] { return bibliographySource().formatAuthor(authorPart); });
}

QString getAuthorStr(QString str, const QString& tokenizer)
{
    Variables& v = variables();
    return trap(context(), kInserterModule, "getAuthorStr", {{"str", str}, {"tokenizer", tokenizer}}, &v,
                [&] { return formatAuthorPart(tokenizer.isEmpty() ? str : authorPartOf(str, tokenizer)); });
}

void RemoveArticleFromTitle(QString& title)
{
    // A cut that cannot fail: no frame.
    if (const qsizetype cut = articleLength(title, false))
        title = title.mid(cut);
}

bool LessThan(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange)
{
    return trap(context(), kInserterModule, "LessThan", {{"compareCommand", compareCommand}}, &insertion, [&] {
        if (theRange)
            ComparisonWord(insertion, compareCommand, theRange);
        return compareText(keyAt(insertion.target, compareCommand), keyAt(insertion.compared, compareCommand)) < 0;
    });
}

bool GreaterThan(const Insertion& insertion, qint32 compareCommand)
{
    return trap(context(), kInserterModule, "GreaterThan", {{"compareCommand", compareCommand}}, &insertion, [&] {
        return compareText(keyAt(insertion.target, compareCommand), keyAt(insertion.compared, compareCommand)) > 0;
    });
}

bool Equals(const Insertion& insertion, qint32 compareCommand)
{
    return trap(context(), kInserterModule, "Equals", {{"compareCommand", compareCommand}}, &insertion, [&] {
        return compareText(keyAt(insertion.target, compareCommand), keyAt(insertion.compared, compareCommand)) == 0;
    });
}

bool LessThanOrEqual(const QString& findStr, const QString& compare)
{
    // A comparison that cannot fail: no frame.
    return compareText(findStr, compare) <= 0;
}

}  // namespace quillo::reference::ReferenceInserter
