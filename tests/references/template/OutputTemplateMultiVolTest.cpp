// The multi-part work template: the styles' worked examples in both forms
// and both series layouts, the rows' edge cases, typed statements read back
// by the whole parse and by each parser, roman numerals, and the errors of
// a template without options.
#include "common/errortrap/IErrorReport.h"
#include "references/FormattedString.h"
#include "references/template/OutputTemplateMultiVol.h"
#include "styles/interface/PartTemplates.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

namespace {

// One style's Reset arguments.
struct MultiVolStyle {
    QString separ;
    QList<bool> series;
    QList<bool> multiVolume;
    QString titlePrefix;
    qint16 titleFontType;
    QString numberPrefix;
    QString volumeFootnotePrefix;
    QString authorFootnotePrefix;
    QString authorBibliographyPrefix;
    bool prefixedVols;
};

// The four styles' arguments: T (Turabian), M (MLA), A (AMA), P (APA).
MultiVolStyle multiVolStyle(char set)
{
    switch (set) {
    case 'T':
        return {QStringLiteral(", "),
                {true, true, true, true, false, false},
                {true, true, true, true, true, false},
                QStringLiteral(" of "),
                1,
                QStringLiteral("bk."),
                QStringLiteral("vol."),
                QStringLiteral("ed."),
                QStringLiteral("edited by"),
                false};
    case 'M':
        return {QStringLiteral(". "),
                {true, false, true, false, false, false},
                {true, false, true, false, true, true},
                QStringLiteral(". "),
                1,
                QString(),
                QStringLiteral("vol."),
                QStringLiteral("Ed."),
                QStringLiteral("Ed."),
                false};
    case 'A':
        return {QStringLiteral(". "),
                {true, true, true, false, false, false},
                QList<bool>(6, false),
                QStringLiteral(". "),
                1,
                QString(),
                QStringLiteral("Vol."),
                QString(),
                QString(),
                true};
    default:  // 'P'
        return {QStringLiteral(". "),
                QList<bool>(6, false),
                {true, false, true, false, true, false},
                QStringLiteral(". "),
                1,
                QString(),
                QStringLiteral("Vol."),
                QString(),
                QString(),
                true};
    }
}

// Reset as a style does, through its reset interface, by position.
void resetMultiVol(styles::IOutputTemplateMultiVol& t, const MultiVolStyle& s)
{
    t.Reset(s.separ, Array<bool>::fromList(s.series), Array<bool>::fromList(s.multiVolume), s.titlePrefix,
            s.titleFontType, s.numberPrefix, s.volumeFootnotePrefix, s.authorFootnotePrefix, s.authorBibliographyPrefix,
            s.prefixedVols);
}

std::shared_ptr<OutputTemplateMultiVol> multiVolTemplate(char set = 'T')
{
    // Made as the factory makes it, then reset as a style reaches it.
    const ObjectPtr made = std::make_shared<OutputTemplateMultiVol>();
    auto t = std::dynamic_pointer_cast<OutputTemplateMultiVol>(made);
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    resetMultiVol(*std::dynamic_pointer_cast<styles::IOutputTemplateMultiVol>(made), multiVolStyle(set));
    return t;
}

// The statement's fields, in the order of the class's interface.
struct MultiVolFields {
    bool isMultiVol = false;
    bool isCompiler = false;
    const char* volume = "";
    const char* number = "";
    const char* title = "";
    const char* author = "";
    const char* vols = "";
    const char* year = "";
};

void setMultiVolFields(OutputTemplateMultiVol& t, const MultiVolFields& v)
{
    t.setIsMultiVol(v.isMultiVol);
    t.setIsCompiler(v.isCompiler);
    t.setVolume(QString::fromUtf8(v.volume));
    t.setNumber(QString::fromUtf8(v.number));
    t.setTitle(QString::fromUtf8(v.title));
    t.setAuthor(QString::fromUtf8(v.author));
    t.setVols(QString::fromUtf8(v.vols));
    t.setYear(QString::fromUtf8(v.year));
}

// The fields as one line, for comparing whole parses.
QString multiVolFieldsText(const OutputTemplateMultiVol& t)
{
    return QStringLiteral("multi=%1 compiler=%2 volume=%3 number=%4 title=%5 author=%6 vols=%7 year=%8")
        .arg(t.IsMultiVol())
        .arg(t.isCompiler())
        .arg(t.Volume(), t.Number(), t.title(), t.author(), t.Vols(), t.Year());
}

QString multiVolFieldsText(const MultiVolFields& v)
{
    return QStringLiteral("multi=%1 compiler=%2 volume=%3 number=%4 title=%5 author=%6 vols=%7 year=%8")
        .arg(v.isMultiVol)
        .arg(v.isCompiler)
        .arg(QString::fromUtf8(v.volume), QString::fromUtf8(v.number), QString::fromUtf8(v.title),
             QString::fromUtf8(v.author), QString::fromUtf8(v.vols), QString::fromUtf8(v.year));
}

// The phrases of a formatted text as "text/format" pieces.
QStringList multiVolPhrases(const FormattedString& s)
{
    QStringList out;
    for (int i = 1; i <= s.count(); ++i)
        out << s.slot(i).Text + QLatin1Char('/') + QString::number(s.slot(i).format);
    return out;
}

}  // namespace

TEST(MultiVolTemplate, StylesRenderTheirWorkedExamples)
{
    struct Row {
        char set;
        MultiVolFields fields;
        const char* bibliography;
        const char* note;    // nullptr: the same as the bibliography
        const char* italic;  // the title as one italic phrase, or "" when it is written plain or not at all
    };
    const Row rows[] = {
        {'T',
         {true, false, "2", "", "The Age of Reason", "K. Editor"},
         "Vol. 2 of The Age of Reason, edited by K. Editor",
         "vol. 2 of The Age of Reason, ed. K. Editor",
         "The Age of Reason"},
        {'T',
         {true, false, "2", "3", "The Age of Reason", "K. Editor"},
         "Vol. 2, bk. 3 of The Age of Reason, edited by K. Editor",
         "vol. 2, bk. 3 of The Age of Reason, ed. K. Editor",
         "The Age of Reason"},
        // Without a title the editor follows the volume as in a bibliography.
        {'T',
         {true, false, "2", "", "", "K. Editor"},
         "Vol. 2, edited by K. Editor",
         "vol. 2, edited by K. Editor",
         ""},
        // No year option: a count of volumes stands alone.
        {'T', {true, false, "2", "", "The Age of Reason", "K. Editor", "4", "1990-95"}, "4 vols.", nullptr, ""},
        {'T', {true, false, "", "", "", "", "4", "1990-"}, "4 vols. to date.", nullptr, ""},
        {'T',
         {false, false, "12", "", "Studies in History", "K. Editor"},
         "Studies in History, ed. K. Editor, vol. 12",
         nullptr,
         ""},
        {'T',
         {false, true, "12", "", "Studies in History", "K. Editor"},
         "Studies in History, comp. K. Editor, vol. 12",
         nullptr,
         ""},
        {'T', {false, false, "12", "3", "Studies in History"}, "Studies in History, vol. 12, bk. 3", nullptr, ""},
        {'M',
         {true, false, "2", "", "The Age of Reason", "", "4", "1990"},
         "Vol. 2. The Age of Reason. 4 vols. 1990",
         "vol. 2. The Age of Reason. 4 vols. 1990",
         "The Age of Reason"},
        {'M', {false, false, "12", "", "Studies in History"}, "Studies in History, vol. 12", nullptr, ""},
        {'A',
         {false, false, "12", "", "Methods in Medicine", "Editor K"},
         "Editor K, ed. Methods in Medicine; vol 12",
         nullptr,
         "Methods in Medicine"},
        {'A',
         {false, true, "", "", "Methods in Medicine", "Editor K"},
         "Editor K, comp. Methods in Medicine",
         nullptr,
         "Methods in Medicine"},
        {'A', {false, false, "12"}, "Vol. 12", nullptr, ""},
        {'P', {false, false, "2", "", "The Age of Reason"}, "Vol. 2. The Age of Reason", nullptr, "The Age of Reason"},
        {'P', {false, false, "2", "", "The Age of Reason", "", "4"}, "Vols. 1-4", nullptr, ""},
    };
    FakeErrorReport::Installation fake;
    for (const Row& r : rows) {
        auto t = multiVolTemplate(r.set);
        setMultiVolFields(*t, r.fields);
        const QString bibliography = QString::fromUtf8(r.bibliography);
        const QString note = r.note ? QString::fromUtf8(r.note) : bibliography;
        EXPECT_EQ(t->toString(false), bibliography) << r.set << r.bibliography;
        EXPECT_EQ(t->toString(true), note) << r.set << r.bibliography;
        for (bool isFootnote : {false, true}) {
            FormattedString out;
            out.Reset();
            t->ToFormattedString(out, isFootnote);
            EXPECT_EQ(out.toString(), isFootnote ? note : bibliography) << r.set << r.bibliography;
            QStringList italic;
            for (const QString& phrase : multiVolPhrases(out))
                if (phrase.endsWith(QLatin1String("/1")))
                    italic << phrase.chopped(2);
            EXPECT_EQ(italic, *r.italic ? QStringList{QString::fromUtf8(r.italic)} : QStringList())
                << r.set << r.bibliography;
        }
        // Rendering changes no field.
        EXPECT_EQ(multiVolFieldsText(*t), multiVolFieldsText(r.fields)) << r.set << r.bibliography;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, FormsAndRowsFollowTheOptions)
{
    FakeErrorReport::Installation fake;
    const MultiVolFields age{true, false, "2", "", "The Age of Reason", "K. Editor", "", ""};

    // Neither form: no support for either, and the title alone in the multi-volume form.
    MultiVolStyle neither = multiVolStyle('T');
    neither.series = QList<bool>(6, false);
    neither.multiVolume = QList<bool>(6, false);
    auto t = multiVolTemplate();
    resetMultiVol(*t, neither);
    EXPECT_FALSE(t->IsSeriesSupported());
    EXPECT_FALSE(t->IsMultiVolSupported());
    setMultiVolFields(*t, age);
    EXPECT_EQ(t->toString(false), QStringLiteral("The Age of Reason"));
    t->setIsMultiVol(false);
    EXPECT_EQ(t->toString(false), QStringLiteral("The Age of Reason"));

    // A style without a multi-volume form still renders a multi-volume
    // statement in that form: the title alone.
    t = multiVolTemplate('A');
    EXPECT_TRUE(t->IsSeriesSupported());
    EXPECT_FALSE(t->IsMultiVolSupported());
    setMultiVolFields(*t, {true, false, "2", "3", "The Age of Reason", "K. Editor", "4", "1990"});
    EXPECT_EQ(t->toString(false), QStringLiteral("The Age of Reason"));

    // Option 5 off: a count of volumes alone; without a count the rest as usual.
    t = multiVolTemplate('T');
    EXPECT_FALSE(t->SupportConcurrentVolsAndTextBoxes());
    setMultiVolFields(*t, {true, false, "2", "3", "The Age of Reason", "K. Editor", "4"});
    EXPECT_EQ(t->toString(false), QStringLiteral("4 vols."));
    t->setVols(QString());
    EXPECT_EQ(t->toString(false), QStringLiteral("Vol. 2, bk. 3 of The Age of Reason, edited by K. Editor"));
    // Option 4 off: the count is never written.
    MultiVolStyle noCount = multiVolStyle('T');
    noCount.multiVolume[4] = false;
    resetMultiVol(*t, noCount);
    t->setVols(QStringLiteral("4"));
    EXPECT_EQ(t->toString(false), QStringLiteral("Vol. 2, bk. 3 of The Age of Reason, edited by K. Editor"));

    // An open year range: "vols. to date." before the year or closing the count.
    t = multiVolTemplate('M');
    setMultiVolFields(*t, {true, false, "", "", "", "", "4", "1990-"});
    EXPECT_EQ(t->toString(false), QStringLiteral("4 vols. to date. 1990-"));
    t->setYear(QStringLiteral("1990"));
    EXPECT_EQ(t->toString(false), QStringLiteral("4 vols. 1990"));
    // Prefixed counts: a range of volumes, whatever the year; no count, nothing.
    t = multiVolTemplate('P');
    setMultiVolFields(*t, {true, false, "", "", "", "", "4", "1990-"});
    EXPECT_EQ(t->toString(false), QStringLiteral("Vols. 1-4"));
    t->setVols(QString());
    EXPECT_EQ(t->toString(false), QString());

    // A series without a title opens with the editor row's lead-in.
    t = multiVolTemplate('T');
    setMultiVolFields(*t, {false, false, "12", "", "", "K. Editor"});
    EXPECT_EQ(t->toString(false), QStringLiteral(", ed. K. Editor, vol. 12"));

    // An empty number prefix still gets its space after the comma.
    MultiVolStyle numbered = multiVolStyle('M');
    numbered.series[3] = true;
    resetMultiVol(*t, numbered);
    setMultiVolFields(*t, {false, false, "", "3", "A"});
    EXPECT_EQ(t->toString(false), QStringLiteral("A,  3"));

    // A separator's period after a title that ends in "?" is dropped.
    t = multiVolTemplate('M');
    setMultiVolFields(*t, {true, false, "", "", "What Is History?", "", "4"});
    EXPECT_EQ(t->toString(false), QStringLiteral("What Is History? 4 vols."));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, DefaultsAppendingMergingAndTheFlag)
{
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate('T');
    setMultiVolFields(*t, {true, false, "2", "", "The Age of Reason", "K. Editor"});
    // No arguments: the note form; a shortened version is the same.
    EXPECT_EQ(t->toString(), QStringLiteral("vol. 2 of The Age of Reason, ed. K. Editor"));
    EXPECT_EQ(t->toString(true, true), t->toString());
    EXPECT_EQ(t->toString(false, true), t->toString(false));

    FormattedString out;
    out.Reset();
    out.add(QStringLiteral("Before. "), 0);
    t->ToFormattedString(out, false);
    EXPECT_EQ(multiVolPhrases(out),
              (QStringList{QStringLiteral("Before. /0"), QStringLiteral("Vol. /0"), QStringLiteral("2/0"),
                           QStringLiteral(" of /0"), QStringLiteral("The Age of Reason/1"),
                           QStringLiteral(", edited by /0"), QStringLiteral("K. Editor/0")}));

    // A citation's volume merged in: the bibliography form, and the volume kept.
    EXPECT_EQ(t->toMergedString(QStringLiteral("3")),
              QStringLiteral("Vol. 3 of The Age of Reason, edited by K. Editor"));
    EXPECT_EQ(t->Volume(), QStringLiteral("3"));

    // The flag after a backspace overrides the parsers; an empty one does not.
    struct Flagged {
        const char* typed;
        bool isMultiVol;
        const char* secondary;
    };
    const Flagged flagged[] = {
        {"Studies in History\bMulti-vol.", true, "Multi-vol."},
        {"Vol. 2 of The Age of Reason\bSeries", false, "Series"},
        {"Vol. 2 of The Age of Reason\bmulti-vol.", false, "Series"},
        {"Vol. 2 of The Age of Reason\b", true, "Multi-vol."},
        {"Studies in History\b", false, "Series"},
    };
    for (const Flagged& c : flagged) {
        QString typed = QString::fromUtf8(c.typed);
        t->Parse(typed);
        EXPECT_EQ(t->IsMultiVol(), c.isMultiVol) << c.typed;
        EXPECT_EQ(t->secondaryOutput(), QString::fromUtf8(c.secondary)) << c.typed;
    }
    // The rendered field and its flag read back as the same statement.
    QString stored = t->toString(false) + QChar(8) + t->secondaryOutput();
    t->setIsMultiVol(true);
    t->Parse(stored);
    EXPECT_FALSE(t->IsMultiVol());
    EXPECT_EQ(t->title(), QStringLiteral("Studies in History"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, ParseReadsWholeStatements)
{
    struct Row {
        const char* typed;
        MultiVolFields fields;
        const char* left;  // what the caller's text holds afterwards
    };
    const Row rows[] = {
        {"Studies in Medieval History, ed. K. Editor, vol. 3, no. 12",
         {false, false, "3", "12", "Studies in Medieval History", "K. Editor"},
         "Studies in Medieval History"},
        {"K. Editor, ed. Studies in History; vol 3",
         {false, false, "3", "", "Studies in History", "K. Editor"},
         "Studies in History"},
        {"Studies in History, comp. K. Editor",
         {false, true, "", "", "Studies in History", "K. Editor"},
         "Studies in History"},
        {"Studies in History. xii", {false, false, "", "12", "Studies in History"}, "Studies in History"},
        {"Vol. 2 of The History of England, edited by K. Editor",
         {true, false, "2", "", "The History of England", "K. Editor"},
         ""},
        {"Vol. 2, bk. iv of The Works, edited by K. Editor", {true, false, "2", "4", "The Works", "K. Editor"}, ""},
        {"The History of England. 6 vols. 1990-95",
         {true, false, "", "", "The History of England", "", "6", "1990-95"},
         "The History of England"},
        {"3 vols.", {true, false, "", "", "", "", "3"}, ""},
        {"  Vol.  iii   of  The  Works ", {true, false, "3", "", "The Works"}, ""},
        {"Vol. a of The Works", {true, false, "a", "", "The Works"}, ""},
        // A bare list of numbers opens a multi-volume statement, with no volume word.
        {"2, 3", {true, false, "", "", "2, 3"}, ""},
        {"2, 3 of The Works", {false, false, "", "", "2, 3 of The Works"}, "2, 3 of The Works"},
        // A number or numeral after a volume word is the volume.
        {"Studies. Vol. 3", {false, false, "3", "", "Studies"}, "Studies"},
        {"Studies. Vol. iii", {false, false, "3", "", "Studies"}, "Studies"},
        // Typed ranges and names stay as typed; only the last piece is the number.
        {"Studies, vol. 1-3", {false, false, "1-3", "", "Studies"}, "Studies"},
        {"A. B. 12", {false, false, "", "12", "A. B"}, "A. B"},
        {"History of Derby, by A. Writer",
         {false, false, "", "", "History of Derby, by A. Writer"},
         "History of Derby, by A. Writer"},
        {"", {}, ""},
    };
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate('T');
    for (const Row& r : rows) {
        // Earlier content never leaks into a parse (the compiler flag of a
        // series is the series parser's to set).
        setMultiVolFields(*t, {true, true, "9", "9", "Old", "Old", "9", "1900"});
        if (r.fields.isMultiVol)
            t->setIsCompiler(false);
        QString typed = QString::fromUtf8(r.typed);
        t->Parse(typed);
        EXPECT_EQ(multiVolFieldsText(*t), multiVolFieldsText(r.fields)) << r.typed;
        EXPECT_EQ(typed, QString::fromUtf8(r.left)) << r.typed;
    }
    // The multi-volume path keeps the compiler flag as it was.
    setMultiVolFields(*t, {false, true});
    QString typed = QStringLiteral("Vol. 2 of The Works");
    t->Parse(typed);
    EXPECT_TRUE(t->IsMultiVol());
    EXPECT_TRUE(t->isCompiler());
    // A year range that goes on with words: no year, the statement as typed.
    typed = QStringLiteral("History 1990-present");
    t->Parse(typed);
    EXPECT_EQ(t->Year(), QString());
    EXPECT_FALSE(t->IsMultiVol());
    EXPECT_EQ(t->title(), QStringLiteral("History 1990-present"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, AStatementReadAgainReadsAsItDidTheFirstTime)
{
    // A rendering reads the record's statement once for each part that
    // shows it. Each read of one template, in any order and after whatever
    // was set or reset in between, leaves what a new template given the
    // same parts leaves when it reads the text.
    const char* const statements[] = {
        "Vol. 2 of The Age of Reason, edited by K. Editor",
        "Studies in History, comp. K. Editor, vol. 3",
        "The History of England. 6 vols. 1990-95",
        "",
    };
    auto read = [](OutputTemplateMultiVol& t, const char* typed) {
        QString text = QString::fromUtf8(typed);
        t.Parse(text);
        return multiVolFieldsText(t) + QStringLiteral(" left=") + text;
    };
    auto readByNew = [&](char set, const OutputTemplateMultiVol& parts, const char* typed) {
        auto t = multiVolTemplate(set);
        const QByteArray volume = parts.Volume().toUtf8(), number = parts.Number().toUtf8(),
                         title = parts.title().toUtf8(), author = parts.author().toUtf8(), vols = parts.Vols().toUtf8(),
                         year = parts.Year().toUtf8();
        setMultiVolFields(*t, {parts.IsMultiVol(), parts.isCompiler(), volume.constData(), number.constData(),
                               title.constData(), author.constData(), vols.constData(), year.constData()});
        return read(*t, typed);
    };
    FakeErrorReport::Installation fake;
    for (const char set : {'T', 'A'}) {
        auto kept = multiVolTemplate(set);
        for (const char* a : statements) {
            for (const char* b : statements) {
                for (const char* typed : {a, a, b}) {
                    const QString expected = readByNew(set, *kept, typed);
                    EXPECT_EQ(read(*kept, typed), expected) << set << typed;
                }
            }
            // The parts set by hand, then the same text read again.
            read(*kept, a);
            setMultiVolFields(*kept, {true, true, "9", "9", "Old", "Old", "9", "1900"});
            const QString expected = readByNew(set, *kept, a);
            EXPECT_EQ(read(*kept, a), expected) << set << a << " after the parts were set";
        }
    }
    // Reset for another style between two reads of one text: read as that style reads it.
    auto kept = multiVolTemplate('T');
    const QString asTurabian = read(*kept, statements[0]);
    resetMultiVol(*kept, multiVolStyle('A'));
    const QString expected = readByNew('A', *kept, statements[0]);
    EXPECT_EQ(read(*kept, statements[0]), expected);
    EXPECT_NE(expected, asTurabian);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, StylesWithoutAMultiVolumeFormReadEverythingAsASeries)
{
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate('A');
    QString typed = QStringLiteral("Vol. 2 of The Age of Reason");
    t->Parse(typed);
    EXPECT_FALSE(t->IsMultiVol());
    EXPECT_EQ(t->Volume(), QStringLiteral("2 of The Age of Reason"));
    EXPECT_EQ(t->title(), QString());
    // A year or a count still marks the statement as multi-volume.
    typed = QStringLiteral("The Papers. 12 vols. 1950-");
    t->Parse(typed);
    EXPECT_TRUE(t->IsMultiVol());
    EXPECT_EQ(t->Vols(), QStringLiteral("12"));
    EXPECT_EQ(t->Year(), QStringLiteral("1950-"));
    EXPECT_EQ(t->title(), QStringLiteral("The Papers"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, EachParserTakesItsPart)
{
    using Parser = void (OutputTemplateMultiVol::*)(QString&);
    using Field = QString (OutputTemplateMultiVol::*)() const;
    struct Row {
        Parser parser;
        const char* before;
        Field field;
        const char* value;
        const char* after;
    };
    const auto year = &OutputTemplateMultiVol::parseAndRemoveYear;
    const auto vols = &OutputTemplateMultiVol::parseAndRemoveVols;
    const auto mvVol = &OutputTemplateMultiVol::multiVolParseAndRemoveVol;
    const auto mvAuthor = &OutputTemplateMultiVol::multiVolParseAndRemoveAuthor;
    const auto mvNumber = &OutputTemplateMultiVol::multiVolParseAndRememoveNumber;
    const auto sNumber = &OutputTemplateMultiVol::seriesParseAndRemoveNumber;
    const auto sVol = &OutputTemplateMultiVol::seriesParseAndRemoveVol;
    const auto sAuthor = &OutputTemplateMultiVol::seriesParseAndRemoveAuthor;
    const Field Year = &OutputTemplateMultiVol::Year;
    const Field Vols = &OutputTemplateMultiVol::Vols;
    const Field Volume = &OutputTemplateMultiVol::Volume;
    const Field Number = &OutputTemplateMultiVol::Number;
    const Field author = &OutputTemplateMultiVol::author;
    const Row rows[] = {
        {year, "History, 1990-95", Year, "1990-95", "History,"},
        {year, "History 1990-", Year, "1990-", "History"},
        {year, "History  of   Rome 1990", Year, "1990", "History of Rome"},
        {year, "1990", Year, "1990", ""},
        {year, "1990a", Year, "1990a", ""},
        {year, "History 95", Year, "", "History 95"},
        {year, "History 1990-present", Year, "", "History 1990-present"},
        {year, "", Year, "", ""},
        {vols, "History of Rome. 3 vols.", Vols, "3", "History of Rome."},
        {vols, "History 3 VOLS. London", Vols, "3", "History"},
        {vols, "History 3vols.", Vols, "3", "History"},
        {vols, "2vols.", Vols, "2", ""},
        {vols, "Vols. 1-3", Vols, "3", ""},
        {vols, "vols. 5", Vols, "5", ""},
        {vols, "vols.", Vols, "", ""},
        {vols, "History", Vols, "", "History"},
        {mvVol, "vol. iv Title", Volume, "4", "Title"},
        {mvVol, "vol. iv, Title", Volume, "iv", "Title"},
        {mvVol, "Vol. 1-3 of Title", Volume, "1-3", "of Title"},
        {mvVol, "Vol. a of Title", Volume, "a", "of Title"},
        {mvVol, "Vol. 4a of Title", Volume, "4a", "of Title"},
        {mvVol, "Vol. 0 of Title", Volume, "0", "of Title"},
        {mvVol, "VOL. 2 of X", Volume, "", "VOL. 2 of X"},
        {mvAuthor, "of History, Ed. A. B.", author, "A. B", "of History"},
        {mvAuthor, "of History, edited by A. B.", author, "A. B", "of History"},
        {mvAuthor, "of History by A. Writer", author, "A. Writer", "of History"},
        {mvAuthor, "by A. Writer", author, "A. Writer", ""},
        {mvAuthor, "of Derby History", author, "", "of Derby History"},
        {mvAuthor, "of Abby Road, ed. A. B.", author, "A. B", "of Abby Road"},
        {mvAuthor, "of History.", author, "", "of History"},
        {mvNumber, "No. 3 of Title", Number, "", "No. 3 of Title"},
        {mvNumber, "bk. ii of Title", Number, "2", "of Title"},
        {mvNumber, "no. 3b of Title", Number, "3b", "of Title"},
        {sNumber, "Studies, vol. 3", Number, "", "Studies, vol. 3"},
        {sNumber, "Vol. 3", Number, "", "Vol. 3"},
        {sNumber, "Studies. Vol. 3", Number, "", "Studies. Vol. 3"},
        {sNumber, "Studies. Vol. iii", Number, "", "Studies. Vol. iii"},
        {sNumber, "A. B. 12", Number, "12", "A. B"},
        {sNumber, "A. B. 12.", Number, "12", "A. B"},
        {sNumber, "12", Number, "12", "12"},
        {sNumber, "Studies 3", Number, "", "Studies 3"},
        {sNumber, "Studies in History. xii", Number, "12", "Studies in History"},
        {sNumber, "Studies, no. 12", Number, "12", "Studies"},
        {sNumber, "Studies, no. 12a", Number, "12a", "Studies"},
        {sVol, "Studies Vol 4", Volume, "4", "Studies"},
        {sVol, "Studies, vol. iii", Volume, "3", "Studies"},
        {sVol, "Studies, vol. 1-3", Volume, "1-3", "Studies"},
        {sVol, "Studies.", Volume, "", "Studies"},
        {sAuthor, "Studies, comp. K. Editor.", author, "K. Editor.", "Studies"},
        {sAuthor, "Studies, ed. K. Editor.", author, "K. Editor", "Studies"},
        {sAuthor, "K. Editor, ed. Studies; vol 3", author, "K. Editor", "Studies; vol 3"},
        {sAuthor, "Studies comp.", author, "", "Studies comp."},
    };
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate('T');
    for (const Row& r : rows) {
        setMultiVolFields(*t, {false, false, "9", "9", "Old", "Old", "9", "1900"});
        QString str = QString::fromUtf8(r.before);
        (t.get()->*r.parser)(str);
        EXPECT_EQ((t.get()->*r.field)(), QString::fromUtf8(r.value)) << r.before;
        EXPECT_EQ(str, QString::fromUtf8(r.after)) << r.before;
    }
    // Only the year and the count mark the statement as multi-volume.
    struct Marks {
        Parser parser;
        const char* before;
        bool isMultiVol;
    };
    const Marks marks[] = {{year, "History 1990", true},
                           {year, "History 1990-present", false},
                           {year, "History", false},
                           {vols, "vols.", true},
                           {vols, "History", false}};
    for (const Marks& m : marks) {
        t->setIsMultiVol(false);
        QString str = QString::fromUtf8(m.before);
        (t.get()->*m.parser)(str);
        EXPECT_EQ(t->IsMultiVol(), m.isMultiVol) << m.before;
    }
    // The compiler flag follows the marker found.
    QString str = QStringLiteral("Studies, comp. K. Editor");
    t->seriesParseAndRemoveAuthor(str);
    EXPECT_TRUE(t->isCompiler());
    str = QStringLiteral("Studies comp.");
    t->seriesParseAndRemoveAuthor(str);
    EXPECT_FALSE(t->isCompiler());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, VolumeTokensAndRomanNumerals)
{
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate();
    struct Token {
        const char* text;
        bool isToken;
    };
    const Token tokens[] = {{"Vol. 2 of X", true}, {"vol. iii X", true}, {"2", true},       {"1-3", true},
                            {"2, 3", true},        {"II", false},        {"VOL. 2", false}, {"", false},
                            {"Volume 2", false},   {"12th", false}};
    for (const Token& c : tokens)
        EXPECT_EQ(t->isVolumeToken(QString::fromUtf8(c.text)), c.isToken) << c.text;

    struct Roman {
        const char* typed;
        const char* value;
        const char* typedAfter;  // the caller's variable
    };
    const Roman romans[] = {
        {"", "", ""},
        {"12", "12", "12"},
        {" 12 ", " 12 ", " 12 "},
        {"xiv", "14", "XIV"},
        {"MCMXCIV", "1994", "MCMXCIV"},
        {"IIII", "4", "IIII"},
        {"VX", "5", "VX"},
        {"IM", "999", "IM"},
        {"IIX", "10", "IIX"},
        {"mix", "1009", "MIX"},
        {"civil", "153", "CIVIL"},
        // Not numerals: kept as typed.
        {"4a", "4a", "4a"},
        {"CA", "CA", "CA"},
        {"ab", "ab", "ab"},
        {"1-3", "1-3", "1-3"},
    };
    for (const Roman& c : romans) {
        QString roman = QString::fromUtf8(c.typed);
        EXPECT_EQ(t->RomanToArabic(roman), QString::fromUtf8(c.value)) << c.typed;
        EXPECT_EQ(roman, QString::fromUtf8(c.typedAfter)) << c.typed;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, OptionPropertiesAndTheAlwaysUseRules)
{
    FakeErrorReport::Installation fake;
    auto t = multiVolTemplate('T');
    EXPECT_EQ(t->SupportSeriesOptions().values(), (QList<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(t->SupportMultiVolumeOptions().values(), (QList<bool>{true, true, true, true, true, false}));
    // A copy: changing it changes nothing.
    Array<bool> copy = t->SupportSeriesOptions();
    copy(0) = false;
    EXPECT_TRUE(t->SupportSeriesOptions()(0));

    // Any one option of a form makes it supported; none, not.
    for (int i = 0; i < 6; ++i) {
        QList<bool> one(6, false);
        one[i] = true;
        MultiVolStyle s = multiVolStyle('T');
        s.series = one;
        s.multiVolume = QList<bool>(6, false);
        resetMultiVol(*t, s);
        EXPECT_TRUE(t->IsSeriesSupported()) << i;
        EXPECT_FALSE(t->IsMultiVolSupported()) << i;
        s.series = QList<bool>(6, false);
        s.multiVolume = one;
        resetMultiVol(*t, s);
        EXPECT_FALSE(t->IsSeriesSupported()) << i;
        EXPECT_TRUE(t->IsMultiVolSupported()) << i;
        EXPECT_EQ(t->SupportConcurrentVolsAndTextBoxes(), i == 5) << i;
    }
    // Reset keeps the statement: it renders in the new style at once.
    setMultiVolFields(*t, {false, false, "12", "", "Studies in History"});
    resetMultiVol(*t, multiVolStyle('M'));
    EXPECT_EQ(t->toString(false), QStringLiteral("Studies in History, vol. 12"));
    resetMultiVol(*t, multiVolStyle('P'));
    EXPECT_EQ(t->toString(false), QStringLiteral("Vol. 12. Studies in History"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(MultiVolTemplate, MissingOptionsAreErrorsThroughTheLayer)
{
    FakeErrorReport::Installation fake;
    // Before the first Reset: the option properties and rendering.
    OutputTemplateMultiVol bare;
    bare.Initialize(std::make_shared<FormattedString>());
    bare.setTitle(QStringLiteral("Studies"));
    EXPECT_TRUE(bare.SupportSeriesOptions().isEmpty());
    EXPECT_FALSE(bare.IsSeriesSupported());
    EXPECT_FALSE(bare.SupportConcurrentVolsAndTextBoxes());
    EXPECT_EQ(bare.toString(), QString());
    FormattedString out;
    out.Reset();
    bare.ToFormattedString(out, true);
    EXPECT_TRUE(out.isEmpty());
    ASSERT_EQ(fake->questions.size(), 5);
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 9);
        EXPECT_EQ(q.source, QStringLiteral("OutputTemplateMultiVol"));
    }
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("SupportSeriesOptions[Get]"));

    // Five options with none set: both rules read a sixth that is missing.
    fake->questions.clear();
    const auto five = Array<bool>::fromList(QList<bool>(5, false));
    bare.Reset(QStringLiteral(", "), five, five, QString(), 1, QString(), QString(), QString(), QString(), false);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("determineIfAlwaysUseMultiVolTemplate"));
    EXPECT_EQ(fake->questions[1].procedure, QStringLiteral("determineIfAlwaysUseSeriesTemplate"));
    // With one set the rules stop before the end, and the year's getter fails.
    fake->questions.clear();
    const auto first = Array<bool>::fromList({true, false, false, false, false});
    bare.Reset(QStringLiteral(", "), first, first, QString(), 1, QString(), QString(), QString(), QString(), false);
    EXPECT_TRUE(fake->questions.isEmpty());
    bare.setIsMultiVol(true);
    EXPECT_EQ(bare.toString(false), QStringLiteral("Studies"));
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("getYear"));
}

TEST(MultiVolTemplate, DumpListsMembersInDeclaredOrder)
{
    FakeErrorReport::Installation fake;
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    OutputTemplateMultiVol t;
    t.Initialize(std::make_shared<FormattedString>());
    t.IsSeriesSupported();  // before Reset: error 9, dumped
    QStringList names;
    for (const auto& v : fake->variables)
        names << v.name;
    const QStringList members = {QStringLiteral("mSupportSeriesOptions"),
                                 QStringLiteral("mSupportMultiVolumeOptions"),
                                 QStringLiteral("IsMultiVol"),
                                 QStringLiteral("isCompiler"),
                                 QStringLiteral("Volume"),
                                 QStringLiteral("Number"),
                                 QStringLiteral("title"),
                                 QStringLiteral("author"),
                                 QStringLiteral("Vols"),
                                 QStringLiteral("Year"),
                                 QStringLiteral("mAlwaysUseMultiVolTemplate"),
                                 QStringLiteral("mAlwaysUseSeriesTemplate"),
                                 QStringLiteral("mPrefixedVols"),
                                 QStringLiteral("mTitleFontType"),
                                 QStringLiteral("mSeriesOutputTemplate"),
                                 QStringLiteral("mMultiVolOutputTemplate"),
                                 QStringLiteral("mYearTemplate")};
    const qsizetype at = names.indexOf(members.first());
    ASSERT_GE(at, 0) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(names.mid(at, members.size()), members);
}
