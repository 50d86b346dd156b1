#include "platform/word/model/FieldCode.h"

#include "platform/word/model/Edit.h"

#include <QRegularExpression>

namespace quillo::word::model {

QStringList fieldCodeWords(const QString& code)
{
    QStringList words;
    static const QRegularExpression re(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    for (auto it = re.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        words << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return words;
}

QString fieldCodeOf(const Story& story, const FieldSpan& f)
{
    return visibleText(story, f.begin + 1, f.separator >= 0 ? f.separator : f.end, true);
}

bool isPromptField(const Story& story, const FieldSpan& f)
{
    const QStringList words = fieldCodeWords(fieldCodeOf(story, f));
    return !words.isEmpty() && words.first().compare(QLatin1String("MACROBUTTON"), Qt::CaseInsensitive) == 0;
}

}  // namespace quillo::word::model
