#pragma once
// A book record with fixed renderings, for tests of a style's book class:
// each getter the class reads answers the value the test put in its field,
// the part kind sits in its slot (15) so the template's checking key reads
// it, the editor role is read from the role's name, and the part templates
// are whatever the test hands over (real ones from formatter settings, or
// none).
//
//     test::FakeBookRecord book;
//     book.authorNote = QStringLiteral("Jane Doe");
//     book.titleNote = QStringLiteral("A History");
//     book.place = QStringLiteral("New York");
//     book.setChapter(true);                      // slot 15 "Chapter title"
//     book.templates = [&](qint16 key) { return settings->OutputTemplates(key); };
#include "helpers/ui/CommonTestingFunctions.h"
#include "tests/support/SlotRecord.h"

#include <QRegularExpression>

#include <functional>

namespace quillo::test {

class FakeBookRecord : public SlotRecord {
public:
    static constexpr qint16 kSubWorkKindSlot = 15;

    FakeBookRecord()
    {
        values = QStringList(21);
        values[7] = QStringLiteral("False");  // no notes to append
    }

    // authorStr: note, bibliography and shortened forms.
    QString authorNote, authorBibliography, authorShort;
    // titleStr appends the title in italics; subWorkStr gives the part title.
    QString titleNote, titleBibliography, subWork;
    // editorStr(true) and editorStr(false).
    QString editorNames, translatorNames;
    QString compilerOrEditor, compilerOrEditorKind = QStringLiteral("Editor"), translator;
    QString multiPartWork, multiPartKind = QStringLiteral("Multi-vol.");
    QString edition, reprint, originalYear;
    QString year, place, publisher, page, webSite, accessDate;
    // The part's own range; left empty, a part's range typed in `page`
    // counts, as the record reads a book stored before it had the range.
    QString partPageRange;
    // isPage() of the record's own page; isYear accepts four digits.
    bool pageIsNumber = true;
    // guessTitle's answer; the arguments of its last call.
    QString guessedTitle;
    QString guessedFrom;
    bool guessedAsNote = false;
    std::function<ObjectPtr(qint16)> templates;

    void setChapter(bool chapter)
    {
        values[kSubWorkKindSlot] = chapter ? QStringLiteral("Chapter title") : QStringLiteral("Excerpt from");
    }

    QString authorStr(bool isFootnote, bool shortenedVersion) override
    {
        return shortenedVersion ? authorShort : isFootnote ? authorNote : authorBibliography;
    }
    QString subWorkStr(bool) override { return subWork; }
    QString SubWork() const override { return subWork; }
    bool isChapter() const override { return values[kSubWorkKindSlot] == QStringLiteral("Chapter title"); }
    QString titleStr(bool isFootnote, reference::IFormattedString* formattedStr) override
    {
        const QString title = isFootnote ? titleNote : titleBibliography;
        if (!formattedStr)
            return title;
        formattedStr->add(title, 1);
        return QString();
    }
    QString editorStr(bool isEditor, bool*) override { return isEditor ? editorNames : translatorNames; }
    QString CompilerOrEditor() const override { return compilerOrEditor; }
    QString CompilerOrEditorComboBox() const override { return compilerOrEditorKind; }
    // As the record reads the role: exactly "Editor".
    bool isEditor() const override { return compilerOrEditorKind == QStringLiteral("Editor"); }
    QString Translator() const override { return translator; }
    QString MultiPartWork() override { return multiPartWork; }
    QString MultiPartComboBox() const override { return multiPartKind; }
    QString EditionBook() override { return edition; }
    QString Reprint() override { return reprint; }
    QString OriginalYear() override { return originalYear; }
    QString Year() override { return year; }
    QString Place() override { return place; }
    QString Publisher() override { return publisher; }
    QString Page() override { return page; }
    QString PartPageRange(bool) override
    {
        if (subWork.isEmpty())
            return QString();
        if (!partPageRange.isEmpty())
            return partPageRange;
        return CommonTestingFunctions::isPartPageRange(page) ? page : QString();
    }
    QString WebSite() const override { return webSite; }
    QString AccessDate() override { return accessDate; }
    bool isPage(const QString&) override { return pageIsNumber; }
    bool isYear(const QString& str) override
    {
        static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
        return fourDigits.match(str).hasMatch();
    }
    QString guessTitle(const QString& str, bool isFootnote) override
    {
        guessedFrom = str;
        guessedAsNote = isFootnote;
        return guessedTitle;
    }
    ObjectPtr outputTemplate(qint16 key) override
    {
        if (!templates)
            return SlotRecord::outputTemplate(key);
        return templates(key);
    }
};

}  // namespace quillo::test
