// The README's commands name only options and macros the program lists in
// its help: both come from the program's own tables, and a rename there
// must not leave the user's page pointing at something that is gone.
#include "platform/host/Program.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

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
        EXPECT_TRUE(help.contains(option)) << "the README names the option " << option.toStdString()
                                           << ", which --help does not list";
}
