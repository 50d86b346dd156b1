#include "addin/CommandMap.h"

#include "platform/host/CommandIds.h"

#include <QHash>

namespace quillo::addin {

namespace id = host::commandIds;

namespace {

struct Entry {
    const char* command;
    Implementor implementor;
};

// The commands each library serves. The optional test library serves no
// command of the template; it only hears the shut-down.
const Entry kCommands[] = {
    {id::kApplyQuilloPaper, Implementor::Paper},
    {id::kConfigureQuilloPaper, Implementor::Paper},
    {id::kUpdateFrontMatter, Implementor::Paper},
    {id::kStartNewChapter, Implementor::Paper},
    {id::kApplyHeading1Format, Implementor::Paper},
    {id::kApplyHeading2Format, Implementor::Paper},
    {id::kApplyHeading3Format, Implementor::Paper},
    {id::kApplyHeading4Format, Implementor::Paper},
    {id::kApplyParagraphFormat, Implementor::Paper},
    {id::kApplyQuotationFormat, Implementor::Paper},
    {id::kFilePrintDefault, Implementor::Paper},
    {id::kFilePrintPreview, Implementor::Paper},
    {id::kFilePrint, Implementor::Paper},
    {id::kGotoPage, Implementor::Paper},
    {id::kSetQuickBookmark, Implementor::Paper},
    {id::kGoToQuickBookmark, Implementor::Paper},
    {id::kShowAbout, Implementor::Paper},
    {id::kSubmitPaperForEditing, Implementor::Paper},
    {id::kInsertTable, Implementor::Paper},
    {id::kInsertFigure, Implementor::Paper},
    {id::kInsertCrossReference, Implementor::Paper},
    {id::kBrowseQuilloSupport, Implementor::Paper},
    {id::kDeleteEditingHints, Implementor::Paper},

    {id::kFileSaveAs, Implementor::Reference},
    {id::kToolbarPasteReference, Implementor::Reference},
    {id::kInsertReference, Implementor::Reference},
    {id::kQuilloHunt, Implementor::Reference},
    {id::kKeyvantClick, Implementor::Reference},
    {id::kQuilloXRayToggled, Implementor::Reference},

    {id::kProductNameChanged, Implementor::Toolbar},
    {id::kFilePrintPreview2, Implementor::Toolbar},
    {id::kReadingMode, Implementor::Toolbar},
    {id::kOpenUserManual, Implementor::Toolbar},
    {id::kReadingModeLayout, Implementor::Toolbar},
    {id::kCloseReadingMode, Implementor::Toolbar},
    {id::kClickOnAd, Implementor::Toolbar},
    {id::kClosePreview, Implementor::Toolbar},
    {id::kShrinkToolbar, Implementor::Toolbar},
    {id::kToggleQuilloXRay, Implementor::Toolbar},
    {id::kUseQuilloPaper, Implementor::Toolbar},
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
