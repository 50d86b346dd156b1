#pragma once
// A periodical record for tests of a style's periodical class: the named
// fields it writes are kept as given and every write is logged in order;
// the renderings (authorStr, titleStr, Page, PageRange, PublishDate) answer
// the stored text, so a test sees exactly what the class did with each
// field. The periodical type keeps the record's three flags in slots 14 to
// 16, so the whole-reference template's journal key reads it. The year and
// author tests are the real part templates when the test hands them over
// (a controller's settings after the style's getKwRefMetaData); the page
// test is a simple reading of digits, ranges and roman numerals. A style
// writes the periodical's name through the title template a test hands over
// as `titles` (settings->OutputTemplates(1)).
//
//     test::PeriodicalRecord record;
//     record.years = settings->OutputTemplates(5);
//     periodical->setDataSource(std::shared_ptr<...>(&record, [](auto*) {}));
//     EXPECT_EQ(record.field("Number"), "12");
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "tests/support/SlotRecord.h"

#include <QMap>
#include <QRegularExpression>

namespace quillo::test {

class PeriodicalRecord : public SlotRecord {
public:
    PeriodicalRecord()
    {
        values = QStringList(20);
        values[14] = values[15] = values[16] = QStringLiteral("False");
    }

    // The text last written to a field ("" when never written).
    QString field(const char* name) const { return fields.value(QString::fromLatin1(name)); }
    bool written(const char* name) const { return fields.contains(QString::fromLatin1(name)); }
    void set(const char* name, const QString& val) { write(QString::fromLatin1(name), val); }

    QMap<QString, QString> fields;
    QStringList log;          // "Name=value" in the order written
    ObjectPtr years;          // a year template (IYearTemplate); null: four digits
    ObjectPtr authors;        // an author template (IAuthorTemplate); null: stored as given
    ObjectPtr titles;         // the style's title template (ITitleTemplate), for the periodical's name
    QStringList authorTexts;  // the texts handed to parseCommon(0, ...)
    QString renderedTitle;    // what titleStr answers; "": the stored title

    // ---- Renderings: the stored texts ----
    QString authorStr(bool, bool) override { return field("author"); }
    QString titleStr(bool, reference::IFormattedString*) override
    {
        return renderedTitle.isEmpty() ? field("title") : renderedTitle;
    }
    ObjectPtr outputTemplate(qint16 key) override
    {
        if (key == 0 && authors)
            return authors;
        if (key == 1 && titles)
            return titles;
        return SlotRecord::outputTemplate(key);
    }
    QString parseCommon(qint16 whichType, QString& str, QString*) override
    {
        if (whichType != 0)
            return SlotRecord::parseCommon(whichType, str, nullptr);
        authorTexts << str;
        QString result = str;
        if (auto a = std::dynamic_pointer_cast<reference::IAuthorTemplate>(authors)) {
            a->Parse(str, QString(), false);
            result = a->toString(false, false);
        }
        set("author", result);
        return result;
    }
    bool isYear(const QString& str) override
    {
        if (auto y = std::dynamic_pointer_cast<reference::IYearTemplate>(years))
            return y->isYear(str);
        static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
        return year.match(str.trimmed()).hasMatch();
    }
    bool isPage(const QString& str) override
    {
        const QString text = str == QStringLiteral("__UNINITIALIZED__") ? field("Page") : str;
        static const QRegularExpression page(QStringLiteral("^([0-9ivxlcdm]+([-–][0-9ivxlcdm]+)?)?$"));
        return page.match(text).hasMatch();
    }

    // ---- Periodical type as the record's flags ----
    void setPeriodicalType(const QString& val) override
    {
        log << QStringLiteral("PeriodicalType=") + val;
        const bool journal = val == QStringLiteral("Journal");
        const bool magazine = val == QStringLiteral("Magazine");
        const bool newspaper = !journal && !magazine && val != QStringLiteral("Unknown");
        values[14] = journal ? QStringLiteral("True") : QStringLiteral("False");
        values[15] = magazine ? QStringLiteral("True") : QStringLiteral("False");
        values[16] = newspaper ? QStringLiteral("True") : QStringLiteral("False");
    }
    QString PeriodicalType() const override
    {
        if (values[14] == QStringLiteral("True"))
            return QStringLiteral("Journal");
        if (values[15] == QStringLiteral("True"))
            return QStringLiteral("Magazine");
        if (values[16] == QStringLiteral("True"))
            return QStringLiteral("Newspaper");
        return QStringLiteral("Unknown");
    }
    bool isJournal() const override { return PeriodicalType() == QStringLiteral("Journal"); }
    bool isNewspaper() const override { return PeriodicalType() == QStringLiteral("Newspaper"); }

    // ---- Named fields ----
#define QUILLO_PERIODICAL_FIELD(getter, setter, constness)                                                             \
    QString getter() constness override { return field(#getter); }                                                     \
    void setter(const QString& val) override { set(#getter, val); }
    QUILLO_PERIODICAL_FIELD(title, setTitle, const)
    QUILLO_PERIODICAL_FIELD(author, setAuthor, const)
    QUILLO_PERIODICAL_FIELD(WebSite, setWebSite, const)
    QUILLO_PERIODICAL_FIELD(AccessDate, setAccessDate, )
    QUILLO_PERIODICAL_FIELD(Notes, setNotes, const)
    QUILLO_PERIODICAL_FIELD(PublishDate, setPublishDate, )
    QUILLO_PERIODICAL_FIELD(Page, setPage, )
    QUILLO_PERIODICAL_FIELD(PageRange, setPageRange, )
    QUILLO_PERIODICAL_FIELD(Number, setNumber, const)
    QUILLO_PERIODICAL_FIELD(PeriodicalIsSupplemental, setPeriodicalIsSupplemental, const)
    QUILLO_PERIODICAL_FIELD(Series, setSeries, )
    QUILLO_PERIODICAL_FIELD(Volume, setVolume, const)
    QUILLO_PERIODICAL_FIELD(Periodical, setPeriodical, const)
#undef QUILLO_PERIODICAL_FIELD

private:
    void write(const QString& name, const QString& val)
    {
        fields[name] = val;
        log << name + QLatin1Char('=') + val;
    }
};

}  // namespace quillo::test
