#pragma once
// Shared helpers of the document engine's tests.
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/WordError.h"
#include "tests/support/ErrorOf.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"

#include <QString>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

// Texts print as text in failure messages.
namespace testing::internal {
template <>
class UniversalPrinter<QString> {
public:
    static void Print(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
};
}  // namespace testing::internal

namespace quillo::test {

// Control characters written as <13>, so failures read well.
inline QString visible(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
    return out;
}

// A running engine with a new blank document: where most engine tests start.
struct NewDocument {
    word::ApplicationPtr app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Add();
};

inline NewDocument newDocument() { return {}; }

}  // namespace quillo::test
