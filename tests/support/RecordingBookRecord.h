#pragma once
// A book record for tests of the style's book parser: it keeps the fields
// the parser writes exactly as written (no normalisation), logs every write
// in order as "Field=value", reads author names with a real author template
// configured with the style's options (the record's author parser and its
// outputTemplate(0)), and answers isYear with a real year template in the
// style's configuration; Turabian's unless told otherwise. With page and
// edition options it also answers isPage and pageFullStr with a page
// template and parses editions (parseCommon(7, ...)) with an edition
// template.
//
//     auto record = std::make_shared<test::RecordingBookRecord>();
//     auto mla = std::make_shared<test::RecordingBookRecord>(test::mlaRecordingOptions());
//     auto ama = std::make_shared<test::RecordingBookRecord>(test::amaRecordingOptions());
//     parser.parseEntry(text, title, true);
//     record->field("Place");            // "Boston"
//     record->writes;                    // {"title=...", "author=...", ...}
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "references/template/OutputTemplateYear.h"
#include "tests/support/AuthorOptions.h"
#include "tests/support/EditorTemplates.h"
#include "tests/support/SlotRecord.h"

#include <QMap>
#include <QStringList>

#include <optional>

namespace quillo::test {

// The part templates' options a recording record works with.
struct RecordingOptions {
    reference::AuthorTemplateOptions author;
    reference::YearTemplateOptions year;
    std::optional<reference::PageTemplateOptions> page{};
    std::optional<reference::EditionTemplateOptions> edition{};
};

inline RecordingOptions turabianRecordingOptions()
{
    return {.author = turabianAuthorOptions(),
            .year = {.supportForthcoming = true,
                     .supportYearGuess = true,
                     .circa = QString(),
                     .supportYearForSure = false,
                     .useDefaultNoDate = true}};
}

inline RecordingOptions mlaRecordingOptions()
{
    return {.author = mlaAuthorOptions(),
            .year = mlaYearOptions(),
            .page = mlaPageOptions(),
            .edition = mlaEditionOptions()};
}

// AMA's: its author names, years without guesses or "forthcoming", whole
// pages with "chap" and "par" prefixes.
inline RecordingOptions amaRecordingOptions()
{
    return {.author = amaAuthorOptions(),
            .year = {.supportForthcoming = false,
                     .supportYearGuess = false,
                     .circa = QString(),
                     .supportYearForSure = false,
                     .useDefaultNoDate = false},
            .page = reference::PageTemplateOptions{.shortenedPage = false,
                                                   .supportsDOI = true,
                                                   .supportsNotes = false,
                                                   .usePagePrefix = false,
                                                   .usePagePrefixInCitations = false,
                                                   .chapterPrefix = QStringLiteral("chap"),
                                                   .chapterPluralPrefix = QStringLiteral("chap"),
                                                   .paraPrefix = QStringLiteral("par"),
                                                   .paraPluralPrefix = QStringLiteral("par"),
                                                   .addDotToAdvancedPrefix = false}};
}

class RecordingBookRecord : public SlotRecord {
public:
    explicit RecordingBookRecord(const RecordingOptions& options = turabianRecordingOptions())
    {
        auto scratch = std::make_shared<reference::FormattedString>();
        scratch->Reset();
        for (auto* t : {&authorParser, &modelAuthor}) {
            *t = std::make_shared<template_::OutputTemplateAuthor>();
            (*t)->Initialize(scratch);
            (*t)->Reset(options.author);
        }
        year = std::make_shared<template_::OutputTemplateYear>();
        year->Initialize(scratch);
        year->Reset(options.year);
        if (options.page) {
            page = std::make_shared<template_::OutputTemplatePage>();
            page->Initialize();
            page->Reset(*options.page);
        }
        if (options.edition)
            edition = editionTemplate(*options.edition);
    }

    // A field as last written ("" when never written); "True"/"False" for
    // isChapter, isEditor and IsMultiVol.
    QString field(const QString& name) const { return fields.value(name); }
    bool written(const QString& name) const { return fields.contains(name); }

    QMap<QString, QString> fields;
    QStringList writes;
    std::shared_ptr<template_::OutputTemplateAuthor> authorParser;  // the record's own
    std::shared_ptr<template_::OutputTemplateAuthor> modelAuthor;   // outputTemplate(0)
    std::shared_ptr<template_::OutputTemplateYear> year;
    std::shared_ptr<template_::OutputTemplatePage> page;        // with page options only
    std::shared_ptr<template_::OutputTemplateEdition> edition;  // with edition options only

    QString parseCommon(qint16 whichType, QString& str, QString*) override
    {
        if (whichType == 0)
            return parseAuthorCommon(str, true);
        if (whichType != 7 || !edition)
            throw Error::notSupported(QStringLiteral("parseCommon"), QStringLiteral("RecordingBookRecord"));
        edition->Parse(str);
        return edition->toString(false, false);
    }
    QString parseAuthorCommon(QString& str, bool setAuthor) override
    {
        authorParser->Parse(str, fields.value(QStringLiteral("author")));
        const QString names = authorParser->toString(false, false);
        if (setAuthor)
            write(QStringLiteral("author"), names);
        return names;
    }
    bool isPage(const QString& str) override { return pageTemplate().isPage(str); }
    QString pageFullStr(const QString& str) override
    {
        QString text = str;
        pageTemplate().Parse(text);
        return pageTemplate().Page();
    }
    ObjectPtr outputTemplate(qint16 key) override
    {
        if (key != 0)
            throw Error::notSupported(QStringLiteral("outputTemplate"), QStringLiteral("RecordingBookRecord"));
        return modelAuthor;
    }
    bool isYear(const QString& str) override { return year->isYear(str); }
    bool isArticle(const QString& word) const override
    {
        for (const char* article : {"a", "an", "the", "and", "of", "in", "on", "to"})
            if (word.compare(QLatin1String(article), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    void setTitle(const QString& v) override { write(QStringLiteral("title"), v); }
    QString title() const override { return field(QStringLiteral("title")); }
    void setAuthor(const QString& v) override { write(QStringLiteral("author"), v); }
    QString author() const override { return field(QStringLiteral("author")); }
    void setSubWork(const QString& v) override { write(QStringLiteral("SubWork"), v); }
    QString SubWork() const override { return field(QStringLiteral("SubWork")); }
    void setIsChapter(bool v) override { write(QStringLiteral("isChapter"), v ? "True" : "False"); }
    bool isChapter() const override { return field(QStringLiteral("isChapter")) == QStringLiteral("True"); }
    void setCompilerOrEditorComboBox(const QString& v) override
    {
        write(QStringLiteral("CompilerOrEditorComboBox"), v);
    }
    QString CompilerOrEditorComboBox() const override { return field(QStringLiteral("CompilerOrEditorComboBox")); }
    void setIsEditor(bool v) override { write(QStringLiteral("isEditor"), v ? "True" : "False"); }
    bool isEditor() const override { return field(QStringLiteral("isEditor")) == QStringLiteral("True"); }
    void setIsMultiVol(bool v) override { write(QStringLiteral("IsMultiVol"), v ? "True" : "False"); }
    bool IsMultiVol() const override { return field(QStringLiteral("IsMultiVol")) == QStringLiteral("True"); }
    void setCompilerOrEditor(const QString& v) override { write(QStringLiteral("CompilerOrEditor"), v); }
    QString CompilerOrEditor() const override { return field(QStringLiteral("CompilerOrEditor")); }
    void setTranslator(const QString& v) override { write(QStringLiteral("Translator"), v); }
    QString Translator() const override { return field(QStringLiteral("Translator")); }
    void setEditionBook(const QString& v) override { write(QStringLiteral("EditionBook"), v); }
    QString EditionBook() override { return field(QStringLiteral("EditionBook")); }
    void setMultiPartWork(const QString& v) override { write(QStringLiteral("MultiPartWork"), v); }
    QString MultiPartWork() override { return field(QStringLiteral("MultiPartWork")); }
    void setPublisher(const QString& v) override { write(QStringLiteral("Publisher"), v); }
    QString Publisher() override { return field(QStringLiteral("Publisher")); }
    void setPlace(const QString& v) override { write(QStringLiteral("Place"), v); }
    QString Place() override { return field(QStringLiteral("Place")); }
    void setPublishDate(const QString& v) override { write(QStringLiteral("PublishDate"), v); }
    QString PublishDate() override { return field(QStringLiteral("PublishDate")); }
    void setAccessDate(const QString& v) override { write(QStringLiteral("AccessDate"), v); }
    QString AccessDate() override { return field(QStringLiteral("AccessDate")); }
    void setWebSite(const QString& v) override { write(QStringLiteral("WebSite"), v); }
    QString WebSite() const override { return field(QStringLiteral("WebSite")); }
    void setPage(const QString& v) override { write(QStringLiteral("Page"), v); }
    QString Page() override { return field(QStringLiteral("Page")); }
    void setNotes(const QString& v) override { write(QStringLiteral("Notes"), v); }
    QString Notes() const override { return field(QStringLiteral("Notes")); }
    void setYear(const QString& v) override { write(QStringLiteral("Year"), v); }
    QString Year() override { return field(QStringLiteral("Year")); }

private:
    template_::OutputTemplatePage& pageTemplate()
    {
        if (!page)
            throw Error::notSupported(QStringLiteral("isPage"), QStringLiteral("RecordingBookRecord"));
        return *page;
    }
    void write(const QString& name, const QString& value)
    {
        fields[name] = value;
        writes << name + QLatin1Char('=') + value;
    }
};

}  // namespace quillo::test
