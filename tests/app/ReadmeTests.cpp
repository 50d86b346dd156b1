// The README's commands name only options and macros the program lists in
// its help: both come from the program's own tables, and a rename there
// must not leave the user's page pointing at something that is gone. Its
// catalogue example, run as written, starts a test server on this computer
// only, at the address its settings file names where the program looks;
// the service's setting is named by the key the program reads.
#include "errors/Settings.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "search/sources/LibraryServers.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZTestServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString readme()
{
    QFile file(QStringLiteral(QUILLO_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every match of the pattern's first group in the text.
QSet<QString> matches(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

}  // namespace

TEST(Readme, NamesOnlyTheOptionsAndMacrosTheHelpLists)
{
    const QString text = readme();
    ASSERT_FALSE(text.isEmpty()) << "README.md not found";
    const QString help = quillo::host::helpText();

    const QSet<QString> macros = matches(text, QStringLiteral("--macro ([A-Za-z0-9]+)"));
    EXPECT_TRUE(macros.contains(QStringLiteral("ApplyQuilloPaper")));
    for (const QString& macro : macros)
        EXPECT_TRUE(help.contains(QRegularExpression(QStringLiteral("\\n  %1 ").arg(macro))))
            << "the README names the macro " << macro.toStdString() << ", which --help does not list";

    const QSet<QString> options = matches(text, QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*(?:=[a-z]+)?)"));
    EXPECT_TRUE(options.contains(QStringLiteral("--exit")));
    for (const QString& option : options)
        EXPECT_TRUE(help.contains(option))
            << "the README names the option " << option.toStdString() << ", which --help does not list";
}

namespace {

// The lines of the README's indented example that begins with `first`,
// up to the next blank line, without their indentation.
QStringList exampleLines(const QString& text, const QString& first)
{
    QStringList lines;
    bool in = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!in && line.startsWith(QStringLiteral("    ") + first))
            in = true;
        if (in && line.trimmed().isEmpty())
            break;
        if (in)
            lines << line.mid(4);
    }
    return lines;
}

bool connects(const QString& host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    return socket.waitForConnected(1000);
}

}  // namespace

TEST(Readme, TheCatalogueExampleServesOnThisComputerAtTheAddressItsSettingsName)
{
    const QStringList lines = exampleLines(readme(), QStringLiteral("yaz-ztest"));
    ASSERT_GE(lines.size(), 3) << "no catalogue example";
    // Another port than the README's, so that tests running at once and a
    // server a reader left running never meet.
    const QString port = QString::number(quillo::test::ZTestServer::freePort());
    QString command = lines.first();
    ASSERT_TRUE(command.endsWith(QStringLiteral(" &"))) << command.toStdString();
    command.chop(2);
    command.replace(QStringLiteral("9999"), port);

    quillo::test::TempDir folder;
    QStringList arguments = QProcess::splitCommand(command);
    const QString program = arguments.takeFirst();
    QProcess server;
    server.setWorkingDirectory(folder.path());
    server.start(program, arguments);
    ASSERT_TRUE(server.waitForStarted()) << command.toStdString();
    bool listening = false;
    for (int i = 0; i < 100 && !listening; ++i) {
        listening = connects(QStringLiteral("127.0.0.1"), quint16(port.toUInt()));
        if (!listening)
            QTest::qWait(50);
    }
    EXPECT_TRUE(listening) << command.toStdString();
    // It writes nothing into the folder it runs in (no log file named after
    // an address).
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

    // The settings file the example writes names that server for the
    // Library of Congress, under the key the catalogue search reads.
    const qsizetype from = lines.indexOf(QRegularExpression(QStringLiteral(".*<<'EOF'$")));
    const qsizetype to = lines.indexOf(QStringLiteral("EOF"));
    ASSERT_TRUE(from >= 0 && to > from) << lines.join(u'\n').toStdString();
    quillo::test::TempDir settings;
    QFile hive(settings.path() + QStringLiteral("/HKEY_CURRENT_USER.json"));
    ASSERT_TRUE(hive.open(QIODevice::WriteOnly));
    hive.write(lines.mid(from + 1, to - from - 1).join(u'\n').replace(QStringLiteral("9999"), port).toUtf8());
    hive.close();
    quillo::registry::RegistryStore::Options options;
    options.userDirectory = settings.path();
    options.machineDirectory = settings.path();
    quillo::registry::RegistryStore store(options);
    const auto value =
        store.value(quillo::registry::Hive::CurrentUser, QString::fromLatin1(quillo::search::kCatalogueServersKey),
                    QStringLiteral("Library of Congress"));
    ASSERT_TRUE(value.has_value());
    const QString address = value->toString().value_or(QString());
    EXPECT_EQ(address, QStringLiteral("127.0.0.1:%1/Default").arg(port));
    const QStringList hostPort = address.section(QLatin1Char('/'), 0, 0).split(QLatin1Char(':'));
    ASSERT_EQ(hostPort.size(), 2);
    EXPECT_TRUE(connects(hostPort.at(0), quint16(hostPort.at(1).toUInt())));

    server.kill();
    server.waitForFinished();
}

TEST(Readme, TheServiceAddressSettingIsNamedByTheKeyTheProgramReads)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("value `ServiceAddress` under `([^`]+)` of the machine's")).match(readme());
    ASSERT_TRUE(m.hasMatch()) << "the README names no key for \"ServiceAddress\"";
    EXPECT_EQ(m.captured(1).compare(QString::fromLatin1(quillo::errors::kProductKey), Qt::CaseInsensitive), 0)
        << m.captured(1).toStdString();
}
