#pragma once
// FormattedString: the reference library's formatted text (see
// interfaces/IFormattedString.h). Phrases live in slots numbered from 1 of a
// storage that Reset makes 8 slots long and that grows by 8 whenever an add
// makes the count a multiple of 8, so a free slot is always there. It
// renders itself as plain text, an RTF body and an HTML fragment, rewrites
// its author, year and page phrases in place and inserts itself into a
// document range as rich text.
//
//     FormattedString s;
//     s.Reset();
//     s.add(QStringLiteral("Smith, John. "));
//     s.add(QStringLiteral("A History"), 1);
//     s.toRTFString();                          // "Smith, John. \i A History\i0 "
//     s.insertAtRange(selectionRange, QStringLiteral("Ref_12"));
//
// Every member runs under the library's error-trapping frame: a phrase or
// page slot outside the storage is the subscript error 9, a 32768th phrase
// the overflow error 6, a non-FormattedString handed to addFormattedString
// the type-mismatch error 13.
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Word.h"
#include "references/Library.h"
#include "references/interfaces/IFormattedString.h"

#include <QString>

#include <array>
#include <vector>

namespace quillo::reference {

class FormattedString : public IFormattedString, public ModuleVariables {
public:
    struct Phrase {
        QString Text;
        qint16 format = 0;
    };

    // Not yet reset: no storage, count 0, page index 0; the first add makes
    // the storage.
    FormattedString();

    IFormattedStringPtr BuildNewFormattedString() override;
    void Reset() override;
    void setPageIndex(qint16 index) override;
    bool isEmpty() const override;
    IFormattedStringPtr clone() override;
    void add(const QString& Text, qint16 format = 0) override;
    void addFormattedString(const ObjectPtr& objValue) override;
    QString toString() const override;
    QString toRTFString() const;
    QString toHTMLString() const;
    // Puts the text into the document at the start of workingRange, in front
    // of what the range spans, as rich text in Times New Roman 12 pt; the
    // range then covers the inserted text. With a name, a bookmark of that
    // name covers it. The clipboard is not used.
    void insertAtRange(const word::RangePtr& workingRange, const QString& bookmarkName);
    // Phrase 1 becomes str, with "." after it unless phrase 2 starts with ".".
    void setAuthor(const QString& str);
    // The year phrase (phrase 3 when it is a year, else the first phrase that
    // is) becomes str; nothing changes when no phrase is a year. years gives
    // the year test, asked anew for every phrase tested (error 91 when it
    // gives none).
    void setYear(const QString& str, const YearTemplateSource& years);
    // Drops a final "." that follows a closing parenthesis ("(Chen, e-mail,
    // March 3, 2021)." gives "(... 2021)"), from the last phrase with text.
    void removeClosingPeriod();
    // The text of the first phrase with a code other than 0.
    QString decoratedComponent() const;

    // The library's own members.
    void addMeToTargetString(FormattedString& targetString) const;
    // Writes the page phrase: ", " + str + "." or, for an empty str, "." with
    // every later slot of the storage emptied (the count stays). Nothing
    // without a page index.
    void setPage(const QString& str);
    static QString htmlFriendly(const QString& str);

    // What tests and the dump read.
    qint16 count() const { return mIndex; }
    qint16 pageIndex() const { return mPageIndex; }
    int storageSize() const { return int(mPhrases.size()); }
    // Slot i (from 1); the subscript error 9 outside the storage.
    const Phrase& slot(int i) const;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Opening code, the slot a renderer fills, closing code.
    using Template = std::array<QString, 3>;
    // One piece per phrase of code 0, 1 or 2, escaped, joined once.
    QString rendered(QString (*escape)(const QString&), const Template& italic, const Template& underline) const;
    Phrase& slotRef(int i);
    void appendPhrase(const QString& Text, qint16 format);

    std::vector<Phrase> mPhrases;  // slot i is mPhrases[i - 1]
    qint16 mIndex = 0;
    qint16 mPageIndex = 0;
    Template mItalics;
    Template mUnderline;
    Template mItalicsRTF;
    Template mUnderlineRTF;
    Template mInsertAtRangeTemplate;
};

using FormattedStringPtr = std::shared_ptr<FormattedString>;

}  // namespace quillo::reference
