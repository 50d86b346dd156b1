// The record's field properties that pass text through part templates:
// edition and reprint statements, the reference work's edition, the
// multi-part work, place, publisher and series (written in the controller's
// form, read in the current style's), the periodical type, the page fields,
// the DOI, page and year tests, and the publication date and year.
#include "references/FormattedString.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;
using quillo::test::kindRecord;

namespace {

// A controller of a kind whose current style is Turabian.
struct TurabianFieldsController {
    explicit TurabianFieldsController(test::ReferenceKind kind) : installed(kind)
    {
        turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings);
    }
    test::InstalledController installed;
};

QString formattedReprint(ModelWrapper& record)
{
    FormattedString out;
    out.Reset();
    record.ReprintFormatted(out);
    return out.toString();
}

}  // namespace

TEST(ReferenceRecordPublicationFields, EditionOrReprintStatementOfABook)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, turabianStyle.installed.controller);

    EXPECT_EQ(book->EditionBook(), QString());
    EXPECT_EQ(book->Reprint(), QString());
    EXPECT_EQ(formattedReprint(*book), QString());

    struct Row {
        const char* stored;
        const char* edition;
        const char* reprint;
    };
    const Row rows[] = {
        {"2nd ed.", "2d ed.", ""},
        {"2nd", "2d ed.", ""},
        {"1998", "", "1998"},
    };
    for (const Row& r : rows) {
        book->setValue(13, QString::fromLatin1(r.stored));
        EXPECT_EQ(book->EditionBook(), QString::fromLatin1(r.edition)) << r.stored;
        EXPECT_EQ(book->Reprint(), QString::fromLatin1(r.reprint)) << r.stored;
        EXPECT_EQ(formattedReprint(*book), QString::fromLatin1(r.reprint)) << r.stored;
    }

    // Written through the controller's template, read in the style's form.
    book->setEditionBook(QStringLiteral("2nd ed."));
    EXPECT_EQ(book->value(13), QStringLiteral("2nd ed."));
    EXPECT_EQ(book->EditionBook(), QStringLiteral("2d ed."));
    book->setEditionBook(QStringLiteral("Reprint, New York: Dover, 1990"));
    EXPECT_EQ(book->EditionBook(), QString());
    EXPECT_FALSE(book->Reprint().isEmpty());
    EXPECT_EQ(formattedReprint(*book), book->Reprint());
    EXPECT_TRUE(fake->questions.isEmpty());
}

namespace {

// What the controller's edition template reads out of a text: the side and
// every field of both sides, as one line.
QString readBack(IEditionTemplate& edition, const QString& text)
{
    QString copy = text;
    edition.Parse(copy);
    const EditionFields& f = edition.fields();
    QStringList read;
    read << (f.NumberedOrNamedEdition ? QStringLiteral("edition") : QStringLiteral("publication"))
         << edition.toString(false) << f.title << f.Page << f.author << f.Year << f.Place << f.Publisher;
    read << f.NumEdition << f.RevisedBy << f.NumVolume << QString::number(f.IsNew) << QString::number(f.IsEnlarged)
         << QString::number(f.IsRevised);
    return read.join(QLatin1Char('|'));
}

}  // namespace

TEST(ReferenceRecordPublicationFields, EditionAndReprintStatementsSurviveStoreReloadAndRender)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto controllers =
        std::dynamic_pointer_cast<IEditionTemplate>(turabianStyle.installed.controller->DefaultOutputTemplate(7));
    ASSERT_TRUE(controllers);

    // Typed, stored (an edition statement in the controller's words, any
    // other statement as typed) and rendered in Turabian's form.
    struct Row {
        const char* typed;
        const char* stored;
        const char* edition;
        const char* reprint;
    };
    const Row rows[] = {
        {"2nd ed.", "2nd ed.", "2d ed.", ""},
        {"2nd", "2nd ed.", "2d ed.", ""},
        {"22d ed", "22nd ed.", "22d ed.", ""},
        {"New ed.", "New ed.", "new ed.", ""},
        {"Revised", "Rev. ed.", "rev. ed.", ""},
        {"Rev. and enl. ed.", "Rev. and enl. ed.", "rev. and enl. ed.", ""},
        {"New and enlarged ed.", "New and enl. ed.", "new and enl. ed.", ""},
        {"2nd ed., rev. by A. Editor", "2nd ed., rev. by A. Editor", "2d ed., rev. by A. Editor", ""},
        {"2nd rev. ed.", "2nd rev. ed.", "2nd rev. ed.", ""},
        {"3rd ed., 2 vols.", "3rd ed., 2 vols.", "3d ed., 2 vols.", ""},
        {"1st ed., rev. B. Editor, in 3 vols.", "1st ed., rev. B. Editor in 3 vols.",
         "1st ed., rev. B. Editor in 3 vols.", ""},
        {"99999999999th ed.", "99999999999th ed.", "99999999999th ed.", ""},
        {"Reprint, New York: Dover, 1990", "Reprint, New York: Dover, 1990", "", "Reprint, New York: Dover, 1990"},
        {"London: Egerton, 1925", "London: Egerton, 1925", "", "London: Egerton, 1925"},
        {"1925. London:  Egerton ", "1925. London: Egerton", "", "London: Egerton, 1925"},
        {"London, 1925", "London, 1925", "", "London, 1925"},
        {"London: Egerton", "London: Egerton", "", "London: Egerton"},
        {"1859", "1859", "", "1859"},
        {"(Original work published 1923)", "(Original work published 1923)", "", "1923"},
        {"Original work published in 1923", "Original work published in 1923", "", "in 1923"},
        {"Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York, NY: Press",
         "Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York, NY: Press", "",
         "New York, NY: Press, 1990"},
        {"Print. A Reprint", "Print. A Reprint", "", ""},  // Turabian shows no reprinted title
    };
    for (const Row& r : rows) {
        const QString typed = QString::fromUtf8(r.typed);
        auto book = kindRecord(test::kBook, turabianStyle.installed.controller);
        book->setEditionBook(typed);
        const QString stored = book->value(13);
        EXPECT_EQ(stored, QString::fromUtf8(r.stored)) << r.typed;
        // Read back as the typed text reads: the same side, every field the same.
        EXPECT_EQ(readBack(*controllers, stored), readBack(*controllers, typed)) << r.typed;
        // Stored again, the value does not change.
        book->setEditionBook(stored);
        EXPECT_EQ(book->value(13), stored) << r.typed;
        // A record reloaded from the stored value renders the same.
        auto reloaded = kindRecord(test::kBook, turabianStyle.installed.controller);
        reloaded->setValue(13, stored);
        EXPECT_EQ(reloaded->EditionBook(), QString::fromUtf8(r.edition)) << r.typed;
        EXPECT_EQ(reloaded->Reprint(), QString::fromUtf8(r.reprint)) << r.typed;
        EXPECT_EQ(formattedReprint(*reloaded), QString::fromUtf8(r.reprint)) << r.typed;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, EditionOfAReferenceWorkByNumberOrYear)
{
    TurabianFieldsController turabianStyle(test::kReferenceWork);
    FakeErrorReport::Installation fake;
    auto work = kindRecord(test::kReferenceWork, turabianStyle.installed.controller);
    EXPECT_TRUE(work->isEditionType());
    for (const char* option : {"true", "TRUE", " True", "True ", ""}) {
        work->setValue(16, QString::fromLatin1(option));
        EXPECT_FALSE(work->isEditionType()) << option;
    }
    work->setIsEditionType(false);
    EXPECT_EQ(work->value(16), QStringLiteral("False"));
    EXPECT_EQ(work->value(17), QStringLiteral("True"));

    work->setValue(14, QStringLiteral("old"));
    work->setEditionReference(QStringLiteral(" 1999 ed. "));
    EXPECT_EQ(work->value(14), QString());
    EXPECT_EQ(work->value(15), QStringLiteral(" 1999 ed. ")) << "the year exactly as given";

    work->setIsEditionType(true);
    EXPECT_EQ(work->value(16), QStringLiteral("True"));
    EXPECT_EQ(work->value(17), QStringLiteral("False"));
    work->setEditionReference(QStringLiteral("3rd ed."));
    EXPECT_EQ(work->value(14), QStringLiteral("3")) << "only the number";
    EXPECT_EQ(work->value(15), QString());
    EXPECT_EQ(work->EditionReference(), QStringLiteral("3d ed."));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, ChapterAndMultiPartWorkOfABook)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, turabianStyle.installed.controller);
    EXPECT_TRUE(book->isChapter());
    EXPECT_TRUE(book->IsMultiVol());
    book->setValue(15, QString());
    book->setValue(16, QString());
    EXPECT_FALSE(book->isChapter());
    EXPECT_FALSE(book->IsMultiVol());
    book->setIsChapter(false);
    EXPECT_EQ(book->value(15), QStringLiteral("Excerpt from"));
    book->setIsChapter(true);
    EXPECT_EQ(book->value(15), QStringLiteral("Chapter title"));
    book->setIsMultiVol(false);
    EXPECT_EQ(book->MultiPartComboBox(), QStringLiteral("Series"));
    book->setIsMultiVol(true);
    EXPECT_EQ(book->MultiPartComboBox(), QStringLiteral("Multi-vol."));

    // A multi-volume statement is consumed whole: the kind stays.
    book->setIsMultiVol(false);
    book->setMultiPartWork(QStringLiteral("Vol. 2 of The History of England"));
    EXPECT_EQ(book->value(17), QStringLiteral("Vol. 2. The History of England")) << "the bibliography form";
    EXPECT_EQ(book->value(16), QStringLiteral("Series"));
    EXPECT_EQ(book->MultiPartWork(), QStringLiteral("Vol. 2 of The History of England")) << "the style's form";
    // A series leaves its title: the kind is written, whatever it was.
    book->setIsMultiVol(true);
    book->setMultiPartWork(QStringLiteral("Studies in History, vol. 12"));
    EXPECT_EQ(book->value(16), QStringLiteral("Series"));
    EXPECT_FALSE(book->value(17).isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, PlacePublisherNumberVolumeAndSeries)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, turabianStyle.installed.controller);
    book->setPlace(QStringLiteral("Chicago"));
    book->setPublisher(QStringLiteral("  Harvard UP "));
    EXPECT_EQ(book->value(18), QStringLiteral("Chicago"));
    EXPECT_EQ(book->Place(), QStringLiteral("Chicago")) << "no comma: as stored";
    EXPECT_EQ(book->Publisher(), QStringLiteral("Harvard University Press"));

    auto periodical = kindRecord(test::kPeriodical, turabianStyle.installed.controller);
    for (const char* text : {"12", "", " No. 3a "}) {
        periodical->setNumber(QString::fromLatin1(text));
        periodical->setVolume(QString::fromLatin1(text));
        EXPECT_EQ(periodical->Number(), QString::fromLatin1(text));
        EXPECT_EQ(periodical->Volume(), QString::fromLatin1(text));
        EXPECT_EQ(periodical->value(17), QString::fromLatin1(text));
        EXPECT_EQ(periodical->value(19), QString::fromLatin1(text));
    }

    // Only a journal's series goes through the series template.
    periodical->setPeriodicalType(QStringLiteral("Magazine"));
    periodical->setSeries(QStringLiteral("2nd series"));
    EXPECT_EQ(periodical->value(18), QStringLiteral("2nd series"));
    EXPECT_EQ(periodical->Series(), QStringLiteral("2nd series"));
    periodical->setPeriodicalType(QStringLiteral("Journal"));
    periodical->setSeries(QStringLiteral("2nd series"));
    EXPECT_EQ(periodical->value(18), QStringLiteral("2nd ser."));
    EXPECT_EQ(periodical->Series(), QStringLiteral("2nd ser."));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, PeriodicalTypeFlags)
{
    FakeErrorReport::Installation fake;
    auto periodical = kindRecord(test::kPeriodical, reference::RecordController());
    EXPECT_EQ(periodical->PeriodicalType(), QStringLiteral("Journal"));
    struct Row {
        const char* written;
        QStringList flags;
        const char* read;
    };
    const Row writes[] = {
        {"Magazine", {"False", "True", "False"}, "Magazine"},   {"journal", {"False", "False", "True"}, "Newspaper"},
        {"Newspaper", {"False", "False", "True"}, "Newspaper"}, {"", {"False", "False", "True"}, "Newspaper"},
        {"Unknown", {"False", "False", "False"}, "Unknown"},    {"Journal", {"True", "False", "False"}, "Journal"},
    };
    auto flags = [&] { return QStringList{periodical->value(14), periodical->value(15), periodical->value(16)}; };
    for (const Row& r : writes) {
        periodical->setPeriodicalType(QString::fromLatin1(r.written));
        EXPECT_EQ(flags(), r.flags) << r.written;
        EXPECT_EQ(periodical->PeriodicalType(), QString::fromLatin1(r.read)) << r.written;
        EXPECT_EQ(periodical->isJournal(), QString::fromLatin1(r.read) == QStringLiteral("Journal"));
        EXPECT_EQ(periodical->isNewspaper(), QString::fromLatin1(r.read) == QStringLiteral("Newspaper"));
    }
    // States the write never makes: the first "True" wins.
    const std::pair<QStringList, const char*> states[] = {
        {{"True", "True", "False"}, "Journal"},
        {{"true", "False", "False"}, "Unknown"},
        {{"False", "True", "True"}, "Magazine"},
    };
    for (const auto& [state, read] : states) {
        for (int i = 0; i < 3; ++i)
            periodical->setValue(14 + i, state[i]);
        EXPECT_EQ(periodical->PeriodicalType(), QString::fromLatin1(read)) << state.join(',').toStdString();
    }
    EXPECT_TRUE(fake->questions.isEmpty());

    // A web page has no slot 15: reading stops early or fails there.
    auto web = kindRecord(test::kWebPage, reference::RecordController());
    web->setValue(14, QStringLiteral("True"));
    EXPECT_EQ(web->PeriodicalType(), QStringLiteral("Journal"));
    web->setValue(14, QStringLiteral("False"));
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    EXPECT_EQ(web->PeriodicalType(), QStringLiteral("Unknown"));
    ASSERT_EQ(fake->questions.size(), 2) << "slots 15 and 16, each resumed";
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[1].number, 9);
}

TEST(ReferenceRecordPublicationFields, PagesAndThePageOption)
{
    TurabianFieldsController turabianStyle(test::kReferenceWork);
    FakeErrorReport::Installation fake;
    auto work = kindRecord(test::kReferenceWork, turabianStyle.installed.controller);
    work->setValue(10, QStringLiteral("12"));
    EXPECT_EQ(work->value(11), QStringLiteral("False"));
    EXPECT_EQ(work->Page(), QString()) << "the entire article";
    EXPECT_EQ(work->PageCitation(), QString());
    EXPECT_TRUE(work->isPage());
    EXPECT_TRUE(work->isPage(QStringLiteral("__UNINITIALIZED__")));
    EXPECT_FALSE(work->isPage(QStringLiteral("abc")));

    struct Row {
        const char* option;
        const char* written;
        const char* option2;
        const char* page;
    };
    const Row writes[] = {
        {"True", "", "False", "old"}, {"False", "12", "True", "12"}, {"", "12", "", "12"},
        {"1-20", "12", "1-20", "12"}, {"Editor", "", "Editor", ""},  {"false", "", "false", ""},
    };
    for (const Row& r : writes) {
        work->setValue(10, QStringLiteral("old"));
        work->setValue(11, QString::fromLatin1(r.option));
        work->setPage(QString::fromLatin1(r.written));
        EXPECT_EQ(work->value(11), QString::fromLatin1(r.option2)) << r.option << " <- " << r.written;
        EXPECT_EQ(work->value(10), QString::fromLatin1(r.page)) << r.option << " <- " << r.written;
    }
    EXPECT_EQ(work->value(12), QStringLiteral("True")) << "the entire-article option is not touched";

    auto periodical = kindRecord(test::kPeriodical, turabianStyle.installed.controller);
    periodical->setPageRange(QStringLiteral("123-125"));
    periodical->setPage(QStringLiteral("123-5"));
    EXPECT_EQ(periodical->value(10), QStringLiteral("123-5"));
    EXPECT_EQ(periodical->Page(), QStringLiteral("123-25"));
    EXPECT_EQ(periodical->PageRange(), QStringLiteral("123-25"));
    EXPECT_EQ(periodical->PageCitation(), QStringLiteral("123-25"));
    EXPECT_EQ(periodical->isPage(), true);

    // The citation prefix only for the citation, and the switch is left off.
    auto page = std::dynamic_pointer_cast<IPageTemplate>(periodical->outputTemplate(6));
    ASSERT_NE(page, nullptr);
    page->Reset({.shortenedPage = true,
                 .supportsDOI = true,
                 .supportsNotes = true,
                 .usePagePrefix = false,
                 .usePagePrefixInCitations = true,
                 .chapterPrefix = QStringLiteral("chap."),
                 .chapterPluralPrefix = QStringLiteral("chaps."),
                 .paraPrefix = QStringLiteral("par."),
                 .paraPluralPrefix = QStringLiteral("pars."),
                 .addDotToAdvancedPrefix = true});
    EXPECT_EQ(periodical->PageCitation(), QStringLiteral("pp. 123-25"));
    EXPECT_EQ(periodical->Page(), QStringLiteral("123-25"));
    // The option is read only by Page and PageCitation.
    work->setValue(11, QStringLiteral("False"));
    work->setValue(10, QStringLiteral("5"));
    EXPECT_EQ(work->PageCitation(), QString());
    EXPECT_EQ(work->PageRange(), QStringLiteral("False")) << "rendered whatever the option says";
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, DoiPageAndYearTests)
{
    TurabianFieldsController turabianStyle(test::kPeriodical);
    auto periodical = kindRecord(test::kPeriodical, turabianStyle.installed.controller);
    struct Row {
        const char* text;
        bool isDoi;
        const char* left;
    };
    const Row rows[] = {
        {"doi:10.1000/182", true, "10.1000/182"},  {"doi:  10.1/2", true, "10.1/2"},
        {"DOI:10.1/2", true, "DOI:10.1/2"},        {"www.x.org/1", false, "www.x.org/1"},
        {"10.1000/182/5", false, "10.1000/182/5"}, {"", false, ""},
    };
    for (const Row& r : rows) {
        QString text = QString::fromLatin1(r.text);
        EXPECT_EQ(periodical->isDOI(text), r.isDoi) << r.text;
        EXPECT_EQ(text, QString::fromLatin1(r.left)) << r.text;
    }

    // Left out, the tests take the record's own slots, here empty.
    EXPECT_TRUE(periodical->isPage()) << "an empty text counts as a page";
    EXPECT_FALSE(periodical->isYear()) << "an empty text is no year";
    periodical->setValue(8, QStringLiteral("1998"));
    EXPECT_TRUE(periodical->isYear());
    EXPECT_TRUE(periodical->isYear(QStringLiteral("1990a")));
    EXPECT_FALSE(periodical->isYear(QStringLiteral("abc")));
}

TEST(ReferenceRecordPublicationFields, PublicationDateAndYearShareSlot8)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, turabianStyle.installed.controller);
    // The controller's form in the slot, the style's on reading.
    book->setYear(QStringLiteral(" date unknown"));
    EXPECT_EQ(book->value(8), QStringLiteral("n.d."));
    EXPECT_EQ(book->Year(), QStringLiteral("n.d."));
    book->setYear(QStringLiteral("[ca. 1990]"));
    EXPECT_EQ(book->value(8), QStringLiteral("[c. 1990]"));
    book->setPublishDate(QStringLiteral("2004"));
    EXPECT_EQ(book->value(8), QStringLiteral("2004")) << "one word comes back unchanged";
    EXPECT_EQ(book->PublishDate(), QStringLiteral("2004"));
    EXPECT_EQ(book->Year(), QStringLiteral("2004"));
    EXPECT_TRUE(book->isYear());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordPublicationFields, TemplatesComeFromTheCurrentKindEveryTime)
{
    TurabianFieldsController turabianStyle(test::kBook);
    FakeErrorReport::Installation fake;
    auto periodical = kindRecord(test::kPeriodical, turabianStyle.installed.controller);
    periodical->setValue(10, QStringLiteral("123-125"));
    EXPECT_EQ(periodical->Page(), QStringLiteral("123-25")) << "the book kind's page template";

    // Another kind becomes current: its (unconfigured) template renders.
    auto& controller = *turabianStyle.installed.controller;
    controller.currentModel = std::make_shared<test::TestModel>(test::kPeriodical);
    EXPECT_EQ(periodical->Page(), QStringLiteral("123-125"));

    // No current kind: the object-not-set error, nothing rendered or stored.
    controller.currentModel = nullptr;
    fake->answers = QList<qint16>(3, rirIgnoreLine);
    EXPECT_EQ(periodical->Page(), QString());
    EXPECT_FALSE(periodical->isYear(QStringLiteral("1990")));
    periodical->setPublishDate(QStringLiteral("2004"));
    EXPECT_EQ(periodical->value(8), QString());
    ASSERT_EQ(fake->questions.size(), 3);
    for (const auto& question : fake->questions)
        EXPECT_EQ(question.number, 91);
}
