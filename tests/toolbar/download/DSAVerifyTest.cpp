#include "toolbar/download/DLLFunctions.h"
#include "toolbar/download/DSAVerify.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/registry/RegistryStore.h"
#include "platform/resources/ResourceWriter.h"
#include "toolbar/download/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/PackageTestKeys.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::toolbar::download {

namespace {

const QString kDate = QStringLiteral("2008/01/01");

// A package of settings lines 1 to n and pictures by id, and its header.
resources::ResourcePackage package(int lines, QList<quint16> pictures)
{
    resources::ResourcePackage p;
    for (int k = 1; k <= lines; ++k)
        p.strings[quint32(k)] = QStringLiteral("2008/01/01$2099/01/01$D1$$$10000$https://a.org/%1").arg(k);
    for (quint16 id : pictures)
        p.custom[id] = QByteArray(100 + id, char('a' + id));
    return p;
}

// Signs a package: string 0 becomes the signature of its message and the date.
resources::ResourcePackage signedWith(resources::ResourcePackage p, const QByteArray& privateKey)
{
    p.strings[0] = QStringLiteral("00$") + kDate;
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    DSAVerify counter{QByteArray()};
    const QByteArray message = DSAVerify::signedMessage(h, counter.largestStringIdInResource(h));
    resources::FreeLibrary(h);
    p.strings[0] = QString::fromLatin1(test::signPackageMessage(message, privateKey)) + QLatin1Char('$') + kDate;
    return p;
}

struct Result {
    qint32 count;
    QString signature;
};

Result verify(const resources::ResourcePackage& p, const QByteArray& publicKey = test::kPackageTestPublicKey)
{
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    EXPECT_NE(h, 0);
    DSAVerify verifier(publicKey);
    QString signature = QStringLiteral("as passed");
    const qint32 count = verifier.verifyModule(h, signature);
    resources::FreeLibrary(h);
    return {count, signature};
}

}  // namespace

TEST(PackageCount, ProbesByFivesThenStepsDown)
{
    test::FakeErrorReport::Installation errors;
    const struct {
        const char* what;
        QList<quint32> ids;
        qint32 n;
    } cases[] = {
        {"strings 0 to 3", {0, 1, 2, 3}, 3},
        {"only string 0", {0}, 0},
        {"7 missing of 0 to 8", {0, 1, 2, 3, 4, 5, 6, 8}, 8},
        {"0 to 12 without 10", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, 9},
        {"0 to 10", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
    };
    for (const auto& c : cases) {
        resources::ResourcePackage p;
        for (quint32 id : c.ids)
            p.strings[id] = QStringLiteral("x");
        const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
        DSAVerify verifier{QByteArray()};
        EXPECT_EQ(verifier.numAds(h), c.n) << c.what;
        resources::FreeLibrary(h);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(PackageCheck, PassesForTheSignedPackageAndFailsForEveryChangeTheReadersSee)
{
    test::FakeErrorReport::Installation errors;
    const resources::ResourcePackage good = signedWith(package(8, {2, 3, 4, 5, 6, 7, 8}), test::kPackageTestPrivateKey);
    const Result passed = verify(good);
    EXPECT_EQ(passed.count, 7);
    EXPECT_EQ(passed.signature, good.strings[0].section(QLatin1Char('$'), 0, 0));
    EXPECT_FALSE(passed.signature.isEmpty());

    const struct {
        const char* what;
        std::function<void(resources::ResourcePackage&)> change;
        bool passes;
    } cases[] = {
        {"a byte of picture 2", [](auto& p) { p.custom[2][0] = 'Z'; }, false},
        {"a byte of picture 8", [](auto& p) { p.custom[8][50] = 'Z'; }, false},
        {"picture 1 added", [](auto& p) { p.custom[1] = "new"; }, false},
        {"picture 5 removed", [](auto& p) { p.custom.remove(5); }, false},
        {"picture 3 moved to 1", [](auto& p) { p.custom[1] = p.custom.take(3); }, false},
        {"a settings line", [](auto& p) { p.strings[4] += QStringLiteral("x"); }, false},
        {"the next-check date", [](auto& p) { p.strings[0].replace(kDate, QStringLiteral("2008/01/02")); }, false},
        {"a picture beyond N", [](auto& p) { p.custom[20] = "later"; }, true},
        {"a string after a hole at a probe", [](auto& p) { p.strings[11] = QStringLiteral("later"); }, true},
        {"no $ in the header", [](auto& p) { p.strings[0] = p.strings[0].section(QLatin1Char('$'), 0, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resources::ResourcePackage p = good;
        c.change(p);
        const Result r = verify(p);
        EXPECT_EQ(r.signature.isEmpty(), !c.passes);
        EXPECT_EQ(r.count, 7);
    }
    EXPECT_EQ(verify(good, QByteArray()).signature, QString());  // no key: every check fails
    EXPECT_EQ(verify(signedWith(package(8, {2, 3}), test::kPackageOtherPrivateKey)).signature, QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(PackageCheck, OnlyStringZeroSignsTheFramingAlone)
{
    test::FakeErrorReport::Installation errors;
    const resources::ResourcePackage p = signedWith(package(0, {}), test::kPackageTestPrivateKey);
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    QByteArray expected("QuilloImages signed content 2\n");
    expected += QByteArray::fromHex("0a000000");  // the date's ten units
    for (QChar c : kDate)
        expected += char(c.unicode()), expected += '\0';
    EXPECT_EQ(DSAVerify::signedMessage(h, 0), expected);
    resources::FreeLibrary(h);
    const Result r = verify(p);
    EXPECT_EQ(r.count, -1);
    EXPECT_FALSE(r.signature.isEmpty());
}

TEST(PackageCheck, SignatureTextMustBeStrictHexDer)
{
    test::FakeErrorReport::Installation errors;
    const resources::ResourcePackage good = signedWith(package(3, {2}), test::kPackageTestPrivateKey);
    const QString hex = good.strings[0].section(QLatin1Char('$'), 0, 0);
    const QByteArray der = QByteArray::fromHex(hex.toLatin1());
    // The parts of the DER: 30 L 02 Lr r 02 Ls s.
    const int lr = uchar(der[3]);
    const QByteArray r = der.mid(4, lr), s = der.mid(4 + lr + 2);
    const auto integer = [](const QByteArray& v) { return QByteArray(1, 0x02) + char(v.size()) + v; };
    const auto sequence = [](const QByteArray& body) { return QByteArray(1, 0x30) + char(body.size()) + body; };
    const auto text = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); };
    // q of the test key: 256 bits, the top byte of which any r and s stay below.
    const struct {
        const char* what;
        QString signature;
        bool passes;
    } cases[] = {
        {"as signed", hex, true},
        {"lower case", hex.toLower(), true},
        {"empty", QString(), false},
        {"an odd count", hex + QLatin1Char('0'), false},
        {"a non-hex character", hex.left(hex.size() - 1) + QLatin1Char('G'), false},
        {"three INTEGERs", text(sequence(integer(r) + integer(s) + integer("\x01"))), false},
        {"a byte after the SEQUENCE", hex + QStringLiteral("00"), false},
        {"r = 0", text(sequence(integer(QByteArray(1, 0)) + integer(s))), false},
        {"s negative", text(sequence(integer(r) + integer(QByteArray(1, char(0x80)) + s))), false},
        {"r with a needless zero",
         text(sequence(integer(QByteArray(2, 0) + r.right(r.size() - (r[0] == 0 ? 1 : 0))) + integer(s))), false},
        {"a long-form length", text(QByteArray("\x30\x81", 2) + char(der.size() - 2) + der.mid(2)), false},
        {"truncated", hex.left(hex.size() - 4), false},
        {"s = q or above", text(sequence(integer(r) + integer(QByteArray(1, 0) + QByteArray(32, char(0xFF))))), false},
    };
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(good));
    DSAVerify verifier(test::kPackageTestPublicKey);
    const QByteArray message = DSAVerify::signedMessage(h, verifier.numAds(h));
    resources::FreeLibrary(h);
    for (const auto& c : cases) {
        EXPECT_EQ(verifier.verifySignature(message, c.signature), c.passes) << c.what;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(PackageCheck, FilesAreOpenedAsDataAndClosedAgain)
{
    test::FakeErrorReport::Installation errors;
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("QuilloImages.dll"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(resources::writeResourceLibrary(signedWith(package(8, {2, 3, 4}), test::kPackageTestPrivateKey)));
    f.close();
    DSAVerify verifier(test::kPackageTestPublicKey);
    QString signature;
    EXPECT_EQ(verifier.verifyDLL(path, signature), 7);
    EXPECT_FALSE(signature.isEmpty());
    EXPECT_TRUE(QFile::remove(path));  // not held open

    signature = QStringLiteral("unchanged");
    EXPECT_EQ(verifier.verifyDLL(dir.file(QStringLiteral("missing.dll")), signature), 0);
    EXPECT_EQ(signature, QStringLiteral("unchanged"));
}

TEST(PackageStrings, GetStringReadsThroughTheAnsiCodePageCutsAt511AndEndsAtTheTerminator)
{
    resources::ResourcePackage p;
    p.strings[1] = QString(600, QLatin1Char('x'));
    p.strings[5] = QString::fromUtf8("caf\u00e9 \u0142\u00f3d\u017a");
    p.strings[2] = QStringLiteral("line") + QChar(0) + QStringLiteral("   ");
    p.strings[3] = QString(QChar(0)) + QStringLiteral("hidden");
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    EXPECT_EQ(DLLFunctions::getString(h, 1), QString(511, QLatin1Char('x')));
    EXPECT_EQ(DLLFunctions::getString(h, 2), QStringLiteral("line"));
    EXPECT_EQ(DLLFunctions::getString(h, 3), QString());
    EXPECT_EQ(DLLFunctions::getString(h, 4), QString());
    EXPECT_EQ(DLLFunctions::getString(h, -1), QString());
    // Through Windows-1252, which has "é" and "ó" but not "ł" and "ź".
    EXPECT_EQ(DLLFunctions::getString(h, 5), QString::fromUtf8("caf\u00e9 ?\u00f3d?"));
    resources::FreeLibrary(h);
}

TEST(PackageCheck, TheEntryClassMakesVerifiersWithTheMachineKey)
{
    test::FakeErrorReport::Installation errors;
    registry::RegistryStore machine([] {
        auto o = registry::RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }());
    const resources::ResourcePackage p = signedWith(package(3, {2}), test::kPackageTestPrivateKey);
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    registerQuilloToolbarDownload(ObjectFactory::instance());
    auto download = ObjectFactory::instance().require<IToolbarDownload>(QString::fromLatin1(kProgId),
                                                                        QStringLiteral("QuilloToolbarDownload"));
    QString signature;
    EXPECT_EQ(download->CreateDSAVerify()->verifyModule(h, signature), 2);
    EXPECT_EQ(signature, QString());  // no key stored yet

    machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), kPackageKeySetting,
                     registry::Value::fromString(QString::fromLatin1(test::kPackageTestPublicKey)));
    EXPECT_EQ(download->CreateDSAVerify()->verifyModule(h, signature), 2);
    EXPECT_FALSE(signature.isEmpty());
    machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
    resources::FreeLibrary(h);
}

TEST(DeliveredPackage, VerifiesUnderTheCommittedKeyWithSevenPictures)
{
    test::FakeErrorReport::Installation errors;
    const QString dir = QStringLiteral(QUILLO_PACKAGE_DIR);
    QFile keyFile(dir + QStringLiteral("/AdvertisementPackageKey.pem"));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    DSAVerify verifier(keyFile.readAll());
    const QString path = dir + QStringLiteral("/QuilloImages.dll");
    QString signature;
    EXPECT_EQ(verifier.verifyDLL(path, signature), 7);
    EXPECT_FALSE(signature.isEmpty());

    const resources::Handle h = resources::LoadLibraryAsDataFile(path);
    EXPECT_TRUE(DLLFunctions::getString(h, 1).startsWith(QStringLiteral("StartDate$EndDate$Repeat$")));
    EXPECT_FALSE(resources::findResource(h, resources::kCustom, 1));
    for (quint16 id = 2; id <= 8; ++id) {
        const auto bytes = resources::loadResource(h, resources::kCustom, id);
        ASSERT_TRUE(bytes) << id;
        EXPECT_EQ(QImage::fromData(*bytes, "JPEG").size(), QSize(223, 32)) << id;
        EXPECT_TRUE(DLLFunctions::getString(h, id).contains(QStringLiteral("$https://www.quillopaper.com/"))) << id;
    }
    resources::FreeLibrary(h);

    // The build's copy in the common application folder is the same file.
    QFile delivered(path),
        copy(QStringLiteral(QUILLO_BUILD_DIR) + QStringLiteral("/share/Vendrake/QuilloPaper/QuilloImages.dll"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), delivered.readAll());
}

TEST(PackageCheck, SingleByteChangesFailClearlyAndNeverCrash)
{
    test::FakeErrorReport::Installation errors;
    const QByteArray good =
        resources::writeResourceLibrary(signedWith(package(8, {2, 3, 4, 5}), test::kPackageTestPrivateKey));
    DSAVerify verifier(test::kPackageTestPublicKey);
    quint32 seed = 2024;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    int passed = 0;
    for (int i = 0; i < 1000; ++i) {
        QByteArray bytes = good;
        const qsizetype at = qsizetype(next() % quint32(bytes.size()));
        const char before = bytes[at];
        bytes[at] = char(before ^ char(1 + (next() >> 16) % 255));
        const resources::Handle h = resources::LoadLibraryFromBytes(bytes);
        if (h == 0)
            continue;
        QString signature;
        verifier.verifyModule(h, signature);
        for (qint32 id = 0; id <= 10; ++id)
            DLLFunctions::getString(h, id);
        resources::FreeLibrary(h);
        if (!signature.isEmpty())
            ++passed;
    }
    // A change in the padding, or in a part nobody reads, may pass; most fail.
    EXPECT_LT(passed, 500);
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace quillo::toolbar::download
