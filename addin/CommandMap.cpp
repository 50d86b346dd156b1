#include "addin/CommandMap.h"

#include <QHash>

namespace quillo::addin {

namespace {

struct Entry {
    const char* command;
    Implementor implementor;
};

// The commands each library serves. The optional test library serves no
// command of the template; it only hears the shut-down.
const Entry kCommands[] = {
    {"ApplyQuilloPaper", Implementor::Paper},
    {"ConfigureQuilloPaper", Implementor::Paper},
    {"UpdateFrontMatter", Implementor::Paper},
    {"StartNewChapter", Implementor::Paper},
    {"ApplyHeading1Format", Implementor::Paper},
    {"ApplyHeading2Format", Implementor::Paper},
    {"ApplyHeading3Format", Implementor::Paper},
    {"ApplyHeading4Format", Implementor::Paper},
    {"ApplyParagraphFormat", Implementor::Paper},
    {"ApplyQuotationFormat", Implementor::Paper},
    {"FilePrintDefault", Implementor::Paper},
    {"FilePrintPreview", Implementor::Paper},
    {"FilePrint", Implementor::Paper},
    {"GotoPage", Implementor::Paper},
    {"SetQuickBookmark", Implementor::Paper},
    {"GoToQuickBookmark", Implementor::Paper},
    {"ShowAbout", Implementor::Paper},
    {"SubmitPaperForEditing", Implementor::Paper},
    {"InsertTable", Implementor::Paper},
    {"InsertFigure", Implementor::Paper},
    {"InsertCrossReference", Implementor::Paper},
    {"BrowseQuilloSupport", Implementor::Paper},
    {"DeleteEditingHints", Implementor::Paper},

    {"FileSaveAs", Implementor::Reference},
    {"ToolbarPasteReference", Implementor::Reference},
    {"InsertReference", Implementor::Reference},
    {"QuilloHunt", Implementor::Reference},
    {"KeyvantClick", Implementor::Reference},
    {"QuilloXRayToggled", Implementor::Reference},

    {"ProductNameChanged", Implementor::Toolbar},
    {"FilePrintPreview2", Implementor::Toolbar},
    {"ReadingMode", Implementor::Toolbar},
    {"OpenUserManual", Implementor::Toolbar},
    {"ReadingModeLayout", Implementor::Toolbar},
    {"CloseReadingMode", Implementor::Toolbar},
    {"ClickOnAd", Implementor::Toolbar},
    {"ClosePreview", Implementor::Toolbar},
    {"ShrinkToolbar", Implementor::Toolbar},
    {"ToggleQuilloXRay", Implementor::Toolbar},
    {"UseQuilloPaper", Implementor::Toolbar},
};

const QHash<QString, Implementor>& table()
{
    static const QHash<QString, Implementor> map = [] {
        QHash<QString, Implementor> m;
        for (const Entry& e : kCommands)
            m.insert(QString::fromLatin1(e.command).toCaseFolded(), e.implementor);
        return m;
    }();
    return map;
}

}  // namespace

std::optional<Implementor> implementorOf(const QString& command)
{
    auto it = table().constFind(command.toCaseFolded());
    if (it == table().constEnd())
        return std::nullopt;
    return it.value();
}

QStringList commandsOf(Implementor implementor)
{
    QStringList names;
    for (const Entry& e : kCommands)
        if (e.implementor == implementor)
            names.append(QString::fromLatin1(e.command));
    return names;
}

QString implementorName(Implementor implementor)
{
    switch (implementor) {
    case Implementor::Paper:
        return QStringLiteral("paper");
    case Implementor::Reference:
        return QStringLiteral("reference");
    case Implementor::Toolbar:
        return QStringLiteral("toolbar");
    case Implementor::Test:
        return QStringLiteral("test");
    }
    return {};
}

}  // namespace quillo::addin
