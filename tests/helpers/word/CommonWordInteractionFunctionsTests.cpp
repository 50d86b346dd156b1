#include "tests/helpers/word/WordFixture.h"

#include "platform/host/DocumentWindow.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/WordError.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/TextInfo.h"

#include <QWidget>

using namespace quillo;
using namespace quillo::test;
namespace W = quillo::CommonWordInteractionFunctions;

namespace {

class WordInteractionTest : public WordFixture {
protected:
    void setWordVersion(const QString& version)
    {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
    }
    // The error number a call fails with; 0 when it does not fail.
    template <class F>
    static long failure(F&& f)
    {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(WordInteractionTest, InitializeWithoutWordFailsAndKeepsNothing)
{
    LibraryContext other(QStringLiteral("QuilloToolbar"));
    try {
        W::Initialize(other, nullptr);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 12345);
        EXPECT_EQ(e.description(), QStringLiteral("word cannot be nothing"));
    }
    EXPECT_EQ(W::Application(other), nullptr);
    EXPECT_EQ(failure([&] { W::Documents(other); }), 91);
    // The library that did initialise is untouched.
    EXPECT_EQ(W::Application(ctx), word.get());
}

TEST_F(WordInteractionTest, AccessorsReadTheLiveApplication)
{
    EXPECT_EQ(W::Documents(ctx)->Count(), 0);
    EXPECT_EQ(failure([&] { W::ActiveDocument(ctx); }), word::wdErrNoDocumentOpen);
    EXPECT_EQ(failure([&] { W::Selection(ctx); }), word::wdErrNoDocumentOpen);
    EXPECT_EQ(failure([&] { W::activeWindow(ctx); }), word::wdErrNoDocumentOpen);
    auto doc = newDocument();
    EXPECT_EQ(W::ActiveDocument(ctx), doc);
    EXPECT_EQ(W::activeWindow(ctx), word->windowOf(doc));
    EXPECT_EQ(W::Selection(ctx), doc->selection());
    EXPECT_EQ(W::Templates(ctx), word->Templates());
    EXPECT_EQ(W::AddIns(ctx), word->AddIns());
}

TEST_F(WordInteractionTest, VersionChecksReadTheMajorVersionBeforeAPointOrComma)
{
    struct Case {
        const char* version;
        int major;
        bool w2000, w2002OrEarlier, w2002OrLater, w2007OrLater;
    };
    const Case cases[] = {
        {"9.0", 9, true, true, false, false},    {"10.0", 10, false, true, true, false},
        {"11,0", 11, false, false, true, false}, {"12.0", 12, false, false, true, true},
        {"16", 16, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        setWordVersion(QString::fromLatin1(c.version));
        EXPECT_EQ(W::majorVersion(ctx), c.major);
        EXPECT_EQ(W::isWord2000(ctx), c.w2000);
        EXPECT_EQ(W::isWord2002OrEarlier(ctx), c.w2002OrEarlier);
        EXPECT_EQ(W::isWord2002OrLater(ctx), c.w2002OrLater);
        EXPECT_EQ(W::isWord2007OrLater(ctx), c.w2007OrLater);
    }
}

TEST_F(WordInteractionTest, NoDocumentsOpenTellsTheUserOnlyWhenNoneIs)
{
    EXPECT_TRUE(W::NoDocumentsOpen(ctx));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("This command will only work on an open document."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("You need to open at least one document"));
    EXPECT_EQ(boxes[0].buttons, host::vbOKOnly);
    newDocument();
    EXPECT_FALSE(W::NoDocumentsOpen(ctx));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(WordInteractionTest, OkToInsertTextBlockRefusesWithAMessageNamingThePlural)
{
    EXPECT_FALSE(W::OkToInsertTextBlock(ctx, QStringLiteral("figure"), true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().prompt, QStringLiteral("You can only enter figures in an open document."));
    EXPECT_EQ(boxes.back().title, QStringLiteral("Create a new document and try again"));

    auto doc = newDocument();
    doc->Content()->setText(QStringLiteral("Body text"));
    EXPECT_TRUE(W::OkToInsertTextBlock(ctx, QStringLiteral("figure"), false));
    EXPECT_EQ(boxes.size(), 1u);

    // In a header.
    doc->selection()->select(doc->Sections()->Item(1)->Headers()->Item(1)->Range());
    EXPECT_FALSE(W::OkToInsertTextBlock(ctx, QStringLiteral("table"), true));
    EXPECT_EQ(boxes.back().prompt, QStringLiteral("You can only enter tables in the main text of the document."));
    EXPECT_EQ(boxes.back().title, QStringLiteral("Put your cursor in the main text of the document"));

    // In a table: refused unless tables may take the block.
    auto table = doc->Tables()->Add(doc->Range(0, 0), 2, 2);
    doc->selection()->select(table->Cell(1, 1)->Range());
    const size_t before = boxes.size();
    EXPECT_TRUE(W::OkToInsertTextBlock(ctx, QStringLiteral("chapter"), true));
    EXPECT_EQ(boxes.size(), before);
    EXPECT_FALSE(W::OkToInsertTextBlock(ctx, QStringLiteral("chapter"), false));
    EXPECT_EQ(boxes.back().prompt,
              QStringLiteral("You can only enter chapters at least two lines outside of a table."));
    EXPECT_EQ(boxes.back().title, QStringLiteral("Put your cursor outside the table"));
}

TEST_F(WordInteractionTest, OkToInsertTextBlockKeepsBlocksOutOfFramesShapesEquationsAndContentControls)
{
    // A framed paragraph, an equation and a content control, as another
    // writer leaves them in a document.
    auto framedDoc = newDocument();
    framedDoc->Content()->setText(QStringLiteral("Plain\rFramed\rAfter"));
    word::model::ParaFormat framed;
    framed.setAttr("w:framePr", "w:w", QStringLiteral("2000"));
    framedDoc->model().main().editAttr(12, [&](auto& a) { a.para = framedDoc->model().paraFormats.intern(framed); });
    auto equationDoc = newDocument();
    equationDoc->Content()->setText(QStringLiteral("Formula"));
    equationDoc->model().main().markers().push_back(
        {3, word::model::Marker::Inline, QByteArray("<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>")});
    auto controlDoc = newDocument();
    controlDoc->Content()->setText(QStringLiteral("Field\rNext"));
    controlDoc->model().main().markers().push_back(
        {6, word::model::Marker::Block, QByteArray("<w:sdt><w:sdtContent/></w:sdt>")});
    auto shapeDoc = newDocument();
    shapeDoc->Content()->setText(QStringLiteral("Line"));
    shapeDoc->Range(0, 0)->InlineShapes()->AddHorizontalLineStandard();

    struct Case {
        word::DocumentPtr doc;
        int start, end;
        const char* version;
        int viewType;
        QString prompt, title;  // empty: allowed
    };
    const Case cases[] = {
        {framedDoc, 8, 8, "12.0", host::wdPrintView, QStringLiteral("You can only enter figures outside of a frame."),
         QStringLiteral("Put your cursor outside the frame")},
        {framedDoc, 1, 1, "12.0", host::wdPrintView, {}, {}},
        {shapeDoc, 0, 1, "12.0", host::wdPrintView,
         QStringLiteral("You cannot insert figures into a shape.  Move your cursor somewhere else."),
         QStringLiteral("Select a location other than a shape to insert figures")},
        {shapeDoc, 0, 1, "12.0", host::wdWebView,
         QStringLiteral("You cannot insert figures into a shape.  Move your cursor somewhere else."),
         QStringLiteral("Select a location other than a shape to insert figures")},
        {shapeDoc, 0, 1, "12.0", host::wdNormalView, {}, {}},
        {equationDoc, 3, 3, "12.0", host::wdPrintView,
         QStringLiteral("You cannot insert figures into an equation.  Move your cursor somewhere else."),
         QStringLiteral("Select a location other than an equation to insert figures")},
        {equationDoc, 3, 3, "11.0", host::wdPrintView, {}, {}},
        {controlDoc, 6, 6, "12.0", host::wdPrintView,
         QStringLiteral(
             "You cannot insert figures into a Word controlled content field.  Move your cursor somewhere else."),
         QStringLiteral("Select a location other than a Word controlled content field to insert figures")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc->Name().toStdString() + " " + c.version + " " + std::to_string(c.viewType));
        c.doc->Activate();
        setWordVersion(QString::fromLatin1(c.version));
        word->windowOf(c.doc)->View()->setType(c.viewType);
        c.doc->selection()->SetRange(c.start, c.end);
        boxes.clear();
        EXPECT_EQ(W::OkToInsertTextBlock(ctx, QStringLiteral("figure"), false), c.prompt.isEmpty());
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].prompt, c.prompt);
            EXPECT_EQ(boxes[0].title, c.title);
        }
    }
}

TEST_F(WordInteractionTest, OkToInsertTextBlockAnswersTrueWhenCheckingFails)
{
    // A library without Word cannot even count the documents.
    LibraryContext other(QStringLiteral("QuilloXRay"));
    EXPECT_TRUE(W::OkToInsertTextBlock(other, QStringLiteral("figure"), false));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WordInteractionTest, RightMarginIsOnePointInsideTheMarginFromTheLeftMargin)
{
    auto doc = newDocument();
    auto setup = doc->PageSetup();
    setup->setPageWidth(612);
    setup->setLeftMargin(72);
    setup->setRightMargin(90);
    EXPECT_FLOAT_EQ(W::GetRightMarginInPoints(setup), 449.0f);
}

TEST_F(WordInteractionTest, FindDecoratedComponentFindsTitleAndSubtitle)
{
    auto doc = newDocument();
    // "Smith. Main Title. Second Part. Press." with the title, or the title
    // and the subtitle, italic or underlined.
    auto build = [&](bool secondItalic, bool underline) {
        doc->Content()->setText(QStringLiteral("Smith. Main Title. Second Part. Press."));
        auto mark = [&](int start, int end) {
            auto r = doc->Range(start, end);
            if (underline)
                r->Font()->setUnderline(1);
            else
                r->Font()->setItalic(1);
        };
        mark(6, 17);  // " Main Title": trimmed
        if (secondItalic)
            mark(19, 31);
    };
    struct Case {
        bool secondItalic, underline;
        QString result, subTitle;
    };
    const Case cases[] = {
        {false, false, QStringLiteral("Main Title"), QStringLiteral("unchanged")},
        {true, false, QStringLiteral("Second Part."), QStringLiteral("Main Title")},
        {true, true, QStringLiteral("Second Part."), QStringLiteral("Main Title")},
    };
    for (const Case& c : cases) {
        build(c.secondItalic, c.underline);
        auto range = doc->Content();
        const int start = range->Start(), end = range->End();
        QString subTitle = QStringLiteral("unchanged");
        EXPECT_EQ(W::FindDecoratedComponent(ctx, range, subTitle), c.result);
        EXPECT_EQ(subTitle, c.subTitle);
        EXPECT_EQ(range->Start(), start);
        EXPECT_EQ(range->End(), end);
    }
    doc->Content()->setText(QStringLiteral("Plain text only."));
    QString subTitle = QStringLiteral("kept");
    EXPECT_EQ(W::FindDecoratedComponent(ctx, doc->Content(), subTitle), QString());
    EXPECT_EQ(subTitle, QStringLiteral("kept"));
}

TEST_F(WordInteractionTest, FindDecoratedComponentSearchesOnlyWithinTheRange)
{
    auto doc = newDocument();
    doc->Content()->setText(QStringLiteral("One Two Three"));
    doc->Range(0, 3)->Font()->setItalic(1);
    doc->Range(8, 13)->Font()->setItalic(1);
    QString subTitle;
    // The range ends before "Three": one run only.
    EXPECT_EQ(W::FindDecoratedComponent(ctx, doc->Range(0, 7), subTitle), QStringLiteral("One"));
    EXPECT_EQ(subTitle, QString());
}

TEST_F(WordInteractionTest, GuaranteedVisibleMsgBoxMovesOrHidesWord)
{
    newDocument();
    word->setWindowState(host::wdWindowStateNormal);
    word->setLeft(150);
    const double left = word->Left();
    double leftWhileShown = 0;
    bool visibleWhileShown = false;
    host::setMessageBoxAnswerer([&](const host::MessageBoxRequest& r) {
        boxes.push_back(r);
        leftWhileShown = word->Left();
        visibleWhileShown = word->Visible();
        return int(host::vbOK);
    });
    W::GuaranteedVisibleMsgBox(ctx, QStringLiteral("Report sent."), QStringLiteral("Quillo Paper"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("Report sent."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Quillo Paper"));
    EXPECT_LE(leftWhileShown, -9999.0);
    EXPECT_TRUE(visibleWhileShown);
    EXPECT_DOUBLE_EQ(word->Left(), left);

    word->setWindowState(host::wdWindowStateMaximize);
    W::GuaranteedVisibleMsgBox(ctx, QStringLiteral("Again."), QStringLiteral("Quillo Paper"));
    EXPECT_FALSE(visibleWhileShown);
    EXPECT_TRUE(word->Visible());

    // A minimized Word stays as it is.
    word->setWindowState(host::wdWindowStateMinimize);
    W::GuaranteedVisibleMsgBox(ctx, QStringLiteral("Once more."), QStringLiteral("Quillo Paper"));
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(visibleWhileShown);
    EXPECT_EQ(word->WindowState(), host::wdWindowStateMinimize);
}

TEST_F(WordInteractionTest, ReadingLayoutAndPageBoundariesFollowTheActiveWindowsView)
{
    EXPECT_FALSE(W::ViewingReadingLayout(ctx));
    W::DisplayPageBoundaries(ctx);  // no document: nothing to do, no failure
    auto doc = newDocument();
    const host::ViewPtr view = word->windowOf(doc)->View();
    EXPECT_FALSE(W::ViewingReadingLayout(ctx));
    view->setReadingLayout(true);
    EXPECT_TRUE(W::ViewingReadingLayout(ctx));
    setWordVersion(QStringLiteral("10.0"));
    EXPECT_FALSE(W::ViewingReadingLayout(ctx));
    view->setReadingLayout(false);

    struct Case {
        const char* version;
        int viewType;
        bool switchedOn;
    };
    const Case cases[] = {
        {"12.0", host::wdPrintView, true},
        {"10.0", host::wdPrintView, true},
        {"9.0", host::wdPrintView, false},
        {"12.0", host::wdWebView, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        setWordVersion(QString::fromLatin1(c.version));
        view->setType(host::wdPrintView);
        view->setDisplayPageBoundaries(false);
        view->setType(c.viewType);
        W::DisplayPageBoundaries(ctx);
        view->setType(host::wdPrintView);
        EXPECT_EQ(view->DisplayPageBoundaries(), c.switchedOn);
    }
}

TEST_F(WordInteractionTest, DialogsAreWordsOwnByNumber)
{
    EXPECT_EQ(W::Dialogs(ctx), word->Dialogs());
    newDocument();
    EXPECT_NE(W::Dialogs(ctx)->Item(84), nullptr);
}

}  // namespace

TEST_F(WordInteractionTest, FindDecoratedComponentAnswersAnewWhenFormattingOrStylesChange)
{
    auto doc = newDocument();
    doc->Content()->setText(QStringLiteral("Lee. Owls. Press.\rLee. Owls. Press."));
    doc->Range(5, 10)->Font()->setItalic(1);
    doc->Range(23, 28)->Font()->setItalic(1);
    auto first = doc->Paragraphs()->Item(1)->Range();
    auto second = doc->Paragraphs()->Item(2)->Range();
    QString subTitle;
    // Two entries written alike answer alike.
    EXPECT_EQ(W::FindDecoratedComponent(ctx, first, subTitle), QStringLiteral("Owls."));
    EXPECT_EQ(W::FindDecoratedComponent(ctx, second, subTitle), QStringLiteral("Owls."));
    EXPECT_EQ(subTitle, QString());
    // The same text with other formatting: the answer follows it.
    doc->Range(23, 28)->Font()->setItalic(0);
    doc->Range(29, 35)->Font()->setItalic(1);
    EXPECT_EQ(W::FindDecoratedComponent(ctx, second, subTitle), QStringLiteral("Press."));
    // A character style made italic after the last answer: its text counts.
    auto style = doc->Styles()->Add(QStringLiteral("Shown"), 2);
    doc->Range(0, 4)->setStyle(style);
    EXPECT_EQ(W::FindDecoratedComponent(ctx, first, subTitle), QStringLiteral("Owls."));
    style->Font()->setItalic(1);
    subTitle.clear();
    EXPECT_EQ(W::FindDecoratedComponent(ctx, first, subTitle), QStringLiteral("Owls."));
    EXPECT_EQ(subTitle, QStringLiteral("Lee."));
}

TEST_F(WordInteractionTest, FindDecoratedComponentFromAReadingAnswersAsFromTheRange)
{
    auto doc = newDocument();
    doc->Content()->setText(QStringLiteral("Lee. Owls. Press.\rLee. Owls. Press.\rKim. Bats."));
    doc->Range(5, 10)->Font()->setItalic(1);
    doc->Range(23, 28)->Font()->setItalic(1);
    doc->Range(29, 35)->Font()->setItalic(1);
    word::ParagraphsPtr paragraphs = doc->Paragraphs();
    // Each paragraph read as a walk reads it, and as its range: one answer.
    auto bothWays = [&](int i) {
        const word::Paragraphs::Reading reading = paragraphs->read(i, true);
        auto range = paragraphs->Item(i)->Range();
        QString fromRange = QStringLiteral("none");
        QString fromReading = QStringLiteral("none");
        const QString a = W::FindDecoratedComponent(ctx, range, fromRange);
        const QString b = W::FindDecoratedComponent(ctx, range, reading.text, reading.formattingKey, fromReading);
        EXPECT_EQ(a, b) << i;
        EXPECT_EQ(fromRange, fromReading) << i;
        return std::pair{b, fromReading};
    };
    EXPECT_EQ(bothWays(1), (std::pair{QStringLiteral("Owls."), QStringLiteral("none")}));
    EXPECT_EQ(bothWays(2), (std::pair{QStringLiteral("Press."), QStringLiteral("Owls.")}));
    EXPECT_EQ(bothWays(3), (std::pair{QString(), QStringLiteral("none")}));
    // The same text formatted anew gives a new reading, and a new answer.
    doc->Range(5, 10)->Font()->setItalic(0);
    doc->Range(11, 17)->Font()->setUnderline(1);
    EXPECT_EQ(bothWays(1), (std::pair{QStringLiteral("Press."), QStringLiteral("none")}));
}

// Papers whose decorated parts sit where a walk over the runs could go
// wrong: every range of each, empty ones included, answers through the walk
// as through Word's Find.
TEST_F(WordInteractionTest, FindDecoratedComponentAnswersAsTheFormattedSearches)
{
    struct Paper {
        const char* what;
        QString text;
        std::function<void(const word::DocumentPtr&)> format;
    };
    auto italic = [](const word::DocumentPtr& doc, int start, int end, int v = 1) {
        doc->Range(start, end)->Font()->setItalic(v);
    };
    auto underline = [](const word::DocumentPtr& doc, int start, int end, int v = 1) {
        doc->Range(start, end)->Font()->setUnderline(v);
    };
    const Paper papers[] = {
        {"two italic parts", QStringLiteral("Smith. Main Title. Second Part. Press."),
         [&](const word::DocumentPtr& d) {
             italic(d, 6, 17);
             italic(d, 19, 31);
             d->Range(10, 14)->Font()->setBold(1);  // another run inside the part
         }},
        {"italic through a paragraph end", QStringLiteral("Lee. Owls.\rBats. Moths.\rEnd."),
         [&](const word::DocumentPtr& d) { italic(d, 5, 16); }},
        {"italic by paragraph style, a word set back", QStringLiteral("Body.\rQuoted line here.\rMore."),
         [&](const word::DocumentPtr& d) {
             word::StylePtr quote = d->Styles()->Add(QStringLiteral("Quote Block"));
             quote->Font()->setItalic(1);
             d->Paragraphs()->Item(2)->Range()->setStyle(QStringLiteral("Quote Block"));
             italic(d, 13, 17, 0);
         }},
        {"italic by character style, then underlined", QStringLiteral("Ann. Owls. Press. Town."),
         [&](const word::DocumentPtr& d) {
             word::StylePtr shown = d->Styles()->Add(QStringLiteral("Shown"), 2);
             shown->Font()->setItalic(1);
             d->Range(5, 10)->setStyle(shown);
             underline(d, 11, 17);
         }},
        {"underline kinds and an explicit none", QStringLiteral("One two three four five."),
         [&](const word::DocumentPtr& d) {
             underline(d, 0, 3, word::wdUnderlineSingle);
             underline(d, 4, 7, word::wdUnderlineDouble);
             underline(d, 7, 13, word::wdUnderlineWords);
             underline(d, 9, 10, word::wdUnderlineNone);
             underline(d, 14, 18, word::wdUnderlineWavy);
         }},
        {"a field inside an italic part", QStringLiteral("Kim. A Long Title. Press."),
         [&](const word::DocumentPtr& d) {
             italic(d, 5, 18);
             d->Fields()->Add(d->Range(11, 11), word::wdFieldSequence, QStringLiteral("A"), false);
         }},
        {"only a field's code italic, underline after it", QStringLiteral("Kim. Title. Press."),
         [&](const word::DocumentPtr& d) {
             word::FieldPtr field = d->Fields()->Add(d->Range(5, 5), word::wdFieldSequence, QStringLiteral("A"), false);
             d->Range(field->Code()->Start(), field->Code()->End())->Font()->setItalic(1);
             underline(d, field->end() + 1, field->end() + 8);
         }},
        {"hidden text in an italic part", QStringLiteral("Roe. Hidden Title. Press."),
         [&](const word::DocumentPtr& d) {
             italic(d, 5, 18);
             d->Range(5, 12)->Font()->setHidden(1);
         }},
        {"italic blanks and an italic mark alone", QStringLiteral("Lee.   Owls.\rCd. Ef."),
         [&](const word::DocumentPtr& d) {
             italic(d, 4, 7);
             italic(d, 12, 13);
             italic(d, 17, 19);
         }},
        {"nothing decorated", QStringLiteral("Plain text only.\rAnd more."), [](const word::DocumentPtr&) {}},
    };
    for (const Paper& p : papers) {
        auto doc = newDocument();
        doc->Content()->setText(p.text);
        p.format(doc);
        const int length = doc->Content()->End();
        for (int start = 0; start <= length; ++start)
            for (int end = start; end <= length; ++end) {
                QString walked = QStringLiteral("none");
                QString searched = QStringLiteral("none");
                auto range = doc->Range(start, end);
                EXPECT_EQ(W::FindDecoratedComponent(ctx, range, walked), W::SearchDecoratedComponent(range, searched))
                    << p.what << " " << start << ".." << end;
                EXPECT_EQ(walked, searched) << p.what << " " << start << ".." << end;
                // The same from the range's text and formatting key, as a
                // walk over paragraphs hands them over.
                QString fromReading = QStringLiteral("none");
                const QString found = W::SearchDecoratedComponent(range, searched);
                EXPECT_EQ(W::FindDecoratedComponent(ctx, range, range->Text(), range->formattingKey(), fromReading),
                          found)
                    << p.what << " " << start << ".." << end << " from a reading";
                EXPECT_EQ(fromReading, searched) << p.what << " " << start << ".." << end << " from a reading";
                EXPECT_EQ(range->Start(), start);
                EXPECT_EQ(range->End(), end);
            }
    }
}
