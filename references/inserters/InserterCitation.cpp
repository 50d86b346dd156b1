// The in-text citation inserter: the citation at the insertion point, the
// year of a bibliography entry and the list of the bibliography's other
// authors. The same-author letters are in InserterCitationLetters.cpp.
#include "references/inserters/InserterCitation.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/inserters/IInserterController.h"
#include "references/inserters/InserterCitationInternal.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/inserters/ShortTitles.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/model/KwRefModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <optional>

namespace quillo::reference {

const Module kInserterCitationModule("InserterCitation");

namespace {

const Module& kModule = kInserterCitationModule;

// The controller and its current model, reached anew on every call.
class ControllerCitationSource : public ICitationSource {
public:
    qint32 rangeOfElidingCitations() override { return model().rangeOfElidingCitations(); }
    void ToMinimalFormattedString(IFormattedStringPtr& formattedStr, const QString& str) override
    {
        model().ToMinimalFormattedString(formattedStr, str);
    }
    QString bookmarkName() override { return controllerOrFail().bookmarkName(); }
    void setModelYear(const QString& year) override { model().setYear(year); }
    void parseAuthor(const QString& str) override
    {
        QString text = str;
        authorTemplate().Parse(text, QString(), true);
    }
    void toCitationFormat(QString& form1, QString& form2) override { authorTemplate().toCitationFormat(form1, form2); }
    bool isSameAuthor(const QString& str1, const QString& str2) override
    {
        return authorTemplate().isSameAuthor(str1, str2);
    }
    bool tellsNamesakesApart() override
    {
        const auto citation =
            model().formatterSettings() ? model().formatterSettings()->CitationOutputTemplate() : nullptr;
        return citation && citation->tellsNamesakesApart();
    }
    void bringEarlierCitationsInLine() override
    {
        KwRefModel& m = model();
        std::pair<QString, QString> adding;
        if (m.currentItem())
            adding = {m.KeyStr(*m.currentItem(), 1), m.currentItem()->author()};
        ShortTitles::refresh(controllerOrFail(), CommonWordInteractionFunctions::ActiveDocument(context()), adding);
    }
    std::shared_ptr<IYearTest> yearTest() override { return controllerOrFail().defaultYearTest(); }

private:
    static IInserterController& controllerOrFail() { return ReferenceInserter::insertionController(); }
    static KwRefModel& model() { return ReferenceInserter::insertionModel(); }
    // The model's author template (outputTemplate(0)), the one object the
    // model also parses and renders author fields with.
    static IAuthorTemplate& authorTemplate()
    {
        auto t =
            partTemplate<kAuthorTemplateCode>(model(), CastErrors::alike(CastError::ObjectNotSet, "mAuthorTemplate"));
        return *t;
    }
};

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

namespace citation {

bool isFourDigitYear(const QString& year)
{
    if (year.size() < 4 || year.size() > 5)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!isAsciiDigit(year.at(i)))
            return false;
    return year.size() == 4 || hasYearLetter(year);
}

bool hasYearLetter(const QString& year)
{
    if (year.size() != 5)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!isAsciiDigit(year.at(i)))
            return false;
    const QChar c = year.at(4);
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString literal(const QString& text) { return QString(text).replace(QLatin1Char('^'), QStringLiteral("^^")); }

}  // namespace citation

InserterCitation::InserterCitation(ICitationSourcePtr source)
    : mSource(source ? std::move(source) : std::make_shared<ControllerCitationSource>())
{
}

ICitationSource& InserterCitation::source() { return *mSource; }

YearTemplateSource InserterCitation::years()
{
    return [source = mSource] { return source->yearTest(); };
}

bool InserterCitation::isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion, bool& isSameEntry)
{
    return trap(context(), kModule, "isInsertionPointFirstEntry",
                {{"sameAuthorStr", insertion.sameAuthorStr}, {"isSameEntry", isSameEntry}}, this, [&] {
                    mTargetYear.clear();
                    const word::RangePtr bibliographyRange = workingRange->Duplicate();
                    // The other authors are those of the whole list, also
                    // those before the new author's place.
                    bool isBibliography = false;
                    word::RangePtr authors = ReferenceInserter::FindBibliographyRange(isBibliography);
                    if (!authors)
                        authors = bibliographyRange;
                    // The letter step's range is this call's only.
                    struct WorkingRangeHold {
                        word::RangePtr& range;
                        ~WorkingRangeHold() { range.reset(); }
                    } hold{mWorkingRange};
                    bool bothStrsAreEqual = false;
                    qint32 firstKey = 0, secondKey = 1;
                    const bool result = ReferenceInserter::FindInsertionPoint(insertion, workingRange, firstKey,
                                                                              secondKey, bothStrsAreEqual);
                    if (bothStrsAreEqual) {
                        mYearReplacementMap = std::make_shared<QList<QPair<QString, QString>>>();
                        workingRange->setEnd(bibliographyRange->End());
                        mWorkingRange = workingRange;
                        isSameEntry = FindYearInsertionPoint(insertion);
                        workingRange = mWorkingRange->Duplicate();
                        if (!mYearReplacementMap->isEmpty()) {
                            mWorkingRange = workingRange->Document()->Range(0, bibliographyRange->Start());
                            UpdateYearsInDocument(insertion, authors);
                        }
                        mYearReplacementMap.reset();
                    }
                    return result;
                });
}

qint32 InserterCitation::splitterToGetAuthor(const QString& Text, QString& yearStr)
{
    return trap(context(), kModule, "splitterToGetAuthor[Get]", {{"Text", Text}}, this, [&] {
        yearStr = FindYearInBibliographyRange(Text);
        // A letter is a same-year letter only directly after four digits:
        // "forthcoming" keeps its last letter.
        if (citation::hasYearLetter(yearStr))
            yearStr.chop(1);
        return qint32(1);
    });
}

QString InserterCitation::FindYearInBibliographyRange(const QString& Text)
{
    return trap(context(), kModule, "FindYearInBibliographyRange", {{"Text", Text}}, this, [&] {
        const QStringList words = strings().parseString(Text, QStringLiteral("."), -1).values();
        for (QString word : words) {
            strings().removePrefix2(word, QStringLiteral("("));
            strings().removePostfix2(word, QStringLiteral(")"));
            if (requiredYearTest(years())->isYear(word))
                return word;
        }
        return QString();
    });
}

std::shared_ptr<FormattedString> InserterCitation::citationAtCaret(const word::RangePtr& list,
                                                                   const Insertion& insertion)
{
    Frame f(context(), kModule, "citationAtCaret", {}, this);
    ICitationSource* model = nullptr;
    auto citation = std::make_shared<FormattedString>();
    f.run([&] {
        model = &source();
        citation->Reset();
    });
    f.run([&] { AddInitialsForAuthorWithSameLastName(); });
    word::RangePtr lastTextBlock;
    f.run([&] { lastTextBlock = rangeLastTextBlock(model->rangeOfElidingCitations(), insertion, list); });
    f.run([&] {
        if (!model || !lastTextBlock)
            throw Error::objectNotSet(QStringLiteral("InserterCitation.citationAtCaret"));
        IFormattedStringPtr rendered = citation;
        model->ToMinimalFormattedString(rendered, lastTextBlock->Text());
        citation = requiredAs<FormattedString>(
            rendered, CastErrors::alike(CastError::TypeMismatch, "InserterCitation.citationAtCaret"));
        // The sentence gives its own period: a citation in parentheses
        // ends at its closing parenthesis.
        citation->removeClosingPeriod();
    });
    return f.left() ? nullptr : citation;
}

void InserterCitation::InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion)
{
    Frame f(context(), kModule, "InsertReference", {}, this);
    f.run([&] { formattedStr = citationAtCaret(bibliographyRange, insertion); });
    // A sentence that already names all the citation would give ("Piaget
    // (1970) wrote ... Piaget also") leaves nothing to cite: the caret's
    // text stays as it is, and the user is told why nothing appeared.
    if (formattedStr && formattedStr->toString().isEmpty()) {
        f.run([&] {
            host::msgBox(QStringLiteral("No citation was inserted: the text before the cursor already names all "
                                        "that the citation would give. The work stands in the reference list."),
                         host::vbOKOnly | host::vbInformation, productName());
        });
        f.run([&] { giveTitlesToEarlierCitations(); });
        return;
    }
    f.run([&] {
        if (!formattedStr)
            throw Error::objectNotSet(QStringLiteral("InserterCitation.InsertReference"));
        separateFromTheWordBefore();
    });
    f.run([&] {
        if (!formattedStr)
            throw Error::objectNotSet(QStringLiteral("InserterCitation.InsertReference"));
        formattedStr->insertAtRange(CommonWordInteractionFunctions::Selection(context())->Range(),
                                    source().bookmarkName());
    });
    f.run([&] {
        if (!formattedStr)
            throw Error::objectNotSet(QStringLiteral("InserterCitation.InsertReference"));
        CommonWordInteractionFunctions::Selection(context())->Move(1, int(formattedStr->toString().size()));
    });
    f.run([&] { giveTitlesToEarlierCitations(); });
}

void InserterCitation::giveTitlesToEarlierCitations()
{
    trap(context(), kModule, "giveTitlesToEarlierCitations", {}, this, [&] {
        // A work new to the paper can make earlier citations of its
        // author's other works, or of a namesake's, ambiguous: they take
        // their titles or given names now.
        source().bringEarlierCitationsInLine();
    });
}

void InserterCitation::separateFromTheWordBefore()
{
    trap(context(), kModule, "separateFromTheWordBefore", {}, this, [&] {
        // A citation in the text stands one blank after the word before it
        // ("pass on (Morrison 274)"): one is typed when the caret follows
        // a word or a punctuation mark, none at a paragraph's start, after
        // a blank or after an opening bracket or quotation mark.
        word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
        const int at = selection->Start();
        if (at <= 0 || selection->End() != at)
            return;
        const QString before = CommonWordInteractionFunctions::ActiveDocument(context())->Range(at - 1, at)->Text();
        if (before.isEmpty())
            return;
        const QChar c = before.back();
        if (c.isSpace() || c.unicode() < 32 || QStringLiteral("([{\u201C\u2018\"'/").contains(c))
            return;
        selection->TypeText(QStringLiteral(" "));
    });
}

word::RangePtr InserterCitation::rangeLastTextBlock(qint32 what, const Insertion& insertion, const word::RangePtr& list)
{
    return trap(context(), kModule, "rangeLastTextBlock", {{"what", what}}, this, [&] {
        word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
        word::RangePtr lastTextBlock = selection->Range();
        lastTextBlock->Expand(what);
        lastTextBlock->setEnd(selection->Range()->End());
        const qint32 index = InterveningAuthorsIndex(insertion, list, 1, lastTextBlock->End() - lastTextBlock->Start(),
                                                     lastTextBlock->Text(), true);
        if (index > 0) {
            lastTextBlock->setStart(lastTextBlock->Start() + index);
            // The other author's parenthesised year, whatever its first
            // digit, is theirs: skip "(" and its first digit.
            const QString text = lastTextBlock->Text();
            if (text.size() >= 2 && text.at(0) == QLatin1Char('(') && isAsciiDigit(text.at(1)))
                lastTextBlock->setStart(lastTextBlock->Start() + 2);
        }
        return lastTextBlock;
    });
}

void InserterCitation::AddInitialsForAuthorWithSameLastName()
{
    trap(context(), kModule, "AddInitialsForAuthorWithSameLastName", {}, this, [] {});
}

void InserterCitation::addAuthorForm(const QString& form)
{
    if (form.isEmpty() || mAuthorIndex.contains(form))
        return;
    mAuthorIndex.insert(form, int(mBibliographyAuthors.size()));
    mBibliographyAuthors << form;
    mLongestAuthor = std::max(mLongestAuthor, int(form.size()));
}

void InserterCitation::InitializeBibliographyAuthors(const Insertion& insertion, const word::RangePtr& list)
{
    trap(context(), kModule, "InitializeBibliographyAuthors", {}, this, [&] {
        const TargetPhrases& target = insertion.target;
        const QString& sameAuthorStr = insertion.sameAuthorStr;
        word::DocumentPtr document = list ? list->Document() : nullptr;
        const bool sameFor = mAuthorsBuilt && mAuthorsDocument.lock() == document && mAuthorsLeftOut == target.author &&
                             mAuthorsSameAuthorStr == sameAuthorStr;
        // Without an edit of the document since, the list's text is the same
        // when its ends are; otherwise the text itself is compared.
        const quint64 edits = list ? list->story().editCount() : 0;
        const std::pair<int, int> ends = list ? std::pair{list->Start(), list->End()} : std::pair{0, 0};
        if (sameFor && edits == mAuthorsEdits && ends == mAuthorsEnds)
            return;
        const QString text = list ? list->Text() : QString();
        mAuthorsEdits = edits;
        mAuthorsEnds = ends;
        if (sameFor && mAuthorsText == text)
            return;
        if (mAuthorsDocument.lock() != document)
            mParsedEntries.clear();
        mAuthorsBuilt = true;
        mAuthorsDocument = document;
        mAuthorsText = text;
        mAuthorsLeftOut = target.author;
        mAuthorsSameAuthorStr = sameAuthorStr;
        mBibliographyAuthors.clear();
        mAuthorIndex.clear();
        mLongestAuthor = 0;
        if (!list)
            return;
        ICitationSource& model = source();
        // The entries' authors are read as the ordering inserter reads them;
        // the reading is this walk's own.
        Insertion reading;
        reading.implementor = insertion.implementor;
        const ReferenceInserter::SortKeyScopeHold scope;
        word::ParagraphsPtr paragraphs = list->Paragraphs();
        const int count = paragraphs->Count();
        if (count > 32767)
            throw Error::overflow(QStringLiteral("InserterCitation.InitializeBibliographyAuthors"));
        // A namesake's entry ("Shelley, Percy Bysshe" beside "Shelley,
        // Mary") names no other author where the sentence names the family
        // both share, in a style whose citation's given name tells them
        // apart.
        QString ownForm1, ownForm2;
        if (!target.author.isEmpty() && model.tellsNamesakesApart()) {
            model.parseAuthor(target.author);
            model.toCitationFormat(ownForm1, ownForm2);
        }
        // Paragraph 1, normally the heading, is skipped.
        for (int i = 2; i <= count; ++i) {
            // The text is read without the paragraph's objects; its range is
            // made only for an entry not parsed before.
            const QString entryText =
                paragraphs->read(i, false, ReferenceInserter::variables().mSortKeys.readings).text;
            if (entryText == QStringLiteral("\r"))
                continue;
            auto cached = mParsedEntries.constFind(entryText);
            if (cached == mParsedEntries.constEnd()) {
                ParsedEntry parsed;
                parsed.authorStr = ReferenceInserter::ComparisonWord(reading, 0, paragraphs->Item(i)->Range());
                if (!parsed.authorStr.isEmpty()) {
                    model.parseAuthor(parsed.authorStr);
                    model.toCitationFormat(parsed.form1, parsed.form2);
                }
                cached = mParsedEntries.insert(entryText, parsed);
            }
            const ParsedEntry& entry = *cached;
            if (mAuthorIndex.contains(entry.authorStr) || entry.authorStr == target.author ||
                sameAuthorStr == entry.authorStr)
                continue;
            if (mAuthorIndex.contains(entry.form1) || (!ownForm1.isEmpty() && entry.form1 == ownForm1))
                continue;
            addAuthorForm(entry.form1);
            addAuthorForm(entry.form2);
        }
    });
}

qint32 InserterCitation::InterveningAuthorsIndex(const Insertion& insertion, const word::RangePtr& list,
                                                 qint32 startIndex, qint32 endIndex, const QString& str,
                                                 bool findLastOne)
{
    return trap(context(), kModule, "InterveningAuthorsIndex",
                {{"startIndex", startIndex}, {"endIndex", endIndex}, {"str", str}, {"findLastOne", findLastOne}}, this,
                [&] {
                    if (endIndex - startIndex < 1)
                        return qint32(0);
                    InitializeBibliographyAuthors(insertion, list);
                    const QString testRange = vb::Mid(str, startIndex, endIndex - startIndex);
                    const qsizetype n = testRange.size();
                    // Each author's first occurrence counts, and only when it
                    // stands as a word: an author qualifies only where a word
                    // starts and ends, so the text's word boundaries are
                    // looked up in the list rather than the list in the text.
                    QList<qsizetype> wordEnds;
                    for (qsizetype q = 1; q <= n; ++q)
                        if (q == n || testRange.at(q).unicode() < 33)
                            wordEnds << q;
                    qint32 result = 0;
                    int firstInList = -1;
                    QList<bool> looked(mBibliographyAuthors.size(), false);
                    qsizetype nextEnd = 0;
                    for (qsizetype p = 0; p < n; ++p) {
                        if (p > 0 && testRange.at(p - 1).unicode() >= 33)
                            continue;
                        while (nextEnd < wordEnds.size() && wordEnds.at(nextEnd) <= p)
                            ++nextEnd;
                        for (qsizetype e = nextEnd; e < wordEnds.size() && wordEnds.at(e) - p <= mLongestAuthor; ++e) {
                            const auto found = mAuthorIndex.constFind(testRange.mid(p, wordEnds.at(e) - p));
                            if (found == mAuthorIndex.constEnd() || looked[*found])
                                continue;
                            looked[*found] = true;
                            const QString& entry = mBibliographyAuthors.at(*found);
                            // Its first occurrence must be this one.
                            if (testRange.indexOf(entry) != p)
                                continue;
                            const qsizetype index = p + 1;
                            if (index > 32767 || entry.size() > 32767)
                                throw Error::overflow(QStringLiteral("InserterCitation.InterveningAuthorsIndex"));
                            if (isSubsetAuthor(testRange, qint16(index), qint16(entry.size())))
                                continue;
                            if (!findLastOne) {
                                if (firstInList < 0 || *found < firstInList) {
                                    firstInList = *found;
                                    result = qint32(entry.size() + index);
                                }
                                continue;
                            }
                            result = max(qint32(entry.size() + index), result);
                        }
                    }
                    return result;
                });
}

bool InserterCitation::isSubsetAuthor(const QString& str, qint16 index, qint16 length)
{
    return trap(context(), kModule, "isSubsetAuthor", {{"str", str}, {"index", index}, {"length", length}}, this,
                [&] { return vb::Mid(str, qsizetype(index) + length + 1, 3) == QStringLiteral("and"); });
}

qint32 InserterCitation::max(qint32 val, qint32 val2) { return val > val2 ? val : val2; }

void InserterCitation::insertBibliographicEntryFinalProcessing(FormattedString& formattedStr)
{
    trap(context(), kModule, "insertBibliographicEntryFinalProcessing", {}, this, [&] {
        if (mTargetYear.isEmpty())
            return;
        formattedStr.setYear(mTargetYear, years());
        mTargetYear.clear();
    });
}

void InserterCitation::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mWorkingRange"), mWorkingRange);
    d(QStringLiteral("mTargetYear"), mTargetYear);
    if (mYearReplacementMap)
        for (const auto& pair : *mYearReplacementMap)
            d(QStringLiteral("mYearReplacementMap(%1)").arg(pair.first), pair.second);
    for (int i = 0; i < 2; ++i)
        d(QStringLiteral("mAuthorForm(%1)").arg(i), mAuthorForm[size_t(i)]);
    d(QStringLiteral("mBibliographyAuthors.Count"), qint32(mBibliographyAuthors.size()));
    d(QStringLiteral("formattedStr"), formattedStr ? formattedStr->toString() : QString());
    d(QStringLiteral("currentIndex"), currentIndex);
}

}  // namespace quillo::reference
