// Real catalogue records: the sample USMARC records yaz-ztest serves,
// rendered as the catalogue searcher renders them, kept as fixtures in
// data/ztest/ and read into result rows; and a check against a running
// yaz-ztest that the fixtures are what it serves.
#include "search/sources/KwLibraryInterface.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ZTestServer.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>
#include <yaz/zoom.h>

using namespace quillo;
using namespace quillo::search;

namespace fixturetest {

// The fixture files, with the position of each record in yaz-ztest's
// "Default" database (from 1).
struct ZTestRecord {
    int position;
    const char* file;
    const char* row;  // the result row with the location "L"
};

// Worked by hand from the author and title rules.
const ZTestRecord kZTestRecords[] = {
    {1, "01-how-to-program.txt", "Jack Collins~~~How to program a computer~~~~~~~~~L~~~"},
    // The statement of responsibility runs to several clauses: the last ";"
    // clause goes, "by" and the first "the" cut, and "and " becomes ", and ".
    {3, "03-anger-camera-workshop.txt",
     "Biomedical Computer Laboratory , and the Nuclear Medicine Division, Department of Radiology, School of "
     "Medicine, Washington University, St. Louis, January 18-22, 1971~~~Computer processing of dynamic images from "
     "an Anger scintillation camera: the proceedings of a workshop~~~~~~~~~L~~~"},
    {4, "04-computer-bible.txt", "J. Arthur Baird, David Noel Freedman, ed~~~The Computer Bible~~~~~~~~~L~~~"},
    {5, "05-puget-sound.txt",
     "John W. Mairs, Eugene A. Hoerauf~~~The Puget Sound Region: a portfolio of thematic computer maps~~~~~~~~~L~~~"},
    // "... [et al.]" becomes ", et al", the editor ", ed"; the subtitle's
    // "..." loses one period as a subfield and one more as the title's end.
    {6, "06-reconstruction-tomography.txt",
     "Michel M. Ter-Pogossian, et al, ed~~~Reconstruction tomography in diagnostic radiology and nuclear medicine: "
     "proceedings of the workshop .~~~~~~~~~L~~~"},
    // "editor[s]" loses its bracket and marks an editor; "for" (a whole
    // word) then cuts the rest.
    {7, "07-image-pattern-workshop.txt",
     "Workshop on Standards~~~Computer science & technology: proceedings of a workshop held at the National Bureau "
     "of Standards, Gaithersburg, MD, June 3-4, 1976~~~~~~~~~L~~~"},
    // Only the last ";" clause goes.
    {13, "13-four-psalms.txt",
     "George Adam Smith ; introduction by F.F. Bruce~~~Four psalms: XXIII, XXXVI, LII, CXXI~~~~~~~~~L~~~"},
    {16, "16-late-shift.txt",
     "Bill Carter~~~The late shift: Letterman, Leno, and the network battle for the night~~~~~~~~~L~~~"},
};

QString fixtureText(const char* file)
{
    QFile f(QStringLiteral(QUILLO_SEARCH_TEST_DATA "/ztest/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace fixturetest

using namespace fixturetest;

TEST(CatalogueFixtures, ZTestRecordsGiveTheirRows)
{
    test::FakeErrorReport::Installation fake;
    auto source = std::make_shared<KwLibraryInterface>();
    for (const ZTestRecord& r : kZTestRecords) {
        const QString text = fixtureText(r.file);
        ASSERT_FALSE(text.isEmpty()) << r.file;
        EXPECT_EQ(source->getKeyValues(text + QChar(0x0008) + QStringLiteral("L")), QString::fromUtf8(r.row)) << r.file;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(CatalogueFixtures, AreWhatYazZtestServes)
{
    test::ZTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.startFailure().toStdString();

    ZOOM_options options = ZOOM_options_create();
    ZOOM_options_set(options, "preferredRecordSyntax", "USmarc");
    ZOOM_options_set(options, "databaseName", "Default");
    ZOOM_connection connection = ZOOM_connection_create(options);
    ZOOM_connection_connect(connection, server.host().toUtf8().constData(), server.port());
    const char* message = nullptr;
    const char* info = nullptr;
    ASSERT_EQ(ZOOM_connection_error(connection, &message, &info), 0) << message;
    ZOOM_resultset set = ZOOM_connection_search_pqf(connection, "@attr 1=4 24");
    ASSERT_EQ(ZOOM_connection_error(connection, &message, &info), 0) << message;
    for (const ZTestRecord& r : kZTestRecords) {
        ZOOM_record record = ZOOM_resultset_record(set, size_t(r.position - 1));
        ASSERT_TRUE(record) << r.file;
        int length = 0;
        const char* bytes = ZOOM_record_get(record, "render;charset=marc8,utf-8", &length);
        const QString served = QString::fromUtf8(bytes, length).normalized(QString::NormalizationForm_C);
        EXPECT_EQ(served, fixtureText(r.file)) << r.file;
    }
    ZOOM_resultset_destroy(set);
    ZOOM_connection_destroy(connection);
    ZOOM_options_destroy(options);
}

TEST(CatalogueFixtures, AMissingServerProgramNamesTheSetUpScript)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArrayLiteral("/nonexistent-quillo-path"));
    test::ZTestServer server;
    qputenv("PATH", path);
    EXPECT_FALSE(server.isRunning());
    EXPECT_TRUE(server.startFailure().contains(QStringLiteral("scripts/setup-deps")))
        << server.startFailure().toStdString();
    EXPECT_EQ(server.serverEntry(), QStringLiteral("127.0.0.1:%1/Default").arg(server.port()));
}
