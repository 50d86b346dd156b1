// The package layer: parts, relationships and content types survive a round
// trip byte for byte; bad packages are refused with the file named and nothing
// written.
#include "platform/word/package/Package.h"
#include "platform/word/WordError.h"
#include "platform/word/model/DocumentModel.h"
#include "tests/support/TempDir.h"
#include "tests/platform/word/PackageCheck.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/ZipFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillo;
using namespace quillo::word;

namespace {

Package samplePackage()
{
    Package p;
    p.setDefaultContentType(QStringLiteral("rels"),
                            QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    p.setDefaultContentType(QStringLiteral("xml"), QStringLiteral("application/xml"));
    p.setPart(QStringLiteral("word/document.xml"), "<w:document/>",
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    p.setPart(QStringLiteral("custom/unknown.bin"), QByteArray("\x00\x01\x02 raw", 8));
    p.addRelationship(QString(), reltype::officeDocument, QStringLiteral("word/document.xml"));
    p.addRelationship(QStringLiteral("word/document.xml"), reltype::hyperlink, QStringLiteral("http://example.org/"),
                      true);
    return p;
}

// Saves bytes over path in a child process whose files may not grow past
// limit bytes (as a full disk stops them); answers the child's exit code and
// the error it reported.
std::pair<int, QString> saveWithFileSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {-1, QString()};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        rlimit rl;
        ::getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &rl);
        int code = 0;
        QByteArray why;
        try {
            Package::saveBytes(path, bytes);
        } catch (const Error& e) {
            code = 3;
            why = e.description().toUtf8();
        }
        (void)!::write(fds[1], why.constData(), size_t(why.size()));
        ::_exit(code);
    }
    ::close(fds[1]);
    QByteArray why;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        why.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(why)};
}

const char* const kMainNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

long errorNumberOf(const std::function<void()>& f, QString* description = nullptr)
{
    try {
        f();
    } catch (const Error& e) {
        if (description)
            *description = e.description();
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(Package, RoundTripKeepsPartsRelationshipsAndContentTypes)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.docx"));
    samplePackage().save(path);

    Package q = Package::open(path);
    EXPECT_EQ(q.partNames().first(), QStringLiteral("[Content_Types].xml"));
    EXPECT_EQ(q.part(QStringLiteral("custom/unknown.bin")), QByteArray("\x00\x01\x02 raw", 8));
    EXPECT_EQ(q.contentType(QStringLiteral("word/document.xml")),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    EXPECT_EQ(q.contentType(QStringLiteral("custom/other.xml")), QStringLiteral("application/xml"));
    auto main = q.relationshipByType(QString(), reltype::officeDocument);
    ASSERT_TRUE(main);
    EXPECT_EQ(Package::resolveTarget(QString(), main->target), QStringLiteral("word/document.xml"));
    auto link = q.relationshipById(QStringLiteral("word/document.xml"), QStringLiteral("rId1"));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->external);
    EXPECT_EQ(link->target, QStringLiteral("http://example.org/"));

    // Untouched parts keep their exact bytes through a second save.
    const QString path2 = dir.file(QStringLiteral("b.docx"));
    q.save(path2);
    Package r = Package::open(path2);
    for (const QString& name : q.partNames())
        EXPECT_EQ(r.part(name), q.part(name)) << name.toStdString();
    EXPECT_EQ(r.partNames(), q.partNames());
}

TEST(Package, RelativeTargetsResolveAgainstTheSourceFolder)
{
    struct Case {
        const char* source;
        const char* target;
        const char* part;
    };
    const Case cases[] = {
        {"word/document.xml", "media/image1.png", "word/media/image1.png"},
        {"word/document.xml", "../customXml/item1.xml", "customXml/item1.xml"},
        {"word/document.xml", "/word/styles.xml", "word/styles.xml"},
        {"", "docProps/core.xml", "docProps/core.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Package::resolveTarget(QString::fromUtf8(c.source), QString::fromUtf8(c.target)),
                  QString::fromUtf8(c.part))
            << c.target;
    EXPECT_EQ(Package::relsPartName(QStringLiteral("word/document.xml")),
              QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_EQ(Package::relsPartName(QString()), QStringLiteral("_rels/.rels"));
}

TEST(Package, BadFilesAreRefusedWithTheFileNamed)
{
    test::TempDir dir;
    QString why;
    EXPECT_EQ(errorNumberOf([&] { Package::open(dir.file(QStringLiteral("missing.docx"))); }, &why), wdErrFileNotFound);
    EXPECT_TRUE(why.contains(QStringLiteral("missing.docx")));

    const QString text = dir.file(QStringLiteral("notes.docx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some text, not a zip");
    f.close();
    EXPECT_EQ(errorNumberOf([&] { Package::open(text); }, &why), wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("notes.docx")));
    EXPECT_TRUE(why.contains(QStringLiteral("not a Word document")));

    // A truncated package.
    QByteArray bytes = samplePackage().toBytes();
    EXPECT_EQ(
        errorNumberOf([&] { Package::fromBytes(bytes.left(bytes.size() / 2), QStringLiteral("cut.docx")); }, &why),
        wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("cut.docx")));

    // A zip without [Content_Types].xml is no package.
    QString missingWhy;
    EXPECT_EQ(errorNumberOf(
                  [&] {
                      Package::fromBytes(test::zipOf({{"readme.txt", "hello"}}), QStringLiteral("plain.zip"));
                  },
                  &missingWhy),
              wdErrBadFile);
    EXPECT_TRUE(missingWhy.contains(QStringLiteral("[Content_Types].xml is missing")));

    // An empty file says so, not that a part is missing.
    const QString empty = dir.file(QStringLiteral("empty.docx"));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    EXPECT_EQ(errorNumberOf([&] { Package::open(empty); }, &why), wdErrBadFile);
    EXPECT_EQ(why, QStringLiteral("The file empty.docx cannot be opened: the file is empty."));

    // Two zip entries of one name (libzip writes none, so the second name is
    // made the first's in the bytes) are named as such, not as a disk error.
    QByteArray twice = test::docxWithBody("<w:p/>", {{"word/documenT.xml", "<w:document/>"}});
    twice.replace("word/documenT.xml", "word/document.xml");
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(twice, QStringLiteral("twice.docx")); }, &why), wdErrBadFile);
    EXPECT_EQ(why, QStringLiteral(
                       "The file twice.docx cannot be opened: the package holds two entries named word/document.xml."));
}

TEST(Package, PartsThatExpandBeyondTheLimitAreRefused)
{
    Package p = samplePackage();
    p.setPart(QStringLiteral("word/bomb.xml"), QByteArray(4 * 1024 * 1024, ' '));
    const QByteArray bytes = p.toBytes();
    EXPECT_LT(bytes.size(), 64 * 1024);  // compresses to almost nothing
    Package::Limits limits;
    limits.maxPartBytes = 1024 * 1024;
    QString why;
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(bytes, QStringLiteral("bomb.docx"), limits); }, &why),
              wdErrBadFile);
    EXPECT_TRUE(why.contains(QStringLiteral("word/bomb.xml")));
    limits = Package::Limits();
    limits.maxTotalBytes = 2 * 1024 * 1024;
    EXPECT_EQ(errorNumberOf([&] { Package::fromBytes(bytes, QStringLiteral("bomb.docx"), limits); }), wdErrBadFile);
    EXPECT_NO_THROW(Package::fromBytes(bytes, QStringLiteral("bomb.docx")));
}

TEST(Package, FailedSaveLeavesTheTargetAsItWas)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("keep.docx"));
    samplePackage().save(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Saving into a folder that does not exist fails and writes nothing.
    EXPECT_EQ(errorNumberOf([&] { samplePackage().save(dir.file(QStringLiteral("no/such/dir/x.docx"))); }),
              wdErrCommandFailed);
    Package p = samplePackage();
    p.setPart(QStringLiteral("word/extra.xml"), "<x/>");
    p.save(path);
    Package q = Package::open(path);
    EXPECT_TRUE(q.hasPart(QStringLiteral("word/extra.xml")));
    EXPECT_NE(before.size(), 0);
}

TEST(Package, SaveThatFailsPartWayKeepsTheOldFileAndSaysWhy)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("keep.docx"));
    samplePackage().save(path);
    const QByteArray before = test::fileBytes(path);
    ASSERT_FALSE(before.isEmpty());

    // A small package (it fits in a write buffer, so only the final flush
    // fails) and a large one that does not compress (it fails in mid-write,
    // and near its end).
    Package big = samplePackage();
    QByteArray noise(300 * 1024, '\0');
    QRandomGenerator rng(7);
    rng.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    big.setPart(QStringLiteral("word/media/noise.bin"), noise);
    const QByteArray small = samplePackage().toBytes();
    const QByteArray large = big.toBytes();
    struct Case {
        const QByteArray* bytes;
        rlim_t limit;
    };
    const Case cases[] = {
        {&small, rlim_t(small.size() / 2)},
        {&large, 4096},
        {&large, rlim_t(large.size() - 10)},
    };
    for (const Case& c : cases) {
        const auto [code, why] = saveWithFileSizeLimit(path, *c.bytes, c.limit);
        EXPECT_EQ(code, 3) << "limit " << c.limit;
        EXPECT_TRUE(why.startsWith(QStringLiteral("The document cannot be saved as ")) &&
                    why.contains(QStringLiteral("keep.docx")))
            << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("larger than this device or this user may write")))
            << why.toStdString();
        EXPECT_EQ(test::fileBytes(path), before) << "limit " << c.limit;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.docx")});
    }
    // With room enough the same save goes through.
    const auto [code, why] = saveWithFileSizeLimit(path, large, rlim_t(large.size() + 1));
    EXPECT_EQ(code, 0) << why.toStdString();
    EXPECT_EQ(test::fileBytes(path), large);
}

TEST(Package, DocmSavedAsDocxBecomesAPlainDocument)
{
    const QByteArray macroType = "application/vnd.ms-word.document.macroEnabled.main+xml";
    const QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"" +
        macroType +
        "\"/>"
        "<Override PartName=\"/word/vbaData.xml\" ContentType=\"application/vnd.ms-word.vbaData+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "</Types>";
    const QByteArray rootRels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                "<Relationship Id=\"rId1\" "
                                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                "officeDocument\" Target=\"word/document.xml\"/>"
                                "</Relationships>";
    const QByteArray docRels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
        "Target=\"vbaProject.bin\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>"
        "</Relationships>";
    const QByteArray vbaRels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/relationships/wordVbaData\" "
        "Target=\"vbaData.xml\"/>"
        "</Relationships>";
    const QByteArray document = QByteArray("<w:document xmlns:w=\"") + kMainNs +
                                "\"><w:body><w:p><w:r><w:t>Macro text</w:t></w:r></w:p></w:body></w:document>";
    const QByteArray styles = QByteArray("<w:styles xmlns:w=\"") + kMainNs + "\"/>";
    const QByteArray docm = test::zipOf(
        {{"[Content_Types].xml", types},
         {"_rels/.rels", rootRels},
         {"word/document.xml", document},
         {"word/_rels/document.xml.rels", docRels},
         {"word/vbaProject.bin", QByteArray("\xd0\xcf\x11\xe0 macros", 10)},
         {"word/_rels/vbaProject.bin.rels", vbaRels},
         {"word/vbaData.xml", "<wne:vbaSuppData xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\"/>"},
         {"word/styles.xml", styles}});

    test::TempDir dir;
    auto model = model::DocumentModel::fromBytes(docm, QStringLiteral("macros.docm"));
    const QString docx = dir.file(QStringLiteral("plain.docx"));
    const QString same = dir.file(QStringLiteral("again.docm"));
    model->save(docx);
    model->save(same);

    EXPECT_EQ(test::packageFaults(test::fileBytes(docx)), QStringList());
    EXPECT_EQ(test::packageFaults(test::fileBytes(same)), QStringList());
    Package plain = Package::open(docx);
    EXPECT_EQ(plain.contentType(QStringLiteral("word/document.xml")),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    for (const char* gone : {"word/vbaProject.bin", "word/_rels/vbaProject.bin.rels", "word/vbaData.xml"})
        EXPECT_FALSE(plain.hasPart(QString::fromLatin1(gone))) << gone;
    for (const Relationship& r : plain.relationships(QStringLiteral("word/document.xml")))
        EXPECT_FALSE(r.type.contains(QStringLiteral("vba"))) << r.type.toStdString();
    EXPECT_TRUE(plain.relationshipByType(QStringLiteral("word/document.xml"), reltype::styles));
    const QByteArray savedTypes = plain.part(QStringLiteral("[Content_Types].xml"));
    for (const char* gone : {"vbaProject", "vbaData", "macroEnabled"})
        EXPECT_FALSE(savedTypes.contains(gone)) << gone << " in " << savedTypes.constData();
    EXPECT_TRUE(savedTypes.contains("/word/styles.xml"));
    auto reopened = model::DocumentModel::open(docx);
    EXPECT_TRUE(reopened->package().part(QStringLiteral("word/document.xml")).contains("Macro text"));

    // Saved under its own kind, the macros stay.
    Package kept = Package::open(same);
    EXPECT_EQ(kept.contentType(QStringLiteral("word/document.xml")), QString::fromLatin1(macroType));
    EXPECT_TRUE(kept.hasPart(QStringLiteral("word/vbaProject.bin")));
    EXPECT_TRUE(kept.hasPart(QStringLiteral("word/vbaData.xml")));
}

TEST(Package, EntriesThatAreNotPartNamesAreNeitherReadNorWritten)
{
    const QByteArray types = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                             "<Default Extension=\"txt\" ContentType=\"text/plain\"/></Types>";
    const char* const bad[] = {
        "../../evil.txt", "word/../../evil.txt",    "/etc/evil.txt",      "word\\..\\..\\evil.txt",
        "C:/evil.txt",    "word//double.xml",       "./word/dot.xml",     "word/./dot.xml",
        "word/trailing.", "word/%2e%2e%2Fevil.txt", "word/tab\tname.xml",
    };
    std::vector<std::pair<const char*, QByteArray>> entries{{"[Content_Types].xml", types}, {"word/good.xml", "<ok/>"}};
    for (const char* name : bad)
        entries.push_back({name, "x"});
    const QByteArray zip = test::zipOf(entries);
    ASSERT_EQ(test::zipEntryNames(zip).size(), qsizetype(entries.size()));  // the fixture does hold them

    Package p = Package::fromBytes(zip, QStringLiteral("odd.docx"));
    EXPECT_EQ(p.partNames(), (QStringList{QStringLiteral("[Content_Types].xml"), QStringLiteral("word/good.xml")}));
    EXPECT_EQ(test::zipEntryNames(p.toBytes()), p.partNames());
    EXPECT_EQ(test::packageFaults(p.toBytes()), QStringList());
    for (const char* name : bad) {
        EXPECT_FALSE(Package::isValidPartName(QString::fromUtf8(name))) << name;
        EXPECT_EQ(errorNumberOf([&] { p.setPart(QString::fromUtf8(name), "x"); }), wdErrBadParameter) << name;
    }
    for (const char* name :
         {"[Content_Types].xml", "word/_rels/document.xml.rels", "customXml/item1.xml", "word/media/image 1.png"})
        EXPECT_TRUE(Package::isValidPartName(QString::fromUtf8(name))) << name;
}

TEST(Package, ASaveRemovesWhatAKilledSaveOfItsTargetLeftAndNothingElse)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("keep.docx"));
    samplePackage().save(path);
    const QDir folder(dir.path());
    const auto entries = [&] {
        QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };

    // A save killed by a signal in mid-write (a write past the file size
    // limit sends SIGXFSZ, whose default ends the process) leaves its
    // temporary file.
    Package big = samplePackage();
    QByteArray noise(256 * 1024, '\0');
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    big.setPart(QStringLiteral("word/media/noise.bin"), noise);
    const QByteArray bytes = big.toBytes();
    const pid_t pid = ::fork();
    if (pid == 0) {
        rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        rlimit size{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &size);
        try {
            Package::saveBytes(path, bytes);
        } catch (...) {
            // The parent reads the signal the size limit sends; a save that
            // throws instead ends the child with the exit below, and the
            // test fails on that.
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const QStringList leftover = folder.entryList({QStringLiteral(".keep.docx.*.tmp")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(leftover.size(), 1);

    // Files that are not a leftover of this target's save: other names, a
    // folder, a link, and the temporary file of a save under way elsewhere
    // (it holds a lock on it).
    const QString outside = dir.file(QStringLiteral("outside.txt"));
    for (const char* name :
         {"outside.txt", ".keep.docx.ABC.tmp", ".keep.docx.abc.tmp.bak", "keep.docx.abc.tmp", ".other.docx.abc.tmp",
          ".keep.docx.12345678.tmp", ".keep.docx..tmp", ".keep.docx.busy.tmp"}) {
        QFile f(dir.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
        f.write("mine");
    }
    ASSERT_TRUE(folder.mkdir(QStringLiteral(".keep.docx.dir.tmp")));
    ASSERT_TRUE(QFile::link(outside, dir.file(QStringLiteral(".keep.docx.link.tmp"))));
    const int busy = ::open(QFile::encodeName(dir.file(QStringLiteral(".keep.docx.busy.tmp"))).constData(), O_RDWR);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX | LOCK_NB), 0);

    QStringList expected = entries();
    expected.removeAll(leftover.first());
    const QByteArray saved = samplePackage().toBytes();
    Package::saveBytes(path, saved);
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(test::fileBytes(outside), QByteArray("mine"));
    EXPECT_EQ(test::fileBytes(path), saved);
    ::close(busy);
}

TEST(Package, TwoProgramsSavingOneTargetLeaveEachOtherSaveAlone)
{
    // Each save clears leftovers of the target before it writes; the other
    // program's temporary file, locked while its save is under way, is not one.
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("shared.docx"));
    const QByteArray bytes = samplePackage().toBytes();
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < 150; ++i) {
                try {
                    Package::saveBytes(path, bytes);
                } catch (const Error& e) {
                    if (!failures)
                        std::fprintf(stderr, "%s\n", e.description().toUtf8().constData());
                    ++failures;
                }
            }
            ::_exit(failures > 0 ? 3 : 0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shared.docx")});
    EXPECT_EQ(test::fileBytes(path), bytes);
}

namespace {

// The messages of the engine's log category while it lives.
class EngineLog {
public:
    EngineLog()
    {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (context.category && QByteArray(context.category) == "quillo.word")
                lines().append(message);
        });
    }
    ~EngineLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }

private:
    QtMessageHandler previous_;
};

}  // namespace

TEST(Package, PartNamesDifferingInCaseAndTargetsOutsideThePackageAreNotWrittenBack)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray rootRels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                "<Relationship Id=\"rId1\" Type=\"" +
                                rel +
                                "officeDocument\" Target=\"word/DOCUMENT.xml\"/>"
                                "<Relationship Id=\"rId2\" Type=\"" +
                                rel +
                                "custom\" Target=\"../../etc/passwd\"/>"
                                "<Relationship Id=\"rId3\" Type=\"" +
                                rel +
                                "hyperlink\" Target=\"../../linked.txt\" TargetMode=\"External\"/>"
                                "</Relationships>";
    const QByteArray docRels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               "<Relationship Id=\"rId1\" Type=\"" +
                               rel +
                               "styles\" Target=\"styles.xml\"/>"
                               "<Relationship Id=\"rId2\" Type=\"" +
                               rel +
                               "image\" Target=\"media/../../../secret.png\"/>"
                               "<Relationship Id=\"rId3\" Type=\"" +
                               rel +
                               "customXml\" Target=\"../customXml/item1.xml\"/>"
                               "</Relationships>";
    auto document = [](const char* text) {
        return QByteArray("<w:document xmlns:w=\"") + kMainNs + "\"><w:body><w:p><w:r><w:t>" + text +
               "</w:t></w:r></w:p></w:body></w:document>";
    };
    const QByteArray types =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>";
    const QByteArray docx = test::zipOf({{"[Content_Types].xml", types},
                                         {"_rels/.rels", rootRels},
                                         {"word/document.xml", document("first")},
                                         {"word/DOCUMENT.xml", document("second")},
                                         {"Word/Document.XML", document("third")},
                                         {"word/_rels/document.xml.rels", docRels},
                                         {"word/styles.xml", QByteArray("<w:styles xmlns:w=\"") + kMainNs + "\"/>"},
                                         {"customXml/item1.xml", "<item/>"}});

    EngineLog log;
    auto model = model::DocumentModel::fromBytes(docx, QStringLiteral("odd.docx"));
    EXPECT_EQ(model->main().text().left(5), QStringLiteral("first"));  // the part read first, whatever the case asked
    const QStringList lines = EngineLog::lines();
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("odd.docx: the part word/DOCUMENT.xml is left out: its name differs only in "
                                        "letter case from the part word/document.xml."),
                         QStringLiteral("odd.docx: the part Word/Document.XML is left out: its name differs only in "
                                        "letter case from the part word/document.xml."),
                         QStringLiteral("odd.docx: the relationship rId2 of the package is dropped: its target "
                                        "../../etc/passwd is outside the package."),
                         QStringLiteral("odd.docx: the relationship rId2 of word/document.xml is dropped: its target "
                                        "media/../../../secret.png is outside the package."),
                     }));

    const QByteArray saved = model->toBytes();
    EXPECT_EQ(test::packageFaults(saved), QStringList());
    const QStringList names = test::zipEntryNames(saved);
    EXPECT_EQ(names.filter(QStringLiteral("word/document.xml"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("word/document.xml")});
    QSet<QString> folded;
    for (const QString& n : names) {
        EXPECT_FALSE(folded.contains(n.toLower())) << n.toStdString();
        folded.insert(n.toLower());
    }
    Package back = Package::fromBytes(saved, QStringLiteral("back.docx"));
    EXPECT_TRUE(back.part(QStringLiteral("word/document.xml")).contains("first"));
    auto ids = [&](const QString& source) {
        QStringList out;
        for (const Relationship& r : back.relationships(source))
            out << r.id + QLatin1Char(' ') + r.target;
        return out;
    };
    EXPECT_EQ(ids(QString()),
              (QStringList{QStringLiteral("rId1 word/DOCUMENT.xml"), QStringLiteral("rId3 ../../linked.txt")}));
    EXPECT_EQ(ids(QStringLiteral("word/document.xml")),
              (QStringList{QStringLiteral("rId1 styles.xml"), QStringLiteral("rId3 ../customXml/item1.xml")}));
}
