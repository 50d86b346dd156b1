// Entry parsing and form synchronisation: which text reaches each of the
// style's parsing calls, which record they fill, what comes back to the
// caller and what the entry form is given.
#include "helpers/word/CommonPropertyFunctions.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/FormattedString.h"
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

namespace {

const QString kSyncPrefix = QStringLiteral("________");

// One book record's slot values, all empty but those given.
StringArray syncBookValues(std::initializer_list<std::pair<qint16, QString>> entries)
{
    StringArray values(0, 20);
    for (const auto& [slot, text] : entries)
        values(slot) = text;
    return values;
}

}  // namespace

class ModelSync : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        style->switches = [this](KwRefFormatterSettings& s) {
            s.setSameAuthorPrefixInReferenceList(prefix);
            if (citationReset) {
                auto citation = s.CitationOutputTemplate();
                citation->Reset({.SEPAR = QStringLiteral(" "),
                                 .useNoDate = true,
                                 .volPrefix = QStringLiteral("vol."),
                                 .useAuthorOrPeriodicalTitle = true,
                                 .PSEPR = QStringLiteral(", ")});
            }
        };
    }
    test::StandInReferenceKind& kind() { return *style->last; }

    QString prefix = kSyncPrefix;
    bool citationReset = false;
};

TEST_F(ModelSync, SameAuthorPrefixIsReplacedByThePreviousAuthor)
{
    struct Row {
        const char* previousAuthor;
        const char* text;
        const char* afterPrefix;
    };
    const Row rows[] = {
        {"Writer, Ann", "________. Another Book. Boston: Press, 1999.",
         "Writer, Ann. Another Book. Boston: Press, 1999."},
        {"Writer, Ann.", "________. Another Book. Boston: Press, 1999.",
         "Writer, Ann. Another Book. Boston: Press, 1999."},
        {"Writer, Ann", "________ Another Book.", "Writer, AnnAnother Book."},
        {"Writer, Ann", " ________. Another Book.", " ________. Another Book."},
    };
    auto model = makeModel(test::kBook);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        QString text = QString::fromUtf8(row.text);
        QString title;
        QString subTitle;
        model->SynchronizeToText(QString::fromUtf8(row.previousAuthor), text, title, subTitle, false);
        ASSERT_FALSE(kind().footnoteChecks.empty());
        EXPECT_EQ(kind().footnoteChecks.back().entry, QString::fromUtf8(row.afterPrefix));
        // The caller's text comes back trimmed, as the style's parse got it.
        const QString trimmed = QString::fromUtf8(row.afterPrefix).trimmed();
        EXPECT_EQ(text, trimmed);
        EXPECT_EQ(kind().parseRequests.back().str, trimmed);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelSync, AnEmptySameAuthorPrefixAddsNoAuthor)
{
    prefix.clear();
    auto model = makeModel(test::kBook);
    QString text = QStringLiteral("Another Book. Boston: Press, 1999.");
    QString title;
    QString subTitle;
    model->SynchronizeToText(QStringLiteral("Writer, Ann"), text, title, subTitle, false);
    EXPECT_EQ(text, QStringLiteral("Another Book. Boston: Press, 1999."));
    EXPECT_EQ(kind().footnoteChecks.back().entry, text);
}

TEST_F(ModelSync, TheAuthorPartEndsBeforeTheLastOccurrenceOfTheTitle)
{
    struct Row {
        const char* title;
        const char* text;
        const char* author;
    };
    const Row rows[] = {
        {"The Book", "Ann Writer, The Book (Boston: Press, 1999), 15.", "Ann Writer"},
        {"The Book", "Writer, Ann. The Book. Boston: Press, 1999.", "Writer, Ann."},
        {"The Book", "The Book, Ann Writer, The Book (Boston: Press, 1999).", "The Book, Ann Writer"},
        {"The Book", "Ann Writer, Another Work,", "Ann Writer, Another Work"},
        {"The Book", "The Book (Boston: Press, 1999).", ""},
        {"", "Ann Writer, Another Work,", "Ann Writer, Another Work,"},
    };
    auto model = makeModel(test::kBook);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        QString text = QString::fromUtf8(row.text);
        QString title = QString::fromUtf8(row.title);
        QString subTitle;
        model->SynchronizeToText(QString(), text, title, subTitle, false);
        ASSERT_FALSE(kind().footnoteChecks.empty());
        EXPECT_EQ(kind().footnoteChecks.back().author, QString::fromUtf8(row.author));
        EXPECT_EQ(kind().footnoteChecks.back().entry, QString::fromUtf8(row.text));
    }
}

TEST_F(ModelSync, SynchronizeToTextRunsTheStyleInOrderOnTheUnsavedEntry)
{
    auto model = makeModel(test::kBook);
    // What an earlier parse left in the unsaved entry goes before this one:
    // a slot the parse does not fill holds the kind's default.
    model->unsavedEntry()->setValue(19, QStringLiteral("Earlier Press"));
    model->unsavedEntry()->setValue(15, QStringLiteral("Earlier choice"));
    model->setCurrentItem(model->build());
    kind().footnoteAnswer = true;
    kind().foundTitle = QStringLiteral("The Found Book");
    kind().parse = [this](QString& str, QString& titleStr, bool) {
        auto record = std::dynamic_pointer_cast<ModelWrapper>(kind().dataSources.back());
        record->setTitle(titleStr);
        record->setAuthor(QStringLiteral("Writer, Ann"));
        str.clear();
    };
    // A document of in-text citations: a pasted text is still no citation.
    CommonPropertyFunctions::setOutputType(context(), QStringLiteral("citation"));

    QString text = QStringLiteral("  Ann Writer, The Book (Boston: Press, Jan. 1999), 15.\t");
    QString title = QStringLiteral("The Book");
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);

    EXPECT_EQ(model->currentItem(), model->unsavedEntry());
    EXPECT_EQ(kind().dataSources.back(), model->unsavedEntry()) << "the unsaved entry is the style's data source";
    ASSERT_EQ(kind().titleRequests.size(), 1u);
    EXPECT_TRUE(kind().titleRequests[0].isFootnote) << "the style's answer to IsFootnoteEntry";
    EXPECT_EQ(kind().titleRequests[0].decoratedStr, QStringLiteral("The Book"));
    EXPECT_EQ(title, QStringLiteral("The Found Book")) << "the style wrote its title back";
    ASSERT_EQ(kind().parseRequests.size(), 1u);
    EXPECT_EQ(kind().parseRequests[0].str, QStringLiteral("Ann Writer, The Book (Boston: Press, Jan 1999), 15."));
    EXPECT_EQ(kind().parseRequests[0].titleStr, QStringLiteral("The Found Book"));
    EXPECT_TRUE(kind().parseRequests[0].isFootnote);
    // The caller's text is trimmed only: the periods go from the style's copy.
    EXPECT_EQ(text, QStringLiteral("Ann Writer, The Book (Boston: Press, Jan. 1999), 15."));

    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry->title(), QStringLiteral("The Found Book"));
    EXPECT_EQ(entry->value(19), model->cloningTemplate()->value(19));
    EXPECT_EQ(entry->value(19), QString());
    EXPECT_EQ(entry->value(15), QStringLiteral("Chapter title")) << "the kind's default";
    StringArray values;
    entry->getValues(values);
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0], values.values());

    // Without a refresh asked for, the form hears nothing.
    model->SynchronizeToText(QString(), text, title, subTitle, false);
    EXPECT_EQ(controller->formValues.size(), 1u);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelSync, AnEmptyTextReachesTheStyleButNoTitleIsLookedFor)
{
    auto model = makeModel(test::kBook);
    QString title;
    QString subTitle;
    EXPECT_EQ(model->FindTitle(QString(), title, subTitle, true), QString());
    EXPECT_TRUE(kind().titleRequests.empty());

    QString text;
    model->SynchronizeToText(QString(), text, title, subTitle, false);
    EXPECT_TRUE(kind().titleRequests.empty());
    ASSERT_EQ(kind().footnoteChecks.size(), 1u);
    EXPECT_EQ(kind().footnoteChecks[0].entry, QString());
    ASSERT_EQ(kind().parseRequests.size(), 1u);
    EXPECT_EQ(kind().parseRequests[0].str, QString());
}

TEST_F(ModelSync, StripPeriodsFromDatesCutsStandAloneMonthAbbreviations)
{
    struct Row {
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"Published 5 Jan. 2001", "Published 5 Jan 2001"},
        {"Jan. and Feb. 2001", "Jan and Feb 2001"},
        {"Sept. 2001", "Sept 2001"},
        {"(Jan. 2001)", "(Jan. 2001)"},
        {"Jan., 2001", "Jan., 2001"},
        {"Sep. 2001", "Sep. 2001"},
        {"xJan. 5, then Jan. 9", "xJan. 5, then Jan. 9"},
        {"Jan. Jan. Dec.", "Jan Jan Dec"},
        {"Jan. 5, Jan.x and Jan. 9", "Jan 5, Jan.x and Jan. 9"},
    };
    auto model = makeModel(test::kBook);
    for (const Row& row : rows) {
        QString str = QString::fromUtf8(row.before);
        model->stripPeriodsFromDates(str, 0);
        EXPECT_EQ(str, QString::fromUtf8(row.after)) << row.before;
    }
    // From a later abbreviation on, the earlier ones stay.
    QString str = QStringLiteral("Jan. and Dec. 2001");
    model->stripPeriodsFromDates(str, 1);
    EXPECT_EQ(str, QStringLiteral("Jan. and Dec 2001"));
}

namespace {

// The cut as the rule states it: examine the first occurrence of each
// abbreviation; after a cut, start again at the same abbreviation.
QString stripPeriodsAsStated(QString str, qsizetype from)
{
    static const QStringList tags = {"Jan.", "Feb.", "Mar.", "Apr.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
    for (qsizetype i = from; i < tags.size(); ++i) {
        const qsizetype found = str.indexOf(tags[i]);
        if (found < 0)
            continue;
        const qsizetype end = found + tags[i].size();
        const bool startsWord = found == 0 || str[found - 1].unicode() <= 32;
        const bool endsWord = end == str.size() || str[end].unicode() <= 32;
        if (startsWord && endsWord)
            return stripPeriodsAsStated(str.left(end - 1) + str.mid(end), i);
    }
    return str;
}

}  // namespace

TEST_F(ModelSync, StripPeriodsFromDatesCutsAsTheRestartingRuleDoes)
{
    static const char* const pieces[] = {"Jan.", "Sept.", "Dec.", " ", "  ", "\t", ",", "x", "(", "Jan", ".", "5"};
    auto model = makeModel(test::kBook);
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 3000; ++round) {
        QString str;
        const int count = int(next() % 12);
        for (int k = 0; k < count; ++k)
            str += QString::fromUtf8(pieces[next() % std::size(pieces)]);
        const qint16 start = qint16(next() % 3 == 0 ? next() % 9 : 0);
        QString cut = str;
        model->stripPeriodsFromDates(cut, start);
        ASSERT_EQ(cut, stripPeriodsAsStated(str, start)) << str.toStdString() << " from " << start;
    }
}

TEST_F(ModelSync, SynchronizeToValuesShowsAHeldReferenceAndAppliesNone)
{
    auto model = makeModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("abc"));
    model->currentItem()->setAuthor(QStringLiteral("Doe, Jane"));
    model->currentItem()->setValue(19, QStringLiteral("Harvard"));
    model->currentItem()->setNotes(QStringLiteral("Stored notes"));
    bool existing = false;
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    const QString key = model->KeyStr(*model->currentItem(), 1);
    ASSERT_TRUE(model->exists(key));
    model->clearUnsavedEntry();
    model->ResetModel(QString(), false);

    model->SynchronizeToValues(syncBookValues({{0, QStringLiteral("abc")},
                                               {1, QStringLiteral("Doe, Jane")},
                                               {4, QStringLiteral("Other notes")},
                                               {19, QStringLiteral("Yale")}}));
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_NE(entry, model->storedItem(key)) << "a copy is current";
    EXPECT_NE(entry, model->unsavedEntry());
    EXPECT_EQ(entry->value(19), QStringLiteral("Harvard"));
    EXPECT_EQ(entry->Notes(), QStringLiteral("Stored notes"));
    EXPECT_EQ(kind().dataSources.back(), entry);
    StringArray stored;
    model->storedItem(key)->getValues(stored);
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0], stored.values());
}

TEST_F(ModelSync, SynchronizeToValuesWritesNewValuesWithoutNotes)
{
    auto model = makeModel(test::kBook);
    model->unsavedEntry()->setValue(19, QStringLiteral("Kept Press"));
    model->SynchronizeToValues(syncBookValues({{0, QStringLiteral("New Title")},
                                               {1, QStringLiteral("Roe, Ann")},
                                               {4, QStringLiteral("Private notes")},
                                               {7, QStringLiteral("True")}}));
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry, model->unsavedEntry());
    EXPECT_EQ(entry->title(), QStringLiteral("New Title"));
    EXPECT_EQ(entry->author(), QStringLiteral("Roe, Ann"));
    EXPECT_EQ(entry->value(19), QStringLiteral("Kept Press")) << "an empty value leaves its slot";
    EXPECT_EQ(entry->Notes(), QString());
    EXPECT_FALSE(entry->IncludeInFootnotes());
    StringArray values;
    entry->getValues(values);
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0], values.values());
    EXPECT_TRUE(variables().isEmpty()) << "nothing is written to the document";
}

TEST_F(ModelSync, SameItalicizedTitleComparesTheNoteFormTitle)
{
    struct Row {
        const char* found;
        const char* currentTitle;
        bool same;
    };
    const Row rows[] = {
        {"the book", "The Book", true},
        {"Another Book", "The Book", false},
        // A found title that is the current author counts as none.
        {"Writer, Ann", "", true},
        {"Writer, Ann", "The Book", false},
        {"writer, ann", "", false},
    };
    auto model = makeModel(test::kBook);
    model->currentItem()->setAuthor(QStringLiteral("Writer, Ann"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.found);
        model->currentItem()->setTitle(QString::fromUtf8(row.currentTitle));
        kind().foundTitle = QString::fromUtf8(row.found);
        QString decorated;
        QString subTitle;
        EXPECT_EQ(model->SameItalicizedTitle(QStringLiteral("Writer, Ann, The Book."), decorated, subTitle), row.same);
        EXPECT_TRUE(kind().titleRequests.back().isFootnote);
    }
}

TEST_F(ModelSync, UpdateHiddenFieldsReplacesOnlyTheFirstLocation)
{
    auto model = makeModel(test::kBook);
    auto record = model->build();
    record->setValue(3, QStringLiteral("Paper1\bPaper2"));
    record->setValue(19, QStringLiteral("Harvard"));
    model->updateHiddenFields(*record, kUseOldLocation);
    EXPECT_EQ(record->value(3), QStringLiteral("Paper1\bPaper2"));
    model->updateHiddenFields(*record, QStringLiteral("Paper3"));
    EXPECT_EQ(record->value(3), QStringLiteral("Paper3\bPaper2"));
    EXPECT_EQ(record->value(19), QStringLiteral("Harvard"));
    auto fresh = model->build();
    model->updateHiddenFields(*fresh, QStringLiteral("Paper3"));
    EXPECT_EQ(fresh->value(3), QStringLiteral("Paper3"));
}

TEST_F(ModelSync, FormCallsReadAndWriteTheCurrentEntry)
{
    auto model = makeModel(test::kBook);
    const ModelWrapperPtr entry = model->currentItem();
    auto cached = std::make_shared<FormattedString>();
    cached->add(QStringLiteral("rendered"), 0);
    entry->setCachedString(true, cached);

    // Any field, any text: no test is made, and the renderings are dropped.
    model->widgetChangeHandler(1, QStringLiteral("Writer, Ann"));
    model->widgetChangeHandler(0, QStringLiteral("  The Book "));
    EXPECT_EQ(entry->title(), QStringLiteral("  The Book "));
    EXPECT_EQ(entry->cachedString(true), nullptr);
    EXPECT_EQ(model->author(), QStringLiteral("Writer, Ann"));
    EXPECT_TRUE(controller->formValues.empty());

    QString author;
    QString title;
    model->SyncGui(author, title);
    EXPECT_EQ(author, QStringLiteral("Writer, Ann"));
    EXPECT_EQ(title, QStringLiteral("  The Book "));
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0].value(1), QStringLiteral("Writer, Ann"));

    // An index outside the record fails without changing it.
    model->widgetChangeHandler(40, QStringLiteral("x"));
    EXPECT_EQ(errors->questions.size(), 1);
}

TEST_F(ModelSync, RtfChangeParsesInThePanesFormWithoutAskingTheStyle)
{
    auto model = makeModel(test::kBook);
    QString text = QStringLiteral(" Writer, Ann. The Book. Boston: Press, 1999. ");
    QString titleStr = QStringLiteral("The Book");
    model->rtfChange(text, titleStr, false);
    EXPECT_EQ(text, QStringLiteral("Writer, Ann. The Book. Boston: Press, 1999."));
    EXPECT_TRUE(kind().footnoteChecks.empty());
    EXPECT_TRUE(kind().titleRequests.empty());
    ASSERT_EQ(kind().parseRequests.size(), 1u);
    EXPECT_FALSE(kind().parseRequests[0].isFootnote);
    EXPECT_EQ(kind().parseRequests[0].titleStr, QStringLiteral("The Book"));
    EXPECT_EQ(controller->formValues.size(), 1u);
}

TEST_F(ModelSync, ACitationInTheNotePaneGoesToTheCitationTemplate)
{
    citationReset = true;
    auto model = makeModel(test::kBook);
    CommonPropertyFunctions::setOutputType(context(), QStringLiteral("citation"));
    const ModelWrapperPtr entry = model->currentItem();

    QString text = QStringLiteral("(Smith 1999, 23)");
    QString titleStr;
    model->rtfChange(text, titleStr, true);
    EXPECT_TRUE(kind().parseRequests.empty()) << "the style's reference object is not asked";
    EXPECT_EQ(model->currentItem(), entry);
    EXPECT_EQ(kind().dataSources.back(), entry);
    EXPECT_EQ(entry->author(), QStringLiteral("Smith"));
    EXPECT_EQ(entry->value(10), QStringLiteral("23"));
    ASSERT_EQ(controller->formValues.size(), 1u);
    EXPECT_EQ(controller->formValues[0].value(1), QStringLiteral("Smith"));

    // The bibliography pane's text is never a citation.
    model->rtfChange(text, titleStr, false);
    EXPECT_EQ(kind().parseRequests.size(), 1u);
}
