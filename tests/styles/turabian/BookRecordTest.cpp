// The Turabian book with the reference library's real record and the
// template library's real part templates (the reference model and
// controller are the test stand-ins of tests/support/TestController.h):
// the book the style's entry class builds for kind 0, and the renderings
// whose wording depends on what the multi-part and edition templates read.
#include "BookFixture.h"

#include "styles/turabian/Main2.h"
#include "tests/support/ErrorOf.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class BookWithRecord : public BookFixture {
protected:
    BookWithRecord()
    {
        record->setValue(0, QStringLiteral("A History"));
        record->setAuthor(QStringLiteral("Smith, John"));
        record->setPlace(QStringLiteral("New York"));
        record->setPublisher(QStringLiteral("Harbor Press"));
        record->setYear(QStringLiteral("1999"));
        book->setDataSource(record);
    }
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kBook, installed.controller);
};

}  // namespace

TEST(BookReferenceBuilder, KindZeroIsABookThatDeclaresTheBookTemplates)
{
    InstalledController installed(kBook);
    FakeErrorReport::Installation errors;
    const auto settings = installed.controller->currentModel->settings;
    auto style = std::make_shared<turabian::Main2>();

    auto book = std::dynamic_pointer_cast<turabian::Book>(style->ReferenceBuilder(0, settings));
    ASSERT_TRUE(book);
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_TRUE(settings->underForOnline());
    EXPECT_EQ(book->editionKeyWords().values(),
              (QStringList{QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")}));

    auto record = kindRecord(kBook, installed.controller);
    record->setValue(0, QStringLiteral("A History"));
    record->setAuthor(QStringLiteral("Smith, John"));
    record->setCompilerOrEditor(QStringLiteral("Doe, Jane"));
    record->setPlace(QStringLiteral("New York"));
    record->setPublisher(QStringLiteral("Harbor Press"));
    record->setYear(QStringLiteral("1999"));
    record->setPage(QStringLiteral("45"));
    book->setDataSource(record);
    // The editor template is the author template's clone with names not
    // reversed, in notes and bibliographies alike.
    EXPECT_EQ(renderBook(settings, *book, *record, true),
              QStringLiteral("John Smith, *A History*, ed. Jane Doe (New York: Harbor Press, 1999), 45."));
    EXPECT_EQ(renderBook(settings, *book, *record, false),
              QStringLiteral("Smith, John. *A History*. Edited by Jane Doe. New York: Harbor Press, 1999."));
    EXPECT_EQ(renderBook(settings, *book, *record, true, true), QStringLiteral("Smith, *A History*, 45."));
    EXPECT_TRUE(errors->questions.isEmpty());

    // A number beyond the style's five kinds makes nothing.
    EXPECT_EQ(turabian::createReferenceKind(5), nullptr);
}

TEST_F(BookWithRecord, AVolumeAloneStandsBeforeThePageOfANote)
{
    record->setMultiPartWork(QStringLiteral("vol. 2"));
    record->setPage(QStringLiteral("45"));
    EXPECT_EQ(render(*record, true), QStringLiteral("John Smith, *A History* (New York: Harbor Press, 1999), 2:45."));
    EXPECT_EQ(render(*record, false),
              QStringLiteral("Smith, John. *A History*. Vol. 2. New York: Harbor Press, 1999."));
    // Cited again, the note keeps the volume before the page.
    EXPECT_EQ(render(*record, true, true), QStringLiteral("Smith, *A History*, 2:45."));
    // Without a page the volume stays in the multi-part item.
    record->setPage(QString());
    EXPECT_EQ(render(*record, true), QStringLiteral("John Smith, *A History*, vol. 2 (New York: Harbor Press, 1999)."));
    // With more than a volume the work is rendered whole and the page is bare.
    record->setMultiPartWork(QStringLiteral("Vol. 2 of The Age"));
    record->setPage(QStringLiteral("45"));
    EXPECT_EQ(render(*record, true),
              QStringLiteral("John Smith, *A History*, vol. 2 of *The Age* (New York: Harbor Press, 1999), 45."));
    EXPECT_EQ(render(*record, true, true), QStringLiteral("Smith, *A History*, 45."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A book without an author is cited again by the last names of those who
// stand first in its note: its editors or compilers, else its translator.
TEST_F(BookWithRecord, AShortNoteWithoutAuthorNamesTheEditorsOrTheTranslator)
{
    const struct {
        const char* editors;
        const char* role;
        const char* translator;
        const char* shortNote;
    } cases[] = {
        {"Gill Partington and Adam Smyth", "Editor", "", "Partington and Smyth, *A History*, 45."},
        {"Jane Doe", "Compiler", "", "Doe, *A History*, 45."},
        {"", "Editor", "Richmond Lattimore", "Lattimore, *A History*, 45."},
        {"Thomas Colchie", "Editor", "Margaret Sayers Peden", "Colchie, *A History*, 45."},
        {"Ann Eason, Bob Fox, Cy Gee, and Di Ho", "Editor", "", "Eason et al., *A History*, 45."},
        {"", "Editor", "", "*A History*, 45."},
    };
    for (const auto& c : cases) {
        record->setAuthor(QString());
        record->setCompilerOrEditor(QString::fromUtf8(c.editors));
        record->setCompilerOrEditorComboBox(QString::fromUtf8(c.role));
        record->setTranslator(QString::fromUtf8(c.translator));
        record->setPage(QStringLiteral("45"));
        EXPECT_EQ(render(*record, true, true), QString::fromUtf8(c.shortNote)) << c.editors << " / " << c.translator;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(BookWithRecord, ANewRecordForgetsTheVolumeLeftForThePage)
{
    record->setMultiPartWork(QStringLiteral("vol. 2"));
    record->setPage(QStringLiteral("45"));
    EXPECT_EQ(render(*record, true), QStringLiteral("John Smith, *A History* (New York: Harbor Press, 1999), 2:45."));
    // A series leaves the volume prefix as it was; only a new data source clears it.
    auto series = kindRecord(kBook, installed.controller);
    series->setValue(0, QStringLiteral("Essays"));
    series->setMultiPartComboBox(QStringLiteral("Series"));
    series->setValue(17, QStringLiteral("Studies in History"));
    series->setPage(QStringLiteral("45"));
    book->setDataSource(series);
    EXPECT_EQ(render(*series, true), QStringLiteral("*Essays*, Studies in History, 45."));
}

TEST_F(BookWithRecord, PagesOfAReprintWithAKnownOriginalPublisherAreMarked)
{
    record->setEditionBook(QStringLiteral("London: Old Press, 1923"));
    record->setPage(QStringLiteral("45"));
    const QString reprint = record->Reprint();
    ASSERT_FALSE(reprint.isEmpty());
    EXPECT_EQ(render(*record, true), "John Smith, *A History* (" + reprint +
                                         "; reprint, New York: Harbor Press, 1999), 45 (page citations are to the "
                                         "reprint edition).");
    EXPECT_EQ(render(*record, false),
              "Smith, John. *A History*. " + reprint + ". Reprint, New York: Harbor Press, 1999.");
    EXPECT_EQ(render(*record, true, true), QStringLiteral("Smith, *A History*, 45.")) << "the page alone";

    // A reprint that names no publisher of the original: no remark.
    record->setEditionBook(QStringLiteral("1923"));
    EXPECT_EQ(render(*record, true),
              QStringLiteral("John Smith, *A History* (1923; reprint, New York: Harbor Press, 1999), 45."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A chapter's own range goes to the bibliography and the cited page to the
// note (Turabian 8, 17.1.8); a book stored before the range had a slot of
// its own, with the range typed as its page, renders as it did.
TEST_F(BookWithRecord, AChaptersRangeGoesToTheBibliographyAndTheCitedPageToTheNote)
{
    record->setSubWork(QStringLiteral("Beginnings"));
    record->setCompilerOrEditor(QStringLiteral("Jane Doe"));
    record->setPage(QStringLiteral("175"));
    record->setValue(21, QStringLiteral("171-93"));
    EXPECT_EQ(render(*record, true), QString::fromUtf8("John Smith, \u201CBeginnings,\u201D in *A History*, ed. Jane "
                                                       "Doe (New York: Harbor Press, 1999), 175."));
    EXPECT_EQ(render(*record, false),
              QString::fromUtf8("Smith, John. \u201CBeginnings.\u201D In *A History*, edited by "
                                "Jane Doe, 171\u201393. New York: Harbor Press, 1999."));

    auto old = std::make_shared<reference::ModelWrapper>(installed.controller);
    old->InitializeFromInitString(QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False"), 20);
    for (qint16 slot = 0; slot <= 20; ++slot)
        old->setValue(slot, record->value(slot));
    old->setPage(QStringLiteral("269-83"));
    book->setDataSource(old);
    EXPECT_EQ(render(*old, false), QString::fromUtf8("Smith, John. \u201CBeginnings.\u201D In *A History*, edited by "
                                                     "Jane Doe, 269\u201383. New York: Harbor Press, 1999."));
    EXPECT_EQ(old->PartPageRange(), QStringLiteral("269-83"));
}
