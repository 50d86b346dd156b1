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

std::pair<int, int> withWholePrompts(const Story& story, int from, int to)
{
    const FieldList& fields = story.fields();
    const int a = from, b = std::max(from, to);
    for (size_t k : story.fieldsMeeting(a, std::max(b, a + 1))) {
        const FieldSpan f = fields[k];
        // A span meets the shown text where it takes a character of it; an
        // insertion point, where it stands between two of its characters.
        const bool meets = a < b ? a < f.end && b > f.separator + 1 : a > f.separator + 1 && a < f.end;
        if (f.separator >= 0 && meets && isPromptField(story, f)) {
            from = std::min(from, f.begin);
            to = std::max(to, f.end + 1);
        }
    }
    return {from, to};
}

}  // namespace quillo::word::model
