// The rule engine over plain values: conditions, the two rule sets, captions,
// registration errors.
#include "platform/automation/Dictionary.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/DepWidgetToggler.h"
#include "tests/support/FixtureFrames.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

// Controls as values: kind, value text, enabled, background, caption.
struct ValueControl {
    QString key{};
    bool textBox = true;
    QString value{};
    bool enabled = true;
    qint32 back = 0;
    QString caption{};
    int sets = 0;  // how often its enabled state was set
};

class ValueControls : public IToggleControls {
public:
    QList<ValueControl> items;
    int Count() const override { return int(items.size()); }
    QString valueText(int i) const override { return items.at(i).value; }
    bool isTextBox(int i) const override { return items.at(i).textBox; }
    void setEnabled(int i, bool e) override
    {
        items[i].enabled = e;
        ++items[i].sets;
    }
    void setBackColor(int i, qint32 c) override { items[i].back = c; }
    void setCaption(int i, const QString& c) override { items[i].caption = c; }

    int at(const QString& key) const
    {
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).key == key)
                return i;
        return -1;
    }
    ValueControl& operator[](const QString& key) { return items[at(key)]; }
    std::shared_ptr<Dictionary> map() const
    {
        auto d = std::make_shared<Dictionary>();
        for (int i = 0; i < items.size(); ++i)
            d->Add(Variant(items.at(i).key), Variant(qint16(i)));
        return d;
    }
};

// The controls of the rule examples below, each frame's keys together.
ValueControls exampleControls()
{
    ValueControls c;
    for (const char* key : {"EmailListArchived",
                            "EmailListOnlineProtocol",
                            "EmailListOnline",
                            "EmailMessageNumberLabel",
                            "EmailMessageNumber",
                            "EmailMessageNumberSpin",
                            "EmailAccessDateLabel",
                            "EmailAccessDate",
                            "WebOnline",
                            "WebPageDiscontinued",
                            "WebVersion",
                            "WebVersionLabel",
                            "Online",
                            "PageLabel",
                            "PeriodicalNewspaperOption",
                            "PeriodicalJournalOption",
                            "PeriodicalMagazineOption",
                            "PeriodicalSeriesLabel",
                            "PeriodicalSeries",
                            "WebAccessDate",
                            "WebAccessDateLabel"})
        c.items.append({QString::fromLatin1(key)});
    for (const char* notText :
         {"EmailListArchived", "EmailMessageNumberLabel", "EmailMessageNumberSpin", "EmailAccessDateLabel",
          "WebPageDiscontinued", "WebVersionLabel", "PageLabel", "PeriodicalNewspaperOption", "PeriodicalJournalOption",
          "PeriodicalMagazineOption", "PeriodicalSeriesLabel", "WebAccessDateLabel"})
        c[QString::fromLatin1(notText)].textBox = false;
    return c;
}

struct TogglerFixture : ::testing::Test {
    test::FrameLibraryErrors errors;
    ValueControls c = exampleControls();
    std::shared_ptr<Dictionary> map = c.map();
    DepWidgetToggler t;
    TogglerFixture() { t.Reset(); }
    void run(const QString& key) { t.Execute(c, qint16(c.at(key))); }
};

}  // namespace

// Worked example 1: the e-mail frame's fixed rule and the style's switches on
// one trigger; the stored rule text is index, "=", "True", U+0008, widgets.
TEST_F(TogglerFixture, ArchivedBoxCombinesStyleAndFixedRules)
{
    const QString widgets = QStringLiteral(
        "EmailListOnlineProtocol,EmailListOnline,EmailMessageNumberLabel,EmailMessageNumber,EmailMessageNumberSpin,"
        "EmailAccessDateLabel,EmailAccessDate");
    t.Add(*map, QStringLiteral("EmailListArchived=True"), widgets, true);
    EXPECT_EQ(t.fixedRules(0), QStringLiteral("0=True") + QChar(8) + QStringLiteral("1,2,3,4,5,6,7"));

    for (bool messageNumbers : {true, false}) {
        t.Reset();
        t.addBooleanToggler(*map, messageNumbers, QStringLiteral("EmailListArchived"),
                            QStringLiteral("EmailMessageNumberLabel,EmailMessageNumber,EmailMessageNumberSpin"));
        t.addBooleanToggler(*map, true, QStringLiteral("EmailListArchived"),
                            QStringLiteral("EmailAccessDateLabel,EmailAccessDate"));
        t.addBooleanToggler(*map, true, QStringLiteral("EmailListArchived"),
                            QStringLiteral("EmailListOnlineProtocol,EmailListOnline"));
        for (const QString& checked : {QStringLiteral("1"), QStringLiteral("0")}) {
            c["EmailListArchived"].value = checked;
            run(QStringLiteral("EmailListArchived"));
            EXPECT_EQ(c["EmailMessageNumber"].enabled, messageNumbers && checked == QLatin1String("1"));
            EXPECT_EQ(c["EmailAccessDate"].enabled, checked == QLatin1String("1"));
            EXPECT_EQ(c["EmailListOnline"].enabled, checked == QLatin1String("1"));
        }
    }
    // A disabled text box turns the inactive-border grey, a label only its state.
    EXPECT_EQ(c["EmailMessageNumber"].back, forms::syscolor::InactiveBorder);
    EXPECT_EQ(c["EmailMessageNumberLabel"].back, 0);
}

// Worked example 2: "<>" with an empty value, narrowed by the style.
TEST_F(TogglerFixture, AddressFieldGatesVersionControls)
{
    t.Add(*map, QStringLiteral("WebOnline<>"), QStringLiteral("WebPageDiscontinued,WebVersion,WebVersionLabel"), true);
    t.addBooleanToggler(*map, true, QStringLiteral("WebOnline"), QStringLiteral("WebPageDiscontinued"));
    t.addBooleanToggler(*map, false, QStringLiteral("WebOnline"), QStringLiteral("WebVersion,WebVersionLabel"));
    run(QStringLiteral("WebOnline"));
    EXPECT_FALSE(c["WebPageDiscontinued"].enabled);
    EXPECT_FALSE(c["WebVersion"].enabled);
    c["WebOnline"].value = QStringLiteral("example.org");
    run(QStringLiteral("WebOnline"));
    EXPECT_TRUE(c["WebPageDiscontinued"].enabled);
    EXPECT_FALSE(c["WebVersion"].enabled);
    EXPECT_EQ(c["WebVersion"].back, forms::syscolor::InactiveBorder);
}

// Worked example 3: a caption pair, the enabled state untouched.
TEST_F(TogglerFixture, CaptionRulesSwitchTheLabelOnly)
{
    t.Add(*map, QStringLiteral("Online<>"), QStringLiteral("PageLabel(Under|Page Number)"));
    c["PageLabel"].enabled = false;
    c["Online"].value = QStringLiteral("x");
    run(QStringLiteral("Online"));
    EXPECT_EQ(c["PageLabel"].caption, QStringLiteral("Under"));
    c["Online"].value.clear();
    run(QStringLiteral("Online"));
    EXPECT_EQ(c["PageLabel"].caption, QStringLiteral("Page Number"));
    EXPECT_FALSE(c["PageLabel"].enabled);

    t.Reset();
    t.Add(*map, QStringLiteral("Online=__ALWAYS_ENABLE__"), QStringLiteral("PageLabel(Page Number|Page Number)"));
    c["PageLabel"].caption.clear();
    run(QStringLiteral("Online"));
    EXPECT_EQ(c["PageLabel"].caption, QStringLiteral("Page Number"));
}

// Worked example 4: one rule per option; the unselected options' true-only
// rules never undo the selected one's verdict.
TEST_F(TogglerFixture, OptionGroupDecidesByTheSelectedOption)
{
    t.Add(*map,
          QStringLiteral("PeriodicalNewspaperOption=TrueOnly||PeriodicalJournalOption=TrueOnly||"
                         "PeriodicalMagazineOption<>TrueOnly"),
          QStringLiteral("PeriodicalSeriesLabel,PeriodicalSeries"));
    const QStringList options{"PeriodicalNewspaperOption", "PeriodicalJournalOption", "PeriodicalMagazineOption"};
    for (const QString& selected : options) {
        for (const QString& o : options)
            c[o].value = o == selected ? QStringLiteral("True") : QStringLiteral("False");
        c["PeriodicalSeries"].enabled = selected != QLatin1String("PeriodicalMagazineOption");
        t.ToggleFormatDependentWidgets(c);
        EXPECT_EQ(c["PeriodicalSeries"].enabled, selected != QLatin1String("PeriodicalMagazineOption"))
            << selected.toStdString();
    }
    // The first alternative's trigger evaluates only the first alternative.
    for (const QString& o : options)
        c[o].value = QStringLiteral("False");
    c["PeriodicalSeries"].enabled = true;
    run(QStringLiteral("PeriodicalNewspaperOption"));
    EXPECT_TRUE(c["PeriodicalSeries"].enabled);
}

// Worked example 5: a control governing itself.
TEST_F(TogglerFixture, AlwaysDisableOnTheFieldItself)
{
    t.Add(*map, QStringLiteral("WebAccessDate=__ALWAYS_DISABLE__"), QStringLiteral("WebAccessDateLabel,WebAccessDate"));
    c["WebAccessDate"].value = QStringLiteral("2024-01-01");
    t.ToggleFormatDependentWidgets(c);
    EXPECT_FALSE(c["WebAccessDate"].enabled);
    EXPECT_FALSE(c["WebAccessDateLabel"].enabled);
}

// The condition table, one row per comparator, value and trigger reading.
TEST(DepWidgetTogglerConditions, TableOfConditions)
{
    test::FrameLibraryErrors errors;
    struct Row {
        const char* rule;
        const char* reads;
        int verdict;  // 1 enable, 0 disable, -1 does not apply
    };
    const Row rows[] = {
        {"T=__ALWAYS_ENABLE__", "x", 1},
        {"T=__ALWAYS_DISABLE__", "1", 0},
        {"T=True", "1", 1},
        {"T=True", "True", 1},
        {"T=True", "2", 0},
        {"T=True", "0", 0},
        {"T=TrueOnly", "True", 1},
        {"T=TrueOnly", "1", 1},
        {"T=TrueOnly", "False", -1},
        {"T=True Only", "1", 1},
        {"T=FalseOnly", "False", -1},
        {"T=Yes", "Yes", 0},
        {"T<>TrueOnly", "True", 0},
        {"T<>TrueOnly", "1", -1},
        {"T<>", "text", 1},
        {"T<>", "", 0},
        {"T<>abc", "abc", 0},
        {"T<>abc", "abd", 1},
    };
    for (const Row& row : rows) {
        ValueControls c;
        c.items = {{QStringLiteral("T"), true, QString::fromLatin1(row.reads)}, {QStringLiteral("W"), true, {}, true}};
        c.items[1].enabled = true;
        c.items[1].back = 7;  // untouched while no rule applies
        auto map = c.map();
        DepWidgetToggler t;
        t.Reset();
        t.Add(*map, QString::fromLatin1(row.rule), QStringLiteral("W"));
        t.Execute(c, 0);
        if (row.verdict < 0) {
            EXPECT_EQ(c.items[1].back, 7) << row.rule << " " << row.reads;
        } else {
            EXPECT_EQ(c.items[1].enabled, row.verdict == 1) << row.rule << " " << row.reads;
            EXPECT_EQ(c.items[1].back,
                      row.verdict == 1 ? forms::syscolor::WindowBackground : forms::syscolor::InactiveBorder)
                << row.rule;
        }
    }
}

// AND of both sets: always-enable leaves the fixed rule's verdict,
// always-disable wins; a widget of one set only gets that set's verdict.
TEST_F(TogglerFixture, StyleAndFixedVerdictsAreAnded)
{
    t.Add(*map, QStringLiteral("Online=True"), QStringLiteral("WebVersion,WebOnline"), true);
    t.Add(*map, QStringLiteral("Online=__ALWAYS_ENABLE__"), QStringLiteral("WebVersion,EmailListOnline"));
    c["Online"].value = QStringLiteral("0");
    run(QStringLiteral("Online"));
    EXPECT_FALSE(c["WebVersion"].enabled);  // enable AND disable
    EXPECT_FALSE(c["WebOnline"].enabled);   // fixed set only
    EXPECT_TRUE(c["EmailListOnline"].enabled);
    c["Online"].value = QStringLiteral("1");
    run(QStringLiteral("Online"));
    EXPECT_TRUE(c["WebVersion"].enabled);

    t.Reset();
    t.Add(*map, QStringLiteral("Online=__ALWAYS_DISABLE__"), QStringLiteral("WebVersion"));
    run(QStringLiteral("Online"));
    EXPECT_FALSE(c["WebVersion"].enabled);
    EXPECT_TRUE(c["WebOnline"].enabled);
}

// Reset drops the style rules and keeps the fixed ones; a trigger in both
// sets runs once in ToggleFormatDependentWidgets (a refused second verdict
// would reach the error layer); a style map before any Reset is empty.
TEST_F(TogglerFixture, ResetAndRunningEveryTrigger)
{
    DepWidgetToggler fresh;
    fresh.Add(*map, QStringLiteral("Online<>"), QStringLiteral("WebVersion"), true);
    fresh.ToggleFormatDependentWidgets(c);  // no Reset yet: style rules count as none
    EXPECT_FALSE(c["WebVersion"].enabled);

    t.Add(*map, QStringLiteral("Online<>"), QStringLiteral("WebVersion"), true);
    t.Add(*map, QStringLiteral("Online<>"), QStringLiteral("WebOnline"));
    t.Add(*map, QStringLiteral("WebOnline<>"), QStringLiteral("WebPageDiscontinued"));
    EXPECT_FALSE(t.styleRules(qint16(c.at("Online"))).isEmpty());
    c["WebVersion"].sets = 0;
    t.ToggleFormatDependentWidgets(c);
    EXPECT_EQ(c["WebVersion"].sets, 1);  // "Online" has rules in both sets, and runs once
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_FALSE(c["WebOnline"].enabled);

    t.Reset();
    EXPECT_TRUE(t.styleRules(qint16(c.at("Online"))).isEmpty());
    EXPECT_FALSE(t.fixedRules(qint16(c.at("Online"))).isEmpty());
    c["WebVersion"].enabled = true;
    c["WebOnline"].enabled = true;
    t.ToggleFormatDependentWidgets(c);
    EXPECT_FALSE(c["WebVersion"].enabled);
    EXPECT_TRUE(c["WebOnline"].enabled);
}

// addBooleanToggler without widgets governs the key's own control.
TEST_F(TogglerFixture, BooleanTogglerWithoutWidgetsGovernsItsKey)
{
    t.addBooleanToggler(*map, false, QStringLiteral("WebVersion"));
    run(QStringLiteral("WebVersion"));
    EXPECT_FALSE(c["WebVersion"].enabled);
}

// Registration faults reach the error layer; answered "go on", the failed
// alternative is skipped whole and the next one registers.
TEST_F(TogglerFixture, RegistrationErrorsSkipTheFaultyAlternative)
{
    errors->answers = {5, 5, 5};
    t.Add(*map, QStringLiteral("Missing=True||Online<>"), QStringLiteral("WebVersion"));
    t.Add(*map, QStringLiteral("OnlineTrue"), QStringLiteral("WebVersion"));
    t.Add(*map, QStringLiteral("Online=a=b"), QStringLiteral("WebVersion"));
    ASSERT_EQ(errors->questions.size(), 3);
    EXPECT_EQ(errors->questions.at(0).number, 5);
    EXPECT_EQ(errors->questions.at(0).source, QStringLiteral("DepWidgetToggler"));
    EXPECT_EQ(errors->questions.at(0).procedure, QStringLiteral("Add"));
    EXPECT_TRUE(t.styleRules(qint16(c.at("Missing"))).isEmpty());
    EXPECT_FALSE(t.styleRules(qint16(c.at("Online"))).isEmpty());

    // A caption item with an unknown key fails when applied; a plain one is skipped.
    t.Reset();
    errors->answers = {5};
    t.Add(*map, QStringLiteral("Online=__ALWAYS_ENABLE__"), QStringLiteral("Nowhere(A|B),Gone,WebVersion"));
    c["WebVersion"].enabled = false;
    run(QStringLiteral("Online"));
    EXPECT_EQ(errors->questions.size(), 4);
    EXPECT_TRUE(c["WebVersion"].enabled);

    // Two applying rules of one set naming one widget: the first verdict stands.
    t.Reset();
    errors->answers = {5};
    t.Add(*map, QStringLiteral("Online=__ALWAYS_DISABLE__"), QStringLiteral("WebVersion"));
    t.Add(*map, QStringLiteral("Online=__ALWAYS_ENABLE__"), QStringLiteral("WebVersion"));
    run(QStringLiteral("Online"));
    ASSERT_EQ(errors->questions.size(), 5);
    EXPECT_EQ(errors->questions.at(4).number, 457);
    EXPECT_FALSE(c["WebVersion"].enabled);
}
