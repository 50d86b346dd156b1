// The APA table chooser's entries and the seven sample tables against the
// recording generator, through the entry class.
#include "ApaFixture.h"

#include "platform/automation/ObjectFactory.h"
#include "styles/apa/Library.h"
#include "styles/apa/TableTemplates.h"
#include "styles/interface/TableTemplate.h"
#include "tests/support/RecordingTableGenerator.h"

#include <QRegularExpression>

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

QList<QString> entriesOf(const StringArray& a)
{
    QList<QString> out;
    for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
        out << a(i);
    return out;
}

// Thirteen entries, each holding a text of its own so that a write shows.
StringArray filledMetadata()
{
    StringArray metadata(0, 12);
    for (int i = 0; i <= 12; ++i)
        metadata(i) = QStringLiteral("was %1").arg(i);
    return metadata;
}

using TemplatePtr = std::shared_ptr<styles::ITableTemplate>;

// One recorded row: the calls and the cells by column.
struct RecordedRow {
    QStringList calls;
    qint32 column = 0;
    QMap<qint32, QString> cellAt;
};

RecordedRow record(const TemplatePtr& table, qint16 row)
{
    auto g = std::make_shared<RecordingTableGenerator>();
    table->AddRow(row, g);
    return {g->calls, g->column, g->cellAt};
}

QStringList notesOf(const TemplatePtr& table)
{
    auto g = std::make_shared<RecordingTableGenerator>();
    table->AddTableNotes(g);
    return g->calls;
}

// What each button's table is: its class, its metadata, how far each row
// reaches, its rules, its spanners and its notes.
struct ExpectedTable {
    qint16 button;
    std::function<bool(const ObjectPtr&)> isClass;
    QString title;
    qint16 columns;
    QString widths;
    QList<qint32> reach;              // the column count after each row, rows 1 to entry 2
    QMap<int, QString> rules;         // row -> its first call
    QMap<int, QStringList> spanners;  // row -> its spanner calls
    QList<int> leftJustifiedRows;
    QStringList notes;
};

template <class T>
bool is(const ObjectPtr& o)
{
    return bool(std::dynamic_pointer_cast<T>(o));
}

const QList<ExpectedTable>& expectedTables()
{
    static const QList<ExpectedTable> tables = {
        {1,
         is<apa::TableAnova>,
         "Analysis of Variance for Classical Conditioning",
         5,
         {},
         {5, 5, 5, 5, 5, 3, 5, 5, 5, 5, 5, 3},
         {{1, "underline 5 1 0"}, {6, "underline 5 0 0"}, {12, "underline 5 1 1"}},
         {{2, {"spanner Between subjects 5 0 0 0"}}, {7, {"spanner Within subjects 5 0 0 0"}}},
         {},
         {"note This ANOVA table example is from APA 3.69, pg. 162. Values enclosed in parentheses represent mean "
          "square errors. |S| = subjects. 1 0",
          "note *|p| < .05. **|p| < .01. 0 0"}},
        {2,
         is<apa::TableCorrelation>,
         "Intercorrelations Between\r\nSubscales for Students and Older Adults",
         5,
         {},
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {{1, "underline 5 0 0"}, {6, "underline 5 0 0"}, {11, "underline 5 1 1"}},
         {{2, {"spanner Students (n = 200) 5 0 0 0"}}, {7, {"spanner Older adults (n = 189) 5 0 0 0"}}},
         {},
         {"note This correlation table example is from APA 3.62, pg. 153. 1 0"}},
        {3,
         is<apa::TableLisrel>,
         "Factor Loadings and Uniqueness for Confirmatory Factor Model of Type A Behavior Pattern Variables",
         4,
         {},
         {4, 1, 4, 4, 4, 4, 1, 4, 4, 4, 1, 4, 4, 1, 4, 4, 4, 4, 4},
         {{1, "underline 4 0 0"}, {19, "underline 4 1 1"}},
         {},
         {},
         {"note This LISREL table example is from APA 3.69, pg. 164. Dashes indicate the standard error was not "
          "estimated. SI = Structured Interview. 1 0"}},
        {4,
         is<apa::TableModelComparison>,
         "Fit Indices for Nested Sequence of Cross-Sectional Models",
         6,
         {},
         {6, 1, 4, 4, 1, 6, 1, 4, 1, 6, 1, 4, 1, 6, 4, 1, 6, 1, 4, 1, 6, 4, 1, 6, 2},
         {{1, "underline 6 1 0"}, {25, "underline 6 1 1"}},
         {},
         {},
         {"note This model comparison table example is from APA 3.69, pg. 166. NFI = normed fit index; PFI = "
          "parsimonious fit index. 1 0",
          "note *|p| < .05. 0 0"}},
        {5,
         is<apa::TableRegression>,
         "Summary of Hierarchical Regression Analysis for Variables Predicting\r\n Adult Daughters' Belief in "
         "Paternalism (N = 46)",
         4,
         {},
         {4, 1, 4, 4, 1, 4, 4, 4, 4, 4},
         {{1, "underline 4 1 0"}, {10, "underline 4 1 1"}},
         {},
         {},
         {"note This regression table example is from APA 3.69, pg. 163. |R|2| = 0.26 for Step 1; delta|R|2| = .25 "
          "for Step 2 (|p|s < .05). 1 0",
          "note *|p| < .05. 0 0"}},
        {6,
         is<apa::TableWord>,
         "Some Memorial and Processing Advantages of the Fuzzy-Processing Preference",
         2,
         "117.6,316.1",
         {2, 2, 2, 2, 2, 2, 2},
         {{1, "underline 2 0 0"}, {7, "underline 2 1 1"}},
         {},
         {2, 3, 4, 5, 6, 7},
         {"note This word table example is from APA 3.69, pg. 168. 1 0"}},
        {7,
         is<apa::TableNoncanonical>,
         "Mean Numbers of Correct Responses by Children With and Without Pretraining",
         8,
         {},
         {8, 8, 8, 8, 8, 8, 7, 8, 8, 8, 8, 7},
         {{2, "underline 8 1 0"},
          {6, "underline 8 1 0"},
          {7, "underline 8 1 0"},
          {11, "underline 8 1 0"},
          {12, "underline 8 1 1"}},
         {{1, {"spanner Girls 3 1 1 0", "spanner Boys 3 1 1 0"}},
          {3, {"spanner Verbal tests 7 0 0 0"}},
          {8, {"spanner Mathematical tests 7 0 0 0"}}},
         {},
         {"note This comprehensive table example is from APA 3.62, pg. 150. 1 0",
          "note |a|Numbers of children out of 20 in each group who completed all tests. |b|One girl in this group "
          "gave only two correct responses. 0 0"}},
    };
    return tables;
}

}  // namespace

using ApaTables = ApaFixture;

TEST_F(ApaTables, SevenButtonsTheLastNoncanonicalWhateverTheListsHeld)
{
    // Through the factory's object as the paper library reaches it.
    registerQuilloFormatAPA(ObjectFactory::instance());
    auto made =
        std::dynamic_pointer_cast<styles::Main2>(ObjectFactory::instance().create(QString::fromLatin1(apa::kProgId)));
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(apa::kProgId));
    for (const std::shared_ptr<styles::Main2>& entry : {std::static_pointer_cast<styles::Main2>(style), made}) {
        ASSERT_TRUE(entry);
        StringArray names(0, 9), tips(2, 3);
        names(9) = QStringLiteral("stale");
        EXPECT_EQ(entry->TableFormMetaData(names, tips), 1);
        EXPECT_EQ(
            entriesOf(names),
            (QList<QString>{"&ANOVA (ANalysis Of VAriance)", "C&orrelation", "&LISREL (LInear Structural RELations)",
                            "&Model comparison (multiple LISREL)", "&Regression", "&Word", "&Noncanonical"}));
        EXPECT_EQ(names.lBound(), 0);
        EXPECT_EQ(tips.lBound(), 0);
        EXPECT_EQ(
            entriesOf(tips),
            (QList<QString>{
                "Report the source, degrees of freedom, and <i>F</i>&nbsp; ratios. Identify statistically significant "
                "<i>F</i>&nbsp; ratios with probability asterisks. (APA 3.69)",
                "Report the correlations in two groups. Use dashes for correlations of the variable with itself. (APA "
                "3.62)",
                "Present the means, standard deviations, and intercorrelations of the entire set of varibles. (APA "
                "3.69)",
                "Compare multiple models in LISREL analyses. (APA 3.69)",
                "List both unstandardized and standardized coefficients. Specify whether you used hierarchical or "
                "simultaneous analysis. (APA 3.69)",
                "Present qualitative comparisons or descriptive information. Word tables illustrate the discussion in "
                "the text; they should not repeat the discussion. (APA 3.69)",
                "The judicious use of noncanonical forms can be effective but must always be motivated by the special "
                "circumstances of the data array. (APA 3.62)"}));
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaTables, EveryButtonSetsTheSharedEntriesAndOnlyTheSevenMakeATemplate)
{
    const QMap<int, QString> shared = {{5, "True"}, {8, "True"}, {9, "Note."}, {12, "True"}};
    QList<qint16> buttons = {0, 8, -2, -1, -3};
    for (const ExpectedTable& t : expectedTables())
        buttons << t.button;
    for (qint16 button : buttons) {
        SCOPED_TRACE(button);
        StringArray metadata = filledMetadata();
        const ObjectPtr made = style->TableTemplate(button, metadata);
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(metadata(i), shared.value(i, QStringLiteral("was %1").arg(i))) << i;
        if (button < 1 || button > 7) {
            EXPECT_FALSE(made);
            continue;
        }
        for (const ExpectedTable& t : expectedTables())
            EXPECT_EQ(t.isClass(made), t.button == button) << "class of button " << t.button;
        StringArray again = filledMetadata();
        EXPECT_NE(style->TableTemplate(button, again), made) << "a new template for every table";
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaTables, AShortMetadataArrayIsSubscriptErrorNineAndNothingPastIt)
{
    // Entries are set in the order 5, 8, 9, 12: an array up to 8 takes the
    // first two before the third fails; one up to 4 takes none.
    const struct {
        qint32 upper;
        QList<QString> after;
    } cases[] = {
        {4, {"", "", "", "", ""}},
        {8, {"", "", "", "", "", "True", "", "", "True"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        errors->questions.clear();
        StringArray metadata(0, c.upper);
        EXPECT_FALSE(style->TableTemplate(1, metadata));
        EXPECT_EQ(entriesOf(metadata), c.after);
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, 9);
        EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloFormatAPA"));
    }
}

TEST_F(ApaTables, EachTableDescribesItselfAndRulesSpansAndNotesItsRows)
{
    for (const ExpectedTable& t : expectedTables()) {
        SCOPED_TRACE(t.title.toStdString());
        StringArray shared = filledMetadata();
        auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(t.button, shared));
        ASSERT_TRUE(table);

        StringArray metadata(0, 12);
        table->initTableSpecificMetadata(metadata);
        const qint32 rows = qint32(t.reach.size());
        EXPECT_EQ(entriesOf(metadata), (QList<QString>{t.title, QString::number(t.columns), QString::number(rows),
                                                       t.widths, "1", "", "", "", "", "", "", "", ""}));

        for (qint16 row : {qint16(0), qint16(rows + 1), qint16(-1)}) {
            const RecordedRow r = record(table, row);
            EXPECT_TRUE(r.calls.isEmpty()) << row;
            EXPECT_EQ(r.column, 0) << row;
        }
        for (qint16 row = 1; row <= rows; ++row) {
            SCOPED_TRACE(row);
            const RecordedRow r = record(table, row);
            ASSERT_FALSE(r.calls.isEmpty());
            EXPECT_EQ(r.column, t.reach[row - 1]);
            EXPECT_LE(r.column, t.columns);
            // A rule comes first in its row, and only once.
            const QStringList rules = r.calls.filter(QRegularExpression("^underline "));
            EXPECT_EQ(rules, t.rules.contains(row) ? QStringList{t.rules[row]} : QStringList{});
            if (!rules.isEmpty()) {
                EXPECT_EQ(r.calls.first(), rules.first());
            }
            EXPECT_EQ(r.calls.filter(QRegularExpression("^spanner ")), t.spanners.value(row));
            EXPECT_TRUE(r.calls.filter(QRegularExpression("^bold ")).isEmpty());
            const bool left = t.leftJustifiedRows.contains(row);
            EXPECT_EQ(r.calls.filter(QRegularExpression("^left ")).size(), left ? 1 : 0);
            if (left) {
                EXPECT_TRUE(r.calls.filter(QRegularExpression("^type ")).isEmpty());
            }
        }
        EXPECT_EQ(notesOf(table), t.notes);
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaTables, TheQuotedRowsComeOutVerbatim)
{
    const struct {
        qint16 button;
        qint16 row;
        QStringList calls;
    } cases[] = {
        {1, 1, {"underline 5 1 0", "type [Source][df][F][eta][p]"}},
        {1, 3, {"type [Anxiety (A)][   2][0.76][.22][.48]"}},
        {1, 6, {"underline 5 0 0", "type [S within-group error][  30][(16.48)]"}},
        {1, 12, {"underline 5 1 1", "type [B X S within-group error][120][(1.31)]"}},
        {2, 1, {"underline 5 0 0", "type [Subscale][1][2][3][4]"}},
        {2, 3, {"type [1. Tranquility][--][.93][-.09][.73]"}},
        {2, 6, {"underline 5 0 0", "type [4. Elation]", "right 3", "type [--]"}},
        {2, 10, {"type [3. Happiness]", "right 2", "type [--][.41]"}},
        {3, 1, {"underline 4 0 0", "type [Measure and variable][Unstandardized factor loading][SE][Uniqueness]"}},
        {3, 2, {"type [SI--Speech Characteristics]"}},
        {3, 3, {"type [  Loud and explosive][.60][--][.32]"}},
        {3, 7, {"type [SI--Answer Content]"}},
        {3, 11, {"type [SI--Hostility]"}},
        {3, 14, {"type [Activity Survey]"}},
        {4, 1, {"underline 6 1 0", "type [Model][chi_squared][NFI][PFI][chi_squared_diff][delta_NFI]"}},
        {4, 2, {"type [1. Alder (1977)]"}},
        {4, 3, {"type [    measurement model][  443.18|*][.92][.67]"}},
        {4, 5, {"type [    Difference between]"}},
        {4, 6, {"type [    Model 2 & Model 1]", "right 3", "type [     86.61|*][.03]"}},
        {4, 18, {"type [6. Baines & Cole (1991)]"}},
        {4, 24, {"type [    Model 7 & Model 6]", "right 3", "type [  1,987.42|*][.41]"}},
        {4, 25, {"underline 6 1 1", "type [8. Null model][3,849.07|*]"}},
        {5, 1, {"underline 4 1 0", "type [Variable][B][SE B][beta]"}},
        {5, 2, {"type [Step 1]"}},
        {5, 3, {"type [  Daughter's education][-5.89][1.93][   -.41|*]"}},
        {5, 10, {"underline 4 1 1", "type [  Dogmatism][-0.23][0.18][   -.15]"}},
        {6, 1, {"underline 2 0 0", "type [Advantage][Description]"}},
        {7, 1, {"right 1", "spanner Girls 3 1 1 0", "right 1", "spanner Boys 3 1 1 0"}},
        {7,
         2,
         {"underline 8 1 0", "type [Grade][With][Without][Difference]", "right 1", "type [With][Without][Difference]"}},
        {7, 3, {"right 1", "spanner Verbal tests 7 0 0 0"}},
        {7, 4, {"type [3][280][240][40]", "right 1", "type [281][232][49]"}},
        {7, 7, {"underline 8 1 0", "type [n|a][ 18][ 19]", "right 2", "type [ 20][ 17]"}},
        {7, 11, {"underline 8 1 0", "type [5][221][ 216|b][ 5]", "right 1", "type [291][258][33]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " row " << c.row);
        StringArray metadata(0, 12);
        auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(c.button, metadata));
        ASSERT_TRUE(table);
        EXPECT_EQ(record(table, c.row).calls, c.calls);
    }
    // The marked F ratios of the ANOVA table, and the chi-squares of the
    // model comparison that the text quotes.
    StringArray metadata(0, 12);
    auto anova = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(1, metadata));
    EXPECT_EQ(record(anova, 8).cellAt.value(3), QStringLiteral("   3.27|**"));
    EXPECT_EQ(record(anova, 10).cellAt.value(3), QStringLiteral("  2.64|*"));
    auto models = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(4, metadata));
    EXPECT_EQ(record(models, 6).cellAt.value(5), QStringLiteral("     86.61|*"));
    EXPECT_EQ(record(models, 22).cellAt.value(2), QStringLiteral("2,741.49|*"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaTables, TheSampleValuesHaveTheFormsOfTheirColumns)
{
    // Per table, a pattern for each value column of the body rows (rows
    // after the heading row that type more than a label).
    const QString df = R"(^ *\d+$)";
    const QString twoDecimalsNoZero = R"(^\.\d\d$)";
    const QString chiSquared = R"(^ *\d{1,3}(,\d{3})?\.\d\d\|\*$)";
    const struct {
        qint16 button;
        QMap<int, QString> columns;
    } forms[] = {
        {1,
         {{2, df}, {3, R"(^( *\d\.\d\d(\|\*{1,2})?|\(\d+\.\d\d\))$)"}, {4, twoDecimalsNoZero}, {5, twoDecimalsNoZero}}},
        {2,
         {{2, R"(^(--|-?\.\d\d)$)"}, {3, R"(^(--|-?\.\d\d)$)"}, {4, R"(^(--|-?\.\d\d)$)"}, {5, R"(^(--|-?\.\d\d)$)"}}},
        {3, {{2, twoDecimalsNoZero}, {3, R"(^(--|\.\d\d)$)"}, {4, twoDecimalsNoZero}}},
        {4, {{2, chiSquared}, {3, twoDecimalsNoZero}, {4, twoDecimalsNoZero}, {5, chiSquared}, {6, twoDecimalsNoZero}}},
        {5, {{2, R"(^ *-?\d\.\d\d$)"}, {3, R"(^ *\d\.\d\d$)"}, {4, R"(^ *-?\.\d\d(\|\*)?$)"}}},
    };
    for (const auto& form : forms) {
        StringArray metadata(0, 12);
        auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(form.button, metadata));
        table->initTableSpecificMetadata(metadata);
        const int rows = metadata(2).toInt();
        int checked = 0;
        for (qint16 row = 2; row <= rows; ++row) {
            const RecordedRow r = record(table, row);
            for (auto it = r.cellAt.begin(); it != r.cellAt.end(); ++it) {
                if (it.key() == 1)
                    continue;
                ++checked;
                EXPECT_TRUE(QRegularExpression(form.columns.value(it.key(), "^$")).match(it.value()).hasMatch())
                    << "button " << form.button << " row " << row << " column " << it.key() << ": \""
                    << it.value().toStdString() << "\"";
            }
        }
        EXPECT_GT(checked, rows) << form.button;
    }

    StringArray metadata(0, 12);
    // The correlation diagonal: the dash in column 2 to 5 in each group, the
    // cells below it skipped.
    auto correlation = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(2, metadata));
    for (qint16 row : {3, 4, 5, 6, 8, 9, 10, 11}) {
        const qint32 diagonal = (row < 7 ? row : row - 5) - 1;
        const RecordedRow r = record(correlation, row);
        EXPECT_EQ(r.cellAt.key(QStringLiteral("--")), diagonal) << row;
        QList<qint32> typed = {1};
        for (qint32 c = diagonal; c <= 5; ++c)
            typed << c;
        EXPECT_EQ(r.cellAt.keys(), typed) << row;
    }
    // The LISREL dash only under a fixed loading of .60, in the first
    // variable of each measure.
    auto lisrel = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(3, metadata));
    QList<int> fixed;
    for (qint16 row = 2; row <= 19; ++row) {
        const RecordedRow r = record(lisrel, row);
        if (r.cellAt.value(3) == QStringLiteral("--")) {
            fixed << row;
            EXPECT_EQ(r.cellAt.value(2), QStringLiteral(".60")) << row;
        }
    }
    EXPECT_EQ(fixed, (QList<int>{3, 8, 12, 15}));
    // The regression's significance marks stand in rows 3, 4, 8 and 9.
    auto regression = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(5, metadata));
    QList<int> marked;
    for (qint16 row = 2; row <= 10; ++row)
        if (record(regression, row).cellAt.value(4).endsWith(QStringLiteral("|*")))
            marked << row;
    EXPECT_EQ(marked, (QList<int>{3, 4, 8, 9}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaTables, NoncanonicalDifferencesAreComputedAndGroupSizesAreAtMostTwenty)
{
    StringArray metadata(0, 12);
    auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(7, metadata));
    const QRegularExpression mean(R"(^ ?(\d{3})(\|b)?$)");
    const QRegularExpression difference(R"(^( \d|\d\d)$)");
    const QRegularExpression size(R"(^ (\d\d)$)");
    for (qint16 row : {4, 5, 6, 9, 10, 11}) {
        SCOPED_TRACE(row);
        const RecordedRow r = record(table, row);
        EXPECT_EQ(r.cellAt.keys(), (QList<qint32>{1, 2, 3, 4, 6, 7, 8}));
        for (qint32 first : {2, 6}) {
            const auto with = mean.match(r.cellAt.value(first));
            const auto without = mean.match(r.cellAt.value(first + 1));
            ASSERT_TRUE(with.hasMatch() && without.hasMatch());
            EXPECT_FALSE(with.captured(2) == QStringLiteral("|b"));
            ASSERT_TRUE(difference.match(r.cellAt.value(first + 2)).hasMatch())
                << r.cellAt.value(first + 2).toStdString();
            EXPECT_EQ(with.captured(1).toInt() - without.captured(1).toInt(),
                      r.cellAt.value(first + 2).trimmed().toInt());
        }
    }
    for (qint16 row : {7, 12}) {
        SCOPED_TRACE(row);
        const RecordedRow r = record(table, row);
        EXPECT_EQ(r.cellAt.keys(), (QList<qint32>{1, 2, 3, 6, 7}));
        EXPECT_EQ(r.cellAt.value(1), QStringLiteral("n|a"));
        for (qint32 column : {2, 3, 6, 7}) {
            const auto m = size.match(r.cellAt.value(column));
            ASSERT_TRUE(m.hasMatch()) << column;
            EXPECT_LE(m.captured(1).toInt(), 20) << column;
        }
    }
}

TEST_F(ApaTables, WordDescriptionsHaveTheirLengthsAndNoMarkup)
{
    StringArray metadata(0, 12);
    auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(6, metadata));
    const QList<QString> labels = {"Trace availability",    "Trace accessibility", "Trace malleability",
                                   "Processing simplicity", "Processing accuracy", "Processing effort"};
    const QList<qsizetype> lengths = {172, 116, 124, 128, 167, 155};
    for (qint16 row = 2; row <= 7; ++row) {
        SCOPED_TRACE(row);
        const RecordedRow r = record(table, row);
        EXPECT_EQ(r.cellAt.value(1), labels[row - 2]);
        const QString description = r.cellAt.value(2);
        EXPECT_EQ(description.size(), lengths[row - 2]);
        EXPECT_TRUE(description.endsWith(u'.'));
        for (const char* markup : {"|", "--", "(n"})
            EXPECT_FALSE(description.contains(QLatin1String(markup))) << markup;
    }
}

TEST_F(ApaTables, MarkupStandsOnlyWhereTheTablesPlaceIt)
{
    // A chosen text that held "(n", "|" or "--" by accident would turn into
    // italics, superscripts or dashes in the drawn table.
    const QRegularExpression mark(R"(^[^|]+\|(\*{1,2}|a|b)$)");
    for (const ExpectedTable& t : expectedTables()) {
        StringArray metadata(0, 12);
        auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(t.button, metadata));
        for (qint16 row = 1; row <= qint16(t.reach.size()); ++row) {
            for (const QString& cell : record(table, row).cellAt) {
                SCOPED_TRACE(testing::Message()
                             << "button " << t.button << " row " << row << ": \"" << cell.toStdString() << "\"");
                EXPECT_FALSE(cell.contains(QLatin1String("(n")));
                if (cell.contains(u'|')) {
                    EXPECT_TRUE(mark.match(cell).hasMatch());
                }
                if (cell.contains(QLatin1String("--"))) {
                    EXPECT_TRUE(cell == QLatin1String("--") || cell.startsWith(QLatin1String("SI--")));
                }
            }
        }
    }
}

TEST_F(ApaTables, AMissingOrForeignGeneratorIsTheLayersError)
{
    StringArray metadata(0, 12);
    auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(1, metadata));
    const struct {
        ObjectPtr generator;
        qint32 number;
    } cases[] = {{nullptr, 91}, {std::make_shared<Object>(), 438}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        errors->questions.clear();
        table->AddRow(3, c.generator);
        table->AddTableNotes(c.generator);
        ASSERT_EQ(errors->questions.size(), 2);
        EXPECT_EQ(errors->questions[0].number, c.number);
        EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloFormatAPA"));
        EXPECT_EQ(errors->questions[0].stack.value(0), QStringLiteral("TableAnova.AddRow"));
        EXPECT_EQ(errors->questions[1].stack.value(0), QStringLiteral("TableAnova.AddTableNotes"));
    }
}
