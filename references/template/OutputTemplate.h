#pragma once
// OutputTemplate: the template library's rendering engine. It holds items
// numbered 0 to M and, for each, rows of separators; at each render an
// implementor fills the items' texts, and the engine writes the non-blank
// items in order into a formatted text: before the first the prefix of its
// row (entry 0), between an item i and the next non-blank item j the entry
// j - i of item i's row, after the last one its closing entry (M + 1 - i).
// An item has rows for notes and for the bibliography, and optionally a
// checking pair that a render switches on item by item. A separator that
// begins with "." loses it after an item ending in ".", "!" or "?".
//
//     OutputTemplate t;
//     t.Initialize(scratch);                      // a FormattedString
//     t.Reset(2);
//     t.Add(0, false, false, {"", ", ", ". ", "."});   // one row: R = M + 2 - index entries
//     t.Add(1, true, false, {"", ": ", "."});
//     t.Add(2, false, false, {"", "."});
//     t.ToFormattedString(*out, implementor, false, true);
//
// Separator rows by count n (R entries each): n = R one row for both forms;
// n = 2R bibliography then footnote, or with checking one row for both
// forms then its checking row; n = 4R (checking only) bibliography,
// footnote, check bibliography, check footnote. Every operation runs under
// the error-trapping frame; an item outside 0..M, a separator count that is
// none of these, too many separator formats, a checking list too short for
// the items it must flag, and a non-blank item never added are errors
// raised through it.
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IOutputTemplateImplementor.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

namespace quillo::template_ {

using reference::IFormattedString;
using reference::IFormattedStringPtr;
using reference::IOutputTemplateImplementor;

// The item an implementor fills: the subscript error 9 for an index the
// arrays do not hold (a render of a template that was never reset).
QString& plainItem(QStringList& items, int index);
IFormattedString& formattedItem(QList<IFormattedStringPtr>& formattedItems, int index);

class OutputTemplate : public ModuleVariables {
public:
    struct ItemRecord {
        bool isFormatted = false;
        QStringList footnoteSeparators;
        QStringList bibliographySeparators;
        QStringList checkFootnoteSeparators;
        QStringList checkBibliographySeparators;
    };
    using CheckingArray = std::optional<QList<bool>>;

    void Initialize(IFormattedStringPtr formattedStr);
    void Reset(int maxReferenceItems, const QList<qint16>& separatorFonts = {});
    void Add(int index, bool isFormatted, bool isChecking, const QStringList& separators);
    // The rendering as plain text, made in the formatted text given to Initialize.
    QString toString(IOutputTemplateImplementor& implementor, bool shortenedVersion, bool isFootnote,
                     const CheckingArray& checkingArray = std::nullopt);
    // Appends the rendering to formattedStr.
    void ToFormattedString(IFormattedString& formattedStr, IOutputTemplateImplementor& implementor,
                           bool shortenedVersion, bool isFootnote, const CheckingArray& checkingArray = std::nullopt);

    // The steps of a render.
    static QStringList ParamToStringArray(int index, int divisor, const QStringList& separators);
    void ResetReferenceItems();
    const QStringList& getSeparators(int index, const CheckingArray& checkingArray, bool isFootnote) const;
    QString getSeparator(const QStringList& separators, int i, int j) const;
    void buildReferenceStringFirst(int index, IFormattedString& formattedStr, const QString& prefix);
    void buildReferenceString(int index, IFormattedString& formattedStr);
    bool isBlank(int index) const;
    bool hasFootnoteSeparators(int index, bool isChecking, const QStringList& separators) const;

    int maxReferenceItems() const { return mMaxReferenceItems; }
    const ItemRecord& item(int index) const;
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    const QString& itemString(int index) const;
    const IFormattedStringPtr& formattedItem(int index) const;

    int mMaxReferenceItems = 0;
    std::vector<ItemRecord> mReferenceItems;
    bool mReferenceItemsInitialized = false;
    QStringList mItems;
    QList<qint16> mSeparatorFonts;
    IFormattedStringPtr mFormattedStr;
    QList<IFormattedStringPtr> mFormattedItems;
};

}  // namespace quillo::template_
