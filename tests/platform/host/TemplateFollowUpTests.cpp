#include "platform/host/TemplateModule.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QAbstractButton>
#include <QImage>
#include <QShortcut>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

// A glue that answers each command from a table.
class AnsweringGlue : public Object, public ITemplateGlue {
public:
    static inline QHash<QString, Variant> answers;
    static inline QStringList executed;
    ObjectPtr HookIntoWord(HostApplication&) override { return nullptr; }
    void Initialize(HostApplication&) override {}
    Variant Execute(const QString& command) override
    {
        executed.append(command);
        return answers.value(command, Variant(QString()));
    }
    Variant ExecuteWithParameter(const QString&, const Variant&) override { return Variant(); }
};

class FollowUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnsweringGlue::answers.clear();
        AnsweringGlue::executed.clear();
        ObjectFactory::instance().registerClass(QString::fromLatin1(kTemplateGlueProgId), {},
                                                [] { return std::make_shared<AnsweringGlue>(); });
        host = std::make_unique<HostApplication>();
        setMessageBoxAnswerer([this](const MessageBoxRequest& r) {
            told.append(r.prompt);
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        setMessageBoxAnswerer({});
        host.reset();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(kTemplateGlueProgId));
    }
    std::unique_ptr<HostApplication> host;
    QStringList told;
};

}  // namespace

// "InsertCrossReferenceImpl" from the settings store: a REF field to the
// numbered item with that global index, the insertion point behind it.
TEST_F(FollowUpTest, InsertCrossReferenceImplRefersToTheNumberedItem)
{
    word::DocumentPtr doc = host->Documents()->Add();
    doc->Content()->setText(QStringLiteral("See \rAlpha. One.\rBeta. Two.\rGamma. Three."));
    word::ListTemplatePtr numbers = host->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
    doc->Range(5, doc->Content()->End())->ListFormat()->ApplyListTemplate(numbers);
    doc->selection()->SetRange(4, 4);
    host->templateModule().ExecuteKwPCommand(QStringLiteral("InsertCrossReferenceImpl"), Variant(qint16(2)));
    ASSERT_EQ(doc->Fields()->Count(), 1);
    word::FieldPtr ref = doc->Fields()->Item(1);
    EXPECT_EQ(ref->Type(), 3);
    EXPECT_EQ(ref->Result()->Text(), QStringLiteral("2"));
    EXPECT_TRUE(ref->Code()->Text().split(QLatin1Char(' ')).value(2).startsWith(QLatin1String("_Ref")));
    EXPECT_EQ(doc->selection()->Start(), ref->Result()->End() + 1);
    EXPECT_THROW(
        host->templateModule().ExecuteKwPCommand(QStringLiteral("InsertCrossReferenceImpl"), Variant(qint16(0))),
        Error);
}

// "FilePrintPreview", once the glue has prepared the paper, sends
// "FilePrintPreview2", with which the toolbar library opens the preview;
// "FilePrintDefault" prints with the defaults, and on a machine without a
// printer says so instead of failing silently.
TEST_F(FollowUpTest, PrintCommandsPreviewAndPrint)
{
    word::DocumentPtr doc = host->Documents()->Add();
    host->Run(QStringLiteral("FilePrintPreview"));
    EXPECT_EQ(AnsweringGlue::executed, (QStringList{"FilePrintPreview", "FilePrintPreview2"}));
    EXPECT_EQ(host->ActiveWindow()->printPreviewWindow(), nullptr);

    const bool printerThere = !defaultPrinterName().isEmpty();
    host->Run(QStringLiteral("FilePrintDefault"));
    if (!printerThere) {
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(QLatin1String("No printer is installed"))) << told[0].toStdString();
    }
}

// The window runs the template's macros named like its view commands once
// the template has started, and does the commands itself before.
TEST_F(FollowUpTest, TheWindowsViewCommandsRunTheTemplatesMacros)
{
    host->Documents()->Add();
    DocumentWindow* window = host->ActiveWindow();
    auto trigger = [&](const QString& text) {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << text.toStdString();
    };
    // Before the template's start: Word's own reading layout, with its Close
    // button and Esc leading back.
    trigger(QStringLiteral("Rea&ding Layout"));
    EXPECT_TRUE(window->View()->ReadingLayout());
    EXPECT_TRUE(window->readingLayoutCloseButton()->isVisibleTo(window));
    window->readingLayoutCloseButton()->click();
    EXPECT_FALSE(window->View()->ReadingLayout());
    EXPECT_FALSE(window->readingLayoutCloseButton()->isVisibleTo(window));
    EXPECT_TRUE(AnsweringGlue::executed.isEmpty());

    host->Run(QStringLiteral("ShowAbout"));  // the glue is there from now on
    AnsweringGlue::executed.clear();
    trigger(QStringLiteral("Rea&ding Layout"));
    trigger(QStringLiteral("Print Pre&view"));
    window->View()->setReadingLayout(true);
    window->readingLayoutCloseButton()->click();
    // Esc, as the window's shortcut takes it.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape))
            emit shortcut->activated();
    EXPECT_EQ(AnsweringGlue::executed, (QStringList{"ReadingMode", "FilePrintPreview", "FilePrintPreview2",
                                                    "CloseReadingMode", "CloseReadingMode"}));
}

// The manual's path opens in the program's window whenever the engine reads
// the file, whatever its extension.
TEST_F(FollowUpTest, TheManualOpensInTheProgramsWindow)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("QuilloPaper user manual.doc"));
    {
        word::DocumentPtr written = host->Documents()->Add();
        written->Content()->setText(QStringLiteral("Manual"));
        written->SaveAs(path);
        written->Close();
    }
    AnsweringGlue::answers.insert(QStringLiteral("OpenUserManual"), Variant(path));
    host->Run(QStringLiteral("OpenUserManual"));
    ASSERT_EQ(host->Documents()->Count(), 1);
    EXPECT_EQ(host->ActiveDocument()->Name(), QStringLiteral("QuilloPaper user manual.doc"));
    EXPECT_NE(host->windowOf(host->ActiveDocument()), nullptr);
}

// "InsertFigure" answered with a file and a label: the picture goes in with
// its caption; a file that does not exist is reported, not inserted.
TEST_F(FollowUpTest, InsertFigureNeedsAnExistingPicture)
{
    test::TempDir dir;
    word::DocumentPtr doc = host->Documents()->Add();
    AnsweringGlue::answers.insert(QStringLiteral("InsertFigure"),
                                  Variant(dir.file(QStringLiteral("missing.png")) + QChar(8) + QStringLiteral("Fig.")));
    try {
        host->Run(QStringLiteral("InsertFigure"));
        FAIL() << "inserted";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5174);
    }
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("\r"));
    // A picture that exists goes in at the insertion point with its caption
    // below: the label and its number.
    const QString png = dir.file(QStringLiteral("chart.png"));
    QImage chart(120, 80, QImage::Format_RGB32);
    chart.fill(Qt::darkBlue);
    ASSERT_TRUE(chart.save(png));
    AnsweringGlue::answers.insert(QStringLiteral("InsertFigure"), Variant(png + QChar(8) + QStringLiteral("Fig.")));
    host->Run(QStringLiteral("InsertFigure"));
    EXPECT_EQ(doc->Content()->InlineShapes()->Count(), 1);
    EXPECT_TRUE(host->CaptionLabels()->exists(QStringLiteral("Fig.")));
    ASSERT_EQ(doc->Paragraphs()->Count(), 2);
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Range()->Text(), QStringLiteral("Fig. 1\r"));
    host->CaptionLabels()->Item(QStringLiteral("Fig."))->Delete();
    const QString before = doc->Content()->Text();
    // Nothing chosen: nothing happens.
    AnsweringGlue::answers.insert(QStringLiteral("InsertFigure"), Variant(QString()));
    host->Run(QStringLiteral("InsertFigure"));
    EXPECT_EQ(doc->Content()->Text(), before);
}
