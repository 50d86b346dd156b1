// The hover display's callback stub: each question starts empty, is put to
// the attached receivers in order (each may write the answer; the last
// write stands) and answers what is left; the controller, its receiver,
// moves a range past a leading ". " only.
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/controller/QuilloXRayCallbackStub.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

// Answers each question with its name (when it has one), recording what it
// was asked in one shared journal.
class NamedXRayReceiver : public reference::IQuilloXRayCallbackReceiver {
public:
    NamedXRayReceiver(QString name, QStringList& journal) : name_(std::move(name)), journal_(journal) {}
    void ModelKeyToBibliographyStrEvent(QString& key, QString& bibliographyStr) override
    {
        journal_ << QStringLiteral("%1 key %2 [%3]").arg(name_, key, bibliographyStr);
        bibliographyStr = name_;
    }
    void RangeToHTML(word::RangePtr& Range, QString& output) override
    {
        journal_ << QStringLiteral("%1 range %2 [%3]").arg(name_, Range->Text(), output);
        output = name_;
    }

private:
    QString name_;
    QStringList& journal_;
};

class XRayStub : public ControllerFixture {};

}  // namespace

TEST_F(XRayStub, QuestionsGoToEachReceiverInOrderAndTheLastAnswerStands)
{
    word::DocumentPtr doc = word->Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Smith"));
    QStringList journal;
    NamedXRayReceiver first(QStringLiteral("A"), journal), second(QStringLiteral("B"), journal);
    const struct {
        QList<NamedXRayReceiver*> receivers;
        const char* answer;
        QStringList heard;
    } cases[] = {
        {{}, "", {}},
        {{&first}, "A", {"A key B_12 []", "A range Smith []"}},
        {{&first, &second}, "B", {"A key B_12 []", "B key B_12 [A]", "A range Smith []", "B range Smith [A]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receivers.size());
        reference::QuilloXRayCallbackStub stub;
        for (NamedXRayReceiver* r : c.receivers)
            stub.attach(r);
        journal.clear();
        QString key = QStringLiteral("B_12");
        word::RangePtr range = doc->Range(0, 5);
        EXPECT_EQ(stub.ModelKeyToBibliographyStr(key), QString::fromLatin1(c.answer));
        EXPECT_EQ(stub.RangeToHTML(range), QString::fromLatin1(c.answer));
        EXPECT_EQ(journal, c.heard);
    }
}

TEST_F(XRayStub, TheControllerMovesOnlyPastAFullStopAndASpace)
{
    word::DocumentPtr doc = word->Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral(". Smith\r.Smith"));
    controller()->HandleCreateDocument();
    const auto stub = controller()->quilloXRayCallbackStub();
    word::RangePtr spaced = doc->Range(0, 7);
    // The import reads the range as HTML: the note's text sits in its
    // paragraph.
    EXPECT_TRUE(stub->RangeToHTML(spaced).contains(QStringLiteral(">Smith</p>")));
    EXPECT_EQ(spaced->Start(), 2) << "the caller's own range moved";
    word::RangePtr tight = doc->Range(8, 14);
    EXPECT_TRUE(stub->RangeToHTML(tight).contains(QStringLiteral(">.Smith</p>")));
    EXPECT_EQ(tight->Start(), 8);

    // Only an upper-case kind letter names a model: "B" makes the book model
    // current; with no reference stored under the key the entry is empty.
    for (QString key : {QString(), QStringLiteral("b_12")}) {
        EXPECT_EQ(stub->ModelKeyToBibliographyStr(key), QString()) << key.toStdString();
        EXPECT_EQ(stateOf(), QStringLiteral("Registered")) << key.toStdString();
    }
    QString book = QStringLiteral("B_12");
    EXPECT_EQ(stub->ModelKeyToBibliographyStr(book), QString());
    EXPECT_EQ(stateOf(), QStringLiteral("In use"));
    EXPECT_EQ(controller()->currentModelType(), 0);
    EXPECT_TRUE(errors->questions.isEmpty());
}
