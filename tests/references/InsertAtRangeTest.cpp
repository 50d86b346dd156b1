// Formatted text put into documents of the engine: where it lands, how it
// looks, its bookmark, and that the clipboard is never touched.
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

class InsertAtRange : public ::testing::Test {
protected:
    void SetUp() override { CommonWordInteractionFunctions::Initialize(context(), word.get()); }
    void TearDown() override { CommonWordInteractionFunctions::Terminate(context()); }

    static std::shared_ptr<FormattedString> reference(std::initializer_list<std::pair<QString, qint16>> phrases)
    {
        auto s = std::make_shared<FormattedString>();
        s->Reset();
        for (const auto& [text, format] : phrases)
            s->add(text, format);
        return s;
    }
    // A document of one paragraph in Verdana 9 pt.
    word::DocumentPtr document(const QString& text)
    {
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setName(QStringLiteral("Verdana"));
        doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setSize(9);
        doc->Content()->setText(text);
        return doc;
    }

    test::FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word = std::make_unique<host::HostApplication>();
};

}  // namespace

TEST_F(InsertAtRange, PutsTheTextInFrontOfTheRangeWithItsLookAndBookmark)
{
    word::DocumentPtr doc = document(QStringLiteral("Before. After."));
    auto s = reference({{QStringLiteral("Doe, J. "), 0},
                        {QStringLiteral("Back\\slash {braces}"), 1},
                        {QStringLiteral(". é ł — 中. "), 0},
                        {QStringLiteral("Journal"), 2}});
    const QString text = s->toString();
    word::RangePtr range = doc->Range(8, 13);  // spans "After"
    s->insertAtRange(range, QStringLiteral("Ref_1"));

    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Before. ") + text + QStringLiteral("After.\r"));
    EXPECT_EQ(range->Start(), 8);
    EXPECT_EQ(range->End(), 8 + int(text.size()));  // right after the inserted text
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("Ref_1")));
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("Ref_1"))->Range()->Text(), text);

    struct Run {
        int from, to;
        int italic, underline;
    };
    const int title = 8 + 8, place = title + 19, journal = place + 11;
    auto runsAreThere = [&](const word::DocumentPtr& d) {
        for (const Run& r : {Run{8, title, 0, 0}, Run{title, place, -1, 0}, Run{place, journal, 0, 0},
                             Run{journal, journal + 7, 0, 1}}) {
            SCOPED_TRACE(r.from);
            word::RangePtr run = d->Range(r.from, r.to);
            EXPECT_EQ(run->Font()->Italic(), r.italic);
            EXPECT_EQ(run->Font()->Underline(), r.underline);
            EXPECT_EQ(run->Font()->Name(), QStringLiteral("Times New Roman"));
            EXPECT_DOUBLE_EQ(run->Font()->Size(), 12.0);
        }
        EXPECT_EQ(d->Range(journal + 7, journal + 12)->Font()->Name(),
                  QStringLiteral("Verdana"));  // the old text keeps its look
    };
    runsAreThere(doc);

    // Saved and opened again, the runs and the bookmark are still there.
    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("cited.docx")));
    word::DocumentPtr back = word->Documents()->Open(dir.file(QStringLiteral("cited.docx")));
    EXPECT_EQ(back->Bookmarks()->Item(QStringLiteral("Ref_1"))->Range()->Text(), text);
    runsAreThere(back);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(InsertAtRange, InsertsNothingWithoutADocumentOrRichText)
{
    auto s = reference({{QStringLiteral("Text"), 0}});
    word::DocumentPtr doc = document(QStringLiteral("Kept."));
    word::RangePtr range = doc->Range(0, 0);
    doc->Close(0);
    s->insertAtRange(range, QStringLiteral("Ref_1"));  // no document open: nothing, no failure
    EXPECT_TRUE(errors->questions.isEmpty());

    doc = document(QStringLiteral("Kept."));
    range = doc->Range(0, 4);
    reference({{QStringLiteral("only code 3"), 3}})->insertAtRange(range, QStringLiteral("Ref_2"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Kept.\r"));
    EXPECT_EQ(doc->Bookmarks()->Count(), 0);
    EXPECT_EQ(range->End(), 4);  // not even collapsed

    // An empty name: the text, no bookmark.
    range = doc->Range(0, 0);
    s->insertAtRange(range, QString());
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("TextKept.\r"));
    EXPECT_EQ(doc->Bookmarks()->Count(), 0);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(InsertAtRange, LeavesTheClipboardAsItWas)
{
    word::DocumentPtr doc = document(QString());
    auto s = reference({{QStringLiteral("Title"), 1}});
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("copied by the user"));
    word::RangePtr range = doc->Range(0, 0);
    s->insertAtRange(range, QStringLiteral("A"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("copied by the user"));

    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("plain form"));
    mime->setData(QStringLiteral("text/rtf"), QByteArray(R"({\rtf1 {\b rich} form})"));
    clipboard->setMimeData(mime);
    range = doc->Range(0, 0);
    s->insertAtRange(range, QStringLiteral("B"));
    const QMimeData* after = clipboard->mimeData();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text(), QStringLiteral("plain form"));
    EXPECT_EQ(after->data(QStringLiteral("text/rtf")), QByteArray(R"({\rtf1 {\b rich} form})"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("TitleTitle\r"));
}

TEST_F(InsertAtRange, AFailedInsertionGetsNoBookmarkAndIsReported)
{
    errors->answers = {rirIgnoreLine, rirIgnoreLine};
    word::DocumentPtr doc = document(QStringLiteral("Text"));
    word::DocumentPtr other = word->Documents()->Add();
    word::RangePtr range = other->Range(0, 0);
    other->Close(0);  // the range's document is gone, another one is open
    reference({{QStringLiteral("Cited"), 0}})->insertAtRange(range, QStringLiteral("Ref_1"));
    EXPECT_EQ(doc->Bookmarks()->Count(), 0);
    EXPECT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions.last().procedure, QStringLiteral("insertAtRange"));
}
