// The record's field properties for titles, contributors and notes, and for
// the online side and book-keeping: plain slot views, flags, the access
// date in the current kind's pattern, the location's hidden tail, the
// e-mail recipient type and the vote count.
#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;
using quillo::test::kindRecord;

namespace {

const QString kBs = QString(QChar(8));

void cacheBothFormsForFields(ModelWrapper& record)
{
    for (bool isFootnote : {true, false}) {
        auto s = std::make_shared<FormattedString>();
        s->Reset();
        s->add(QStringLiteral("Rendered"), 1);
        record.setCachedString(isFootnote, s);
    }
}

}  // namespace

TEST(ReferenceRecordFields, ANewBookAndTheEditorRole)
{
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, reference::RecordController());
    EXPECT_TRUE(book->isEditor());
    EXPECT_EQ(book->CompilerOrEditorComboBox(), QStringLiteral("Editor"));
    EXPECT_EQ(book->Notes(), QString());
    EXPECT_FALSE(book->IncludeInFootnotes());

    book->setIsEditor(false);
    EXPECT_EQ(book->value(12), QStringLiteral("Compiler"));
    EXPECT_FALSE(book->isEditor());
    book->setIsEditor(true);
    EXPECT_EQ(book->value(12), QStringLiteral("Editor"));

    for (const char* role : {"Comp & Editor", "editor", "Editor ", "Compiler", ""}) {
        book->setCompilerOrEditorComboBox(QString::fromLatin1(role));
        EXPECT_EQ(book->value(12), QString::fromLatin1(role)) << "any text is stored";
        EXPECT_FALSE(book->isEditor()) << role;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordFields, NotesSetTheFootnoteFlag)
{
    auto book = kindRecord(test::kBook, reference::RecordController());
    const std::pair<const char*, const char*> rows[] = {
        {"A note", "True"}, {"", "False"}, {" ", "True"}, {"", "False"}};
    for (auto [note, flag] : rows) {
        book->setNotes(QString::fromLatin1(note));
        EXPECT_EQ(book->value(4), QString::fromLatin1(note));
        EXPECT_EQ(book->value(7), QString::fromLatin1(flag)) << '"' << note << '"';
        EXPECT_EQ(book->IncludeInFootnotes(), QString::fromLatin1(flag) == QStringLiteral("True"));
    }
}

TEST(ReferenceRecordFields, PlainViewsStoreTextAsGiven)
{
    auto book = kindRecord(test::kBook, reference::RecordController());
    book->setTitle(QStringLiteral("the war of the worlds"));
    EXPECT_EQ(book->title(), QStringLiteral("the war of the worlds")) << "no capitalisation";
    book->setSubWork(QStringLiteral("  a chapter "));
    EXPECT_EQ(book->value(14), QStringLiteral("  a chapter ")) << "no trimming";
    book->setTranslator(QStringLiteral("Doe, J."));
    EXPECT_EQ(book->value(20), QStringLiteral("Doe, J."));

    // Each view names its slot; the kind is not checked.
    auto email = kindRecord(test::kEmail, reference::RecordController());
    email->setValue(0, QStringLiteral("Jane Roe"));
    email->setValue(11, QStringLiteral("4711"));
    EXPECT_EQ(email->title(), QStringLiteral("Jane Roe")) << "the recipient";
    EXPECT_EQ(email->WebOwner(), QStringLiteral("4711")) << "the message number";
    email->setVersion(QStringLiteral("Re: lunch"));
    EXPECT_EQ(email->Subject(), QStringLiteral("Re: lunch")) << "version writes the subject slot";
    auto work = kindRecord(test::kReferenceWork, reference::RecordController());
    work->setReferenceOwner(QStringLiteral("Owner"));
    work->setReferenceWork(QStringLiteral("Encyclopedia"));
    EXPECT_EQ(work->value(13), QStringLiteral("Owner"));
    EXPECT_EQ(work->value(18), QStringLiteral("Encyclopedia"));
}

TEST(ReferenceRecordFields, EveryWriteClearsTheCachedRenderings)
{
    test::InstalledController installed(test::kEmail);
    FakeErrorReport::Installation fake;
    auto email = kindRecord(test::kEmail, installed.controller);
    using Write = std::function<void(ModelWrapper&)>;
    const std::pair<const char*, Write> writes[] = {
        {"title", [](ModelWrapper& r) { r.setTitle(r.title()); }},
        {"author", [](ModelWrapper& r) { r.setAuthor(r.author()); }},
        {"keywords", [](ModelWrapper& r) { r.setKeywords(r.keywords()); }},
        {"Notes", [](ModelWrapper& r) { r.setNotes(r.Notes()); }},
        {"Subject", [](ModelWrapper& r) { r.setSubject(r.Subject()); }},
        {"CompilerOrEditor", [](ModelWrapper& r) { r.setCompilerOrEditor(r.CompilerOrEditor()); }},
        {"CompilerOrEditorComboBox",
         [](ModelWrapper& r) { r.setCompilerOrEditorComboBox(r.CompilerOrEditorComboBox()); }},
        {"ReferenceOwner", [](ModelWrapper& r) { r.setReferenceOwner(r.ReferenceOwner()); }},
        {"SubWork", [](ModelWrapper& r) { r.setSubWork(r.SubWork()); }},
        {"isEditor", [](ModelWrapper& r) { r.setIsEditor(r.isEditor()); }},
        {"AccessDate", [](ModelWrapper& r) { r.setAccessDate(QString()); }},
        {"location", [](ModelWrapper& r) { r.setLocation(r.location()); }},
        {"MessageNumber", [](ModelWrapper& r) { r.setMessageNumber(r.MessageNumber()); }},
        {"WebOwner", [](ModelWrapper& r) { r.setWebOwner(r.WebOwner()); }},
        {"Protocol", [](ModelWrapper& r) { r.setProtocol(r.Protocol()); }},
        {"RecipientType", [](ModelWrapper& r) { r.setRecipientType(r.RecipientType()); }},
        {"version", [](ModelWrapper& r) { r.setVersion(r.version()); }},
        {"Votes", [](ModelWrapper& r) { r.setVotes(r.Votes()); }},
        {"WebPageDiscontinued", [](ModelWrapper& r) { r.setWebPageDiscontinued(r.WebPageDiscontinued()); }},
        {"WebSite", [](ModelWrapper& r) { r.setWebSite(r.WebSite()); }},
    };
    for (const auto& [name, write] : writes) {
        cacheBothFormsForFields(*email);
        ASSERT_NE(email->cachedString(true), nullptr);
        write(*email);
        EXPECT_EQ(email->cachedString(true), nullptr) << name;
        EXPECT_EQ(email->cachedString(false), nullptr) << name;
    }
    EXPECT_TRUE(fake->questions.isEmpty());

    // Slot 20 exists on books only: the subscript error, nothing stored.
    fake->answers = QList<qint16>(2, rirIgnoreLine);
    email->setTranslator(QStringLiteral("x"));
    EXPECT_EQ(email->Translator(), QString());
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[1].number, 9);
}

TEST(ReferenceRecordFields, AccessDatesAreStoredInOneFormAndReadInTheCurrentKindsPattern)
{
    test::InstalledController installed(test::kBook);
    auto& settings = *installed.controller->currentModel->settings;
    settings.setAccessDateFormat(QStringLiteral("d mmm yyyy"));
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, installed.controller);

    const std::pair<const char*, const char*> rows[] = {{"jan 3, 2004", "January 3, 2004"}, {"", ""}, {"n.d.", "n.d."}};
    for (auto [typed, stored] : rows) {
        book->setAccessDate(QString::fromLatin1(typed));
        EXPECT_EQ(book->value(6), QString::fromLatin1(stored)) << typed;
    }
    book->setAccessDate(QStringLiteral("jan 3, 2004"));
    EXPECT_EQ(book->AccessDate(), QStringLiteral("3 Jan. 2004"));
    settings.setAccessDateFormat(QString());
    EXPECT_EQ(book->AccessDate(), QString()) << "no pattern, no access date";

    // The current kind's pattern, not the record's own kind's.
    auto web = std::make_shared<test::TestModel>(test::kWebPage);
    web->settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
    installed.controller->currentModel = web;
    EXPECT_EQ(book->AccessDate(), QStringLiteral("January 3, 2004"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecordFields, FlagsAreTrueOnlyForTrue)
{
    auto web = kindRecord(test::kWebPage, reference::RecordController());
    const std::pair<const char*, bool> rows[] = {{"True", true}, {"true", false}, {"TRUE", false},
                                                 {"-1", false},  {"", false},     {"False", false}};
    for (auto [text, set] : rows) {
        web->setValue(7, QString::fromLatin1(text));
        web->setValue(14, QString::fromLatin1(text));
        EXPECT_EQ(web->IncludeInFootnotes(), set) << text;
        EXPECT_EQ(web->WebPageDiscontinued(), set) << text;
    }
    web->setWebPageDiscontinued(true);
    EXPECT_EQ(web->value(14), QStringLiteral("True"));
    web->setWebPageDiscontinued(false);
    EXPECT_EQ(web->value(14), QStringLiteral("False"));
}

TEST(ReferenceRecordFields, TheLocationHidesItsLastPart)
{
    auto book = kindRecord(test::kBook, reference::RecordController());
    const std::pair<QString, QString> reads[] = {
        {QStringLiteral("Paper1"), QStringLiteral("Paper1")},
        {QStringLiteral("Paper1") + kBs + QStringLiteral("X"), QStringLiteral("Paper1")},
        {QStringLiteral("Paper1 ") + kBs + QStringLiteral("X"), QStringLiteral("Paper1")},
        {kBs + QStringLiteral("X"), QString()},
        {QStringLiteral("A") + kBs + QStringLiteral("B") + kBs + QStringLiteral("C"),
         QStringLiteral("A") + kBs + QStringLiteral("B")},
    };
    for (const auto& [stored, location] : reads) {
        book->setValue(3, stored);
        EXPECT_EQ(book->location(), location) << stored.toStdString();
    }

    struct Row {
        QString stored, written, result;
    };
    const Row writes[] = {
        {QStringLiteral("Paper1") + kBs + QStringLiteral("X"), QStringLiteral("Paper2"),
         QStringLiteral("Paper2") + kBs + QStringLiteral("X")},
        {kOwnDatabaseLocation, QStringLiteral("Paper2"), QStringLiteral("Paper2")},
        {QStringLiteral("Paper1") + kBs + QStringLiteral("X"), QString(), kBs + QStringLiteral("X")},
        {QString(), QStringLiteral("P") + kBs + QStringLiteral("Q"), QStringLiteral("P") + kBs + QStringLiteral("Q")},
        {QStringLiteral("A") + kBs + kBs + QStringLiteral("C"), QStringLiteral("Z"),
         QStringLiteral("Z") + kBs + kBs + QStringLiteral("C")},
    };
    for (const Row& r : writes) {
        book->setValue(3, r.stored);
        book->setLocation(r.written);
        EXPECT_EQ(book->value(3), r.result) << r.stored.toStdString() << " <- " << r.written.toStdString();
    }
    book->setValue(3, kBs + QStringLiteral("X"));
    EXPECT_EQ(book->location(), QString());

    // Only the whole text "My RevizeRodeziro" is the user's own database.
    book->setValue(3, kOwnDatabaseLocation);
    EXPECT_EQ(book->location(), kOwnDatabaseLocation);
    EXPECT_FALSE(book->isInPaper());
    book->setValue(3, kOwnDatabaseLocation + kBs + QStringLiteral("X"));
    EXPECT_EQ(book->location(), kOwnDatabaseLocation);
    EXPECT_TRUE(book->isInPaper());
}

TEST(ReferenceRecordFields, TheEmailRecipientType)
{
    auto email = kindRecord(test::kEmail, reference::RecordController());
    EXPECT_EQ(email->RecipientType(), 1);
    EXPECT_EQ(email->Protocol(), QStringLiteral("http://"));
    EXPECT_FALSE(email->IncludeInFootnotes());

    auto flags = [&] { return QStringList{email->value(13), email->value(14), email->value(15)}; };
    email->setRecipientType(0);
    EXPECT_EQ(flags(), (QStringList{"False", "False", "True"})) << "slot 15 is kept";
    EXPECT_EQ(email->RecipientType(), 0);
    email->setRecipientType(1);
    EXPECT_EQ(flags(), (QStringList{"False", "True", "True"}));
    EXPECT_EQ(email->RecipientType(), 1);
    email->setRecipientType(2);
    EXPECT_EQ(flags(), (QStringList{"True", "True", "False"})) << "slot 14 is kept";
    EXPECT_EQ(email->RecipientType(), 2);
    email->setRecipientType(5);
    EXPECT_EQ(flags(), (QStringList{"False", "False", "False"})) << "slot 15 is kept";
    EXPECT_EQ(email->RecipientType(), 0);
}

TEST(ReferenceRecordFields, VotesReadAsA16BitNumberOrZero)
{
    FakeErrorReport::Installation fake;
    auto book = kindRecord(test::kBook, reference::RecordController());
    const std::pair<qint16, const char*> writes[] = {{0, "0"}, {-5, "-5"}, {32767, "32767"}};
    for (auto [votes, text] : writes) {
        book->setVotes(votes);
        EXPECT_EQ(book->value(9), QString::fromLatin1(text));
        EXPECT_EQ(book->Votes(), votes);
    }
    // The count comes from the shared database: anything that is no 16-bit
    // number reads as no votes, without an error.
    const std::pair<const char*, qint16> reads[] = {{"", 0},      {"12", 12},  {" 12 ", 12}, {"2.5", 2},
                                                    {"3.5", 4},   {"abc", 0},  {"70000", 0}, {"-32768", -32768},
                                                    {"32768", 0}, {"12abc", 0}};
    for (auto [text, votes] : reads) {
        book->setValue(9, QString::fromLatin1(text));
        EXPECT_EQ(book->Votes(), votes) << text;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}
