// The hover display over engine documents, with a recording tooltip and a
// recording stand-in of the reference library's callback stub: what a rest
// of the mouse shows (a note's text, a cross-reference's target, a cited
// reference's entry), what it refuses, what it leaves to the synonym popup.
#include "typing/xray/Main2.h"

#include "addin/Library.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/host/TemplateModule.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Main2.h"
#include "services/tooltip/Tooltip.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/addin/StandIns.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "references/interfaces/IQuilloXRayCallbackStub.h"
#include "services/string/KwString.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RecordingTooltip.h"
#include "typing/keyvant/Library.h"
#include "typing/xray/Library.h"

#include <QApplication>
#include <QCursor>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::xray {
namespace {

using quillo::test::RecordingTooltip;

// The reference library's stub: answers from a script and records what it
// is asked. A range's HTML is "<p>" + its text + "</p>" unless scripted
// for its trimmed text.
class RecordingStub : public Object, public reference::IQuilloXRayCallbackStub {
public:
    QString RangeToHTML(word::RangePtr& Range) override
    {
        ranges << Range->Text();
        // A note's text follows its mark after a blank: scripted by its words.
        if (htmlOf.contains(Range->Text().trimmed()))
            return htmlOf.value(Range->Text().trimmed());
        return QStringLiteral("<p>") + Range->Text() + QStringLiteral("</p>");
    }
    QString ModelKeyToBibliographyStr(QString& key) override
    {
        keys << key;
        return entries.value(key);
    }
    QMap<QString, QString> htmlOf;
    QMap<QString, QString> entries;
    QStringList ranges;
    QStringList keys;
};

class HoverDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerQuilloKeyvant(ObjectFactory::instance());
        doc = host.Documents()->Add();
        doc->Content()->InsertAfter(QStringLiteral("The house is large. See the note and the list."));
        display->Initialize(&host, stub, shared);
        ASSERT_EQ(shared->clones.size(), 1);
        clone = shared->clones.at(0);
    }
    // A rest on `range` as the typing assistant reports it.
    bool rest(const word::RangePtr& range, QString& text, bool autoHide = true, qint16 x = -1, qint16 y = -1)
    {
        forms::Hwnd parent = kParent;
        word::RangePtr given = range;
        return display->hoverEvent()->FireShowEvent(parent, given, text, autoHide, x, y);
    }
    bool restOn(int position)
    {
        QString text;
        return rest(doc->Range(position, position), text);
    }
    int questions() const { return int(errors->questions.size()); }

    static constexpr forms::Hwnd kParent = 4711;
    quillo::test::FakeErrorReport::Installation errors;
    host::HostApplication host;
    word::DocumentPtr doc;
    std::shared_ptr<RecordingTooltip> shared = std::make_shared<RecordingTooltip>();
    std::shared_ptr<RecordingStub> stub = std::make_shared<RecordingStub>();
    std::shared_ptr<Main2> display = std::make_shared<Main2>();
    std::shared_ptr<RecordingTooltip> clone;
};

TEST_F(HoverDisplay, InitializeClonesTheTooltipWithoutTailAndStartsTheAssistant)
{
    EXPECT_EQ(clone->hasTail, std::optional<bool>(false));
    EXPECT_FALSE(shared->hasTail.has_value());
    ASSERT_TRUE(display->hoverHandler());
    // The assistant watches the typing window through the clone.
    host.windowOf(doc)->show();
    display->HandleDocumentChange();
    EXPECT_NE(clone->hoverWindow, 0);
    EXPECT_TRUE(clone->hoverListener);
    EXPECT_TRUE(shared->hoverListener == nullptr);
    EXPECT_EQ(questions(), 0);
}

// A plain word: not taken, the tooltip hidden, the assistant goes on.
TEST_F(HoverDisplay, APlainWordIsLeftToTheAssistant)
{
    EXPECT_FALSE(restOn(5));
    EXPECT_TRUE(clone->shown.isEmpty());
    EXPECT_EQ(clone->forcedHides, QList<bool>{false});
    EXPECT_TRUE(stub->ranges.isEmpty());
    EXPECT_EQ(questions(), 0);
}

// Words of a header, a footer, a footnote and an endnote: taken, emptied,
// hidden without force; so are a failing range and the caller's marker.
TEST_F(HoverDisplay, OtherStoriesAndTheMarkerAreTakenWithNothingShown)
{
    const word::FootnotePtr foot = doc->Footnotes()->Add(doc->Range(27, 27), {}, QStringLiteral("A footnote."));
    const word::FootnotePtr end = doc->Endnotes()->Add(doc->Range(40, 40), {}, QStringLiteral("An endnote."));
    word::SectionPtr section = doc->Sections()->Item(1);
    section->Headers()->Item(1)->Range()->setText(QStringLiteral("Running head"));
    section->Footers()->Item(1)->Range()->setText(QStringLiteral("Page foot"));
    const QList<word::RangePtr> ranges{section->Headers()->Item(1)->Range(), section->Footers()->Item(1)->Range(),
                                       foot->Range(), end->Range(), nullptr};
    int i = 0;
    for (word::RangePtr r : ranges) {
        if (r)
            r->setEnd(r->Start());
        QString text;
        EXPECT_TRUE(rest(r, text)) << i;
        EXPECT_TRUE(text.isEmpty()) << i;
        ++i;
    }
    QString marker = kCannotHitTest;
    EXPECT_TRUE(rest(doc->Range(5, 5), marker));
    EXPECT_TRUE(marker.isEmpty());
    EXPECT_TRUE(clone->shown.isEmpty());
    EXPECT_EQ(clone->forcedHides, QList<bool>(6, false));
    EXPECT_EQ(questions(), 0);
}

// A definition skips the hit test and shows wrapped at the given place,
// not hiding on mouse moves; without x and y the tooltip gets -1 and -1.
TEST_F(HoverDisplay, AGivenTextIsShownWrappedWhereAsked)
{
    const QString seventy = QString(69, QLatin1Char('a')) + QLatin1Char('.');
    QString text = seventy;
    EXPECT_TRUE(rest(doc->Range(5, 5), text, false, 300, 200));
    EXPECT_EQ(text, seventy);
    ASSERT_EQ(clone->shown.size(), 1);
    const RecordingTooltip::Shown& s = clone->shown[0];
    EXPECT_EQ(s.parent, kParent);
    EXPECT_EQ(s.text, seventy);
    EXPECT_TRUE(s.addBackground);
    EXPECT_TRUE(s.forceRedraw);
    EXPECT_FALSE(s.HideWhenMouseMoves);
    EXPECT_EQ(s.x, 300);
    EXPECT_EQ(s.y, 200);
    EXPECT_TRUE(stub->ranges.isEmpty());

    const QString longer = QStringLiteral("A building in which people live, usually one family, and the "
                                          "place where they keep their things.");
    text = longer;
    EXPECT_TRUE(rest(nullptr, text));
    ASSERT_EQ(clone->shown.size(), 2);
    EXPECT_EQ(text, longer);  // the caller keeps the unwrapped text
    EXPECT_TRUE(clone->shown[1].text.contains(QStringLiteral(" <br>")));
    EXPECT_EQ(clone->shown[1].x, -1);
    EXPECT_EQ(clone->shown[1].y, -1);
    EXPECT_TRUE(clone->shown[1].HideWhenMouseMoves);
}

// Footnote and endnote marks show the note's text; a footnote wins over a
// reference bookmark on the same word.
TEST_F(HoverDisplay, ANoteMarkShowsItsNote)
{
    doc->Footnotes()->Add(doc->Range(9, 9), {}, QStringLiteral("Smith, A History, 12."));
    doc->Bookmarks()->Add(QStringLiteral("B_smith"), doc->Range(4, 10));
    stub->entries[QStringLiteral("B_smith")] = QStringLiteral("Smith, J. <i>A History</i>.");
    EXPECT_TRUE(restOn(9));  // the mark
    ASSERT_EQ(clone->shown.size(), 1);
    EXPECT_TRUE(clone->shown[0].text.contains(QStringLiteral("Smith, A History, 12.")));
    EXPECT_TRUE(stub->keys.isEmpty());

    const int endMark = int(doc->Content()->Text().indexOf(QStringLiteral("list")));
    doc->Endnotes()->Add(doc->Range(endMark + 4, endMark + 4), {}, QStringLiteral("An endnote."));
    EXPECT_TRUE(restOn(endMark + 4));
    ASSERT_EQ(clone->shown.size(), 2);
    EXPECT_TRUE(clone->shown[1].text.contains(QStringLiteral("An endnote.")));
    EXPECT_EQ(questions(), 0);
}

// Several bookmarks: the first non-empty entry in collection order.
TEST_F(HoverDisplay, TheFirstBookmarkWithAnEntryIsShown)
{
    doc->Bookmarks()->Add(QStringLiteral("Bfirst"), doc->Range(0, 12));
    doc->Bookmarks()->Add(QStringLiteral("Bsecond"), doc->Range(2, 12));
    doc->Bookmarks()->Add(QStringLiteral("Bthird"), doc->Range(4, 12));
    stub->entries[QStringLiteral("Bsecond")] = QStringLiteral("Second entry.");
    stub->entries[QStringLiteral("Bthird")] = QStringLiteral("Third entry.");
    EXPECT_TRUE(restOn(6));
    EXPECT_EQ(stub->keys, (QStringList{"Bfirst", "Bsecond"}));
    ASSERT_EQ(clone->shown.size(), 1);
    EXPECT_EQ(clone->shown[0].text, QStringLiteral("Second entry."));
}

// Cross-references: the target bookmark's HTML, whatever it is; a deleted
// target or a code without a name is taken with nothing shown; an empty
// HTML is not taken and nothing else at the word is asked.
TEST_F(HoverDisplay, ACrossReferenceShowsItsTarget)
{
    doc->Bookmarks()->Add(QStringLiteral("_Ref100"), doc->Range(0, 18));
    const auto refAt = [&](int position, const QString& code) {
        doc->Fields()->Add(doc->Range(position, position), word::wdFieldRef, code, false);
    };
    const int see = int(doc->Content()->Text().indexOf(QStringLiteral("See")));
    refAt(see, QStringLiteral("REF _Ref100 \\h"));
    const word::FieldPtr field = doc->Fields()->Item(1);
    ASSERT_EQ(field->Code()->Text(), QStringLiteral(" REF _Ref100 \\h "));
    const int inField = field->Result()->Start();
    EXPECT_TRUE(restOn(inField));
    ASSERT_EQ(clone->shown.size(), 1);
    EXPECT_EQ(clone->shown[0].text, QStringLiteral("<p>The house is large</p>"));

    // Empty HTML: not taken, and a footnote at the same word is not asked.
    doc->Footnotes()->Add(doc->Range(inField, inField), {}, QStringLiteral("Unasked."));
    stub->htmlOf[QStringLiteral("The house is large")] = QString();
    stub->ranges.clear();
    EXPECT_FALSE(restOn(inField + 1));
    EXPECT_EQ(stub->ranges, QStringList{QStringLiteral("The house is large")});

    doc->Bookmarks()->Item(QStringLiteral("_Ref100"))->Delete();
    EXPECT_TRUE(restOn(inField + 2));
    field->Code()->setText(QStringLiteral("REF"));
    EXPECT_TRUE(restOn(inField + 3));
    EXPECT_EQ(clone->shown.size(), 1);
    EXPECT_EQ(questions(), 0);
}

TEST_F(HoverDisplay, OnlyHideEventForcesTheHide)
{
    display->hoverEvent()->FireHideEvent();
    restOn(5);
    EXPECT_EQ(clone->forcedHides, (QList<bool>{true, false}));
}

// The HTML is outside data: unclosed tags, 200 KB of text, an image with a
// web address and a script reach the tooltip unchanged but for the wrap.
TEST_F(HoverDisplay, OutsideHtmlReachesTheTooltip)
{
    doc->Footnotes()->Add(doc->Range(9, 9), {}, QStringLiteral("note"));
    const QString big = QString(200 * 1024, QLatin1Char('x'));
    for (const QString& html : {QStringLiteral("<b><i>unclosed <table><tr><td>"), big,
                                QStringLiteral("<img src='http://127.0.0.1:9/x.png'><script>alert(1)</script>")}) {
        stub->htmlOf[QStringLiteral("note")] = html;
        clone->shown.clear();
        EXPECT_TRUE(restOn(9));
        ASSERT_EQ(clone->shown.size(), 1);
        // Unchanged but for the line breaks the wrap puts between words.
        EXPECT_EQ(QString(clone->shown[0].text).remove(QStringLiteral(" <br>")).remove(QLatin1Char(' ')),
                  QString(html).remove(QLatin1Char(' ')));
    }
}

// The turn-off entry runs the built-in template's "ToggleQuilloXray", which
// hands "ToggleQuilloXRay" through the glue to the toolbar library.
TEST_F(HoverDisplay, TheToggleRunsTheTemplatesMacro)
{
    auto& f = ObjectFactory::instance();
    properties::registerProperties(f);
    tooltip::registerTooltip(f);
    registerHTTP(f);
    registerQuilloDefer(f);
    registerQuilloPaperDot(f);
    quillo::test::StandIns libraries;
    host.templateModule().start();
    display->hoverEvent()->FireToggleEvent();
    EXPECT_EQ(quillo::test::Journal::get().of(QStringLiteral("toolbar")).filter(QStringLiteral("Execute")),
              QStringList{QStringLiteral("toolbar.Execute(ToggleQuilloXRay)")});
    EXPECT_EQ(questions(), 0);
}

// The same outside HTML in the real tooltip over an active window: shown as
// rich text, with no request to the image's address.
TEST(HoverDisplayRealTooltip, OutsideHtmlShowsWithoutAnyRequest)
{
    quillo::test::FakeErrorReport::Installation errors;
    registerQuilloKeyvant(ObjectFactory::instance());
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    host::HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("A claim."));
    doc->Footnotes()->Add(doc->Range(8, 8), {}, QStringLiteral("note"));
    QWidget parent;
    parent.setGeometry(100, 100, 300, 200);
    parent.show();
    parent.activateWindow();
    QApplication::setActiveWindow(&parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    QCursor::setPos(parent.mapToGlobal(QPoint(50, 50)));

    auto shared = std::make_shared<tooltip::Main2>();
    shared->Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
    auto stub = std::make_shared<RecordingStub>();
    auto display = std::make_shared<Main2>();
    display->Initialize(&host, stub, shared);
    const QString address = QStringLiteral("http://127.0.0.1:%1/x.png").arg(server.serverPort());
    stub->htmlOf[QStringLiteral("note")] = QStringLiteral("<b><i>unclosed <table><tr><td><img src='") + address +
                                           QStringLiteral("'><script>document.write('x')</script>") +
                                           QString(200 * 1024, QLatin1Char('y'));
    forms::Hwnd handle = forms::handleOf(&parent);
    word::RangePtr mark = doc->Range(8, 8);
    QString text;
    EXPECT_TRUE(display->hoverEvent()->FireShowEvent(handle, mark, text, true));
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<tooltip::TooltipPopup*>(w); tip && tip->isVisible())
            shown = tip->markup().contains(QStringLiteral("unclosed"));
    EXPECT_TRUE(shown);
    QTest::qWait(200);  // time for a request, were one made
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Forwarders before Initialize fail through the layer; so does Initialize
// without Word (in the Word module); the end before Initialize is quiet.
TEST(HoverDisplayAlone, FailuresBeforeInitializeReachTheLayer)
{
    quillo::test::FakeErrorReport::Installation errors;
    auto display = std::make_shared<Main2>();
    display->HandleDocumentChange();
    display->StopListening();
    display->KeyvantClick();
    ASSERT_EQ(errors->questions.size(), 3);
    for (const auto& q : errors->questions) {
        EXPECT_EQ(q.number, 91);
        EXPECT_EQ(q.project, QStringLiteral("QuilloXRay"));
    }
    display.reset();
    EXPECT_EQ(errors->questions.size(), 3);

    auto noWord = std::make_shared<Main2>();
    noWord->Initialize(nullptr, nullptr, std::make_shared<RecordingTooltip>());
    ASSERT_EQ(errors->questions.size(), 4);
    EXPECT_EQ(errors->questions[3].number, 12345);
    EXPECT_EQ(errors->questions[3].procedure, QStringLiteral("Initialize"));
}

}  // namespace
}  // namespace quillo::xray
