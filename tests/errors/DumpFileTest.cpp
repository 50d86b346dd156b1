#include "errors/DumpFile.h"

#include "common/errortrap/IErrorReport.h"
#include "platform/automation/Error.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::errors;

namespace {

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override { dump.setFileName(dir.file("Error.txt")); }

    // The lines written so far, without their CR LF.
    QStringList lines()
    {
        dump.rirCloseDumpFile();
        QFile f(dir.file("Error.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString all = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(all.endsWith("\r\n"));
        all.chop(2);
        return all.split("\r\n");
    }

    quillo::test::TempDir dir;
    DumpFile dump;
};

struct FakeForm : Object, DumpForm {
    QString formName() const override { return "ErrorHandlerForm"; }
    QList<std::pair<QString, ObjectPtr>> formControls() const override
    {
        return {{"cmdAction(3)", std::make_shared<Object>()}, {"cmbSave", std::make_shared<Object>()}};
    }
};

}  // namespace

TEST(DumpString, CutsQuotesAndShowsLineBreaks)
{
    const QString s128(128, 'a');
    EXPECT_EQ(dumpString(s128), '"' + s128 + '"');
    EXPECT_EQ(dumpString(s128 + "b"), '"' + s128 + "{...}\"");
    const QString crlfAt128 = QString(127, 'a') + "\r\nzz";
    EXPECT_EQ(dumpString(crlfAt128), '"' + QString(127, 'a') + "<CrLf>{...}\"");
    EXPECT_EQ(dumpString("a\r\nb\rc\nd"), "\"a<CrLf>b<Cr>c<Lf>d\"");
    EXPECT_EQ(dumpString("{Nothing}"), "{Nothing}");
    EXPECT_EQ(dumpString("keep\r\nas is}"), "keep\r\nas is}");
    EXPECT_EQ(dumpString(""), "\"\"");
}

TEST_F(DumpTest, SimpleValuesObjectsAndMarkers)
{
    dump.rirReportVariable("mStackCalls", Variant(qint16(3)), 0);
    dump.rirReportVariable("rirTraceProc", Variant(true), 1);
    dump.rirReportVariable("mSite", Variant(QString("a\r\nb")), 0);
    dump.rirReportVariable("nothingYet", Variant(), 0);
    dump.rirReportVariable("mCount", Variant(qint32(42)), 0);
    dump.rirReportVariable("mailer", Variant::nothing(), 2);
    dump.rirReportVariable("mHttp", Variant(std::make_shared<Object>()), 0);
    dump.rirReportVariable("rate", Variant(1.5), 0);
    EXPECT_EQ(lines(), (QStringList{
                           "mStackCalls = 3 (Integer)",
                           "\trirTraceProc = True (Boolean)",
                           "mSite = \"a<CrLf>b\" (String)",
                           "nothingYet =  (Empty)",
                           "mCount = 42 (Long)",
                           "\t\tmailer = {Nothing} (String)",
                           "mHttp = {Instantiated} (String)",
                           "rate = 1.5 (Double)",
                       }));
}

TEST_F(DumpTest, ArraysByDimensions)
{
    dump.rirReportVariable("names", Variant(StringArray::fromList({"a", "b", "c"})), 0);
    VariantArray grid({Bound{0, 1}, Bound{0, 1}});
    grid(0, 0) = qint32(1);
    grid(1, 0) = qint32(2);
    grid(0, 1) = QString("x");
    grid(1, 1) = Variant(StringArray(1, 1));
    dump.rirReportVariable("grid", Variant(grid), 0);
    dump.rirReportVariable("never", Variant(StringArray()), 0);
    Array<qint32> five({Bound{0, 0}, Bound{0, 0}, Bound{0, 0}, Bound{0, 0}, Bound{0, 0}});
    dump.rirReportVariable("five", Variant(five), 0);
    EXPECT_EQ(lines(), (QStringList{
                           "Array names(0 To 2) As String()",
                           "\tnames(0) = \"a\" (String)",
                           "\tnames(1) = \"b\" (String)",
                           "\tnames(2) = \"c\" (String)",
                           "Array grid(0 To 1,0 To 1) As Variant()",
                           "\tgrid(0,0) = 1 (Long)",
                           "\tgrid(1,0) = 2 (Long)",
                           "\tgrid(0,1) = \"x\" (String)",
                           "\tArray grid(1,1)(1 To 1) As String()",
                           "\t\tgrid(1,1)(1) = \"\" (String)",
                           "Array never() not processed: 0 dimensions",
                           "Array five() not processed: 5 dimensions",
                       }));
}

TEST_F(DumpTest, ErrorBlockShowsTheSavedFailureAndFormsListTheirControls)
{
    dump.setSavedError({91, "QuilloPaper", "Object variable or With block variable not set", 0, "", 0});
    auto cleared = std::make_shared<ErrObject>();  // the failure was cleared meanwhile
    dump.rirReportObject("Err", cleared, 0);
    dump.rirReportObject("ErrorHandlerForm", std::make_shared<FakeForm>(), 0);
    dump.setSavedError({5, "", "", 0, "", 2});
    dump.rirReportObject("Err", cleared, 0);
    const QStringList got = lines();
    EXPECT_EQ(got.mid(0, 8), (QStringList{
                                 "",
                                 "**** ErrObject Err ****",
                                 "Err.Number = 91 (Long)",
                                 "Err.Source = \"QuilloPaper\" (String)",
                                 "Err.Description = \"Object variable or With block variable not set\" (String)",
                                 "Err.HelpContext = 0 (Long)",
                                 "Err.HelpFile = \"\" (String)",
                                 "Err.LastDllError = 0 (Long)",
                             }));
    EXPECT_EQ(got.mid(8, 3), (QStringList{"Form ErrorHandlerForm", "\tcmdAction(3) = {Instantiated} (String)",
                                          "\tcmbSave = {Instantiated} (String)"}));
    ASSERT_EQ(got.size(), 19);
    EXPECT_TRUE(got[18].startsWith("Err.LastDllError = \"2 (")) << got[18].toStdString();
    EXPECT_TRUE(got[18].endsWith(")\" (String)"));
}

TEST_F(DumpTest, FileOpensOnFirstLineReopensAfterCloseAndNeedsAName)
{
    EXPECT_EQ(dump.fileNumber(), 0);
    dump.rirReportToFile("first");
    EXPECT_GT(dump.fileNumber(), 0);
    dump.rirCloseDumpFile();
    dump.rirReportToFile("after close");
    EXPECT_EQ(lines(), (QStringList{"first", "after close"}));

    DumpFile none;
    EXPECT_THROW(none.rirOpenDumpFile(), Error);
    EXPECT_THROW(none.rirReportToFile("x"), Error);
    DumpFile unwritable;
    unwritable.setFileName(dir.file("no/such/folder/Error.txt"));
    EXPECT_THROW(unwritable.rirOpenDumpFile(), Error);
}

TEST(DumpParameter, TextsOfParameters)
{
    struct Case {
        const char* name;
        Variant value;
        const char* text;
    };
    const Case cases[] = {
        {"site", Variant(QString("http://x")), "site = \"http://x\""},
        {"count", Variant(qint32(7)), "count = 7"},
        {"flag", Variant(false), "flag = False"},
        {"list", Variant(StringArray(1, 10)), "list(1 To 10)"},
        {"list", Variant(StringArray()), "list(Undimensioned Array)"},
        {"callback", Variant::nothing(), "callback = {Nothing: Parameter Dumping Error}"},
        {"callback", Variant(std::make_shared<Object>()), "callback = {Object: Parameter Dumping Error}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DumpFile::rirReportParameter(c.name, c.value), c.text) << c.text;
}
