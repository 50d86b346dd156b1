// The real controller with the four real style libraries: a pasted entry is
// read by the style that recognises it and reads its author or title; a
// style that recognises it but reads neither hands it to the next.
#include "helpers/word/CommonPropertyFunctions.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "styles/turabian/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;

namespace {

const QString kAma = QStringLiteral("AMA");
const QString kApa = QStringLiteral("APA");
const QString kMla = QStringLiteral("MLA");
const QString kTurabian = QStringLiteral("Turabian / Chicago Manual of Style");

}  // namespace

class PasteStyleChoice : public test::ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        for (const QString& progId : test::kStyleProgIds)
            ObjectFactory::instance().unregisterClass(progId);
        ObjectFactory::instance().registerClass(test::kStyleProgIds[0], QString(),
                                                [] { return std::make_shared<ama::Main2>(); });
        ObjectFactory::instance().registerClass(test::kStyleProgIds[1], QString(),
                                                [] { return std::make_shared<apa::Main2>(); });
        ObjectFactory::instance().registerClass(test::kStyleProgIds[2], QString(),
                                                [] { return std::make_shared<mla::Main2>(); });
        ObjectFactory::instance().registerClass(test::kStyleProgIds[3], QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        CommonPropertyFunctions::ReInitialize(reference::context());
        word->Documents()->Add();
        controller()->HandleCreateDocument();
    }

    // The model of kind `kind`, its current entry read from the pasted
    // `text`, as the import reads it.
    reference::KwRefModelPtr readPasted(const QString& text, qint32 kind)
    {
        controller()->ChangeFormatType(kind);
        const reference::KwRefModelPtr model = controller()->models(kind);
        QString pasted = text;
        QString title;
        QString subTitle;
        model->SynchronizeToText(QString(), pasted, title, subTitle, false);
        return model;
    }
};

TEST_F(PasteStyleChoice, EachPasteIsReadByTheStyleThatReadsItsAuthorOrTitle)
{
    const struct {
        const char* text;
        QString style;
        qint32 kind;
        const char* author;
        const char* title;
    } cases[] = {
        // An AMA web page: its author, title, site, address and dates.
        {"Andre J. Early Typefaces of the Sixteenth Century. Typography Archive. "
         "https://typography-archive.org/early-typefaces. Published May 20, 2003. Accessed October 14, 2010.",
         kAma, 3, "Andre, J", "Early Typefaces of the Sixteenth Century"},
        // An APA journal article.
        {"Okafor, C. (2011). Rivers of sand. Desert Review, 12(3), 45-67.", kApa, 1, "Okafor, C.", "Rivers of sand"},
        // An MLA article without pages, read on the web.
        {"Okafor, Chidi. \xe2\x80\x9cRivers of Sand.\xe2\x80\x9d Desert Review 12.3 (2011): n. pag. Web. 4 Apr. 2014.",
         kMla, 1, "Okafor, Chidi", "Rivers of Sand"},
    };
    for (const QString& own : {kAma, kApa, kMla, kTurabian}) {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE((own + QStringLiteral(" paper: ") + text).toStdString());
            CommonPropertyFunctions::setFormatType(reference::context(), own);
            const QString style = controller()->GetFormatType(text, 0);
            EXPECT_EQ(style, c.style);
            // The paste then reads it in that style, as the import does.
            CommonPropertyFunctions::setFormatType(reference::context(), style);
            const qint32 kind = controller()->GetReferenceType(text, QString(), QString(), true);
            EXPECT_EQ(kind, c.kind);
            const reference::KwRefModelPtr model = readPasted(text, kind);
            EXPECT_EQ(model->currentItem()->author(), QString::fromUtf8(c.author));
            EXPECT_EQ(model->currentItem()->title(), QString::fromUtf8(c.title));
        }
    }
}

TEST_F(PasteStyleChoice, ACurlyApostropheStaysInTheNameAndTitleInEveryStyle)
{
    const struct {
        QString style;
        const char* text;
        const char* author;
        const char* title;
    } cases[] = {
        {kAma, "O\u2019Brien T. A Reader\u2019s Guide to the Sea. Boston, MA: Harbor Press; 1990.", "O\u2019Brien, T",
         "A Reader\u2019s Guide to the Sea"},
        {kApa, "O\u2019Brien, T. (1990). A reader\u2019s guide to the sea. Boston, MA: Harbor Press.",
         "O\u2019Brien, T.", "A reader\u2019s guide to the sea"},
        {kMla, "O\u2019Brien, Tim. A Reader\u2019s Guide to the Sea. Boston: Harbor Press, 1990. Print.",
         "O\u2019Brien, Tim", "A Reader\u2019s Guide to the Sea"},
        {kTurabian, "O\u2019Brien, Tim. A Reader\u2019s Guide to the Sea. Boston: Harbor Press, 1990.",
         "O\u2019Brien, Tim", "A Reader\u2019s Guide to the Sea"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        CommonPropertyFunctions::setFormatType(reference::context(), c.style);
        const qint32 kind = controller()->GetReferenceType(text, QString(), QString(), true);
        EXPECT_EQ(kind, 0);
        const reference::KwRefModelPtr model = readPasted(text, kind);
        EXPECT_EQ(model->currentItem()->author(), QString::fromUtf8(c.author));
        EXPECT_EQ(model->currentItem()->title(), QString::fromUtf8(c.title));
    }
}

// An article or chapter title pasted between quotation marks, as the styles
// that quote titles print it, into a paper of any style: whichever style
// reads the entry, the title is read without its marks, and the name after
// it (the periodical's, the book's) holds none of them. Turabian and MLA
// quote titles themselves and read their own marks.
TEST_F(PasteStyleChoice, AQuotedTitleIsReadWithoutItsMarksByEveryStyle)
{
    const struct {
        const char* text;
        QString style;
        qint32 kind;
        const char* title;      // the article's, or the chapter's
        const char* container;  // the periodical's name, or the book's title; nullptr: not asked
    } cases[] = {
        {"Carey B. \u201CForget what you know about good study habits.\u201D New York Times. September 7, "
         "2010:D1.",
         kAma, 1, "Forget what you know about good study habits", "New York Times"},
        {"Carey B. \"Forget what you know about good study habits\". New York Times. September 7, 2010:D1.", kAma, 1,
         "Forget what you know about good study habits", "New York Times"},
        {"Okafor, C. (2011). \"Rivers of sand.\" Desert Review, 12(3), 45-67.", kApa, 1, "Rivers of sand",
         "Desert Review"},
        {"Okafor, C. (2011). \u201CRivers of sand\u201D. In A. Ridley (Ed.), The coastal reader (pp. 3-18). Leeds, "
         "England: Harbour Press.",
         kApa, 0, "Rivers of sand", "The coastal reader"},
        {"Carey, Benedict. \"Forget What You Know about Good Study Habits.\" New York Times, September 7, 2010, D1.",
         kTurabian, 1, "Forget What You Know about Good Study Habits", nullptr},
        {"Carey, Benedict. \u201CForget What You Know about Good Study Habits.\u201D New York Times 7 Sept. 2010: D1. "
         "Print.",
         kMla, 1, "Forget What You Know about Good Study Habits", nullptr},
        // A note, the title's own question mark and the comma inside the marks.
        {"Elizabeth Kolbert, \"The Sixth Extinction?,\" New Yorker, May 25, 2009, 53.", kTurabian, 1,
         "The Sixth Extinction?", nullptr},
        // The period after the marks: still Turabian's quoted title, in every paper.
        {"Carey, Benedict. \u201CForget What You Know about Good Study Habits\u201D. New York Times, September 7, "
         "2010, D1.",
         kTurabian, 1, "Forget What You Know about Good Study Habits", nullptr},
    };
    for (const QString& own : {kAma, kApa, kMla, kTurabian}) {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE((own + QStringLiteral(" paper: ") + text).toStdString());
            CommonPropertyFunctions::setFormatType(reference::context(), own);
            const QString style = controller()->GetFormatType(text, 0);
            EXPECT_EQ(style, c.style);
            CommonPropertyFunctions::setFormatType(reference::context(), style);
            const qint32 kind = controller()->GetReferenceType(text, QString(), QString(), true);
            ASSERT_EQ(kind, c.kind);
            const reference::KwRefModelPtr model = readPasted(text, kind);
            const auto& read = model->currentItem();
            EXPECT_EQ((kind == 0 ? read->SubWork() : read->title()).toStdString(), c.title);
            if (c.container) {
                EXPECT_EQ((kind == 0 ? read->title() : read->Periodical()).toStdString(), c.container);
            }
        }
    }
}
