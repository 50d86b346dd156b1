// The citation side of the numbered-reference inserter: the superscript
// cross-reference to the entry's numbered paragraph at the selection, the
// page locators behind citations, and the update of the REF fields.
#include "addin/ValueCommands.h"
#include "helpers/word/CitationSeries.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "references/Library.h"
#include "references/inserters/InserterNumberedReference.h"
#include "references/inserters/InserterNumberedReferenceInternal.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::reference {

namespace {

constexpr int wdRefTypeNumberedItem = 0;
constexpr int wdFieldRef = 3;

// The ":" of an address ("http://") introduces no pages.
// and neither does a DOI's ("doi:10.1000/x").
bool isAddressColon(const QString& str, qsizetype colon)
{
    return str.mid(colon + 1, 2) == QLatin1String("//") ||
           (colon >= 3 && str.mid(colon - 3, 3).compare(QLatin1String("doi"), Qt::CaseInsensitive) == 0);
}

}  // namespace

void InserterNumberedReference::InsertReference(word::RangePtr& bibliographyRange, Insertion&)
{
    Frame f(context(), kNumberedModule, "InsertReference", {}, this);
    f.run([&] {
        if (!bibliographyRange)
            throw Error::objectNotSet(QStringLiteral("InserterNumberedReference.InsertReference"));
        QString referenceText;
        const qint16 referenceIndex = indexOfRange(bibliographyRange, referenceText);
        InsertReferenceImpl(referenceIndex, referenceText);
        UpdateFieldsAfterInsertion();
    });
    // A locator no citation took would otherwise land behind the next
    // citation, which may be of another work.
    mAddPageNumberToFootnote.clear();
    mCitedPage.clear();
}

void InserterNumberedReference::setCitedPage(const QString& page) { mCitedPage = page; }

void InserterNumberedReference::InsertReferenceImpl(qint16 referenceIndex, const QString& referenceText)
{
    trap(context(), kNumberedModule, "InsertReferenceImpl",
         {{"referenceIndex", referenceIndex}, {"referenceText", referenceText}}, this, [&] {
             // The number follows the word before it and is followed by
             // what the writer types next: no blank on either side (a blank
             // after it doubled the one a writer types before the next word).
             // Numbers cited together are parted by commas ("1,3"), which
             // take the numbers' style.
             word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
             selection->Collapse(word::wdCollapseStart);
             // The number follows the word it cites, not the blanks typed
             // after it ("argued ²").
             placeBeforeBlanks(selection);
             const int start = selection->Start();
             if (start > 0 && followsACitation(start))
                 selection->TypeText(QStringLiteral(","));
             InsertCrossReference(referenceIndex, referenceText);
             const word::StylePtr citationStyle = addin::commands::style(context(), kCitationStyle);
             numberedActiveDocument()->Range(start, selection->Start())->setStyle(citationStyle);
         });
}

void InserterNumberedReference::placeBeforeBlanks(const std::shared_ptr<word::Selection>& selection)
{
    trap(context(), kNumberedModule, "placeBeforeBlanks", {}, this, [&] {
        const word::DocumentPtr doc = numberedActiveDocument();
        const auto isBlank = [](const QString& c) {
            return c == QLatin1String(" ") || c == QString(QChar(QChar::Nbsp));
        };
        const auto isControl = [](const QString& c) { return c.isEmpty() || c.at(0).unicode() < 32; };
        const int caret = selection->Start();
        int from = caret;
        while (from > 0 && isBlank(doc->Range(from - 1, from)->Text()))
            --from;
        // Blanks that open a paragraph (or the story) follow no word: they stay.
        if (from == caret || from == 0 || isControl(doc->Range(from - 1, from)->Text()))
            return;
        // Before the paragraph's end the blanks go; before more text they
        // stay between the number and that text ("Alpha² beta").
        if (isControl(doc->Range(caret, caret + 1)->Text()))
            doc->Range(from, caret)->Delete();
        selection->SetRange(from, from);
    });
}

bool InserterNumberedReference::followsACitation(int position)
{
    return trap(context(), kNumberedModule, "followsACitation", {{"position", position}}, this, [&] {
        word::RangePtr before = numberedActiveDocument()->Range(position - 1, position);
        const word::StylePtr style = before->Style();
        return style && style->NameLocal() == kCitationStyle;
    });
}

void InserterNumberedReference::InsertCrossReference(qint16 referenceIndex, const QString& referenceText)
{
    trap(context(), kNumberedModule, "InsertCrossReference",
         {{"referenceIndex", referenceIndex}, {"referenceText", referenceText}}, this, [&] {
             const qint16 globalIndex = getGlobalCrossReferenceIndex(referenceIndex, referenceText);
             if (globalIndex <= 0)
                 return;
             addin::commands::insertCrossReference(context(), globalIndex);
             // The cited page stands behind the number ("Walker M. Why We
             // Sleep. Scribner; 2017." cited as "1(p112)"), also where the
             // entry gives a chapter's own range ("...; 2000:171-193." cited
             // as "1(p175)"); only a page the entry itself ends in is not
             // repeated.
             QString locator = mAddPageNumberToFootnote;
             if (locator.isEmpty() && !mCitedPage.isEmpty()) {
                 PageSplit entry;
                 splitPageNumber(referenceText, entry);
                 if (entry[1] != mCitedPage)
                     locator = mCitedPage;
             }
             CommonWordInteractionFunctions::Selection(context())->TypeText(convertPageNumber(locator));
             mAddPageNumberToFootnote.clear();
             mCitedPage.clear();
         });
}

qint16 InserterNumberedReference::getGlobalCrossReferenceIndex(qint16 referenceIndex, const QString& referenceText)
{
    return trap(context(), kNumberedModule, "getGlobalCrossReferenceIndex",
                {{"referenceIndex", referenceIndex}, {"referenceText", referenceText}}, this, [&] {
                    const StringArray words = numberedActiveDocument()->GetCrossReferenceItems(wdRefTypeNumberedItem);
                    const qint16 result = getGlobalCrossReferenceIndexImpl(referenceIndex, referenceText, words);
                    if (result != 0)
                        return result;
                    return getGlobalCrossReferenceIndexImpl(qint16(referenceIndex - 1), referenceText, words);
                });
}

qint16 InserterNumberedReference::getGlobalCrossReferenceIndexImpl(qint16 referenceIndex, const QString& referenceText,
                                                                   const StringArray& words)
{
    return trap(context(), kNumberedModule, "getGlobalCrossReferenceIndexImpl",
                {{"referenceIndex", referenceIndex}, {"referenceText", referenceText}}, this, [&] {
                    kwstring::Main2& strings = kwstring::instanceFor(context());
                    const QString targetReference =
                        strings.superTrim(QString::number(referenceIndex) + QStringLiteral(". ") + referenceText);
                    if (!words.hasStorage())
                        return qint16(0);
                    // The last match wins: the bibliography follows the body.
                    for (qint32 i = words.uBound(); i >= 1; --i)
                        if (strings.startsWith(targetReference, words(i)))
                            return qint16(i);
                    return qint16(0);
                });
}

void InserterNumberedReference::UpdateFieldsAfterInsertion()
{
    trap(context(), kNumberedModule, "UpdateFieldsAfterInsertion", {}, this, [&] {
        word::FieldsPtr fields = numberedActiveDocument()->Fields();
        const int count = fields->Count();
        for (int i = 1; i <= count; ++i) {
            word::FieldPtr field = fields->Item(i);
            if (field->Type() == wdFieldRef)
                field->Update();
        }
        // Citations standing together are written again from their new numbers ("1-3,8").
        CitationSeries::join(numberedActiveDocument());
    });
}

void InserterNumberedReference::splitPageNumber(const QString& str, PageSplit& words)
{
    trap(context(), kNumberedModule, "splitPageNumber", {{"str", str}}, this, [&] {
        words[0] = str;
        // Pages follow the ":" behind the last ";" ("2005;12(3):345-350."):
        // a text without ";" has none, and neither has an address's ":".
        const qsizetype semicolon = str.lastIndexOf(QLatin1Char(';'));
        if (semicolon < 0)
            return;
        const qsizetype colon = str.indexOf(QLatin1Char(':'), semicolon + 1);
        if (colon < 0 || isAddressColon(str, colon))
            return;
        words[0] = str.left(colon) + QLatin1Char('.');
        const StringArray pieces =
            kwstring::instanceFor(context()).parseString(str.mid(colon + 1), QStringLiteral("."), 2);
        words[1] = pieces.hasStorage() ? pieces(pieces.lBound()) : QString();
    });
}

QString InserterNumberedReference::convertPageNumber(const QString& str)
{
    return trap(context(), kNumberedModule, "convertPageNumber", {{"str", str}}, this, [&] {
        QString pages = str;
        pages.remove(QLatin1Char(' '));
        if (pages.isEmpty())
            return QString();
        const bool plural = pages.contains(QLatin1Char(',')) || pages.contains(QLatin1Char('-'));
        return (plural ? QStringLiteral("(pp") : QStringLiteral("(p")) + pages + QLatin1Char(')');
    });
}

void InserterNumberedReference::updateFootnotesWithPageNumber(qint16 index, const QString& pageNumber)
{
    trap(context(), kNumberedModule, "updateFootnotesWithPageNumber", {{"index", index}, {"pageNumber", pageNumber}},
         this, [&] {
             word::DocumentPtr doc = numberedActiveDocument();
             const QString locator = convertPageNumber(pageNumber);
             word::FieldsPtr fields = doc->Fields();
             const int count = fields->Count();
             for (int i = 1; i <= count; ++i) {
                 word::FieldPtr field = fields->Item(i);
                 if (field->Type() != wdFieldRef)
                     continue;
                 bool isNumber = false;
                 const int shown = field->Result()->Text().trimmed().toInt(&isNumber);
                 if (!isNumber || shown != index)
                     continue;
                 // Only numbered citations: a cross-reference the user made
                 // to another paragraph of that number is no citation.
                 QString bookmark;
                 if (!isNumberedCitation(doc->Range(field->begin(), field->begin() + kCitationStyleSpan), bookmark))
                     continue;
                 word::RangePtr behind = field->Result()->Duplicate();
                 behind->setEnd(behind->End() + 1);
                 behind->Collapse(word::wdCollapseEnd);
                 behind->setText(locator);
             }
         });
}

}  // namespace quillo::reference
