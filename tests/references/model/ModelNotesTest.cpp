// Ibid and shortened notes: the page a note cites, the ibid note in both of
// its uses, the note that replaces a full one, and whether a note in the
// document refers to the current entry, on the engine's footnotes.
#include "tests/references/model/ModelRenderSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelNotes : public test::RenderingModelFixture {
protected:
    // A book by Smith titled "The Book" citing page 25, whose style reads
    // the page after a note's last ", " (none without one).
    std::shared_ptr<KwRefModel> bookModel()
    {
        auto model = renderingModel(test::kBook);
        model->currentItem()->setTitle(QStringLiteral("The Book"));
        model->currentItem()->setAuthor(QStringLiteral("Smith, John"));
        model->currentItem()->setPage(QStringLiteral("25"));
        kind().readPage = [](QString& note) {
            const qsizetype comma = note.lastIndexOf(QStringLiteral(", "));
            QString page = comma < 0 ? QString() : note.mid(comma + 2);
            if (page.endsWith(QLatin1Char('.')))
                page.chop(1);
            return page;
        };
        return model;
    }
};

TEST_F(ModelNotes, ThePageOfANoteIsReadByTheStyleAndMustBeAPage)
{
    auto model = bookModel();
    EXPECT_EQ(model->extractPageNumberFromFootnote(noteWith(QStringLiteral(" Ibid. "))), QString());
    EXPECT_TRUE(kind().pageRequests.isEmpty()) << "\"Ibid.\" alone cites no page";

    EXPECT_EQ(model->extractPageNumberFromFootnote(noteWith(QStringLiteral("  Ibid., 30.  "))), QStringLiteral("30"));
    EXPECT_EQ(kind().pageRequests.value(0), QStringLiteral("Ibid., 30.")) << "the trimmed text";

    EXPECT_EQ(model->extractPageNumberFromFootnote(noteWith(QStringLiteral("Smith, The Book, the preface."))),
              QString());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelNotes, MakeIbidInBothModes)
{
    struct Case {
        const char* name;
        bool useModelPage;
        QString entryPage;
        QString possiblePage;  // given
        QString note;
        QString expected;
        QString pageAfter;
    };
    const QString ibid = QStringLiteral("Ibid.");
    const Case cases[] = {
        {"new note after a note citing 25", true, "25", "", "Smith, The Book, 25.", ibid, "25"},
        {"new note after a note citing 30", true, "25", "", "Smith, The Book, 30.", "Ibid., 25.", "30"},
        {"new note after an ibid note citing 25", true, "25", "25.", "Ibid., 25.", ibid, "25."},
        {"new note without a page", true, "", "", "Smith, The Book, 30.", ibid, ""},
        {"a given page is trimmed", true, "25", " 30 ", "Smith, The Book, 25.", "Ibid., 25.", "30"},
        {"following note citing 30", false, "25", "", "Smith, The Book, 30.", "Ibid., 30.", "30"},
        {"following note citing 25", false, "25", "", "Smith, The Book, 25.", ibid, "25"},
        {"following note citing no page", false, "25", "", "Smith. The Book.", ibid, ""},
        {"following note after a new note without a page", false, "", "", "Smith, The Book, 30.", "Ibid., 30.", "30"},
        {"entry locator no page, new note", true, "the preface", "", "Smith, The Book, 30.", ibid, "30"},
        {"entry locator no page, following note", false, "the preface", "", "Smith, The Book, 30.", ibid, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = bookModel();
        model->currentItem()->setPage(c.entryPage);
        QString possiblePage = c.possiblePage;
        EXPECT_EQ(model->makeIbid(possiblePage, noteWith(c.note), c.useModelPage), c.expected);
        EXPECT_EQ(possiblePage, c.pageAfter);
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelNotes, AShortenedReferenceIsIbidOrTheShortNoteOfTheSameWork)
{
    for (const bool usesIbid : {true, false}) {
        SCOPED_TRACE(usesIbid);
        configure = [usesIbid](KwRefFormatterSettings& s) { s.setUsesIbid(usesIbid); };
        auto model = bookModel();
        kind().foundTitle = QStringLiteral("The Book");

        // A note of the same work citing page 30, "The Book" in italics.
        const word::RangePtr same = noteWith(QStringLiteral("Smith, The Book, 30."), {{7, 15}});
        IFormattedStringPtr out = freshRendering();
        QString page;
        EXPECT_TRUE(model->toShortenedReferenceString(out, same, page, true));
        EXPECT_EQ(out->toString(), usesIbid ? QStringLiteral("Ibid., 25.") : QStringLiteral("S The Book."));

        // A note of another work: no answer, nothing added.
        kind().foundTitle = QStringLiteral("Other Book");
        const word::RangePtr other = noteWith(QStringLiteral("Jones, Other Book, 5."), {{7, 17}});
        out = freshRendering();
        out->add(QStringLiteral("kept"));
        page.clear();
        EXPECT_FALSE(model->toShortenedReferenceString(out, other, page, true));
        EXPECT_EQ(out->toString(), QStringLiteral("kept"));

        // Without a note the entry is not tested.
        const size_t asked = kind().titleRequests.size();
        out = freshRendering();
        EXPECT_TRUE(model->toShortenedReferenceString(out, nullptr, page, false));
        EXPECT_EQ(out->toString(), QStringLiteral("S The Book."));
        EXPECT_EQ(kind().titleRequests.size(), asked);
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelNotes, ABookNotesItalicRunsGiveTitleAndSubtitle)
{
    struct Case {
        const char* name;
        bool secondRun;
        bool swap;
        QString title;
        QString subTitle;
    };
    const Case cases[] = {
        {"one italic run", false, false, QStringLiteral("Main Title"), QString()},
        {"two italic runs", true, false, QStringLiteral("Main Title"), QStringLiteral("Second Part")},
        {"two runs the style reads the other way", true, true, QStringLiteral("Second Part"),
         QStringLiteral("Main Title")},
    };
    const QString text = QStringLiteral("  Smith, Main Title: Second Part, 30.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = bookModel();
        model->currentItem()->setTitle(QStringLiteral("Main Title"));
        controller->swapTitles = c.swap;
        kind().foundTitle = QStringLiteral("MAIN TITLE");
        QList<QPair<int, int>> runs = {{9, 19}};
        if (c.secondRun)
            runs << QPair<int, int>(21, 32);
        const word::RangePtr note = noteWith(text, runs);
        EXPECT_TRUE(model->rangeIsSameEntry(note));
        EXPECT_EQ(controller->exchangedTexts.last(), note->Text()) << "the untrimmed text";
        ASSERT_FALSE(kind().titleRequests.empty());
        const auto& request = kind().titleRequests.back();
        EXPECT_EQ(request.str, text.trimmed());
        EXPECT_TRUE(request.isFootnote);
        EXPECT_EQ(request.decoratedStr, c.title);
        EXPECT_EQ(request.subTitle, c.subTitle);
    }
    // Another author fails the author test.
    auto model = bookModel();
    model->currentItem()->setTitle(QStringLiteral("Main Title"));
    kind().foundTitle = QStringLiteral("Main Title");
    EXPECT_FALSE(model->rangeIsSameEntry(noteWith(QStringLiteral("Jones, Main Title, 30."), {{7, 17}})));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelNotes, TheKindsTextTestsFindTheEntryInTheNote)
{
    struct Case {
        const char* name;
        test::ReferenceKind kind;
        QString title;
        QString foundTitle;
        QString note;
        bool expected;
    };
    const Case cases[] = {
        // Web pages: the title found without italics, in any capitals, and
        // the title slot in the note's text.
        {"title in other capitals", test::kWebPage, "Page Title", "PAGE TITLE", "Author, \u201Cpage title,\u201D Site.",
         true},
        {"another title", test::kWebPage, "Page Title", "Other Title", "Author, \u201COther Title,\u201D Site.", false},
        {"title found but not in the text", test::kWebPage, "Page Title", "Page Title", "Author, Site.", false},
        {"empty comparison slot", test::kWebPage, "", "", "Author, Site.", true},
        // E-mail: the whole rendered note.
        {"the rendered note in the text", test::kEmail, "Subject Line", "", "Mail: n subject line.", true},
        {"the rendered note missing", test::kEmail, "Subject Line", "", "Mail: Subject Line", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = renderingModel(c.kind);
        model->currentItem()->setTitle(c.title);
        kind().foundTitle = c.foundTitle;
        EXPECT_EQ(model->rangeIsSameEntry(noteWith(c.note)), c.expected);
    }
    EXPECT_EQ(reportedErrors(), "");
}
