#include "addin/CommandMap.h"
#include "paper/main/Main2.h"
#include "platform/host/CommandBars.h"
#include "platform/host/CommandIds.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"
#include "references/Main2.h"
#include "toolbar/main/Main2.h"
#include "toolbar/ribbon/ControlTable.h"

#include <gtest/gtest.h>

namespace quillo {

namespace {

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The command names each library's own table runs, as spelt there.
QStringList libraryTable(addin::Implementor who)
{
    switch (who) {
    case addin::Implementor::Paper:
        return paper::Main2::commandNames();
    case addin::Implementor::Reference:
        return reference::Main2::commandNames();
    case addin::Implementor::Toolbar:
        return toolbar::Main2::commandNames();
    case addin::Implementor::Test:
        break;
    }
    return {};
}

// A command that the glue routes, spelt as the map and its library's table
// spell it (the glue ignores case, so a drifted spelling would still run:
// this is the check that keeps one spelling).
void expectRouted(const QString& command, const char* from)
{
    const std::optional<addin::Implementor> who = addin::implementorOf(command);
    ASSERT_TRUE(who.has_value()) << from << " names " << command.toStdString() << ", which no library serves";
    EXPECT_TRUE(addin::commandsOf(*who).contains(command))
        << from << " spells " << command.toStdString() << " unlike the command map";
    EXPECT_TRUE(libraryTable(*who).contains(command))
        << from << " spells " << command.toStdString() << " unlike the " << addin::implementorName(*who).toStdString()
        << " library's table";
}

void collectActions(const host::CommandBarControlsPtr& controls, QStringList& actions)
{
    for (const host::CommandBarControlPtr& c : controls->all()) {
        if (!c->OnAction().isEmpty())
            actions << c->OnAction();
        if (c->Type() == host::msoControlPopup)
            collectActions(c->Controls(), actions);
    }
}

}  // namespace

TEST(CommandIds, EachLibraryRunsExactlyTheCommandsTheMapGivesIt)
{
    // The reference library also runs the update of the citations, which the
    // glue sends by itself after the paper's updating commands.
    const QStringList sentByTheGlue{QString::fromLatin1(host::commandIds::kUpdateCitations)};
    for (addin::Implementor who :
         {addin::Implementor::Paper, addin::Implementor::Reference, addin::Implementor::Toolbar})
        EXPECT_EQ(
            sorted(addin::commandsOf(who) + (who == addin::Implementor::Reference ? sentByTheGlue : QStringList())),
            sorted(libraryTable(who)))
            << addin::implementorName(who).toStdString();
}

TEST(CommandIds, EveryMacroRibbonControlAndBarItemReachesARoutedCommand)
{
    // Each command macro of the template hands on a routed command.
    QStringList macros;
    for (const host::TemplateMacro& m : host::templateMacros()) {
        macros << QString::fromLatin1(m.name);
        if (m.command)
            expectRouted(QString::fromLatin1(m.command), "a template macro");
    }

    // The ribbon's controls run routed commands.
    QString ribbon[ribbon::kControlSlots];
    ribbon::fillCommandTable(ribbon);
    int ribbonCommands = 0;
    for (const QString& command : ribbon)
        if (!command.isEmpty()) {
            ++ribbonCommands;
            expectRouted(command, "the ribbon's control table");
        }
    EXPECT_GT(ribbonCommands, 20);

    // The product's bar and its menu run template macros, spelt as the
    // template spells them (a stored bar keeps its OnAction text).
    host::HostApplication host;
    const host::CommandBarPtr bar = host.templateModule().commandBar();
    ASSERT_TRUE(bar);
    QStringList actions;
    collectActions(bar->Controls(), actions);
    EXPECT_GT(actions.size(), 30);
    for (const QString& action : actions)
        EXPECT_TRUE(macros.contains(action))
            << "the product's bar runs " << action.toStdString() << ", which the template does not spell so";
}

}  // namespace quillo
