// The APA book entry parser: each step alone against a recording record
// (fields as written, in APA's author and year configuration), and whole
// entries against the real record with APA's templates, whose stored forms
// are the templates' normalisations.
#include "ApaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/apa/Book.h"
#include "styles/apa/BookEntryParser.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/RecordingBookRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

// APA's author and year options (its reference settings): initials with
// periods, "&", no year guesses or "forthcoming", "n.d." and "ca.".
RecordingOptions apaRecordingOptions()
{
    return {.author = apaLikeAuthorOptions(),
            .year = {.supportForthcoming = false,
                     .supportYearGuess = false,
                     .circa = QStringLiteral("ca."),
                     .supportYearForSure = false,
                     .useDefaultNoDate = true}};
}

struct ApaBookSteps : ::testing::Test {
    FakeErrorReport::Installation errors;
    std::shared_ptr<RecordingBookRecord> record = std::make_shared<RecordingBookRecord>(apaRecordingOptions());
    apa::BookEntryParser parser{record};

    void fresh()
    {
        record = std::make_shared<RecordingBookRecord>(apaRecordingOptions());
        parser = apa::BookEntryParser(record);
    }
    // The named fields as written ("-" for one never written).
    QString fieldsOf(const QStringList& names) const
    {
        QStringList out;
        for (const QString& n : names)
            out << n + QLatin1Char('=') + (record->written(n) ? record->field(n) : QStringLiteral("-"));
        return out.join(QStringLiteral(" | "));
    }
    // Any error a test does not expect is a failure.
    void expectNoErrors()
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                          << q.procedure.toStdString();
        errors->questions.clear();
    }
    void TearDown() override { expectNoErrors(); }
};

struct StepCase {
    const char* in;
    bool answer;  // for the steps that answer
    const char* rest;
    const char* fields;  // "Field=value | ..." in the order the test names them
};

}  // namespace

TEST_F(ApaBookSteps, TheReprintNoteClosesTheEntry)
{
    const StepCase cases[] = {
        {"New York: Norton. (Original work published 1900).", true, "New York: Norton", "EditionBook=1900"},
        {"Norton. (Reprinted from Sleep and dreams, pp. 3-9, by J. Doe, 1950).", true, "Norton",
         "EditionBook=Reprinted from Sleep and dreams, pp. 3-9, by J. Doe, 1950"},
        {"(Reprinted from Dreams)", true, "", "EditionBook=Reprinted from Dreams"},
        // A marker with nothing before its ")" leaves the edition empty.
        {"Norton. (Original)", true, "Norton", "EditionBook="},
        // Everything from the marker on leaves the text.
        {"Norton (Original work published 1900) Boston", true, "Norton", "EditionBook=1900"},
        {"New York: Norton.", false, "New York: Norton.", "EditionBook="},
        {"Norton. (original work published 1900).", false, "Norton. (original work published 1900).", "EditionBook="},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        EXPECT_EQ(parser.parseAndRemoveReprint(str), c.answer);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"EditionBook"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheYearGroupAndWhatIsNoDate)
{
    const StepCase cases[] = {
        {"(2005). Dreams. In A. Doe (Ed.)", false, "Dreams. In A. Doe (Ed.)", "PublishDate=2005"},
        {"(in press). Dreams", false, "Dreams", "PublishDate=in press"},
        // "n.d." says there is no date: the field stays empty.
        {"(n.d.). Dreams", false, "Dreams", "PublishDate="},
        {"(2005, March 3). Dreams", false, "Dreams", "PublishDate=2005, March 3"},
        // The "(" is gone before the group turns out to be no date.
        {"(2nd ed.). Boston", false, "2nd ed.). Boston", "PublishDate="},
        {"(In press). Dreams", false, "In press). Dreams", "PublishDate="},
        {"2005. Dreams", false, "2005. Dreams", "PublishDate="},
        {"", false, "", "PublishDate="},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveYear(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"PublishDate"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, EditorsAfterInWithTheirTags)
{
    const QStringList names = {"CompilerOrEditor", "isEditor", "Translator"};
    const StepCase cases[] = {
        {"Dreams. In A. Doe (Ed.)", false, "Dreams", "CompilerOrEditor=A. Doe | isEditor=True | Translator=-"},
        {"Dreams. In A. Doe & B. Roe (Eds.)", false, "Dreams",
         "CompilerOrEditor=A. Doe & B. Roe | isEditor=True | Translator=-"},
        {"Dreams. In A. Doe (Comp.)", false, "Dreams", "CompilerOrEditor=A. Doe | isEditor=False | Translator=-"},
        {"In A. Doe & B. Roe (Comps.)", false, "", "CompilerOrEditor=A. Doe & B. Roe | isEditor=False | Translator=-"},
        {"Dreams. In A. Doe (Ed. & Trans.)", false, "Dreams",
         "CompilerOrEditor=A. Doe | isEditor=True | Translator=A. Doe"},
        {"Dreams. In A. Doe (Series Ed.)", false, "Dreams", "CompilerOrEditor=A. Doe | isEditor=True | Translator=-"},
        // "(Series Ed.)" must close the editor text.
        {"Dreams. In A. Doe (Series Ed.), more", false, "Dreams", "CompilerOrEditor=- | isEditor=- | Translator=-"},
        // No tag: the editors keep what they had.
        {"Dreams. In A. Doe", false, "Dreams", "CompilerOrEditor=- | isEditor=- | Translator=-"},
        // "in " starts nothing.
        {"Dreams. in A. Doe (Ed.)", false, "Dreams. in A. Doe (Ed.)", "CompilerOrEditor= | isEditor=- | Translator=-"},
        {"", false, "", "CompilerOrEditor= | isEditor=- | Translator=-"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveEditor(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf(names).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, AnEditorTagIsSoughtWithItsParenthesis)
{
    QString text = QStringLiteral("A. Doe Ed. B. Roe");
    EXPECT_FALSE(parser.parseEditorTag(text, QStringLiteral("Ed."), true));
    EXPECT_EQ(text, QStringLiteral("A. Doe Ed. B. Roe"));
    EXPECT_TRUE(record->writes.isEmpty());
    text = QStringLiteral("A. Doe (Comp. & Trans.) and more");
    EXPECT_TRUE(parser.parseEditorTag(text, QStringLiteral("Comp."), false));
    EXPECT_EQ(record->writes, QStringList({"isEditor=False", "Translator=A. Doe", "CompilerOrEditor=A. Doe"}));
}

TEST_F(ApaBookSteps, TheChapterTitleAndItsTranslators)
{
    const StepCase cases[] = {
        {"", false, "", "SubWork= | Translator="},
        {"Dreams", true, "Dreams", "SubWork=Dreams | Translator=-"},
        {"Dreams (C. Poe, Trans.)", true, "Dreams (C. Poe", "SubWork=Dreams | Translator=C. Poe"},
        {"Dreams (in part) (C. Poe & D. Moe, Trans.)", true, "Dreams (in part) (C. Poe & D. Moe",
         "SubWork=Dreams (in part) | Translator=C. Poe & D. Moe"},
        // "Trans." without a "(" before it: the cut text is the chapter.
        {"Dreams, Trans. by hand", true, "Dreams", "SubWork=Dreams | Translator=-"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        EXPECT_EQ(parser.parseAndRemoveChapterTitleAndTranslator(str), c.answer);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"SubWork", "Translator"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheTranslatorsAfterTheTitle)
{
    const StepCase cases[] = {
        {"(C. Poe, Trans.). New York: Norton.", false, "New York: Norton.", "Translator=C. Poe"},
        {"(C. Poe & D. Moe, Trans.) (2nd ed.)", false, "(2nd ed.)", "Translator=C. Poe & D. Moe"},
        {"(2nd ed.). New York: Norton.", false, "(2nd ed.). New York: Norton.", "Translator="},
        // Only the first group is looked at.
        {"(2nd ed.) (C. Poe, Trans.)", false, "(2nd ed.) (C. Poe, Trans.)", "Translator="},
        {"New York: Norton.", false, "New York: Norton.", "Translator="},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveTitleTranslator(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"Translator"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheEditorsAndTranslatorsOfTheBookInOneGroupAfterTheTitle)
{
    const StepCase cases[] = {
        {"(R. Bringhurst, Ed.; H. Hadeler, Trans.). London: Lund Humphries.", false, "London: Lund Humphries.",
         "Translator=H. Hadeler | CompilerOrEditor=R. Bringhurst | isEditor=True"},
        {"(A. Doe & B. Roe, Eds.; C. Poe, Trans.)", false, "",
         "Translator=C. Poe | CompilerOrEditor=A. Doe & B. Roe | isEditor=True"},
        // A semicolon without an editors' tag stays with the translators.
        {"(C. Poe; D. Moe, Trans.)", false, "", "Translator=C. Poe; D. Moe | CompilerOrEditor=- | isEditor=-"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveTitleTranslator(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"Translator", "CompilerOrEditor", "isEditor"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheMultiPartWorkAfterAColon)
{
    const StepCase cases[] = {
        {": Vol. 2. The middle ages. New York: Norton.", false, "New York: Norton.",
         "IsMultiVol=True | MultiPartWork=Vol. 2. The middle ages"},
        {": Vol. 2 (2nd ed.). New York: Norton.", false, "(2nd ed.). New York: Norton.",
         "IsMultiVol=True | MultiPartWork=Vol. 2"},
        // Fewer than three periods: all of it, less a final ".".
        {": Vol. 2.", false, "", "IsMultiVol=True | MultiPartWork=Vol. 2"},
        {": The early years", false, "", "IsMultiVol=True | MultiPartWork=The early years"},
        {"New York: Norton.", false, "New York: Norton.", "IsMultiVol=True | MultiPartWork="},
        {"", false, "", "IsMultiVol=True | MultiPartWork="},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveMultiPartWork(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"IsMultiVol", "MultiPartWork"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheEditionGroupWithVolumesAndPages)
{
    const QStringList names = {"EditionBook", "Page", "MultiPartWork"};
    const StepCase cases[] = {
        // `answer` is gotEditionAlready here.
        {"(2nd ed., Vol. 2, pp. 10-20). New York: Norton.", false, "New York: Norton.",
         "EditionBook=2nd ed. | Page=10-20 | MultiPartWork=Vol. 2"},
        {" (chap. 3). Boston", false, "Boston", "EditionBook= | Page=chap. 3 | MultiPartWork=-"},
        {"(Vols. 1-3)", false, "", "EditionBook= | Page= | MultiPartWork=Vols. 1-3"},
        {"(Rev. ed., p. 5). Boston", false, "Boston", "EditionBook=Rev. ed. | Page=5 | MultiPartWork=-"},
        // A date group stays for the year step; a text without a group too.
        {"(2005). Boston", false, "(2005). Boston", "EditionBook= | Page= | MultiPartWork=-"},
        {" (in press). Boston", false, " (in press). Boston", "EditionBook= | Page= | MultiPartWork=-"},
        {"Boston: Norton.", false, "Boston: Norton.", "EditionBook= | Page= | MultiPartWork=-"},
        // A reprint note filled the edition already.
        {"(2nd ed., pp. 4-5). Boston", true, "Boston", "EditionBook=- | Page=4-5 | MultiPartWork=-"},
        {"Boston", true, "Boston", "EditionBook=- | Page= | MultiPartWork=-"},
        // Labels are case-sensitive: *vol.* is part of the edition.
        {"(2nd ed., vol. 2). Boston", false, "Boston", "EditionBook=2nd ed., vol. 2 | Page= | MultiPartWork=-"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemoveEditionVolumeAndPage(str, c.answer);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf(names).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, PlaceAndPublisher)
{
    const StepCase cases[] = {
        {"New York: Norton.", false, "", "Place=New York | Publisher=Norton"},
        {"Washington, DC: American Press: Books.", false, "", "Place=Washington, DC | Publisher=American Press: Books"},
        {"Harbour Press.", false, "", "Place= | Publisher=Harbour Press"},
        {"London.", false, "", "Place=London | Publisher="},
        {"", false, "", "Place= | Publisher="},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.in);
        fresh();
        QString str = QString::fromUtf8(c.in);
        parser.parseAndRemovePublisher(str);
        EXPECT_EQ(str.toStdString(), c.rest);
        EXPECT_EQ(fieldsOf({"Place", "Publisher"}).toStdString(), c.fields);
    }
}

TEST_F(ApaBookSteps, TheStepOrderOfBothShapes)
{
    // With authors: the author part first, then the after-title part.
    parser.parseEntry(QStringLiteral("Smith, J. (2005). A history of sleep (2nd ed.). New York: Norton."),
                      QStringLiteral("A history of sleep"));
    EXPECT_EQ(record->writes,
              QStringList({"title=A history of sleep", "WebSite=", "AccessDate=", "EditionBook=", "author=Smith, J.",
                           "PublishDate=2005", "Translator=", "CompilerOrEditor=", "Translator=", "SubWork=",
                           "Translator=", "IsMultiVol=True", "MultiPartWork=", "Page=", "EditionBook=2nd ed.",
                           "Place=New York", "Publisher=Norton"}));
    // Title first: edition group, date, editors, multi-part work.
    fresh();
    parser.parseEntry(QStringLiteral("A history of sleep (2nd ed.). (2005). New York: Norton."),
                      QStringLiteral("A history of sleep"));
    EXPECT_EQ(record->writes, QStringList({"title=A history of sleep", "WebSite=", "AccessDate=", "EditionBook=",
                                           "author=", "Page=", "EditionBook=2nd ed.", "PublishDate=2005",
                                           "Translator=", "SubWork=", "CompilerOrEditor=", "IsMultiVol=True",
                                           "MultiPartWork=", "Place=New York", "Publisher=Norton"}));
}

TEST_F(ApaBookSteps, WithoutARecordEveryStepFailsIntoTheErrorLayer)
{
    apa::BookEntryParser none(nullptr);
    none.parseEntry(QStringLiteral("Smith, J. (2005). Sleep. Boston: Norton."), QStringLiteral("Sleep"));
    ASSERT_FALSE(errors->questions.isEmpty());
    for (const auto& q : errors->questions)
        EXPECT_EQ(q.number, 91) << q.procedure.toStdString();
    EXPECT_EQ(errors->questions.first().procedure, QStringLiteral("parseEntry"));
    errors->questions.clear();
}
