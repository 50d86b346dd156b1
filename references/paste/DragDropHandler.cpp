// The drop handler's fields, its state dump, and where the library finds it.
#include "references/paste/DragDropHandler.h"

#include "platform/automation/Error.h"
#include "references/FormattedString.h"
#include "references/Library.h"

namespace quillo::reference {

DragDropHandler::DragDropHandler(ImportCollaborators collaborators)
    : APOSTROPHE(QString(QChar(0x00E2)) + QChar(0x20AC) + QChar(0x2122)), APOSTROPHE_COPY_AND_PASTE(QChar(0x0090)),
      CURLED_APOSTROPHE(QChar(0x2019)), collaborators_(std::move(collaborators))
{
}

IImportController& DragDropHandler::importController() const
{
    if (!collaborators_.controller)
        throw Error::objectNotSet(QStringLiteral("DragDropHandler"));
    return *collaborators_.controller;
}

IImportForm& DragDropHandler::importForm() const
{
    const std::shared_ptr<IImportForm> form = collaborators_.form ? collaborators_.form() : nullptr;
    if (!form)
        throw Error::objectNotSet(QStringLiteral("DragDropHandler"));
    return *form;
}

DragDropHandler::~DragDropHandler() = default;

void DragDropHandler::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("m_cClip"), m_cClip.isOpen() ? QStringLiteral("open") : QStringLiteral("closed"));
    DumpVariables reader;
    m_cDrag.dumpModuleVariables(reader);
    for (const DumpVariables::Entry& e : reader.entries())
        d.add(QStringLiteral("m_cDrag.") + e.name, e.value, e.indent);
    d(QStringLiteral("APOSTROPHE"), APOSTROPHE);
    d(QStringLiteral("APOSTROPHE_COPY_AND_PASTE"), APOSTROPHE_COPY_AND_PASTE);
    d(QStringLiteral("CURLED_APOSTROPHE"), CURLED_APOSTROPHE);
    d(QStringLiteral("formattedStr"), formattedStr);
    d(QStringLiteral("oldUserFormatType"), oldUserFormatType.value_or(QString()));
    d(QStringLiteral("tags"), Variant(tags));
}

}  // namespace quillo::reference
