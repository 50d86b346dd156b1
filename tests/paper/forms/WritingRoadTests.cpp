// A paper written in the document window as a student writes it: the paper
// built through its start-up dialog, sentences typed with the keyboard into
// the focused window around notes and numbered citations inserted through
// the reference form, then the text read through the object model and the
// saved .docx; and Undo and Redo (Ctrl+Z, Ctrl+Y) of the typing, of the
// inserted references and of the paper's building.
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include <pugixml.hpp>

#include <optional>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

const QString kPrompt = QStringLiteral("Click here and type your paper.");

// The sentences a student types, one after each note.
const QStringList kSentences{
    QStringLiteral("Rivers of the north run slow in spring."), QStringLiteral(" The ice holds them back for weeks."),
    QStringLiteral(" Then the floods come all at once."), QStringLiteral(" Nobody in the valley forgets them.")};

// Key presses as the window gets them: to whatever has the focus.
void typeKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The runs of the saved main text that hold a note's reference, as XML.
QStringList noteReferenceRuns(const QString& path)
{
    const word::Package package = word::Package::open(path);
    pugi::xml_document xml;
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
    QStringList runs;
    for (const pugi::xpath_node& n : xml.select_nodes("//w:r[w:footnoteReference or w:endnoteReference]"))
        runs << QString::fromUtf8(word::xml::serializeNode(n.node()));
    return runs;
}

// The text of each paragraph of a saved paper's main text that a word
// processor numbers as a list item: its own w:numPr names a list, or it has
// none and its paragraph style (or a style that one is based on) does.
QStringList savedListItems(const QString& path)
{
    const word::Package package = word::Package::open(path);
    auto load = [&](pugi::xml_document& xml, const char* part) {
        const QByteArray bytes = package.part(QString::fromLatin1(part));
        EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size()))) << part;
    };
    pugi::xml_document document, styles;
    load(document, "word/document.xml");
    load(styles, "word/styles.xml");
    // numId 0 takes a paragraph out of any list; no w:numPr leaves it to the style.
    auto listOf = [](const pugi::xml_node& pPr) -> std::optional<bool> {
        const pugi::xml_node numId = pPr.child("w:numPr").child("w:numId");
        if (!numId)
            return std::nullopt;
        return numId.attribute("w:val").as_int() != 0;
    };
    auto styleNumbers = [&](QString id) {
        for (int depth = 0; depth < 10 && !id.isEmpty(); ++depth) {
            const pugi::xml_node style = styles.find_node([&](const pugi::xml_node& n) {
                return QLatin1String(n.name()) == QLatin1String("w:style") &&
                       QString::fromUtf8(n.attribute("w:styleId").value()) == id;
            });
            if (const std::optional<bool> numbered = listOf(style.child("w:pPr")))
                return *numbered;
            id = QString::fromUtf8(style.child("w:basedOn").attribute("w:val").value());
        }
        return false;
    };
    QStringList items;
    for (const pugi::xpath_node& p : document.select_nodes("/w:document/w:body//w:p")) {
        const pugi::xml_node pPr = p.node().child("w:pPr");
        const std::optional<bool> own = listOf(pPr);
        if (!own.value_or(styleNumbers(QString::fromUtf8(pPr.child("w:pStyle").attribute("w:val").value()))))
            continue;
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        items << text;
    }
    return items;
}

class WritingRoad : public StyledProgram {
protected:
    explicit WritingRoad(const QString& style) : StyledProgram(style) {}

    // The window of the paper in front, its page view holding the focus, as
    // after a person clicks into the document.
    void focusDocument()
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        ASSERT_NE(window, nullptr);
        window->show();
        window->activateWindow();
        window->view()->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), window->view());
    }

    // The body's click-to-type prompt (the one that holds `prompt`)
    // selected, so that typing replaces it.
    void selectBodyPrompt(const QString& prompt = kPrompt)
    {
        word::FieldsPtr fields = doc->Fields();
        for (int i = 1; i <= fields->Count(); ++i) {
            word::FieldPtr f = fields->Item(i);
            if (f->Code()->Text().contains(prompt)) {
                doc->selection()->SetRange(f->begin(), f->end() + 1);
                return;
            }
        }
        FAIL() << "no prompt " << prompt.toStdString();
    }

    // A book entered in the reference form and inserted at the caret.
    void insertBook(const QString& author, const QString& title)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        chooseKind(form, 0);
        typeField(entryField(form, QStringLiteral("Author,author")), author);
        typeField(entryField(form, QStringLiteral("Title,title")), title);
        typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("Chicago"));
        typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Lakeside Press"));
        typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        ASSERT_EQ(errorsReached(), QStringList());
        ASSERT_EQ(boxes, QStringList());
        focusDocument();
    }

    // The body paragraph holding the first sentence.
    word::RangePtr bodyRange() const
    {
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
            word::RangePtr r = doc->Paragraphs()->Item(i)->Range();
            if (r->Text().contains(kSentences.first().left(20)))
                return r;
        }
        return nullptr;
    }
    QString bodyText() const
    {
        const word::RangePtr r = bodyRange();
        return r ? r->Text() : QString();
    }

    // A click at the right edge of the character in front of `position`,
    // which puts the caret at `position`.
    void clickBehind(int position)
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        ASSERT_NE(window, nullptr);
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, doc->Range(position - 1, position));
        const QPoint at = window->view()->mapFromGlobal(QPoint(left + width - 1, top + height / 2));
        QTest::mouseClick(window->view(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    // The header or footer whose text holds `text`, or nullptr.
    word::HeaderFooterPtr headerHolding(const QString& text) const
    {
        for (int s = 1; s <= doc->Sections()->Count(); ++s)
            for (int kind = 1; kind <= 3; ++kind)
                for (const bool footer : {false, true}) {
                    word::HeadersFootersPtr all =
                        footer ? doc->Sections()->Item(s)->Footers() : doc->Sections()->Item(s)->Headers();
                    word::HeaderFooterPtr hf = all->Item(kind);
                    if (hf->shownStory() && hf->Range()->Text().contains(text))
                        return hf;
                }
        return nullptr;
    }
    // The saved headers' parts, each as XML.
    static QStringList savedHeaders(const QString& path)
    {
        const word::Package package = word::Package::open(path);
        QStringList parts;
        for (const QString& name : package.partNames())
            if (name.startsWith(QStringLiteral("word/header")))
                parts << QString::fromUtf8(package.part(name));
        return parts;
    }
    // The text of a part's XML, its w:t elements run after run.
    static QString textOf(const QString& xml)
    {
        pugi::xml_document doc;
        const QByteArray bytes = xml.toUtf8();
        EXPECT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
        QString text;
        for (const pugi::xpath_node& t : doc.select_nodes("//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        return text;
    }

    // Each numbered paragraph of the reference list: its number and text.
    QStringList numberedItems() const
    {
        QStringList items;
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
            word::RangePtr r = doc->Paragraphs()->Item(i)->Range();
            const QString number = r->ListFormat()->ListString();
            if (!number.isEmpty())
                items << number + QLatin1Char(' ') + r->Text().trimmed();
        }
        return items;
    }

    TempDir dir;
};

class TurabianWriting : public WritingRoad {
protected:
    TurabianWriting() : WritingRoad(kTurabianStyle) {}
};

class ApaWriting : public WritingRoad {
protected:
    ApaWriting() : WritingRoad(QStringLiteral("APA")) {}
};

class AmaWriting : public WritingRoad {
protected:
    AmaWriting() : WritingRoad(QStringLiteral("AMA")) {}
};

// Each saved paragraph's text with its italic runs between asterisks.
QStringList savedParagraphsWithItalics(const QString& path)
{
    const word::Package package = word::Package::open(path);
    pugi::xml_document xml;
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    if (!xml.load_buffer(bytes.constData(), size_t(bytes.size())))
        return {};
    QStringList saved;
    for (const pugi::xpath_node& p : xml.select_nodes("/w:document/w:body//w:p")) {
        QString text;
        for (const pugi::xpath_node& r : p.node().select_nodes(".//w:r[w:t]")) {
            const pugi::xml_node italic = r.node().child("w:rPr").child("w:i");
            const bool on = italic && QLatin1String(italic.attribute("w:val").value()) != QLatin1String("0") &&
                            QLatin1String(italic.attribute("w:val").value()) != QLatin1String("false");
            const QString t = QString::fromUtf8(r.node().child("w:t").text().get());
            text += on ? QLatin1Char('*') + t + QLatin1Char('*') : t;
        }
        saved << text.replace(QStringLiteral("**"), QString());
    }
    return saved;
}

class MlaWriting : public WritingRoad {
protected:
    MlaWriting() : WritingRoad(QStringLiteral("MLA")) {}
};

// MLA's header asks for the student's last name: a double click on the
// prompt opens the header with the prompt selected, the surname typed
// replaces it before the page number, a click in the text closes the
// header, and the saved header holds the surname and no prompt.
TEST_F(MlaWriting, TheHeaderPromptIsReplacedByTheSurnameTypedThere)
{
    const QString prompt = QStringLiteral("Double click and select me to enter your last name (MLA 4.2.6)");
    setUpPaperWithDefaults(*host_);
    focusDocument();
    const word::HeaderFooterPtr header = headerHolding(prompt);
    ASSERT_NE(header, nullptr);
    host::DocumentView* view = host_->windowOf(doc)->view();
    const int inPrompt = header->Range()->Start() + int(header->Range()->Text().indexOf(QStringLiteral("select")));
    test::doubleClickIn(view, header->Range()->story(), inPrompt);
    ASSERT_EQ(doc->selection()->StoryType(), header->Range()->StoryType());
    typeKeys(QStringLiteral("Lindqvist"));
    // A click on the body's prompt closes the header and selects the
    // prompt: typing goes into the text again.
    word::FieldPtr bodyPrompt;
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        if (doc->Fields()->Item(i)->Code()->Text().contains(kPrompt))
            bodyPrompt = doc->Fields()->Item(i);
    ASSERT_NE(bodyPrompt, nullptr);
    test::clickAt(view, bodyPrompt->Result()->Start() + 2);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
    typeKeys(kSentences[0]);
    EXPECT_TRUE(bodyText().contains(kSentences[0]));

    const QString path = dir.path() + QStringLiteral("/mla-header.docx");
    doc->SaveAs(path);
    bool named = false;
    for (const QString& xml : savedHeaders(path)) {
        EXPECT_FALSE(xml.contains(QStringLiteral("Double click and select me")));
        const QString text = textOf(xml);
        if (text.contains(QStringLiteral("Lindqvist"))) {
            named = true;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Lindqvist "))) << text.toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("PAGE")));  // the page number stays behind the name
        }
    }
    EXPECT_TRUE(named);
    EXPECT_EQ(errorsReached(), QStringList());
}

// A web page entered in the reference form and inserted at the caret, as
// every kind is: the sentence typed, the web-page kind chosen, its title,
// site and address typed, Insert pressed, the form closed and the sentence
// ended. The citation names the page by the quoted title its Works Cited
// entry leads with, one blank after the last word and before the period the
// student types; the entry stands under Works Cited, the page's title quoted
// and the site's italic; the saved main text holds both.
TEST_F(MlaWriting, AWebPageIsCitedAtTheCaretAndListedInWorksCited)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(QStringLiteral("Rivers of the north run slow in spring"));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Garden Birds"));
    typeField(entryField(form, QStringLiteral("WebOwner,headingTitle")), QStringLiteral("Bird Society"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")), QStringLiteral("www.birds.org"));
    QCoreApplication::processEvents();
    // The form previews the citation it will insert.
    EXPECT_EQ(previewPanes(form).value(0)->toPlainText().trimmed(), QStringLiteral("(\u201CGarden Birds\u201D)"));
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(2000);  // the form stays open: this waits its time out
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
    ASSERT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes, QStringList());
    focusDocument();
    typeKeys(QStringLiteral("."));

    const QString sentence = QStringLiteral("Rivers of the north run slow in spring (\u201CGarden Birds\u201D).");
    const QString body = bodyText();
    ASSERT_TRUE(body.contains(sentence)) << body.toStdString();
    const word::RangePtr paragraph = bodyRange();
    const int title = paragraph->Start() + int(body.indexOf(QStringLiteral("Garden Birds")));
    EXPECT_EQ(doc->Range(title - 2, title + 13)->Font()->Italic(), 0);  // a quoted title is upright
    const QString entry =
        QStringLiteral("\u201CGarden Birds.\u201D Bird Society. Bird Society, n.d. Web. <http://www.birds.org>.");
    const QString cited = bibliographyText(doc);
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();

    const QString path = dir.path() + QStringLiteral("/mla-web-page.docx");
    doc->SaveAs(path);
    const QStringList saved = savedParagraphsWithItalics(path);
    EXPECT_TRUE(saved.contains(QStringLiteral("Rivers of the north run slow in spring (\u201CGarden Birds\u201D).")))
        << saved.join(u'|').toStdString();
    EXPECT_TRUE(saved.contains(
        QStringLiteral("\u201CGarden Birds.\u201D *Bird Society*. Bird Society, n.d. Web. <http://www.birds.org>.")))
        << saved.join(u'|').toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

// A web page with an author on an MLA paper: the entry leads with the
// author's name, reversed, the page's title quoted, the site's in italics,
// the sponsor and the page's date together, then the medium, the access date and the address; the citation at the caret
// gives the name. The same entry pasted back reads into the same fields.
TEST_F(MlaWriting, AWebPageWithAnAuthorLeadsWithTheNameInItsEntryAndItsCitation)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(QStringLiteral("Rivers of the north run slow in spring"));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebAuthor,author")), QStringLiteral("Ann Smith"));
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Toni Morrison: Facts"));
    typeField(entryField(form, QStringLiteral("WebArticleDate,date")), QStringLiteral("August 5, 2019"));
    typeField(entryField(form, QStringLiteral("WebOwner,headingTitle")), QStringLiteral("Nobelprize.org"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")), QStringLiteral("www.nobelprize.org/facts"));
    typeField(entryField(form, QStringLiteral("WebAccessDate,accessDate")), QStringLiteral("December 20, 2026"));
    QCoreApplication::processEvents();
    const QString entry = QStringLiteral(
        "Smith, Ann. \u201CToni Morrison: Facts.\u201D Nobelprize.org. Nobelprize.org, 5 Aug. 2019. Web. "
        "20 Dec. 2026. <http://www.nobelprize.org/facts>.");
    EXPECT_EQ(previewPanes(form).value(0)->toPlainText().trimmed(), QStringLiteral("(Smith)"));
    EXPECT_EQ(previewPanes(form).value(1)->toPlainText().trimmed(), entry);
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(2000);
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
    ASSERT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes, QStringList());
    focusDocument();
    typeKeys(QStringLiteral("."));
    const QString body = bodyText();
    EXPECT_TRUE(body.contains(QStringLiteral("Rivers of the north run slow in spring (Smith)."))) << body.toStdString();
    const QString cited = bibliographyText(doc);
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();

    const QString path = dir.path() + QStringLiteral("/mla-web-author.docx");
    doc->SaveAs(path);
    const QStringList saved = savedParagraphsWithItalics(path);
    EXPECT_TRUE(saved.contains(QStringLiteral("Rivers of the north run slow in spring (Smith).")))
        << saved.join(u'|').toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Smith, Ann. \u201CToni Morrison: Facts.\u201D *Nobelprize.org*. "
                                              "Nobelprize.org, 5 Aug. 2019. Web. 20 Dec. 2026. "
                                              "<http://www.nobelprize.org/facts>.")))
        << saved.join(u'|').toStdString();

    // The entry as a reader copies it from another paper, pasted as text.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Smith, Ann. \"Toni Morrison: Facts.\" Nobelprize.org. Nobelprize.org, 5 Aug. 2019. "
                                 "Web. 20 Dec. 2026. <http://www.nobelprize.org/facts>."));
    QGuiApplication::clipboard()->setMimeData(data);
    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("WebAuthor,author"))->text(), QStringLiteral("Smith, Ann"));
    EXPECT_EQ(entryField(form, QStringLiteral("WebTitle,headingTitleKey"))->text(),
              QStringLiteral("Toni Morrison: Facts"));
    EXPECT_EQ(entryField(form, QStringLiteral("WebOwner,headingTitle"))->text(), QStringLiteral("Nobelprize.org"));
    EXPECT_EQ(previewPanes(form).value(0)->toPlainText().trimmed(), QStringLiteral("(Smith)"));
    EXPECT_EQ(previewPanes(form).value(1)->toPlainText().trimmed(), entry);
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
    EXPECT_EQ(errorsReached(), QStringList());
}

// APA's running head holds a click-to-type prompt: after its label on the
// title page, alone on the pages after it. A student fills both as the
// prompts ask: a double click opens the title page's header with the prompt
// selected and the running head is typed there, then the same on the second
// page; later the head is shortened by hand in both (Ctrl+Backspace takes
// words back). Undo takes the shortening back and then the typing, and the
// saved headers hold the short running head before the page number, with
// the label on the title page's only.
TEST_F(ApaWriting, TheRunningHeadIsTypedAndShortenedByHand)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    const word::HeaderFooterPtr titleHead = headerHolding(QStringLiteral("Running head: "));
    ASSERT_NE(titleHead, nullptr);
    ASSERT_EQ(titleHead->Index(), 2);  // the first page's own header
    const word::HeaderFooterPtr otherHead = doc->Sections()->Item(1)->Headers()->Item(1);
    ASSERT_TRUE(otherHead->Range()->Text().startsWith(QStringLiteral("DOUBLE CLICK")))
        << otherHead->Range()->Text().toStdString();
    const QString before = titleHead->Range()->Text();
    const QString otherBefore = otherHead->Range()->Text();
    host::DocumentView* view = host_->windowOf(doc)->view();

    // The running head typed into a header's prompt, the header opened on
    // `page` (from 0) by a double click, then closed by a click in the text.
    auto typeHead = [&](const word::HeaderFooterPtr& header, int page) {
        const QString was = header->Range()->Text();
        const int prompt = header->Range()->Start() + int(was.indexOf(QStringLiteral("ABBREVIATED")));
        test::doubleClickIn(view, header->Range()->story(), prompt, page);
        ASSERT_EQ(doc->selection()->StoryType(), header->Range()->StoryType());
        typeKeys(QStringLiteral("SLOW RIVERS OF THE NORTH"));
        test::clickAt(view, doc->Content()->End() - 1);
        ASSERT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
    };
    // Later, from the text, the header opened again after "NORTH" and the
    // running head cut back to "RIVERS".
    auto shortenHead = [&](const word::HeaderFooterPtr& header, int page) {
        const int north = header->Range()->Start() + int(header->Range()->Text().indexOf(QStringLiteral("NORTH"))) + 5;
        test::doubleClickIn(view, header->Range()->story(), north, page);
        ASSERT_EQ(doc->selection()->StoryType(), header->Range()->StoryType());
        ASSERT_EQ(view->caret(), north);
        pressKey(Qt::Key_Backspace, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
    };

    typeHead(titleHead, 0);
    const QString typed = titleHead->Range()->Text();
    EXPECT_TRUE(typed.startsWith(QStringLiteral("Running head: SLOW RIVERS OF THE NORTH\t"))) << typed.toStdString();
    // The other pages keep their own prompt until it is filled there.
    EXPECT_EQ(otherHead->Range()->Text(), otherBefore);
    typeHead(otherHead, 1);
    EXPECT_TRUE(otherHead->Range()->Text().startsWith(QStringLiteral("SLOW RIVERS OF THE NORTH\t")))
        << otherHead->Range()->Text().toStdString();
    EXPECT_EQ(titleHead->Range()->Text(), typed);

    shortenHead(otherHead, 1);
    EXPECT_TRUE(otherHead->Range()->Text().startsWith(QStringLiteral("SLOW RIVERS\t")))
        << otherHead->Range()->Text().toStdString();
    shortenHead(titleHead, 0);
    const QString after = titleHead->Range()->Text();
    EXPECT_TRUE(after.startsWith(QStringLiteral("Running head: SLOW RIVERS\t"))) << after.toStdString();

    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titleHead->Range()->Text(), typed);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(titleHead->Range()->Text(), after);
    // Undone step by step (two shortenings, two typings), back to the prompts.
    for (int i = 0; i < 4; ++i)
        pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titleHead->Range()->Text(), before);
    EXPECT_EQ(otherHead->Range()->Text(), otherBefore);
    for (int i = 0; i < 4; ++i)
        pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(titleHead->Range()->Text(), after);
    EXPECT_TRUE(otherHead->Range()->Text().startsWith(QStringLiteral("SLOW RIVERS\t")));

    const QString path = dir.path() + QStringLiteral("/apa-header.docx");
    doc->SaveAs(path);
    QStringList heads;
    for (const QString& xml : savedHeaders(path)) {
        EXPECT_FALSE(xml.contains(QStringLiteral("ABBREVIATED")));
        if (textOf(xml).contains(QStringLiteral("SLOW RIVERS"))) {
            heads << textOf(xml);
            EXPECT_TRUE(xml.contains(QStringLiteral("PAGE")));
        }
    }
    // The tab before the page number is no text of a w:t; the number's field result is.
    heads.sort();
    ASSERT_EQ(heads.size(), 2) << heads.join(u'|').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Running head: SLOW RIVERS\\d*$")).match(heads[0]).hasMatch())
        << heads[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SLOW RIVERS\\d*$")).match(heads[1]).hasMatch())
        << heads[1].toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

// A note's text corrected long after it was inserted: a click in the note
// puts the caret there, the year is typed over, and the saved notes part
// holds the correction while the main text keeps what was typed there.
TEST_F(TurabianWriting, ANoteIsCorrectedAfterMoreTyping)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(kSentences[0]);
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow Rivers of the North"));
    typeKeys(kSentences[1]);
    insertBook(QStringLiteral("Okafor, Ben"), QStringLiteral("Ice on the Water"));
    typeKeys(kSentences[2]);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);

    host::DocumentView* view = host_->windowOf(doc)->view();
    word::RangePtr note = doc->Footnotes()->Item(1)->Range();
    const QString was = note->Text();
    const int year = note->Start() + int(was.indexOf(QStringLiteral("1998")));
    ASSERT_GT(year, note->Start()) << was.toStdString();
    // A double click on the year selects it; the right year is typed over it.
    test::doubleClickIn(view, note->story(), year + 1);
    ASSERT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
    typeKeys(QStringLiteral("1989"));
    QString corrected = was;
    corrected.replace(QStringLiteral("1998"), QStringLiteral("1989"));
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), corrected);
    EXPECT_TRUE(bodyText().contains(kSentences[2].trimmed()));

    const QString path = dir.path() + QStringLiteral("/corrected.docx");
    doc->SaveAs(path);
    const QString notes =
        textOf(QString::fromUtf8(word::Package::open(path).part(QStringLiteral("word/footnotes.xml"))));
    EXPECT_TRUE(notes.contains(QStringLiteral("Slow Rivers of the North (Chicago: Lakeside Press, 1989)")))
        << notes.toStdString();
    EXPECT_EQ(notes.count(QStringLiteral("1998")), 1) << notes.toStdString();  // the other note's year
    const QString main = textOf(QString::fromUtf8(word::Package::open(path).part(QStringLiteral("word/document.xml"))));
    EXPECT_FALSE(main.contains(QStringLiteral("1989")));
    EXPECT_EQ(errorsReached(), QStringList());
}

// Sentences typed after each of three notes are body text: not superscript,
// not in the note's run, in the model and in the saved .docx.
TEST_F(TurabianWriting, SentencesTypedAfterNotesAreBodyText)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(kSentences[0]);
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow Rivers of the North"));
    typeKeys(kSentences[1]);
    insertBook(QStringLiteral("Okafor, Ben"), QStringLiteral("Ice on the Water"));
    typeKeys(kSentences[2]);
    insertBook(QStringLiteral("Moreau, Claire"), QStringLiteral("The Valley Floods"));
    typeKeys(kSentences[3]);

    ASSERT_EQ(doc->Footnotes()->Count(), 3);
    const QString body = bodyText();
    QString plain = body;
    plain.remove(QChar(2)).remove(QLatin1Char('\r'));
    EXPECT_EQ(plain, kSentences.join(QString())) << body.toStdString();
    // Each sentence after a note: as the text before the note, not the mark.
    for (int n = 1; n <= 3; ++n) {
        const int mark = doc->Footnotes()->Item(n)->Reference()->Start();
        EXPECT_EQ(doc->Range(mark, mark + 1)->Font()->Superscript(), -1) << "mark " << n;
        word::RangePtr after = doc->Range(mark + 1, mark + 10);
        EXPECT_EQ(after->Text(), kSentences[n].left(9));
        EXPECT_EQ(after->Font()->Superscript(), 0) << "after note " << n;
        EXPECT_EQ(after->Font()->Size(), doc->Range(mark - 5, mark)->Font()->Size());
        EXPECT_TRUE(doc->Footnotes()->Item(n)->Range()->Text().contains(QStringLiteral("Chicago")));
    }

    const QString path = dir.path() + QStringLiteral("/notes.docx");
    doc->SaveAs(path);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        QFile::copy(path, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/typed-after-notes.docx"));
    const QStringList runs = noteReferenceRuns(path);
    ASSERT_EQ(runs.size(), 3);
    for (const QString& run : runs)
        EXPECT_FALSE(run.contains(QLatin1String("<w:t"))) << run.toStdString();
    // Opened again, the sentences are still text of their own.
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const int mark = doc->Footnotes()->Item(2)->Reference()->Start();
    EXPECT_EQ(doc->Range(mark + 1, mark + 10)->Font()->Superscript(), 0);
    EXPECT_EQ(errorsReached(), QStringList());
}

// Ctrl+Z takes back the typing first, then the inserted note whole (the note
// and its bibliography entry), then the building of the paper; Ctrl+Y puts
// each back whole.
TEST_F(TurabianWriting, UndoTakesBackTypingThenEachCommandWhole)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    const QString built = doc->Content()->Text();
    ASSERT_TRUE(built.contains(kPrompt));
    selectBodyPrompt();
    typeKeys(kSentences[0]);
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow Rivers of the North"));
    const QString withNote = doc->Content()->Text();
    typeKeys(kSentences[1]);
    ASSERT_TRUE(bodyText().contains(kSentences[1]));

    pressKey(Qt::Key_Z, Qt::ControlModifier);  // the typing only
    EXPECT_EQ(doc->Content()->Text(), withNote);
    EXPECT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_TRUE(bibliographyText(doc).contains(QStringLiteral("Lindqvist, Ada")));

    pressKey(Qt::Key_Z, Qt::ControlModifier);  // the note, its entry and what it stored
    EXPECT_EQ(doc->Footnotes()->Count(), 0);
    EXPECT_FALSE(bibliographyText(doc).contains(QStringLiteral("Lindqvist, Ada")));
    EXPECT_TRUE(bodyText().startsWith(kSentences[0])) << bodyText().toStdString();

    pressKey(Qt::Key_Z, Qt::ControlModifier);  // the first sentence
    EXPECT_EQ(doc->Content()->Text(), built);

    pressKey(Qt::Key_Z, Qt::ControlModifier);  // the building of the paper
    EXPECT_FALSE(doc->Content()->Text().contains(kPrompt));

    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), built);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), withNote);
    EXPECT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_TRUE(doc->Footnotes()->Item(1)->Range()->Text().contains(QStringLiteral("Slow Rivers of the North")));
    EXPECT_TRUE(bibliographyText(doc).contains(QStringLiteral("Lindqvist, Ada")));
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(bodyText().contains(kSentences[1]));
    EXPECT_EQ(errorsReached(), QStringList());
}

// A new chapter started from the menu between two bursts of typing is one
// step of its own: Ctrl+Z takes back the typing after it, then the chapter
// whole, and Ctrl+Y brings the chapter back whole.
TEST_F(TurabianWriting, ANewChapterIsOneUndoStep)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(kSentences[0]);
    const QString typed = doc->Content()->Text();
    host_->Run(QStringLiteral("StartNewChapter"));
    host::drainEvents(10000);
    ASSERT_EQ(boxes, QStringList());
    const QString chapter = doc->Content()->Text();
    ASSERT_NE(chapter, typed);
    focusDocument();
    typeKeys(kSentences[1]);
    ASSERT_NE(doc->Content()->Text(), chapter);

    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), chapter);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), typed);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), chapter);
    EXPECT_EQ(errorsReached(), QStringList());
}

// Text typed after an in-text citation follows the citation, in the
// formatting of the text before it.
TEST_F(ApaWriting, TextTypedAfterACitationFollowsItAsBodyText)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt();
    typeKeys(QStringLiteral("Rivers of the north run slow "));
    const int sentence = doc->selection()->End() - 5;
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow rivers of the north"));
    const int cited = doc->selection()->End();
    typeKeys(QStringLiteral(" in spring."));
    word::RangePtr typed = doc->Range(cited, doc->selection()->End());
    EXPECT_EQ(typed->Text(), QStringLiteral(" in spring."));
    const QString citation = doc->Range(sentence, cited)->Text();
    EXPECT_TRUE(citation.contains(QStringLiteral("Lindqvist"))) << citation.toStdString();
    EXPECT_TRUE(citation.contains(QStringLiteral("1998"))) << citation.toStdString();
    for (auto font : {typed->Font(), doc->Range(sentence, sentence + 4)->Font()}) {
        EXPECT_EQ(font->Superscript(), 0);
        EXPECT_EQ(font->Italic(), 0);
    }
    EXPECT_EQ(typed->Font()->Size(), doc->Range(sentence, sentence + 4)->Font()->Size());
    EXPECT_EQ(errorsReached(), QStringList());
}

// Text typed after an AMA citation's superscript number is body text, also
// once the space after the number is deleted; undoing and redoing the
// citations leaves the reference list numbered as the text cites.
TEST_F(AmaWriting, TextAfterACitationNumberStaysBodyTextAndUndoKeepsTheList)
{
    setUpPaperWithDefaults(*host_);
    focusDocument();
    selectBodyPrompt(QStringLiteral("Click to add introduction."));
    typeKeys(kSentences[0]);
    insertBook(QStringLiteral("Ada Lindqvist"), QStringLiteral("Slow rivers of the north"));
    // The blank the student types before the next word is the only one.
    typeKeys(QStringLiteral(" More"));
    const int at = doc->selection()->End() - 4;
    ASSERT_EQ(doc->Range(at, at + 4)->Text(), QStringLiteral("More"));
    EXPECT_EQ(doc->Range(at, at + 4)->Font()->Superscript(), 0);
    EXPECT_EQ(doc->Range(at - 1, at)->Text(), QStringLiteral(" "));
    EXPECT_EQ(doc->Range(at - 1, at)->Font()->Superscript(), 0) << "the blank typed";
    EXPECT_EQ(doc->Range(at - 2, at - 1)->Font()->Superscript(), -1) << "the number";

    // The space between the number and the word deleted, then typing there.
    for (int i = 0; i < 4; ++i)
        pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Backspace);
    typeKeys(QStringLiteral("; so"));
    ASSERT_EQ(doc->Range(at - 1, at + 7)->Text(), QStringLiteral("; soMore"));
    EXPECT_EQ(doc->Range(at - 1, at + 7)->Font()->Superscript(), 0);

    const QStringList one = numberedItems();
    insertBook(QStringLiteral("Ben Okafor"), QStringLiteral("Ice on the water"));
    const QStringList two = numberedItems();
    ASSERT_GE(two.size(), 2) << two.join(u'|').toStdString();
    EXPECT_TRUE(two[0].startsWith(QStringLiteral("1. Lindqvist A."))) << two[0].toStdString();
    EXPECT_TRUE(two[1].startsWith(QStringLiteral("2. Okafor B."))) << two[1].toStdString();
    EXPECT_EQ(two.size(), one.size() + 1);
    const QString cited = doc->Content()->Text();
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        doc->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/typed-after-citations.docx"));

    // Undo and Redo of the second citation, then of everything typed and
    // cited: the list goes back and forth with the text, numbered as cited.
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), one);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), two);
    EXPECT_EQ(doc->Content()->Text(), cited);
    // The citation, "; so", the Backspace, "More" (each a step: the caret
    // moved between them), the citation, the sentence.
    for (int i = 0; i < 6; ++i)
        pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text().count(QStringLiteral("Lindqvist")), 0);
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("Click to add introduction.")));
    for (int i = 0; i < 6; ++i)
        pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), two);
    EXPECT_EQ(doc->Content()->Text(), cited);
    EXPECT_EQ(errorsReached(), QStringList());
}

// An AMA paper's reference list numbers its entries and nothing else, as
// the window shows it and as the saved .docx numbers it: in the new paper,
// after one and after four citations, through Undo and Redo, and in the
// paper opened again and cited once more.
TEST_F(AmaWriting, TheReferenceListNumbersItsEntriesOnly)
{
    setUpPaperWithDefaults(*host_);
    EXPECT_EQ(numberedItems(), QStringList());
    const QString fresh = dir.path() + QStringLiteral("/new.docx");
    doc->SaveAs(fresh);
    EXPECT_EQ(savedListItems(fresh), QStringList());

    const struct {
        const char* author;
        const char* title;
        const char* listed;   // the entry's author as the list gives it
        const char* written;  // the book's title in headline style, as AMA writes it
    } works[] = {
        {"Ada Lindqvist", "Slow rivers of the north", "Lindqvist A.", "Slow Rivers of the North"},
        {"Ben Okafor", "Ice on the water", "Okafor B.", "Ice on the Water"},
        {"Claire Moreau", "The valley floods", "Moreau C.", "The Valley Floods"},
        {"Dan Ito", "Spring thaw", "Ito D.", "Spring Thaw"},
        {"Eva Berg", "Late frost", "Berg E.", "Late Frost"},
    };
    QStringList entries;
    for (const auto& w : works)
        entries << QStringLiteral("%1 %2. Chicago: Lakeside Press; 1998.")
                       .arg(QString::fromLatin1(w.listed), QString::fromLatin1(w.written));
    // The list after the first n works were cited: "1. ...", "2. ...".
    auto listedAfter = [&](int n) {
        QStringList items;
        for (int i = 0; i < n; ++i)
            items << QStringLiteral("%1. %2").arg(i + 1).arg(entries[i]);
        return items;
    };

    focusDocument();
    selectBodyPrompt(QStringLiteral("Click to add introduction."));
    for (int i = 0; i < 4; ++i) {
        typeKeys(kSentences[i]);
        insertBook(QString::fromLatin1(works[i].author), QString::fromLatin1(works[i].title));
        EXPECT_EQ(numberedItems(), listedAfter(i + 1)) << "after citation " << i + 1;
    }
    const QString cited = doc->Content()->Text();

    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), listedAfter(3));
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), listedAfter(4));
    for (int i = 0; i < 8; ++i)  // four citations and four sentences
        pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), QStringList());
    for (int i = 0; i < 8; ++i)
        pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(numberedItems(), listedAfter(4));
    ASSERT_EQ(doc->Content()->Text(), cited);

    const QString path = dir.path() + QStringLiteral("/ama.docx");
    doc->SaveAs(path);
    EXPECT_EQ(savedListItems(path), entries.mid(0, 4));

    // Opened again: the list as saved; a click behind the last sentence and
    // a fifth work cited there is entry 5, in the window and once saved.
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(numberedItems(), listedAfter(4));
    focusDocument();
    const word::RangePtr body = bodyRange();
    ASSERT_NE(body, nullptr);
    const int bodyEnd = body->End() - 1;
    clickBehind(bodyEnd);
    ASSERT_EQ(doc->selection()->Start(), bodyEnd);
    typeKeys(QStringLiteral(" Spring comes late."));
    insertBook(QString::fromLatin1(works[4].author), QString::fromLatin1(works[4].title));
    EXPECT_EQ(numberedItems(), listedAfter(5));
    doc->SaveAs(path);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        QFile::copy(path, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/ama-reference-list.docx"));
    EXPECT_EQ(savedListItems(path), entries);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
