// The reference record: slots filled from a kind's initialisation string,
// clones, the rendering cache, the display strings and parsers that work
// with the current style's templates, and dates at the front of a text.
#include "references/FormattedString.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;

namespace {

const QString kBookInit = QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False");

// A book record, handed the controller whose current model it uses (none
// for the tests of its slots alone).
std::shared_ptr<ModelWrapper> bookRecord(const reference::RecordController& controller = {})
{
    auto record = std::make_shared<ModelWrapper>(controller);
    record->InitializeFromInitString(kBookInit, 20);
    return record;
}

QStringList slotsOf(const ModelWrapper& record)
{
    StringArray values;
    record.getValues(values);
    return values.values();
}

IFormattedStringPtr rendering(const QString& text)
{
    auto s = std::make_shared<FormattedString>();
    s->Reset();
    s->add(text, 1);
    return s;
}

}  // namespace

TEST(ReferenceRecord, SlotsComeFromTheKindsInitialisationString)
{
    FakeErrorReport::Installation fake;
    auto empty = std::make_shared<ModelWrapper>(reference::RecordController());
    empty->InitializeFromInitString(QString(), 15);
    EXPECT_EQ(slotsOf(*empty), QStringList(16));

    auto book = bookRecord();
    QStringList expected(21);
    expected[15] = QStringLiteral("Chapter title");
    expected[16] = QStringLiteral("Multi-vol.");
    expected[12] = QStringLiteral("Editor");
    expected[7] = QStringLiteral("False");
    EXPECT_EQ(slotsOf(*book), expected);

    auto twice = std::make_shared<ModelWrapper>(reference::RecordController());
    twice->InitializeFromInitString(QStringLiteral("3,a,3,b"), 5);
    EXPECT_EQ(twice->value(3), QStringLiteral("b"));
    EXPECT_TRUE(fake->questions.isEmpty());

    // A slot that is no number, one out of range, a missing value: clear errors.
    fake->answers = QList<qint16>(3, rirIgnoreLine);
    const char* bad[] = {"x,a", "9,a", "1,a,2"};
    for (const char* init : bad) {
        auto r = std::make_shared<ModelWrapper>(reference::RecordController());
        r->InitializeFromInitString(QString::fromLatin1(init), 5);
    }
    ASSERT_EQ(fake->questions.size(), 3);
    EXPECT_EQ(fake->questions[0].number, 13);
    EXPECT_TRUE(fake->questions[0].description.contains(QStringLiteral("\"x\"")));
    EXPECT_EQ(fake->questions[1].number, 9);
    EXPECT_EQ(fake->questions[2].number, 9);
}

TEST(ReferenceRecord, ValuesClonesAndTheRenderingCache)
{
    FakeErrorReport::Installation fake;
    auto record = bookRecord();
    record->setCachedString(true, rendering(QStringLiteral("Note form")));
    record->setCachedString(false, rendering(QStringLiteral("Bibliography form")));
    ASSERT_NE(record->cachedString(true), nullptr);
    EXPECT_EQ(record->cachedString(true)->toString(), QStringLiteral("Note form"));
    // The cache hands out copies.
    record->cachedString(true)->add(QStringLiteral(" changed"));
    EXPECT_EQ(record->cachedString(true)->toString(), QStringLiteral("Note form"));

    // A clone copies the slots only.
    auto copy = std::static_pointer_cast<ModelWrapper>(record->clone());
    EXPECT_EQ(slotsOf(*copy), slotsOf(*record));
    EXPECT_EQ(copy->cachedString(true), nullptr);
    copy->setValue(0, QStringLiteral("Other"));
    EXPECT_EQ(record->value(0), QString());

    // setValues keeps the cache and skips empty values; value writes clear it.
    StringArray values = StringArray::fromList({QStringLiteral("x"), QString(), QStringLiteral("z")});
    record->setValue(0, QStringLiteral("a"));
    record->setValue(1, QStringLiteral("b"));
    record->setValue(2, QStringLiteral("c"));
    record->setCachedString(true, rendering(QStringLiteral("Note form")));
    record->setValues(values);
    EXPECT_EQ(slotsOf(*record).mid(0, 3), (QStringList{"x", "b", "z"}));
    EXPECT_NE(record->cachedString(true), nullptr);
    record->setValue(9, record->value(9));
    EXPECT_EQ(record->cachedString(true), nullptr) << "even an unchanged value clears it";

    // An empty rendering forgets its form only.
    record->setCachedString(true, rendering(QStringLiteral("Note form")));
    record->setCachedString(false, rendering(QStringLiteral("Bibliography form")));
    auto nothing = std::make_shared<FormattedString>();
    nothing->Reset();
    record->setCachedString(true, nothing);
    EXPECT_EQ(record->cachedString(true), nullptr);
    EXPECT_NE(record->cachedString(false), nullptr);
    record->ClearCachedStrings();
    EXPECT_EQ(record->cachedString(false), nullptr);

    const std::pair<const char*, bool> locations[] = {
        {"My RevizeRodeziro", false}, {"my quillodatabase", true}, {"", true}, {"My RevizeRodeziro, paper 2", true}};
    for (auto [location, inPaper] : locations) {
        record->setValue(3, QString::fromUtf8(location));
        EXPECT_EQ(record->isInPaper(), inPaper) << location;
    }
    EXPECT_TRUE(fake->questions.isEmpty());

    // Slots outside the kind, a value beyond the bound, no rendering object.
    fake->answers = QList<qint16>(6, rirIgnoreLine);
    EXPECT_EQ(record->value(21), QString());
    EXPECT_EQ(record->value(-1), QString());
    record->setValue(21, QStringLiteral("x"));
    StringArray tooLong(0, 22);
    tooLong(1) = QStringLiteral("one");
    tooLong(22) = QStringLiteral("beyond");
    record->setValues(tooLong);
    record->setCachedString(true, nullptr);
    auto unset = std::make_shared<ModelWrapper>(reference::RecordController());
    EXPECT_EQ(unset->value(0), QString());
    ASSERT_EQ(fake->questions.size(), 6);
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(fake->questions[i].number, 9) << i;
    EXPECT_EQ(fake->questions[4].number, 91);
    EXPECT_EQ(record->value(1), QStringLiteral("one")) << "the values before the failing one are stored";
}

TEST(ReferenceRecord, TitlesAndArticleWords)
{
    auto record = bookRecord();
    struct Row {
        const char* entry;
        bool isFootnote;
        const char* title;
    };
    const Row rows[] = {
        {"Smith, John. The Title. City: Press, 2005.", false, "The Title"},
        {"Smith, J. R. The Title.", false, "R"},
        // An initial in a later name ends no sentence.
        {"Levin, Harry, and W. Jackson Bate. Essays on Criticism. Boston: Press, 1960.", false, "Essays on Criticism"},
        {"Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A. Murillio, and Manfred Bochmann. Advanced Inorganic "
         "Chemistry. 6th ed. New York: Wiley, 1999.",
         false, "Advanced Inorganic Chemistry"},
        {"Title only", false, "Title only"},
        {"", false, ""},
        {"John Smith, The Art of War (London: Press, 2005), 5.", true, "The Art of War"},
        {"Jane Doe, Leviathan (London: Press, 1651), 5.", true, "Leviathan"},
        {"Collected Essays", true, "Collected Essays"},
        {"Collected Essays .", true, "Collected Essays"},
        {"Jane Doe, In Praise of Folly, 5.", true, "In Praise of Folly"},
        {"Jane Doe, The Prince, 5.", true, "The Prince"},
        {"Jane Doe, Leviathan, The Sequel (London: Press), 5.", true, "The Sequel"},
        // Years that end a note's title belong to it, up to the publication facts.
        {"Geoffrey C. Ward, and Ken Burns, The War: An Intimate History, 1941-1945 (New York: Knopf, 2007), 52.", true,
         "The War: An Intimate History, 1941-1945"},
        {"Jane Doe, A Story of the Plains, 1880–1890 (Boston: Press, 1999).", true, "A Story of the Plains, 1880–1890"},
        {"Jane Doe, The Prince, 1999, 5.", true, "The Prince"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(record->guessTitle(QString::fromUtf8(r.entry), r.isFootnote), QString::fromUtf8(r.title)) << r.entry;
    const std::pair<const char*, bool> words[] = {{"The", true},   {"IN", true},   {"with", true},
                                                  {"the ", false}, {"and", false}, {"", false}};
    for (auto [word, article] : words)
        EXPECT_EQ(record->isArticle(QString::fromLatin1(word)), article) << word;
}

TEST(ReferenceRecord, DatesAtTheFrontOfATypedText)
{
    test::InstalledController installed(test::kWebPage);
    FakeErrorReport::Installation fake;
    auto record = std::make_shared<ModelWrapper>(installed.controller);
    record->InitializeFromInitString(QString(), 14);
    struct Row {
        const char* text;
        const char* date;
        const char* left;
    };
    const Row rows[] = {
        {"2005. Title of the page", "2005", " Title of the page"},
        {"January 5, 2005. http://example.com", "January 5, 2005", " http://example.com"},
        {"May 2005", "May 2005", ""},
        {"January 5, 2005, http://www.example.com", "January 5, 2005", "http://www.example.com"},
        {"http://www.example.com, 2005 page", "", "http://www.example.com, 2005 page"},
        // A secure address is no day and month either: the access date after it stays.
        {" Owner. https://example.com/a (accessed May 1, 2008).", "",
         " Owner. https://example.com/a (accessed May 1, 2008)."},
        {"2005, May, Title", "2005, May, Title", ""},
        {"2005, May. Title", "2005, May", " Title"},
        {" 2005, May, Title", "2005, May", "Title"},
        {" 2005, May. Title", "2005, May", "Title"},
        {" 2005, Title", "2005", "Title"},
        {"Title, Publisher", "", "Title, Publisher"},
        {"Title. Publisher", "", "Title. Publisher"},
        {"", "", ""},
        // The rest of the year's piece and the further pieces are joined with ", ".
        {"January 5, 2005 Web edition, Publisher", "January 5, 2005", " Web edition, Publisher"},
    };
    for (const Row& r : rows) {
        QString text = QString::fromUtf8(r.text);
        EXPECT_EQ(record->parseAndRemoveDate(text), QString::fromUtf8(r.date)) << r.text;
        EXPECT_EQ(text, QString::fromUtf8(r.left)) << r.text;
    }
    EXPECT_TRUE(record->inDateFormat(QStringLiteral("2005, Spring")));
    EXPECT_TRUE(record->inDateFormat(QStringLiteral("Spring 2005")));
    EXPECT_FALSE(record->inDateFormat(QStringLiteral("Spring")));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(ReferenceRecord, DisplayStringsUseTheCurrentStylesTemplates)
{
    test::InstalledController installed(test::kBook);
    turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings);
    FakeErrorReport::Installation fake;
    auto record = bookRecord(installed.controller);
    record->setValue(0, QStringLiteral("the war of the worlds: a study"));
    record->setValue(14, QStringLiteral("the first chapter"));
    EXPECT_EQ(record->titleStr(false), QStringLiteral("The War of the Worlds: A Study"));
    FormattedString out;
    out.Reset();
    EXPECT_EQ(record->titleStr(true, &out), QString());
    EXPECT_EQ(out.toString(), QStringLiteral("The War of the Worlds: A Study"));
    EXPECT_EQ(out.slot(1).format, 1);
    auto title = std::dynamic_pointer_cast<ITitleTemplate>(record->outputTemplate(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->subTitle(), QStringLiteral("a study")) << "the template holds the title";
    EXPECT_EQ(record->subWorkStr(true), QStringLiteral("The First Chapter"));
    EXPECT_EQ(title->title(), QStringLiteral("the first chapter")) << "and now the sub-work";

    EXPECT_EQ(record->pageFullStr(QStringLiteral("45")), QStringLiteral("45"));
    EXPECT_EQ(record->pageFullStr(QStringLiteral("321-28")), QStringLiteral("321-328"));

    // Fields other than the author go through the style's template; the record stays.
    QString publisher = QStringLiteral("  Harvard UP ");
    EXPECT_EQ(record->parseCommon(4, publisher), QStringLiteral("Harvard University Press"));
    EXPECT_EQ(record->value(19), QString());
    QString series = QStringLiteral("Studies in History 4");
    QString secondary;
    record->parseCommon(9, series, &secondary);
    EXPECT_EQ(secondary, QStringLiteral("Series"));
    QString edition = QStringLiteral("2nd ed.");
    EXPECT_EQ(record->formatStr(7, edition), QStringLiteral("2d ed."));
    EXPECT_TRUE(fake->questions.isEmpty());

    // A secondary output asked of a template without one; no current model.
    fake->answers = QList<qint16>(2, rirIgnoreLine);
    QString text = QStringLiteral("Harvard UP");
    record->parseCommon(4, text, &secondary);
    installed.controller->currentModel = nullptr;
    EXPECT_EQ(record->titleStr(true), QString());
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 438);
    EXPECT_EQ(fake->questions[1].number, 91);
}

TEST(ReferenceRecord, ARecordAsksTheControllerItWasHandedAndItsClonesShareIt)
{
    auto handed = std::make_shared<test::TestController>(test::kBook);
    auto other = std::make_shared<test::TestController>(test::kBook);
    FakeErrorReport::Installation fake;
    auto record = bookRecord(handed);
    auto copy = record->clone();
    auto stranger = bookRecord(other);
    EXPECT_EQ(record->outputTemplate(1), handed->currentModel->outputTemplate(1));
    EXPECT_EQ(copy->outputTemplate(1), handed->currentModel->outputTemplate(1));
    EXPECT_EQ(stranger->outputTemplate(1), other->currentModel->outputTemplate(1));
    EXPECT_NE(record->outputTemplate(1), stranger->outputTemplate(1));

    // The controller's current model at each use, not the one at the record's making.
    handed->currentModel = std::make_shared<test::TestModel>(test::kBook);
    EXPECT_EQ(copy->outputTemplate(1), handed->currentModel->outputTemplate(1));
    EXPECT_TRUE(fake->questions.isEmpty());

    // A record that outlives its controller finds none, for the style's
    // templates and for the controller's own.
    fake->answers = QList<qint16>(2, rirIgnoreLine);
    handed.reset();
    EXPECT_EQ(copy->outputTemplate(1), nullptr);
    QString typed = QStringLiteral("john smith");
    EXPECT_EQ(copy->parseAuthorCommon(typed, false), QString());
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[1].number, 91);
    EXPECT_EQ(stranger->outputTemplate(1), other->currentModel->outputTemplate(1));
}

TEST(ReferenceRecord, AuthorsAndEditorsThroughTheAuthorTemplates)
{
    test::InstalledController installed(test::kBook);
    const auto settings = installed.controller->currentModel->settings;
    turabian::FormatterImplementation::getKwRefMetaData(settings);
    // The editor template is the author template's clone, as a style's builder makes it.
    std::dynamic_pointer_cast<IAuthorTemplateClone>(settings->OutputTemplates(0))
        ->CloneForEditorsNotReversed(settings->OutputTemplates(8), settings->twoEditorsIsOnlyCaseHaveNoComma());
    FakeErrorReport::Installation fake;
    auto record = bookRecord(installed.controller);
    record->setValue(1, QStringLiteral("Smith, John"));
    record->setValue(11, QStringLiteral("Jane Doe and Tom Kale"));
    record->setValue(20, QStringLiteral("Ann Lee"));
    EXPECT_EQ(record->authorStr(false, false), QStringLiteral("Smith, John"));
    EXPECT_EQ(record->authorStr(true, false), QStringLiteral("John Smith"));
    EXPECT_EQ(record->authorStr(true, true), QStringLiteral("Smith"));
    bool separate = true;
    // Editors are written in natural order: a pair takes no comma.
    EXPECT_EQ(record->editorStr(true, &separate), QStringLiteral("Jane Doe and Tom Kale"));
    EXPECT_FALSE(separate);
    EXPECT_EQ(record->editorStr(false), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(fake->questions.isEmpty());

    // The default author template parses and renders in the bibliography form.
    QString typed = QStringLiteral("john smith and jane doe");
    const QString parsed = record->parseAuthorCommon(typed, false);
    // Every name reversed, with the comma before "and", as the controller's options say.
    EXPECT_EQ(parsed, QStringLiteral("smith, john, and doe, jane"));
    EXPECT_EQ(record->value(1), QStringLiteral("Smith, John")) << "not stored";
    QString again = QStringLiteral("john smith and jane doe");
    EXPECT_EQ(record->parseCommon(0, again), parsed);
    EXPECT_EQ(record->value(1), parsed) << "stored as the author";
    EXPECT_TRUE(fake->questions.isEmpty());

    // A translator exists only on books.
    fake->answers = {rirIgnoreLine};
    auto web = std::make_shared<ModelWrapper>(installed.controller);
    web->InitializeFromInitString(QStringLiteral("12,True,13,False,14,False,7,False"), 14);
    EXPECT_EQ(web->editorStr(false), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 9);
}
