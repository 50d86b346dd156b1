#pragma once
// What the builder's tests share: a Word application with one new document,
// a paper-parameters stand-in that hands out the document's styles, and the
// error layer answered by a recording fake.
#include "paper/builder/KwPDocument.h"
#include "paper/builder/KwPPage.h"
#include "paper/builder/Library.h"
#include "paper/builder/StyleSource.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

namespace quillo::test {

// The editing-hints page the builder's hint links point at.
inline const QString kUrl = QStringLiteral("https://edit.example/page");

// The paper parameters as far as the build reads them: styles by name, or
// by built-in number when the name is a number; a missing style is added.
class StandInParams : public Object, public builder::IStyleSource {
public:
    explicit StandInParams(word::DocumentPtr doc) : doc_(std::move(doc)) {}
    word::StylePtr Style(const QString& styleName) override
    {
        asked << styleName;
        bool number = false;
        const int n = styleName.toInt(&number);
        if (number)
            return doc_->Styles()->builtin(n);
        try {
            return doc_->Styles()->Item(styleName);
        } catch (const Error&) {
            return doc_->Styles()->Add(styleName);
        }
    }
    QStringList asked;

private:
    word::DocumentPtr doc_;
};

inline QString shown(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
    return out;
}

// A story's text with its field marks shown as "{" (field begin), "|"
// (separator) and "}" (field end).
inline QString withFieldMarks(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.unicode() == 19)
            out += u'{';
        else if (c.unicode() == 21)
            out += u'}';
        else if (c.unicode() == 20)
            out += u'|';
        else
            out += c;
    }
    return out;
}

inline QString instr(int code, const QString& param = {}) { return QString::number(code) + QChar(0x0008) + param; }

// The instructions a page has recorded, in order.
inline QStringList recorded(const builder::KwPPage& p)
{
    QStringList out;
    for (qint16 i = 1; i <= p.instructionCount(); ++i)
        out << p.instruction(i);
    return out;
}

struct BuilderFixture : ::testing::Test {
    FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word;
    word::ApplicationPtr app;
    word::DocumentPtr doc;
    std::shared_ptr<StandInParams> params;

    void SetUp() override
    {
        word = std::make_unique<host::HostApplication>();
        app = word->engine();
        doc = app->Documents()->Add();
        params = std::make_shared<StandInParams>(doc);
        builder::shared::initializeWord(word.get());
        builder::KwPDocument::setMessagePump({});
    }
    void TearDown() override
    {
        builder::shared::terminateWord();
        builder::shared::terminateProperties();
        app->Documents()->Close(0);
    }
    QString text() const { return doc->Content()->Text(); }
    QStringList questions() const
    {
        QStringList out;
        for (const auto& q : errors->questions)
            out << QStringLiteral("%1 %2 %3").arg(q.procedure).arg(q.number).arg(q.description);
        return out;
    }
};

}  // namespace quillo::test
