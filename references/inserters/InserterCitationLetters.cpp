// Same-author years and letters: the letter search over the bibliography
// (1999a, 1999b, ... in title order) and the update of the author's
// citations in the text whose letter changed.
#include "platform/automation/Error.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "references/Library.h"
#include "references/inserters/InserterCitation.h"
#include "references/inserters/InserterCitationInternal.h"
#include "references/inserters/ParagraphMark.h"
#include "references/inserters/ReferenceInserter.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::reference {

namespace {

const Module& kLettersModule = kInserterCitationModule;
constexpr qint16 kFirstLetter = 97;  // "a"
constexpr int kMaxFindLength = 256;

qint16 paragraphCount(const word::ParagraphsPtr& paragraphs)
{
    const int count = paragraphs->Count();
    if (count > 32767)
        throw Error::overflow(QStringLiteral("InserterCitation"));
    return qint16(count);
}

}  // namespace

namespace RI = ReferenceInserter;

namespace {

// An entry written with the same-author prefix in place of its author: its
// key holds the prefix and ".", or is the prefix as the frame itself reads
// it (the key as rendered may have lost the full stop).
bool isElided(const QString& entryAuthor, const QString& elidedMark, const QString& sameAuthorStr)
{
    return entryAuthor.contains(elidedMark) || RI::IsElidedAuthor(entryAuthor, sameAuthorStr);
}

}  // namespace

bool InserterCitation::FindYearInsertionPoint(Insertion& insertion)
{
    return trap(context(), kLettersModule, "FindYearInsertionPoint", {}, this, [&] {
        if (!SetLetterForFirstEntry(insertion))
            return false;
        qint16 currentLetter = kFirstLetter;
        const qint32 newStartIndex = SkipGreaterThanTitles(insertion, currentLetter);
        mTargetYear = insertion.target.year + QChar(ushort(currentLetter));
        source().setModelYear(mTargetYear);
        if (newStartIndex < 0) {
            mTargetYear.clear();
            return true;
        }
        mWorkingRange->setStart(newStartIndex);
        currentLetter = qint16(currentLetter + 1);
        IncrementRestOfLetters(insertion, currentLetter);
        return false;
    });
}

bool InserterCitation::SetLetterForFirstEntry(Insertion& insertion)
{
    return trap(context(), kLettersModule, "SetLetterForFirstEntry", {}, this, [&] {
        word::ParagraphsPtr paragraphs = mWorkingRange->Paragraphs();
        if (paragraphs->Count() == 0)
            return false;
        word::RangePtr first = paragraphs->Item(1)->Range();
        const QString firstYear = FindYearInBibliographyRange(first->Text());
        // Only a year of four digits takes letters: a group of
        // "forthcoming" or of an unrecognised year is placed by its title.
        const bool result = citation::isFourDigitYear(firstYear);
        if (result && !citation::hasYearLetter(firstYear) && RI::GreaterThan(insertion, 2))
            SetLetter(first, QStringLiteral("a"));
        return result;
    });
}

qint32 InserterCitation::SkipGreaterThanTitles(Insertion& insertion, qint16& currentLetter)
{
    return trap(context(), kLettersModule, "SkipGreaterThanTitles", {{"currentLetter", currentLetter}}, this, [&] {
        const RI::SortKeyScopeHold scope;
        word::ParagraphsPtr paragraphs = mWorkingRange->Paragraphs();
        const qint16 count = paragraphCount(paragraphs);
        const QString& sameAuthorStr = insertion.sameAuthorStr;
        const QString elidedMark = sameAuthorStr + QLatin1Char('.');
        for (qint16 i = 1; i <= count; ++i) {
            word::RangePtr entryRange = paragraphs->Item(i)->Range();
            if (isCR(entryRange->Text()))
                continue;
            const QString entryAuthor = RI::ComparisonWord(insertion, 0, entryRange);
            if (!isElided(entryAuthor, elidedMark, sameAuthorStr) && RI::LessThan(insertion, 0))
                return qint32(entryRange->Start());
            if (RI::LessThan(insertion, 1) || RI::LessThan(insertion, 2))
                return qint32(entryRange->Start());
            if (RI::Equals(insertion, 0) && RI::Equals(insertion, 1) && RI::Equals(insertion, 2))
                return qint32(-1);
            currentLetter = qint16(currentLetter + 1);
        }
        RI::SetRangeToEndOfBibliography(mWorkingRange);
        return qint32(mWorkingRange->Start());
    });
}

void InserterCitation::IncrementRestOfLetters(Insertion& insertion, qint16& currentLetter)
{
    trap(context(), kLettersModule, "IncrementRestOfLetters", {{"currentLetter", currentLetter}}, this, [&] {
        const RI::SortKeyScopeHold scope;
        word::ParagraphsPtr paragraphs = mWorkingRange->Paragraphs();
        const qint16 count = paragraphCount(paragraphs);
        const QString& sameAuthorStr = insertion.sameAuthorStr;
        const QString elidedMark = sameAuthorStr + QLatin1Char('.');
        for (qint16 i = 1; i <= count; ++i) {
            word::RangePtr entryRange = paragraphs->Item(i)->Range();
            if (isCR(entryRange->Text()))
                continue;
            const QString entryAuthor = RI::ComparisonWord(insertion, 0, entryRange);
            if (!isElided(entryAuthor, elidedMark, sameAuthorStr) && RI::LessThan(insertion, 0))
                return;
            if (RI::LessThan(insertion, 1))
                return;
            SetLetter(entryRange, QString(QChar(ushort(currentLetter))));
            currentLetter = qint16(currentLetter + 1);
        }
    });
}

void InserterCitation::SetLetter(const word::RangePtr& theRange, const QString& letter)
{
    trap(context(), kLettersModule, "SetLetter", {{"letter", letter}}, this, [&] {
        const QString oldYear = FindYearInBibliographyRange(theRange->Text());
        // No year of four digits (no entry, "n.d.", "forthcoming"): the
        // paragraph stays as it is.
        if (!citation::isFourDigitYear(oldYear))
            return;
        QString replacementYear = oldYear;
        if (citation::hasYearLetter(replacementYear))
            replacementYear.chop(1);
        replacementYear += letter;
        if (oldYear == replacementYear)
            return;
        word::RangePtr entry = theRange->Duplicate();
        word::FindPtr find = entry->Find();
        find->Replacement()->setText(citation::literal(replacementYear));
        find->setText(citation::literal(oldYear));
        find->Execute(QString(), std::nullopt, std::nullopt, std::nullopt, 1);
        if (!mYearReplacementMap)
            return;
        for (auto& pair : *mYearReplacementMap) {
            if (pair.first == oldYear) {
                pair.second = replacementYear;
                return;
            }
        }
        mYearReplacementMap->append({oldYear, replacementYear});
    });
}

void InserterCitation::UpdateYearsInDocument(const Insertion& insertion, const word::RangePtr& list)
{
    trap(context(), kLettersModule, "UpdateYearsInDocument", {}, this, [&] {
        if (!mYearReplacementMap || !mWorkingRange)
            return;
        ICitationSource& authors = source();
        authors.parseAuthor(insertion.target.author);
        authors.toCitationFormat(mAuthorForm[0], mAuthorForm[1]);
        QString theAuthor = citationAuthor();
        // One find object for the whole walk: each Execute goes on after the
        // text found last and stops at the end of the range it began with.
        word::FindPtr find = mWorkingRange->Find();
        find->setText(citation::literal(theAuthor));
        const qint32 scopeEnd = mWorkingRange->End();
        for (;;) {
            find->Execute();
            if (!find->Found()) {
                theAuthor = citationAuthor();
                find->setText(citation::literal(theAuthor));
                find->Execute();
                if (!find->Found())
                    return;
            }
            const qint32 oldFoundIndex = mWorkingRange->Start();
            if (!workingRangeContainsAuthor(theAuthor)) {
                theAuthor = citationAuthor();
                if (!workingRangeContainsAuthor(theAuthor))
                    continue;
            }
            mWorkingRange->Expand(3);
            mWorkingRange->setStart(oldFoundIndex + qint32(theAuthor.size()));
            // A sentence that runs on past the searched text is cut there.
            if (mWorkingRange->End() > scopeEnd)
                mWorkingRange->setEnd(std::max(scopeEnd, mWorkingRange->Start()));
            const auto pairs = *mYearReplacementMap;
            if (pairs.size() > 32767)
                throw Error::overflow(QStringLiteral("InserterCitation.UpdateYearsInDocument"));
            for (const auto& pair : pairs)
                ReplaceYearInSameSentence(insertion, list, pair.first, pair.second);
        }
    });
}

QString InserterCitation::citationAuthor()
{
    return trap(context(), kLettersModule, "citationAuthor[Get]", {}, this, [&] {
        const QString result = mAuthorForm[size_t(currentIndex)];
        currentIndex = qint16((currentIndex + 1) % 2);
        return result;
    });
}

bool InserterCitation::workingRangeContainsAuthor(const QString& theAuthor)
{
    return trap(context(), kLettersModule, "workingRangeContainsAuthor", {{"theAuthor", theAuthor}}, this, [&] {
        mWorkingRange->Expand(2);
        return source().isSameAuthor(theAuthor, mWorkingRange->Text());
    });
}

void InserterCitation::ReplaceYearInSameSentence(const Insertion& insertion, const word::RangePtr& list,
                                                 const QString& oldYear, const QString& newYear)
{
    trap(context(), kLettersModule, "ReplaceYearInSameSentence", {{"oldYear", oldYear}, {"newYear", newYear}}, this,
         [&] {
             if (oldYear.isEmpty())
                 return;
             QString str = mWorkingRange->Text();
             qint32 index = 1;
             for (;;) {
                 qint32 oldIndex = index;
                 index = qint32(vb::InStr(index, str, oldYear));
                 if (index == 0)
                     return;
                 if (isSameYear(oldYear, str, index)) {
                     MoveStartIndexPassInterveningYears(oldIndex, index, str);
                     if (InterveningAuthorsIndex(insertion, list, oldIndex, index, str, false) == 0) {
                         mWorkingRange->setStart(mWorkingRange->Start() + index - 1);
                         ReplaceYear(oldYear, newYear);
                         mWorkingRange->setStart(mWorkingRange->Start() + 1);
                         str = mWorkingRange->Text();
                         index = 1;
                     }
                 }
                 index += 4;
             }
         });
}

bool InserterCitation::isSameYear(const QString& oldYear, const QString& containerString, qint32 index)
{
    return trap(context(), kLettersModule, "isSameYear",
                {{"oldYear", oldYear}, {"containerString", containerString}, {"index", index}}, this, [&] {
                    const QString testYear = vb::Mid(containerString, index, 5);
                    if (testYear == oldYear)
                        return true;
                    if (oldYear.size() == 5 || testYear.size() < 5)
                        return false;
                    return testYear.left(4) == oldYear &&
                           kwstring::instanceFor(context()).isDelimiter(testYear.mid(4, 1));
                });
}

void InserterCitation::MoveStartIndexPassInterveningYears(qint32& startIndex, qint32 endIndex, const QString& str)
{
    trap(context(), kLettersModule, "MoveStartIndexPassInterveningYears",
         {{"startIndex", startIndex}, {"endIndex", endIndex}, {"str", str}}, this, [&] {
             qint32 index = startIndex;
             for (;;) {
                 index = qint32(vb::InStr(index, str, QStringLiteral("(")));
                 if (index == 0 || index >= endIndex - 1)
                     return;
                 if (requiredYearTest(years())->isYear(vb::Mid(str, index + 1, 4)))
                     startIndex = index + 4;
                 index = index + 1;
             }
         });
}

void InserterCitation::ReplaceYear(const QString& oldYear, const QString& newYear)
{
    trap(context(), kLettersModule, "ReplaceYear", {{"oldYear", oldYear}, {"newYear", newYear}}, this, [&] {
        if (oldYear.size() > kMaxFindLength)
            return;
        word::RangePtr occurrence = mWorkingRange->Duplicate();
        word::FindPtr find = occurrence->Find();
        find->Replacement()->setText(citation::literal(newYear));
        find->setText(citation::literal(oldYear));
        find->Execute(QString(), std::nullopt, std::nullopt, std::nullopt, 1);
    });
}

}  // namespace quillo::reference
