// The edition template: edition statements parsed into placeholders and
// rendered in each style's words, publication statements parsed into their
// six fields and joined by the style's rows, and the small word tests.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateEdition.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

namespace {

enum EditionStyle { Library, Turabian, Mla, Apa, Ama };

EditionTemplateOptions editionOptions(EditionStyle s)
{
    switch (s) {
    case Library:
        return {.yearFirst = true,
                .yearPrefix = "",
                .newTag = "New",
                .enlargedTag = "Enl.",
                .revisedTag = "Rev.",
                .shortenedNumericSuffix = false,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = true,
                .UseReprintedFromPrefix = true};
    case Turabian:
        return {.yearFirst = false,
                .yearPrefix = "",
                .newTag = "new",
                .enlargedTag = "enl.",
                .revisedTag = "rev.",
                .shortenedNumericSuffix = true,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = false,
                .UseReprintedFromPrefix = true};
    case Mla:
        return {.yearFirst = true,
                .yearPrefix = "",
                .newTag = "New",
                .enlargedTag = "Enlarged",
                .revisedTag = "Rev.",
                .shortenedNumericSuffix = false,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = true,
                .UseReprintedFromPrefix = false};
    case Apa:
        return {.yearFirst = true,
                .yearPrefix = "Original work published",
                .newTag = "New",
                .enlargedTag = "Enl.",
                .revisedTag = "Rev.",
                .shortenedNumericSuffix = false,
                .EdHasPeriod = true,
                .SupportReprint = true,
                .SupportReprintTitleAndPage = true,
                .UseReprintedFromPrefix = true};
    case Ama:
        break;
    }
    return {.yearFirst = false,
            .yearPrefix = "",
            .newTag = "New",
            .enlargedTag = "Enl",
            .revisedTag = "Rev",
            .shortenedNumericSuffix = false,
            .EdHasPeriod = false,
            .SupportReprint = false,
            .SupportReprintTitleAndPage = false,
            .UseReprintedFromPrefix = false};
}

std::shared_ptr<OutputTemplateEdition> editionTemplate(EditionStyle s)
{
    auto e = std::make_shared<OutputTemplateEdition>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    e->Initialize(scratch);
    e->Reset(editionOptions(s));
    return e;
}

QString parsedAs(OutputTemplateEdition& e, const char* typed)
{
    QString text = QString::fromUtf8(typed);
    e.Parse(text);
    return e.toString();
}

}  // namespace

TEST(EditionTemplate, EditionStatementsInEachStylesWords)
{
    struct Row {
        const char* typed;
        const char* stored;
        const char* turabian;
        const char* mla;
        const char* apa;
        const char* ama;
    };
    const Row rows[] = {
        {"2nd ed.", "2__NUM_EDITION__ ed.", "2d ed.", "2nd ed.", "2nd ed.", "2nd ed"},
        {"2nd", "2__NUM_EDITION__ ed.", "2d ed.", "2nd ed.", "2nd ed.", "2nd ed"},
        {"22d ed", "22__NUM_EDITION__ ed", "22d ed.", "22nd ed.", "22nd ed.", "22nd ed"},
        {"New ed.", "__NEW__ ed.", "new ed.", "New ed.", "New ed.", "New ed"},
        {"Revised", "__REVISED__ ed.", "rev. ed.", "Rev. ed.", "Rev. ed.", "Rev ed"},
        {"Rev. and enl. ed.", "__REVISED__ __ENLARGED__ ed.", "rev. and enl. ed.", "Rev. and enlarged ed.",
         "Rev. and enl. ed.", "Rev and enl ed"},
        {"New and enlarged ed.", "__NEW__ and __ENLARGED__ ed.", "new and enl. ed.", "New and enlarged ed.",
         "New and enl. ed.", "New and enl ed"},
        {"2nd ed., rev. by A. Editor", "2__NUM_EDITION__ ed., __REVISED__", "2d ed., rev. by A. Editor",
         "2nd ed., rev. by A. Editor", "2nd ed., rev. by A. Editor", "2nd ed, rev by A. Editor"},
        {"2nd rev. ed.", "2nd __REVISED__ ed.", "2nd rev. ed.", "2nd rev. ed.", "2nd rev. ed.", "2nd rev ed"},
        {"3rd ed., 2 vols.", "3__NUM_EDITION__ ed., 2 vols.", "3d ed., 2 vols.", "3rd ed., 2 vols.", "3rd ed., 2 vols.",
         "3rd ed, 2 vols."},
        {"1st ed., rev. B. Editor, in 3 vols.", "1__NUM_EDITION__ ed., __REVISED__ in 3 vols.",
         "1st ed., rev. B. Editor in 3 vols.", "1st ed., rev. B. Editor in 3 vols.",
         "1st ed., rev. B. Editor in 3 vols.", "1st ed, rev B. Editor in 3 vols."},
        // Ordinals of 11 to 13 and 0 end in "th"; a leading zero is dropped.
        {"11th ed.", "11__NUM_EDITION__ ed.", "11th ed.", "11th ed.", "11th ed.", "11th ed"},
        {"112th ed.", "112__NUM_EDITION__ ed.", "112th ed.", "112th ed.", "112th ed.", "112th ed"},
        {"103rd ed.", "103__NUM_EDITION__ ed.", "103d ed.", "103rd ed.", "103rd ed.", "103rd ed"},
        {"02nd ed.", "02__NUM_EDITION__ ed.", "2d ed.", "2nd ed.", "2nd ed.", "2nd ed"},
        {"0 ed.", "0__NUM_EDITION__ ed.", "0th ed.", "0th ed.", "0th ed.", "0th ed"},
        // Numbers past 32 bits are written as typed, with the ordinal of their last digits.
        {"99999999999th ed.", "99999999999__NUM_EDITION__ ed.", "99999999999th ed.", "99999999999th ed.",
         "99999999999th ed.", "99999999999th ed"},
        {"4294967302nd ed.", "4294967302__NUM_EDITION__ ed.", "4294967302d ed.", "4294967302nd ed.", "4294967302nd ed.",
         "4294967302nd ed"},
        {"0012345678913th ed.", "0012345678913__NUM_EDITION__ ed.", "12345678913th ed.", "12345678913th ed.",
         "12345678913th ed.", "12345678913th ed"},
    };
    FakeErrorReport::Installation fake;
    const std::pair<EditionStyle, const char * Row::*> styles[] = {
        {Turabian, &Row::turabian}, {Mla, &Row::mla}, {Apa, &Row::apa}, {Ama, &Row::ama}};
    for (const Row& r : rows) {
        for (auto [style, column] : styles) {
            auto e = editionTemplate(style);
            EXPECT_EQ(parsedAs(*e, r.typed), QString::fromUtf8(r.*column)) << r.typed << " style " << style;
            EXPECT_TRUE(e->fields().NumberedOrNamedEdition);
            if (style == Mla) {
                EXPECT_EQ(e->parsedNumberedOrNamedEdition(), QString::fromUtf8(r.stored)) << r.typed;
            }
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty()) << "no conversion error";
}

TEST(EditionTemplate, WhatTheParserFindsInAnEditionStatement)
{
    struct Row {
        const char* typed;
        const char* numEdition;
        bool isNew, isEnlarged, isRevised;
        const char* revisedBy;
        const char* numVolume;
    };
    const Row rows[] = {
        {"2nd ed.", "2", false, false, false, "", ""},
        {"Rev. and enl. ed.", "", false, true, true, "and", ""},
        {"New and enlarged ed.", "", true, true, false, "", ""},
        {"2nd ed., rev. by A. Editor", "2", false, false, true, "by A. Editor", ""},
        {"2nd rev. ed.", "", false, false, true, "", ""},
        {"3rd ed., 2 vols.", "3", false, false, false, "", "2"},
        {"1st ed., rev. B. Editor, in 3 vols.", "1", false, false, true, "B. Editor", "3"},
        {"3rd vol. ed.", "", false, false, false, "", "3"},
        {"Rev. by A in B, new ed.", "", true, false, true, "by A in B", ""},
        {"2nd ed., rev.", "2", false, false, true, "", ""},
        {"Rev. ed. by B. Editor", "", false, false, true, "", ""},
        {"2nd ed. 1990", "2", false, false, false, "", ""},
        // Only the edition words count, not words that begin like them.
        {"2nd ed., Newcastle", "2", false, false, false, "", ""},
        {"review ed.", "", false, false, false, "", ""},
        {"newly revised ed.", "", true, false, true, "", ""},
    };
    auto e = editionTemplate(Mla);
    for (const Row& r : rows) {
        QString typed = QString::fromUtf8(r.typed);
        e->Parse(typed);
        const EditionFields& f = e->fields();
        EXPECT_EQ(f.NumEdition, QString::fromUtf8(r.numEdition)) << r.typed;
        EXPECT_EQ(f.IsNew, r.isNew) << r.typed;
        EXPECT_EQ(f.IsEnlarged, r.isEnlarged) << r.typed;
        EXPECT_EQ(f.IsRevised, r.isRevised) << r.typed;
        EXPECT_EQ(f.RevisedBy, QString::fromUtf8(r.revisedBy)) << r.typed;
        EXPECT_EQ(f.NumVolume, QString::fromUtf8(r.numVolume)) << r.typed;
    }
    EXPECT_EQ(parsedAs(*e, "Rev. by A in B, new ed."), QStringLiteral("Rev. by A in B new ed."));
    EXPECT_EQ(parsedAs(*e, "Rev. ed. by B. Editor"), QStringLiteral("Rev. ed. by B. Editor"));
    EXPECT_EQ(parsedAs(*e, "2nd ed. 1990"), QStringLiteral("2nd ed. 1990"));
    EXPECT_EQ(parsedAs(*e, "2nd ed., Newcastle"), QStringLiteral("2nd ed., Newcastle"));
    EXPECT_EQ(parsedAs(*e, "newly revised ed."), QStringLiteral("New rev. ed."));
    EXPECT_EQ(parsedAs(*e, "New rev. ed."), QStringLiteral("New rev. ed."));
    EXPECT_EQ(parsedAs(*e, "2nd rev. ed."), QStringLiteral("2nd rev. ed."));
    EXPECT_EQ(editionTemplate(Turabian)->toString(), QString()) << "nothing parsed yet";
    EXPECT_EQ(parsedAs(*editionTemplate(Turabian), "2nd ed., rev."), QStringLiteral("2d ed., rev."));

    // A statement of many words has no limit.
    QString longer = QStringLiteral("2nd ed.") + QStringLiteral(" and more").repeated(150);
    e->Parse(longer);
    EXPECT_TRUE(e->toString().startsWith(QStringLiteral("2nd ed. and more")));
    EXPECT_TRUE(e->toString().endsWith(QStringLiteral("and more")));
}

TEST(EditionTemplate, TextThatIsNoEditionStatementGoesToThePublicationSide)
{
    auto e = editionTemplate(Mla);
    QString typed = QStringLiteral("2nd ed.");
    e->Parse(typed);
    for (const char* text : {"1990", "2nd Ed.", "Rev. by B. Editor", ""}) {
        QString t = QString::fromUtf8(text);
        e->Parse(t);
        EXPECT_FALSE(e->fields().NumberedOrNamedEdition) << text;
        EXPECT_EQ(e->parsedNumberedOrNamedEdition(), QString()) << text;
        EXPECT_FALSE(e->fields().IsRevised) << text;
    }
    // An empty text empties both sides and renders nothing.
    EXPECT_EQ(e->toString(), QString());
    FormattedString out;
    out.Reset();
    e->ToFormattedString(out, true);
    EXPECT_TRUE(out.isEmpty());

    // isNumberedOrNamedEdition appends the edition word to a single non-year word.
    struct Row {
        const char* text;
        bool edHasPeriod;
        bool result;
        const char* after;
    };
    const Row rows[] = {
        {"2nd", true, true, "2nd ed."},
        {"2nd", false, true, "2nd ed"},
        {"1990", true, false, "1990"},
        {"", true, false, ""},
        {"the edited volume", true, true, "the edited volume"},
        {"in education", true, true, "in education"},
        {"2nd Ed.", true, false, "2nd Ed."},
    };
    for (const Row& r : rows) {
        auto t = editionTemplate(r.edHasPeriod ? Mla : Ama);
        QString text = QString::fromUtf8(r.text);
        EXPECT_EQ(t->isNumberedOrNamedEdition(text), r.result) << r.text;
        EXPECT_EQ(text, QString::fromUtf8(r.after)) << r.text;
    }
}

TEST(EditionTemplate, NormalizeCapitalsAndOrdinals)
{
    auto withPeriod = editionTemplate(Mla);
    auto withoutPeriod = editionTemplate(Ama);
    struct Row {
        const char* text;
        const char* withPeriod;
        const char* withoutPeriod;
    };
    const Row rows[] = {
        {"2nd ed", "2nd ed.", "2nd ed"},
        {"2nd ed.", "2nd ed.", "2nd ed"},
        {"2nd Ed.", "2nd Ed.", "2nd Ed."},
        {"2nd edition", "2nd edition", "2nd edition"},
        {"2nd edition, rev. ed", "2nd edition, rev. ed.", "2nd edition, rev. ed"},
        {"3rd ed, 2 vols.", "3rd ed., 2 vols.", "3rd ed, 2 vols."},
        {"no edition word", "no edition word", "no edition word"},
    };
    for (const Row& r : rows) {
        QString a = QString::fromUtf8(r.text);
        withPeriod->NormalizeEdString(a, QString());
        EXPECT_EQ(a, QString::fromUtf8(r.withPeriod)) << r.text;
        QString b = QString::fromUtf8(r.text);
        withoutPeriod->NormalizeEdString(b, QString());
        EXPECT_EQ(b, QString::fromUtf8(r.withoutPeriod)) << r.text;
    }

    QString s = QStringLiteral("__REVISED__ and __REVISED__");
    withPeriod->ReplaceWithCapitalizationRules(s, QStringLiteral("__REVISED__"), QStringLiteral("Rev."));
    EXPECT_EQ(s, QStringLiteral("Rev. and Rev."));
    s = QStringLiteral("2nd __REVISED__ and __REVISED__");
    withPeriod->ReplaceWithCapitalizationRules(s, QStringLiteral("__REVISED__"), QStringLiteral("Rev."));
    EXPECT_EQ(s, QStringLiteral("2nd rev. and rev."));

    auto turabian = editionTemplate(Turabian);
    EXPECT_EQ(turabian->GetTag(QStringLiteral("IsNew")), QStringLiteral("new"));
    EXPECT_EQ(turabian->GetTag(QStringLiteral("IsEnlarged")), QStringLiteral("enl."));
    EXPECT_EQ(turabian->GetTag(QStringLiteral("IsRevised")), QStringLiteral("rev."));
    EXPECT_EQ(turabian->GetTag(QStringLiteral("isNew")), QString());
    EXPECT_EQ(turabian->spinNumToStr(QStringLiteral("2")), QStringLiteral("2d"));
    EXPECT_EQ(withPeriod->spinNumToStr(QStringLiteral("2")), QStringLiteral("2nd"));
    EXPECT_EQ(withPeriod->spinNumToStr(QStringLiteral("21")), QStringLiteral("21th"));
    EXPECT_EQ(withPeriod->spinNumToStr(QString()), QString());
    const std::pair<const char*, const char*> back[] = {{"1st", "1"},   {"2d", "2"},  {"2nd", "2"}, {"3d", "3"},
                                                        {"3rd", "3"},   {"4th", "4"}, {"21st", ""}, {"2ND", ""},
                                                        {"12th", "12"}, {"", ""}};
    for (auto [word, number] : back)
        EXPECT_EQ(withPeriod->spinStrToNum(QString::fromLatin1(word)), QString::fromLatin1(number)) << word;
}

TEST(EditionTemplate, PublicationStatementsJoinedByTheStylesRows)
{
    struct Fields {
        const char* title;
        const char* page;
        const char* author;
        const char* year;
        const char* place;
        const char* publisher;
    };
    struct Row {
        EditionStyle style;
        Fields fields;
        const char* rendered;
    };
    const Fields all{"Title", "12-34", "A. Editor", "1990", "New York", "Press"};
    const Row rows[] = {
        {Apa, all, "Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press"},
        {Apa,
         {"Title", "12", "A. Editor", "1990", "New York", "Press"},
         "Reprinted from Title, p. 12, by A. Editor, Ed., 1990, New York: Press"},
        {Apa, {"Title", "12, 15", "", "", "", ""}, "Reprinted from Title, pp. 12, 15"},
        {Apa, {"Title", "12\u201315", "", "", "", ""}, "Reprinted from Title, p. 12\u201315"},
        {Mla, all, "Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press"},
        {Apa, {"", "12-34", "A. Editor", "", "", ""}, "pp. 12-34, by A. Editor, Ed."},
        {Apa, {"", "", "A. Editor", "", "", ""}, "by A. Editor, Ed."},
        {Apa, {"Title", "", "", "1990", "", ""}, "Reprinted from Title, 1990"},
        {Apa, {"", "", "", "1923", "", ""}, "Original work published 1923"},
        {Mla, {"", "", "", "1925", "London", "Egerton"}, "1925, London: Egerton"},
        {Turabian, all, "New York: Press, 1990"},
        {Turabian, {"", "", "", "1925", "London", "Egerton"}, "London: Egerton, 1925"},
        {Turabian, {"", "", "", "1925", "London", ""}, "London, 1925"},
        {Turabian, {"", "", "", "1925", "", "Egerton"}, "Egerton, 1925"},
        {Turabian, {"", "", "", "1925", "", ""}, "1925"},
        {Ama, all, "New York: Press, 1990"},
    };
    for (const Row& r : rows) {
        auto e = editionTemplate(r.style);
        EditionFields& f = e->fields();
        f.title = QString::fromUtf8(r.fields.title);
        f.Page = QString::fromUtf8(r.fields.page);
        f.author = QString::fromUtf8(r.fields.author);
        f.Year = QString::fromUtf8(r.fields.year);
        f.Place = QString::fromUtf8(r.fields.place);
        f.Publisher = QString::fromUtf8(r.fields.publisher);
        EXPECT_EQ(e->toString(), QString::fromUtf8(r.rendered)) << r.rendered;
        EXPECT_EQ(e->toString(false, true), QString::fromUtf8(r.rendered)) << r.rendered;
    }

    // The title is one italic phrase; everything else is plain.
    auto apa = editionTemplate(Apa);
    apa->fields().title = QStringLiteral("Title");
    apa->fields().Year = QStringLiteral("1990");
    FormattedString out;
    out.Reset();
    apa->ToFormattedString(out, false);
    ASSERT_EQ(out.count(), 4);
    EXPECT_EQ(out.slot(1).Text, QStringLiteral("Reprinted from "));
    EXPECT_EQ(out.slot(1).format, 0);
    EXPECT_EQ(out.slot(2).Text, QStringLiteral("Title"));
    EXPECT_EQ(out.slot(2).format, 1);
    EXPECT_EQ(out.slot(4).format, 0);

    // A second Reset switching the layout renders the held statement anew.
    apa->fields().Place = QStringLiteral("London");
    apa->Reset(editionOptions(Turabian));
    EXPECT_EQ(apa->toString(), QStringLiteral("London, 1990"));
    apa->Reset(editionOptions(Apa));
    EXPECT_EQ(apa->toString(), QStringLiteral("Reprinted from Title, 1990, London"));
}

TEST(EditionTemplate, PublicationStatementsParsedIntoSixFields)
{
    struct Row {
        const char* typed;
        const char* title;
        const char* page;
        const char* author;
        const char* year;
        const char* place;
        const char* publisher;
    };
    const Row rows[] = {
        {"(Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York, NY: Press)", "Title", "12-34",
         "A. Editor", "1990", "New York, NY", "Press"},
        {"Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press", "Title", "12-34", "A. Editor",
         "1990", "New York", "Press"},
        {"Reprinted from Title, p. 5, 1990, London", "Title", "5", "", "1990", "London", ""},
        {"Reprinted from Title, pp. 1-10, by A. Editor, 1990", "Title", "1-10", "A. Editor", "1990", "", ""},
        {"Reprinted from Title", "Title", "", "", "", "", ""},
        {"Reprinted from 1990, New York, NY: Press", "1990, New York", "", "", "", "NY", "Press"},
        {"Reprinted from Title, byline", "Title", "", "line", "", "", ""},
        {"Reprinted from Title, By Someone", "Title, By Someone", "", "", "", "", ""},
        {"Print. Reprinted from Title, 1990", "Title", "", "", "1990", "", ""},
        {"London: Egerton, 1925", "", "", "", "1925", "London", "Egerton"},
        {"1925. London: Egerton", "", "", "", "1925", "London", "Egerton"},
        {"Original work published 1923", "", "", "", "1923", "", ""},
        {"(Original work published 1923)", "", "", "", "1923", "", ""},
        {"Original work published in 1923", "", "", "", "in 1923", "", ""},
        {"London", "", "", "", "", "London", ""},
        {"London: Egerton", "", "", "", "", "London", "Egerton"},
        {"New York: Dover, 1990. Print. A Reprint", "A Reprint", "", "", "", "", ""},
        {"Print.", "", "", "", "", "", ""},
    };
    auto e = editionTemplate(Apa);
    for (const Row& r : rows) {
        e->fields().Publisher = QStringLiteral("earlier");
        QString typed = QString::fromUtf8(r.typed);
        e->ParseReprintOrPaperbackEdition(typed);
        const EditionFields& f = e->fields();
        EXPECT_EQ(f.title, QString::fromUtf8(r.title)) << r.typed;
        EXPECT_EQ(f.Page, QString::fromUtf8(r.page)) << r.typed;
        EXPECT_EQ(f.author, QString::fromUtf8(r.author)) << r.typed;
        EXPECT_EQ(f.Year, QString::fromUtf8(r.year)) << r.typed;
        EXPECT_EQ(f.Place, QString::fromUtf8(r.place)) << r.typed;
        EXPECT_EQ(f.Publisher, QString::fromUtf8(r.publisher)) << r.typed;
    }
    // Parse routes a statement here, and leaves what the parser left.
    QString typed = QString::fromUtf8(rows[0].typed);
    e->Parse(typed);
    EXPECT_FALSE(e->fields().NumberedOrNamedEdition);
    EXPECT_EQ(e->fields().Place, QStringLiteral("New York, NY"));
    EXPECT_EQ(typed, QStringLiteral("Title"));
    // A single word that is no year is an edition statement, even a town.
    typed = QStringLiteral("London");
    e->Parse(typed);
    EXPECT_TRUE(e->fields().NumberedOrNamedEdition);
    EXPECT_EQ(typed, QStringLiteral("London ed."));
    // An edition statement empties the publication side.
    e->Parse(typed = QStringLiteral("London: Egerton, 1925"));
    EXPECT_EQ(e->fields().Year, QStringLiteral("1925"));
    typed = QStringLiteral("2nd ed.");
    e->Parse(typed);
    EXPECT_EQ(e->fields().Year, QString());
    EXPECT_EQ(e->fields().Place, QString());
    EXPECT_EQ(e->fields().title, QString());
}
