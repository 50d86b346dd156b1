// The real controller asking the real APA library beside the real Turabian
// one: which style a pasted entry is in, and which kind it is in an APA
// paper.
#include "helpers/word/CommonPropertyFunctions.h"
#include "styles/apa/Main2.h"
#include "styles/turabian/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;

namespace {

const QString kApaStyleShown = QStringLiteral("APA");
const QString kTurabianStyleShown = QStringLiteral("Turabian / Chicago Manual of Style");

}  // namespace

class ApaRecognition : public test::ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        // APA and Turabian installed, the other styles not.
        for (const QString& progId : test::kStyleProgIds)
            ObjectFactory::instance().unregisterClass(progId);
        ObjectFactory::instance().registerClass(test::kStyleProgIds[1], QString(),
                                                [] { return std::make_shared<apa::Main2>(); });
        ObjectFactory::instance().registerClass(test::kStyleProgIds[3], QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        CommonPropertyFunctions::ReInitialize(reference::context());
        word->Documents()->Add();
        controller()->HandleCreateDocument();
        CommonPropertyFunctions::setFormatType(reference::context(), kApaStyleShown);
    }
};

TEST_F(ApaRecognition, ApaIsAskedFirstAndClaimsOnlyItsOwnEntries)
{
    const struct {
        const char* entry;
        QString style;
    } cases[] = {
        {"Author, A. (2005). Title of work. City: Publisher.", kApaStyleShown},
        {"Author, A. (2005). Article title. Journal Name, 12(3), 45-67.", kApaStyleShown},
        {"Lee, A. (n.d.). Harbors. Retrieved from harbors.org", kApaStyleShown},
        {"Ann Lee, Harbors (Boston: Harbor Press, 2005), 23.", kTurabianStyleShown},
        {"Lee, Ann. Harbors. Boston: Harbor Press, 2005.", kTurabianStyleShown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controller()->GetFormatType(QString::fromLatin1(c.entry), 0), c.style) << c.entry;
}

TEST_F(ApaRecognition, TheKindComesFromApaAlsoWithASubtitle)
{
    const QString journal = QStringLiteral("Author, A. (2005). Article title. Journal Name, 12(3), 45-67.");
    EXPECT_EQ(controller()->GetReferenceType(journal, QString(), QString(), false), 1);
    // APA does not take a subtitle for a book: it is asked all the same.
    EXPECT_EQ(controller()->GetReferenceType(journal, QString(), QStringLiteral("A subtitle"), false), 1);
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("Some title"), QString(), QString(), false), 3);
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("Author, A. (2005). Title of work. City: Publisher."),
                                             QString(), QString(), false),
              0);
}
