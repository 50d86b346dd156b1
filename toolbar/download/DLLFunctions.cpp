#include "toolbar/download/DLLFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Ansi.h"
#include "toolbar/download/Library.h"

namespace quillo::toolbar::download::DLLFunctions {

namespace {

const Module kModule("DLLFunctions");

}  // namespace

QString getString(resources::Handle hModule, qint32 id)
{
    return trap(context(), kModule, "getString", {{"hModule", hModule}, {"id", id}}, [&] {
        if (id < 0)
            return QString();
        // Read as the ANSI call reads it: through Windows-1252 (a character
        // the code page lacks becomes "?"), at most the buffer less its NUL.
        QString text = fromAnsi(toAnsi(resources::loadString(hModule, quint32(id)))).left(kStringBufferSize - 1);
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        return text;
    });
}

}  // namespace quillo::toolbar::download::DLLFunctions
