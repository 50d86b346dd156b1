// The drop and paste import against recording stand-ins of the controller,
// its current model and the reference form: how a drop's or the clipboard's
// text is split into references, what each reference and its title look
// like when they reach the form, the refusal of a long text, a paste in
// another style, and the shortened mode.
#include "helpers/ui/cCustomClipboard.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "references/FormattedString.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/paste/DragDropHandler.h"
#include "references/paste/IImportController.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "tests/references/controller/ControllerTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::DragDropHandler;

// The current model: each author() answers the next "Author<n>"; a
// shortened note is "Short <text>" of the text last parsed.
class ImportRecordingModel : public reference::IImportModel {
public:
    explicit ImportRecordingModel(QStringList& calls) : calls(calls) {}
    QString author() override { return QStringLiteral("Author%1").arg(++authorReads); }
    void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                           bool synchronizeGUI) override
    {
        calls << QStringLiteral("model SynchronizeToText %1|%2|%3|%4 %5")
                     .arg(previousAuthor, Text, title, subTitle, synchronizeGUI ? "refresh" : "quiet");
        lastText = Text;
    }
    bool toShortenedReferenceString(reference::IFormattedStringPtr& str, const word::RangePtr& theRange,
                                    QString& possiblePage, bool ibid) override
    {
        calls << QStringLiteral("toShortenedReferenceString %1|%2|%3")
                     .arg(theRange ? "range" : "none", possiblePage, ibid ? "ibid" : "full");
        str->add(QStringLiteral("Short ") + lastText);
        return true;
    }

    QStringList& calls;
    int authorReads = 0;
    QString lastText;
};

// The controller: answers kind `kind` and style `formatAnswer` ("" claims
// none); duringImport runs at each kind question.
class ImportRecordingController : public reference::IImportController {
public:
    std::shared_ptr<reference::IImportModel> model() override { return currentModel; }
    void exchangeTitleSubtitle(const QString&, QString&, QString&) override {}
    qint32 GetReferenceType(const QString& entry, const QString&, const QString&, bool changedFormatType) override
    {
        calls << QStringLiteral("GetReferenceType %1 %2").arg(entry, changedFormatType ? "changed" : "same");
        if (duringImport)
            duringImport();
        return kind;
    }
    QString GetFormatType(const QString& str, qint32 decoratedType) override
    {
        calls << QStringLiteral("GetFormatType %1 %2").arg(str).arg(decoratedType);
        return formatAnswer;
    }
    void ChangeFormatType(qint32 specificIndex) override
    {
        calls << QStringLiteral("ChangeFormatType %1 %2")
                     .arg(specificIndex)
                     .arg(CommonPropertyFunctions::formatType(reference::context()));
    }
    void ResetModel(bool guiSync, bool keepOldValues) override
    {
        calls << QStringLiteral("ResetModel %1 %2").arg(int(guiSync)).arg(int(keepOldValues));
    }

    QStringList calls;
    std::shared_ptr<ImportRecordingModel> currentModel = std::make_shared<ImportRecordingModel>(calls);
    qint32 kind = 0;
    QString formatAnswer;
    std::function<void()> duringImport;
};

class DropImport : public ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        QGuiApplication::clipboard()->clear();
        handler = std::make_unique<DragDropHandler>(reference::ImportCollaborators{recorder, libraryForm});
    }
    void TearDown() override
    {
        handler.reset();
        QGuiApplication::clipboard()->clear();
        ControllerFixture::TearDown();
    }

    // The form's calls that come from the import.
    QStringList importCalls() const
    {
        if (!form)
            return {};
        static const QRegularExpression fromImport(
            QStringLiteral("^(SynchronizeToText|ToggleFormatDependentWidgets|updatePreviewPanes)\\b"));
        return form->calls.filter(fromImport);
    }

    static QMimeData* dataOf(const QString& text, const QString& html, const QByteArray& rtf)
    {
        auto* data = new QMimeData;
        if (!text.isNull())
            data->setText(text);
        if (!html.isNull())
            data->setHtml(html);
        if (!rtf.isNull())
            data->setData(QStringLiteral("text/rtf"), rtf);
        return data;
    }

    std::shared_ptr<ImportRecordingController> recorder = std::make_shared<ImportRecordingController>();
    std::unique_ptr<DragDropHandler> handler;
    // The library's form (made on its first use), as the library hands it.
    static reference::IFootnoteFormPtr libraryForm() { return reference::footnoteForm(); }
    // Puts each reference into that form, as the frame proxy does.
    const reference::ImportedEntrySink intoForm = reference::intoReferenceForm(libraryForm);
    word::DocumentPtr doc;
};

// One line of the form's record of SynchronizeToText.
QString formSync(int author, const QString& text, const QString& title, bool store, bool refresh)
{
    return QStringLiteral("SynchronizeToText Author%1|%2|%3| 0 %4 %5")
        .arg(author)
        .arg(text, title, store ? "store" : "keep", refresh ? "refresh" : "quiet");
}

const QString kPanes = QStringLiteral("updatePreviewPanes 1 1");

}  // namespace

TEST_F(DropImport, EachLineReachesTheFormAsAReference)
{
    enum Route { Paste, Drop, Direct };
    struct Case {
        const char* name;
        Route route;
        QString text;
        QString html = QString();
        QByteArray rtf = QByteArray();
        QStringList expected = {};
    };
    const QString smith = QStringLiteral("Smith, John. A Title. New York: Press, 2001.");
    const QString doe = QStringLiteral("Doe, Jane. Other Title. Boston: House, 1999.");
    const QString longest(14999, QLatin1Char('x'));
    const Case cases[] = {
        {"two numbered lines: both stored, the second refreshes the form",
         Paste,
         QStringLiteral("1. ") + smith + QStringLiteral("\r\n2. ") + doe,
         QStringLiteral("<p>1. Smith, John. <i>A Title</i>. New York: Press, 2001.</p>\r\n"
                        "<p>2. Doe, Jane. <i>Other Title</i>. Boston: House, 1999.</p>"),
         {},
         {formSync(1, smith, QStringLiteral("A Title"), true, false),
          formSync(2, doe, QStringLiteral("Other Title"), true, true), kPanes}},
        {"one line fills the form and stores nothing",
         Drop,
         smith,
         QStringLiteral("<p>Smith, John. <i>A Title</i>. New York: Press, 2001.</p>"),
         {},
         {formSync(1, smith, QStringLiteral("A Title"), false, true), kPanes}},
        {"spaces, periods, commas and line breaks do nothing", Paste, QStringLiteral(" ., \r\n .,\r\n ,")},
        {"14,999 characters are imported", Direct, longest, {}, {}, {formSync(1, longest, {}, false, true), kPanes}},
        {"the platform's line feeds separate references",
         Paste,
         QStringLiteral("Smith, A. One.\nDoe, B. Two.\n"),
         {},
         {},
         {formSync(1, QStringLiteral("Smith, A. One."), {}, true, false),
          formSync(2, QStringLiteral("Doe, B. Two."), {}, true, true), kPanes}},
        {"a lone line feed arriving otherwise separates nothing",
         Direct,
         QStringLiteral("Smith, A. One.\nDoe, B. Two."),
         {},
         {},
         {formSync(1, QStringLiteral("Smith, A. One. Doe, B. Two."), {}, false, true), kPanes}},
        {"a number alone becomes an empty reference",
         Paste,
         QStringLiteral("Smith, A. One.\r\n12"),
         {},
         {},
         {formSync(1, QStringLiteral("Smith, A. One."), {}, true, false), formSync(2, {}, {}, true, true), kPanes}},
        {"only the first line loses its leading period",
         Paste,
         QStringLiteral(". Smith, A. One.\r\n. Doe, B. Two."),
         {},
         {},
         {formSync(1, QStringLiteral("Smith, A. One."), {}, true, false),
          formSync(2, QStringLiteral(". Doe, B. Two."), {}, true, true), kPanes}},
        {"a curly apostrophe stays as it was pasted",
         Drop,
         QStringLiteral("O\u2019Brien, Pat. Title."),
         {},
         {},
         {formSync(1, QStringLiteral("O\u2019Brien, Pat. Title."), {}, false, true), kPanes}},
        {"rich text without HTML gives the title (drop)",
         Drop,
         smith,
         QString(),
         QByteArray("{\\rtf1\\ansi Smith, John. \\i A Title\\i0 . New York: Press, 2001.\\par}"),
         {formSync(1, smith, QStringLiteral("A Title"), false, true), kPanes}},
        {"rich text without HTML gives the title (paste)",
         Paste,
         smith,
         QString(),
         QByteArray("{\\rtf1\\ansi Smith, John. \\i A Title\\i0 . New York: Press, 2001.\\par}"),
         {formSync(1, smith, QStringLiteral("A Title"), false, true), kPanes}},
        {"neither HTML nor rich text: no title", Drop, smith, {}, {}, {formSync(1, smith, {}, false, true), kPanes}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->currentModel->authorReads = 0;
        if (form)
            form->calls.clear();
        if (c.route == Paste) {
            QGuiApplication::clipboard()->setMimeData(dataOf(c.text, c.html, c.rtf));
            handler->ProcessClipboardPaste(intoForm);
        } else if (c.route == Drop) {
            std::unique_ptr<QMimeData> data(dataOf(c.text, c.html, c.rtf));
            handler->HandleDragDrop(data.get(), intoForm);
        } else {
            QString text = c.text;
            QString decorated;
            EXPECT_EQ(handler->ProcessDragDrop(text, decorated, reference::kPlainTextFormat, false, intoForm), nullptr);
        }
        EXPECT_EQ(importCalls(), c.expected);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DropImport, TheLibraryStartInstallsTheImportForTheFormAndTheHoverDisplay)
{
    const reference::ControllerCollaborators& c = reference::collaborators();
    ASSERT_TRUE(c.dragDropHandler && c.rangeHandler);
    EXPECT_TRUE(std::dynamic_pointer_cast<DragDropHandler>(c.dragDropHandler()));
    EXPECT_TRUE(std::dynamic_pointer_cast<DragDropHandler>(c.rangeHandler()));
}

TEST_F(DropImport, FifteenThousandCharactersAreRefusedWithAMessage)
{
    QString text(15000, QLatin1Char('x'));
    QString decorated;
    EXPECT_EQ(handler->ProcessDragDrop(text, decorated, reference::kPlainTextFormat, false, intoForm), nullptr);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("Please try copying fewer references to import them into QuilloPaper"));
    EXPECT_EQ(boxes[0].buttons, host::vbOKOnly | host::vbExclamation);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloPaper"));
    EXPECT_TRUE(importCalls().isEmpty());
    EXPECT_TRUE(recorder->calls.isEmpty());
}

TEST_F(DropImport, TheClipboardIsClosedBeforeTheImportStarts)
{
    QGuiApplication::clipboard()->setMimeData(
        dataOf(QStringLiteral("Smith. A Title."), QStringLiteral("Smith. <i>A Title</i>."), {}));
    bool openedMeanwhile = false;
    recorder->duringImport = [&] {
        cCustomClipboard another;
        openedMeanwhile = another.ClipboardOpen(4242);
        another.ClipboardClose();
    };
    handler->ProcessClipboardPaste(intoForm);
    EXPECT_TRUE(openedMeanwhile);
    EXPECT_FALSE(handler->m_cClip.isOpen());
    // What the user copied stays on the clipboard.
    const QMimeData* after = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text(), QStringLiteral("Smith. A Title."));
    EXPECT_EQ(after->html(), QStringLiteral("Smith. <i>A Title</i>."));
    EXPECT_EQ(importCalls().value(0),
              formSync(1, QStringLiteral("Smith. A Title."), QStringLiteral("A Title"), false, true));
}

TEST_F(DropImport, APasteInAnotherStyleIsParsedInItAndTheOldStyleComesBackEvenWhenTheFormFails)
{
    // The document names no style: the user's default decides, and setting
    // the pasted style writes that default too.
    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("AMA"));
    ASSERT_EQ(CommonPropertyFunctions::formatType(reference::context()), QStringLiteral("AMA"));
    recorder->formatAnswer = QStringLiteral("MLA");
    recorder->kind = 1;
    reference::footnoteForm();
    form->failSynchronizeOn = QStringLiteral("Doe, B. Two.");

    QGuiApplication::clipboard()->setMimeData(
        dataOf(QStringLiteral("Smith, A. One.\r\nDoe, B. Two.\r\nRoe, C. Three."), {}, {}));
    handler->ProcessClipboardPaste(intoForm);

    EXPECT_EQ(recorder->calls, (QStringList{"GetFormatType Smith, A. One. 0", "GetReferenceType Smith, A. One. changed",
                                            "ChangeFormatType 1 MLA", "GetReferenceType Doe, B. Two. changed",
                                            "ChangeFormatType 1 MLA", "ChangeFormatType 1 AMA"}));
    // Each reference's fields are set by the pasted style's rules.
    EXPECT_EQ(form->callsOf(QStringLiteral("ToggleFormatDependentWidgets")).size(), 3);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    EXPECT_EQ(CommonPropertyFunctions::formatTypeFromDocument(reference::context()), QStringLiteral("AMA"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("FormatType")), QStringLiteral("AMA"));
    EXPECT_TRUE(form->callsOf(QStringLiteral("updatePreviewPanes")).isEmpty());
}

TEST_F(DropImport, APasteInTheDocumentsOwnStyleSwitchesNothing)
{
    CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("MLA"));
    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("APA"));
    recorder->formatAnswer = QStringLiteral("MLA");
    QString text = QStringLiteral("Smith, A. One.");
    QString decorated;
    handler->ProcessDragDrop(text, decorated, reference::kPlainTextFormat, false, intoForm);
    EXPECT_EQ(recorder->calls, (QStringList{"GetFormatType Smith, A. One. 0", "GetReferenceType Smith, A. One. same"}));

    // Another style in a document with a style of its own: the user's
    // default is not touched.
    recorder->calls.clear();
    recorder->formatAnswer = QStringLiteral("AMA");
    text = QStringLiteral("Smith, A. One.");
    handler->ProcessDragDrop(text, decorated, reference::kPlainTextFormat, false, intoForm);
    EXPECT_EQ(recorder->calls.last(), QStringLiteral("ChangeFormatType 0 MLA"));
    EXPECT_EQ(CommonPropertyFunctions::formatTypeFromDocument(reference::context()), QStringLiteral("MLA"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("FormatType")), QStringLiteral("APA"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DropImport, TheShortenedModeReturnsTheHandlersOneResultAndResetsTheModel)
{
    QString text = QStringLiteral("Smith, John. A Title. Boston: Press, 2001.");
    QString html = QStringLiteral("Smith, John. <i>A Title</i>. Boston: Press, 2001.");
    const reference::IFormattedStringPtr first = handler->ProcessDragDrop(text, html, reference::kHtmlFormat, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->toString(), QStringLiteral("Short Smith, John. A Title. Boston: Press, 2001."));

    text = QStringLiteral("Doe, Jane. Other. Boston: House, 1999.");
    html.clear();
    const reference::IFormattedStringPtr second = handler->ProcessDragDrop(text, html, reference::kHtmlFormat, true);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->toString(), QStringLiteral("Short Doe, Jane. Other. Boston: House, 1999."));

    EXPECT_EQ(recorder->calls.filter(QRegularExpression("^(model|toShort|Reset)")),
              (QStringList{"model SynchronizeToText Author1|Smith, John. A Title. Boston: Press, 2001.|A Title| quiet",
                           "toShortenedReferenceString none||full", "ResetModel 0 0",
                           "model SynchronizeToText Author2|Doe, Jane. Other. Boston: House, 1999.|| quiet",
                           "toShortenedReferenceString none||full", "ResetModel 0 0"}));
    EXPECT_TRUE(form->callsOf(QStringLiteral("SynchronizeToText")).isEmpty());
    EXPECT_EQ(form->callsOf(QStringLiteral("updatePreviewPanes")).size(), 2);
    // Nothing to read: none, and nothing else happens.
    text = QStringLiteral(" . ");
    EXPECT_EQ(handler->ProcessDragDrop(text, html, reference::kHtmlFormat, true), nullptr);
    EXPECT_EQ(form->callsOf(QStringLiteral("updatePreviewPanes")).size(), 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DropImport, AnEarlierNoteReadsBackAsItsShortenedNote)
{
    doc->Content()->setText(QStringLiteral("Body text."));
    const QString text = QStringLiteral("Smith, John. A Title. Boston: Press, 2001.");
    word::RangePtr note = doc->Footnotes()->Add(doc->Range(4, 4), QString(), text)->Range();
    const int at = note->Start() + int(note->Text().indexOf(text));
    word::RangePtr title = note->Duplicate();
    title->SetRange(at + 13, at + 20);
    title->Font()->setItalic(1);

    const reference::IFormattedStringPtr shortened = handler->RangeToShortenedString(note);

    ASSERT_NE(shortened, nullptr);
    EXPECT_EQ(shortened->toString(), QStringLiteral("Short ") + text);
    EXPECT_EQ(
        recorder->calls.filter(QStringLiteral("model")),
        QStringList{QStringLiteral("model SynchronizeToText Author1|") + text + QStringLiteral("|A Title| quiet")});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DropImport, TheDecoratedTextIsCutReferenceByReference)
{
    struct Case {
        const char* name;
        QString reference, decorated;
        QString piece, rest;
    };
    const Case cases[] = {
        {"the reference's end found", QStringLiteral("Smith. Title. 2001."),
         QStringLiteral("<p>Smith. <i>Title</i>. 2001.</p><p>Doe"), QStringLiteral("<p>Smith. <i>Title</i>. 2001."),
         QStringLiteral("</p><p>Doe")},
        {"its end split by italic tags", QStringLiteral("Doe. The Title"),
         QStringLiteral("<p>Doe. <i>The</i> <i>Title</i></p><p>Next. A reference long enough.</p>"),
         QStringLiteral("<p>Doe. <i>The</i> <i>Title</i>"),
         QStringLiteral("</p><p>Next. A reference long enough.</p>")},
        {"its end found nowhere: the rest from the eighth character", QStringLiteral("Zzz Yyy Xxx"),
         QStringLiteral("<p>Abc def ghi jkl mno pqr stu vwx</p>"), QStringLiteral("<p>Abc"),
         QStringLiteral(" def ghi jkl mno pqr stu vwx</p>")},
        {"the rest's start split by tags too: no piece", QStringLiteral("A Title"),
         QStringLiteral("<p><i>A</i> <i>Title</i> and <i>more</i> text here</p>"), QString(),
         QStringLiteral(" and more text here</p>")},
        {"nothing after the reference: the whole text", QStringLiteral("Smith, Title"),
         QStringLiteral("Smith, <i>Title</i>"), QStringLiteral("Smith, <i>Title</i>"), QString()},
        {"no decorated text", QStringLiteral("Smith. Title. 2001."), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString decorated = c.decorated;
        EXPECT_EQ(handler->getDecoratedStr(c.reference, decorated), c.piece);
        EXPECT_EQ(decorated, c.rest);
    }
}

TEST_F(DropImport, AReferenceIsCleanedOfBlanksAndItsNumberKeepingItsApostrophes)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  1.  Smith,\tJohn.  Title. "), QStringLiteral("Smith, John. Title.")},
        {QStringLiteral("12"), QString()},
        {QStringLiteral("Smith, John."), QStringLiteral("Smith, John.")},
        {QStringLiteral(". Doe."), QStringLiteral(". Doe.")},
        {QStringLiteral("3. O\u2019Brien\u2019s Book."), QStringLiteral("O\u2019Brien\u2019s Book.")},
    };
    for (const auto& [given, cleaned] : cases) {
        QString str = given;
        handler->cleanupReference(str);
        EXPECT_EQ(str, cleaned) << qPrintable(given);
    }
}

}  // namespace quillo::test
