#include "references/template/OutputTemplate.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "references/template/Library.h"

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplate");

Error subscript() { return Error::subscriptOutOfRange(QStringLiteral("OutputTemplate")); }

}  // namespace

QString& plainItem(QStringList& items, int index)
{
    if (index < 0 || index >= items.size())
        throw subscript();
    return items[index];
}

IFormattedString& formattedItem(QList<IFormattedStringPtr>& formattedItems, int index)
{
    if (index < 0 || index >= formattedItems.size())
        throw subscript();
    if (!formattedItems[index])
        throw Error::objectNotSet(QStringLiteral("OutputTemplate"));
    return *formattedItems[index];
}

void OutputTemplate::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] { mFormattedStr = std::move(formattedStr); });
}

void OutputTemplate::Reset(int maxReferenceItems, const QList<qint16>& separatorFonts)
{
    Frame f(context(), kModule, "Reset", {{"maxReferenceItems", maxReferenceItems}}, this);
    f.run([&] {
        mReferenceItemsInitialized = false;
        mMaxReferenceItems = maxReferenceItems;
        mReferenceItems.assign(size_t(std::max(0, maxReferenceItems + 1)), ItemRecord{});
        mSeparatorFonts = QList<qint16>(std::max(0, maxReferenceItems + 2), 0);
        if (separatorFonts.size() > mSeparatorFonts.size())
            throw subscript();
        for (qsizetype j = 0; j < separatorFonts.size(); ++j)
            mSeparatorFonts[j] = separatorFonts[j];
    });
}

bool OutputTemplate::hasFootnoteSeparators(int index, bool isChecking, const QStringList& separators) const
{
    const qsizetype rowLength = mMaxReferenceItems + 2 - index;
    const qsizetype n = separators.size();
    if (n == rowLength)
        return false;
    if (n == 2 * rowLength)
        return !isChecking;
    return true;
}

QStringList OutputTemplate::ParamToStringArray(int index, int divisor, const QStringList& separators)
{
    const qsizetype length = separators.size() / divisor;
    return separators.mid(index * length, length);
}

void OutputTemplate::Add(int index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    Frame f(context(), kModule, "Add", {{"index", index}, {"isFormatted", isFormatted}, {"isChecking", isChecking}},
            this);
    f.run([&] {
        if (index < 0 || index > mMaxReferenceItems)
            throw subscript();
        const qsizetype rowLength = mMaxReferenceItems + 2 - index;
        const qsizetype n = separators.size();
        const bool fits =
            isChecking ? (n == 2 * rowLength || n == 4 * rowLength) : (n == rowLength || n == 2 * rowLength);
        if (!fits)
            throw Error(5,
                        QStringLiteral("Item %1 of the template needs %2 separators a row (one, two or, with "
                                       "checking, four rows), not %3.")
                            .arg(index)
                            .arg(rowLength)
                            .arg(n),
                        QStringLiteral("OutputTemplate"));
        ItemRecord record;
        record.isFormatted = isFormatted;
        const bool footnoteRows = hasFootnoteSeparators(index, isChecking, separators);
        const int rows = footnoteRows ? (isChecking ? 4 : 2) : (isChecking ? 2 : 1);
        record.bibliographySeparators = ParamToStringArray(0, rows, separators);
        if (footnoteRows) {
            record.footnoteSeparators = ParamToStringArray(1, rows, separators);
            if (isChecking) {
                record.checkBibliographySeparators = ParamToStringArray(2, rows, separators);
                record.checkFootnoteSeparators = ParamToStringArray(3, rows, separators);
            }
        } else {
            record.footnoteSeparators = record.bibliographySeparators;
            if (isChecking) {
                record.checkBibliographySeparators = ParamToStringArray(1, rows, separators);
                record.checkFootnoteSeparators = record.checkBibliographySeparators;
            }
        }
        mReferenceItems[size_t(index)] = std::move(record);
    });
}

const OutputTemplate::ItemRecord& OutputTemplate::item(int index) const
{
    if (index < 0 || index >= int(mReferenceItems.size()))
        throw subscript();
    return mReferenceItems[size_t(index)];
}

const QString& OutputTemplate::itemString(int index) const
{
    if (index < 0 || index >= mItems.size())
        throw subscript();
    return mItems[index];
}

const IFormattedStringPtr& OutputTemplate::formattedItem(int index) const
{
    if (index < 0 || index >= mFormattedItems.size() || !mFormattedItems[index])
        throw Error::objectNotSet(QStringLiteral("OutputTemplate"));
    return mFormattedItems[index];
}

void OutputTemplate::ResetReferenceItems()
{
    Frame f(context(), kModule, "ResetReferenceItems", {}, this);
    f.run([&] {
        const int count = mMaxReferenceItems + 1;
        if (!mReferenceItemsInitialized) {
            mFormattedItems = QList<IFormattedStringPtr>(count);
            mReferenceItemsInitialized = true;
        }
        // Formatted items keep their objects between renders and are emptied.
        for (int i = 0; i < count; ++i) {
            if (!item(i).isFormatted)
                continue;
            if (!mFormattedItems[i]) {
                if (!mFormattedStr)
                    throw Error::objectNotSet(QStringLiteral("OutputTemplate"));
                mFormattedItems[i] = mFormattedStr->BuildNewFormattedString();
            }
            mFormattedItems[i]->Reset();
        }
        // Emptied in place: the list keeps its storage between renders.
        if (mItems.size() == count) {
            for (QString& item : mItems)
                item = QString();
        } else {
            mItems = QStringList(count);
        }
    });
}

bool OutputTemplate::isBlank(int index) const
{
    return item(index).isFormatted ? formattedItem(index)->isEmpty() : itemString(index).isEmpty();
}

const QStringList& OutputTemplate::getSeparators(int index, const CheckingArray& checkingArray, bool isFootnote) const
{
    bool checking = false;
    if (checkingArray) {
        if (index < 0 || index >= checkingArray->size())
            throw subscript();
        checking = checkingArray->at(index);
    }
    const ItemRecord& record = item(index);
    if (checking)
        return isFootnote ? record.checkFootnoteSeparators : record.checkBibliographySeparators;
    return isFootnote ? record.footnoteSeparators : record.bibliographySeparators;
}

QString OutputTemplate::getSeparator(const QStringList& separators, int i, int j) const
{
    const int entry = j - i;
    if (entry < 0 || entry >= separators.size())
        throw subscript();
    const QString text = item(i).isFormatted ? formattedItem(i)->toString() : itemString(i);
    const QString separator = CommonModelProcessingFunctions::removeDoublePeriods(text, separators[entry]);
    // After an item that ends in a question or exclamation mark the mark
    // stands for the comma: "Books?” Daedalus", not "Books?,” Daedalus".
    if (entry > 0 && separator.startsWith(QLatin1Char(',')) &&
        (text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'))))
        return separator.mid(1);
    return separator;
}

void OutputTemplate::buildReferenceStringFirst(int index, IFormattedString& formattedStr, const QString& prefix)
{
    formattedStr.add(prefix, 0);
    buildReferenceString(index, formattedStr);
}

void OutputTemplate::buildReferenceString(int index, IFormattedString& formattedStr)
{
    if (item(index).isFormatted)
        formattedStr.addFormattedString(formattedItem(index));
    else
        formattedStr.add(itemString(index), 0);
}

void OutputTemplate::ToFormattedString(IFormattedString& formattedStr, IOutputTemplateImplementor& implementor,
                                       bool shortenedVersion, bool isFootnote, const CheckingArray& checkingArray)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"shortenedVersion", shortenedVersion}, {"isFootnote", isFootnote}}, this);
    // Each step runs on its own: a failing one reaches the handler and the
    // render goes on with the next, except that a failed fill renders nothing.
    f.run([&] { ResetReferenceItems(); });
    bool filled = false;
    bool nothing = true;
    f.run([&] {
        nothing = implementor.ToFormattedStringImpl(isFootnote, mItems, mFormattedItems, shortenedVersion);
        filled = true;
    });
    if (!filled || nothing || f.left())
        return;
    const int last = mMaxReferenceItems;
    auto nextNonBlank = [&](int from) {
        int found = -1;
        for (int k = from; k <= last && found < 0; ++k)
            f.run([&] {
                if (!isBlank(k))
                    found = k;
            });
        return found;
    };
    int i = nextNonBlank(0);
    if (i < 0)
        return;
    // The row of item i; an item whose row could not be read has none.
    static const QStringList kNoRow;
    const QStringList* row = &kNoRow;
    f.run([&] { row = &getSeparators(i, checkingArray, isFootnote); });
    f.run([&] { buildReferenceStringFirst(i, formattedStr, getSeparator(*row, i, i)); });
    while (!f.left()) {
        const int j = nextNonBlank(i + 1);
        if (j < 0) {
            f.run([&] { formattedStr.add(getSeparator(*row, i, last + 1), mSeparatorFonts.value(last + 1)); });
            return;
        }
        f.run([&] { formattedStr.add(getSeparator(*row, i, j), mSeparatorFonts.value(j)); });
        i = j;
        row = &kNoRow;
        f.run([&] { row = &getSeparators(i, checkingArray, isFootnote); });
        f.run([&] { buildReferenceString(i, formattedStr); });
    }
}

QString OutputTemplate::toString(IOutputTemplateImplementor& implementor, bool shortenedVersion, bool isFootnote,
                                 const CheckingArray& checkingArray)
{
    Frame f(context(), kModule, "toString", {{"shortenedVersion", shortenedVersion}, {"isFootnote", isFootnote}}, this);
    QString result;
    f.run([&] {
        if (!mFormattedStr)
            throw Error::objectNotSet(QStringLiteral("OutputTemplate"));
        mFormattedStr->Reset();
        ToFormattedString(*mFormattedStr, implementor, shortenedVersion, isFootnote, checkingArray);
        result = mFormattedStr->toString();
    });
    return result;
}

void OutputTemplate::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mMaxReferenceItems"), mMaxReferenceItems);
    d(QStringLiteral("mReferenceItemsInitialized"), mReferenceItemsInitialized);
    for (size_t i = 0; i < mReferenceItems.size(); ++i) {
        const ItemRecord& r = mReferenceItems[i];
        const QString name = QStringLiteral("mReferenceItems(%1)").arg(i);
        d(name + QStringLiteral(".isFormatted"), r.isFormatted);
        d(name + QStringLiteral(".footnoteSeparators"), r.footnoteSeparators.join(QLatin1Char('|')));
        d(name + QStringLiteral(".bibliographySeparators"), r.bibliographySeparators.join(QLatin1Char('|')));
        d(name + QStringLiteral(".checkFootnoteSeparators"), r.checkFootnoteSeparators.join(QLatin1Char('|')));
        d(name + QStringLiteral(".checkBibliographySeparators"), r.checkBibliographySeparators.join(QLatin1Char('|')));
    }
}

}  // namespace quillo::template_
