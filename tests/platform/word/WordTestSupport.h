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
#include "platform/word/model/Xml.h"
#include "platform/word/package/Package.h"

#include <QFile>
#include <QString>
#include <QStringList>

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

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What decides the widths of each table of a saved .docx's main text, as
// written: one line per table of its w:tblW, w:tblLayout, w:tblGrid and each
// cell's w:tcW, so that a round trip can be compared byte for byte.
inline QStringList tableWidthsOf(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const word::Package package = word::Package::fromBytes(f.readAll(), file);
    pugi::xml_document doc;
    EXPECT_TRUE(word::xml::parse(doc, package.part(QStringLiteral("word/document.xml"))));
    QStringList out;
    for (const pugi::xpath_node& t : doc.select_nodes("//w:body/w:tbl")) {
        QByteArray line;
        const pugi::xml_node props = t.node().child("w:tblPr");
        for (const char* name : {"w:tblW", "w:tblLayout"})
            line += word::xml::serializeNode(props.child(name));
        line += word::xml::serializeNode(t.node().child("w:tblGrid"));
        for (const pugi::xpath_node& w : t.node().select_nodes("w:tr/w:tc/w:tcPr/w:tcW"))
            line += word::xml::serializeNode(w.node());
        out << QString::fromUtf8(line);
    }
    return out;
}

}  // namespace quillo::test
