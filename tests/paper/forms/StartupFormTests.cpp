// The start-up dialog: what OK hands to the paper library and writes into
// the document, Cancel, and the citation choices a style allows.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/builder/KwPDocument.h"
#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"

#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"

#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QGroupBox>
#include <QProcess>
#include <QImage>
#include <QPushButton>

namespace quillo::test {
namespace {

using paper::StartupForm;

class StartupFormTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloPaperBuilder(ObjectFactory::instance());
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        callback->onStartupFormOkWasClicked = [this](const ObjectPtr& builder) {
            handedOver.push_back(builder);
            visibleDuringHandOver = form->isVisible();
            form->unload();  // refused while the OK is carried out
            stillHeldDuringHandOver = form->isInOk();
        };
    }
    void TearDown() override
    {
        form.reset();
        ParamsFixture::TearDown();
    }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
    std::vector<ObjectPtr> handedOver;
    bool visibleDuringHandOver = true;
    bool stillHeldDuringHandOver = false;
};

TEST_F(StartupFormTest, OkHandsTheChosenValuesToThePaperLibrary)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Start your QuilloPaper"));
    EXPECT_EQ(form->formatText(), kStandInStyle);
    // The stand-in style writes footnotes by default and offers no in-text
    // citations.
    EXPECT_EQ(form->outputType(), QStringLiteral("footnote"));
    EXPECT_FALSE(form->citationEnabled(0));
    EXPECT_TRUE(form->citationEnabled(1));
    EXPECT_TRUE(form->citationEnabled(2));
    EXPECT_EQ(form->PaperTypeAsEnum(), 0);

    form->PaperType_Click(2);
    form->CitationOption_Click(2);
    form->okButton()->click();

    ASSERT_EQ(handedOver.size(), 1u);
    auto builder = std::dynamic_pointer_cast<builder::KwPDocument>(handedOver[0]);
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->PaperType(), 2);
    EXPECT_EQ(builder->outputType(), QStringLiteral("endnote"));
    EXPECT_FALSE(visibleDuringHandOver);
    EXPECT_TRUE(stillHeldDuringHandOver);
    // Stored in the document through the paper parameters.
    EXPECT_EQ(variable(QStringLiteral("FormatType")), kStandInStyle);
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("endnote"));
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("2"));
    // Unloaded afterwards: a second OK reaches nobody.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isInOk());
    form->OkButton_Click();
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_TRUE(errors->questions.isEmpty());

    // The next opening starts again from Term Paper and the style's default.
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    EXPECT_EQ(form->PaperTypeAsEnum(), 0);
    EXPECT_EQ(form->outputType(), QStringLiteral("footnote"));
    form->CancelButton_Click();
}

TEST_F(StartupFormTest, CancelWritesNothingAndReleasesTheCallback)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    form->PaperType_Click(1);
    form->CancelButton_Click();
    EXPECT_FALSE(form->isVisible());
    form->OkButton_Click();
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("<none>"));
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("<none>"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(StartupFormTest, OkIsRefusedWhereThePaperCannotGo)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    // The cursor in a table: the text-block check refuses and the dialog stays.
    auto doc = word->ActiveDocument();
    doc->Tables()->Add(doc->Range(0, 0), 2, 2);
    word->engine()->Selection()->SetRange(1, 1);
    form->OkButton_Click();
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isInOk());
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("<none>"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Put your cursor outside the table"));
    form->CancelButton_Click();
}

TEST(StartupFormValues, CitationKeysAndUnits)
{
    EXPECT_EQ(StartupForm::IndexToCitationKey(0), QStringLiteral("citation"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(1), QStringLiteral("footnote"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(2), QStringLiteral("endnote"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(3), QString());
    StartupForm form;
    EXPECT_EQ(form.citationIndex(QStringLiteral("numbered reference")), 0);
    EXPECT_EQ(form.citationIndex(QStringLiteral("endnote")), 2);
    EXPECT_EQ(StartupForm::TwipsToPoints(15), 300);
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The laid-out dialog: every control inside the form, none overlapping
// another at the same level.
TEST_F(StartupFormTest, ControlsFitTheFormWithoutOverlapping)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    const QImage image = form->grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/startup.png"));
    // Every child but the etched rules (plain frames).
    QList<QWidget*> controls;
    for (QObject* child : form->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isVisibleTo(form.get()) && w->metaObject() != &QFrame::staticMetaObject)
            controls << w;
    }
    ASSERT_GE(controls.size(), 8);
    for (QWidget* w : controls) {
        EXPECT_TRUE(form->rect().contains(w->geometry())) << w->metaObject()->className();
        for (QWidget* other : controls) {
            if (other != w) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << qPrintable(w->property("text").toString()) << " / "
                    << qPrintable(other->property("text").toString());
            }
        }
    }
    form->CancelButton_Click();
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The whole road from the command line: the paper command opens the
// start-up dialog, the automatic answer presses OK and the saved document
// holds a paper skeleton of the default style.
TEST(StartupFormProgram, AnEmptyDocumentBecomesAPaperSkeleton)
{
    TempDir dir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLO_REGISTRY_DIR"), dir.file(QStringLiteral("registry")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    program.setProcessEnvironment(env);
    const QString saved = dir.file(QStringLiteral("paper.docx"));
    program.start(QStringLiteral(QUILLO_PROGRAM),
                  {dir.file(QStringLiteral("empty.docx")), QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
                   QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), saved,
                   QStringLiteral("--exit")});
    ASSERT_TRUE(program.waitForFinished(90000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_EQ(program.exitCode(), 0) << err.toStdString();
    // The dialog was the one thing answered: no message box, no error.
    QStringList answers;
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("answered")))
            answers << line;
    EXPECT_EQ(answers, QStringList{QStringLiteral("quillo.dialogs: answered form \"Start your QuilloPaper\": OK")})
        << err.toStdString();

    host::HostApplication word;
    auto doc = word.Documents()->Open(saved);
    const QString text = doc->Content()->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("[THE TITLE OF YOUR PAPER]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CONTENTS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("INTRODUCTION"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BIBLIOGRAPHY"))) << text.toStdString();
    const auto vars = doc->Variables();
    EXPECT_EQ(vars->Item(QStringLiteral("PaperType"))->Value(), QStringLiteral("0"));
    EXPECT_EQ(vars->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("Turabian / Chicago Manual of Style"));
}

}  // namespace
}  // namespace quillo::test
