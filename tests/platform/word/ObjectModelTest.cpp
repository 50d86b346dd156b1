// The object model's collections: fields, find, variables, styles, sections,
// notes, documents and properties, with Word's numbers and Word's errors.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TableFormat.h"
#include "platform/word/om/Tables.h"
#include "platform/word/package/Package.h"
#include "tests/support/TempDir.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

namespace {

using Fixture = test::NewDocument;

}  // namespace

TEST(Fields, AddComposesCodesAsWordDoesAndComputesResults)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Figure : x\rFigure : y"));
    FieldsPtr fields = f.doc->Fields();
    FieldPtr seq1 = fields->Add(f.doc->Range(7, 7), wdFieldSequence, QStringLiteral("Figure"), false);
    EXPECT_EQ(seq1->Code()->Text(), QStringLiteral(" SEQ Figure "));
    EXPECT_EQ(seq1->Result()->Text(), QStringLiteral("1"));
    const int second = f.doc->Content()->textWithFieldCodes().indexOf(QStringLiteral("Figure :"), 5) + 7;
    FieldPtr seq2 = fields->Add(f.doc->Range(second, second), wdFieldSequence, QStringLiteral("Figure"), false);
    EXPECT_EQ(seq2->Result()->Text(), QStringLiteral("2"));
    // Field codes are hidden: the text shows the results only.
    EXPECT_EQ(visible(f.doc->Content()->Text()), QStringLiteral("Figure 1: x<13>Figure 2: y<13>"));
    EXPECT_EQ(visible(f.doc->Content()->textWithFieldCodes()),
              QStringLiteral("Figure <19> SEQ Figure <20>1<21>: x<13>Figure <19> SEQ Figure <20>2<21>: y<13>"));
    // Result.End + 1 passes the field's closing mark.
    EXPECT_EQ(f.doc->Range(seq1->Result()->End(), seq1->Result()->End() + 1)->textWithFieldCodes(), QString(QChar(21)));
    EXPECT_EQ(f.doc->Fields()->Count(), 2);
    EXPECT_EQ(f.doc->Fields()->Item(2)->Type(), wdFieldSequence);
    EXPECT_EQ(f.doc->Fields()->Item(2)->Index(), 2);

    // A raw code is taken as given, after Word's leading blank.
    FieldPtr mb =
        fields->Add(f.doc->Range(0, 0), wdFieldEmpty, QStringLiteral("MACROBUTTON  NoMacro [Click here]"), false);
    EXPECT_EQ(mb->Code()->Text(), QStringLiteral(" MACROBUTTON  NoMacro [Click here] "));
    EXPECT_EQ(mb->Type(), wdFieldMacroButton);
    EXPECT_EQ(mb->Result()->Text(), QStringLiteral("[Click here]"));
    // Only the closing blank is the code's: a prompt's own last blank shows.
    FieldPtr spaced =
        fields->Add(f.doc->Range(0, 0), wdFieldEmpty, QStringLiteral("MACROBUTTON  NoMacro counting  "), false);
    EXPECT_EQ(spaced->Result()->Text(), QStringLiteral("counting "));
    spaced->Delete();
    // Inserting the MACROBUTTON first renumbers nothing, but the SEQ fields move.
    EXPECT_EQ(seq1->Result()->Text(), QStringLiteral("1"));

    // The 16-character date code, then unlinked into plain text.
    RangePtr end = f.doc->Content();
    end->Collapse(wdCollapseEnd);
    FieldPtr date = fields->Add(end, wdFieldDate, QStringLiteral("DATE  \\@ \"yyyy\" "), false);
    EXPECT_EQ(date->Code()->Text(), QStringLiteral(" DATE  \\@ \"yyyy\" "));
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(date->Result()->Text(), year);
    date->Unlink();
    EXPECT_TRUE(f.doc->Content()->textWithFieldCodes().endsWith(year + QChar(13)));
    EXPECT_EQ(f.doc->Fields()->Count(), 3);
    // A typed field with PreserveFormatting (Word's default) gets the switch.
    FieldPtr page = fields->Add(f.doc->Range(0, 0), wdFieldPage);
    EXPECT_EQ(page->Code()->Text(), QStringLiteral(" PAGE \\* MERGEFORMAT "));
    EXPECT_EQ(page->Type(), wdFieldPage);
}

TEST(Fields, SequenceNumbersCountPerLabelWithRestartsAndRepeats)
{
    Fixture f;
    // Codes as typed, then every result spoiled: Update gives each its number.
    const QString codes[] = {
        QStringLiteral("SEQ Figure"),       QStringLiteral("SEQ Table"),      QStringLiteral("SEQ figure"),
        QStringLiteral("SEQ Figure \\r 7"), QStringLiteral("SEQ Figure \\c"), QStringLiteral("SEQ Table"),
        QStringLiteral("SEQ Figure \\h"),   QStringLiteral("SEQ Figure"),
    };
    const QString expected = QStringLiteral("1|1|2|7|7|2||9|");
    for (const QString& code : codes) {
        RangePtr end = f.doc->Content();
        end->Collapse(wdCollapseEnd);
        f.doc->Fields()->Add(end, wdFieldEmpty, code, false);
        end = f.doc->Content();
        end->Collapse(wdCollapseEnd);
        end->InsertAfter(QStringLiteral("|"));
    }
    auto spoil = [&] {
        for (int i = 1; i <= f.doc->Fields()->Count(); ++i)
            f.doc->Fields()->Item(i)->Result()->setText(QStringLiteral("x"));
    };
    auto shown = [&] { return f.doc->Content()->Text().chopped(1); };
    spoil();
    EXPECT_EQ(f.doc->Fields()->Update(), 0);
    EXPECT_EQ(shown(), expected);
    // One field updated alone counts the same way.
    spoil();
    for (int i = f.doc->Fields()->Count(); i >= 1; --i)
        EXPECT_TRUE(f.doc->Fields()->Item(i)->Update());
    EXPECT_EQ(shown(), expected);
}

TEST(Fields, DeletingPartOfAFieldTakesTheWholeField)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("ab"));
    f.doc->Fields()->Add(f.doc->Range(1, 1), wdFieldSequence, QStringLiteral("Table"), false);
    const int n = f.doc->Content()->End();
    f.doc->Range(0, 3)->Delete();  // cuts into the field's code
    EXPECT_EQ(visible(f.doc->Content()->textWithFieldCodes()), QStringLiteral("b<13>"));
    EXPECT_LT(f.doc->Content()->End(), n);
    EXPECT_EQ(f.doc->Fields()->Count(), 0);
}

TEST(Fields, RefShowsTheBookmarkedText)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Smith 2001\rsee "));
    f.doc->Bookmarks()->Add(QStringLiteral("_Ref1"), f.doc->Range(0, 11));
    RangePtr at = f.doc->Content();
    at->Collapse(wdCollapseEnd);
    FieldPtr ref = f.doc->Fields()->Add(at, wdFieldEmpty, QStringLiteral("REF _Ref1 \\h"), false);
    EXPECT_EQ(ref->Type(), wdFieldRef);
    EXPECT_EQ(ref->Result()->Text(), QStringLiteral("Smith 2001"));
    EXPECT_EQ(ref->Code()->Text().split(QLatin1Char(' '))[2], QStringLiteral("_Ref1"));  // piece 2 is the bookmark
}

TEST(Fields, ASavedFileAsksWordToUpdateOnlyFieldsTheProgramCouldNotUpdate)
{
    auto asksForUpdate = [](const QString& file) {
        return Package::open(file)
            .part(QStringLiteral("word/settings.xml"))
            .contains("<w:updateFields w:val=\"true\"/>");
    };
    test::TempDir dir;
    const QString untouched = dir.file(QStringLiteral("untouched.docx"));
    {
        // Fields as a file holds them, kinds the engine does not compute;
        // nobody asks the engine to update them.
        Fixture f;
        f.doc->Content()->setText(QStringLiteral("See page "));
        model::Story& story = f.doc->model().main();
        const QString fields = QChar(model::ch::FieldBegin) + QStringLiteral(" PAGEREF _Ref1 \\h ") +
                               QChar(model::ch::FieldSeparator) + QStringLiteral("3") + QChar(model::ch::FieldEnd) +
                               QChar(model::ch::FieldBegin) + QStringLiteral(" NOTEREF _Ref2 ") +
                               QChar(model::ch::FieldSeparator) + QStringLiteral("1") + QChar(model::ch::FieldEnd);
        story.insert(story.length() - 1, fields, model::CharAttr{});
        f.doc->SaveAs(untouched);
    }
    EXPECT_FALSE(asksForUpdate(untouched));

    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(untouched);
    ASSERT_EQ(doc->Fields()->Count(), 2);
    EXPECT_FALSE(doc->Fields()->Item(1)->Update());  // no bookmark, no pages: the old result stays
    doc->SaveAs(dir.file(QStringLiteral("stale.docx")));
    EXPECT_TRUE(asksForUpdate(dir.file(QStringLiteral("stale.docx"))));
    // Once the field the engine could not update is gone, nothing is asked.
    doc->Fields()->Item(1)->Delete();
    doc->SaveAs(dir.file(QStringLiteral("settled.docx")));
    EXPECT_FALSE(asksForUpdate(dir.file(QStringLiteral("settled.docx"))));
}

TEST(Find, FindsForwardWithWordsOptionsAndReplaces)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("The cat scattered the Cat food."));
    struct Case {
        const char* text;
        bool matchCase;
        bool whole;
        int start;
        int end;
    };
    const Case cases[] = {
        {"cat", false, false, 4, 7},   {"Cat", true, false, 22, 25},  {"cat", false, true, 4, 7},
        {"catt", false, false, 9, 13}, {"dog", false, false, -1, -1},
    };
    for (const Case& c : cases) {
        RangePtr r = f.doc->Content();
        const bool found = r->Find()->Execute(QString::fromUtf8(c.text), c.matchCase, c.whole);
        EXPECT_EQ(found, c.start >= 0) << c.text;
        if (found) {
            EXPECT_EQ(r->Start(), c.start) << c.text;
            EXPECT_EQ(r->End(), c.end) << c.text;
        } else {
            EXPECT_EQ(r->Start(), 0);
            EXPECT_FALSE(r->Find()->Found());
        }
    }
    // A second Execute continues after the first find.
    RangePtr r = f.doc->Content();
    FindPtr find = r->Find();
    find->setText(QStringLiteral("the"));
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Start(), 0);
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Start(), 18);
    EXPECT_FALSE(find->Execute());

    RangePtr all = f.doc->Content();
    EXPECT_TRUE(all->Find()->Execute(QStringLiteral("cat"), false, true, QStringLiteral("dog"), wdReplaceAll));
    EXPECT_EQ(visible(f.doc->Content()->Text()), QStringLiteral("The dog scattered the dog food.<13>"));
    f.doc->Content()->InsertAfter(QStringLiteral("\rNext."));
    RangePtr para = f.doc->Content();
    EXPECT_TRUE(para->Find()->Execute(QStringLiteral("^p"), false, false, QStringLiteral("!^p"), wdReplaceAll));
    EXPECT_EQ(visible(f.doc->Content()->Text()), QStringLiteral("The dog scattered the dog food.!<13>Next.<13>"));
}

TEST(Find, FindsItalicThenUnderlinedRunsInARange)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Author. Title One. Place: Publisher. Second Title."));
    f.doc->Range(8, 17)->Font()->setItalic(true);
    f.doc->Range(37, 49)->Font()->setItalic(true);
    RangePtr r = f.doc->Content();
    FindPtr find = r->Find();
    find->ClearFormatting();
    find->setFormat(true);
    find->setItalic(true);
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Text(), QStringLiteral("Title One"));
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Text(), QStringLiteral("Second Title"));
    EXPECT_FALSE(find->Execute());
    RangePtr u = f.doc->Content();
    u->Find()->setFormat(true);
    u->Find()->setUnderline(true);
    EXPECT_FALSE(u->Find()->Execute());
}

TEST(Variables, AreKeptInSettingsInAlphabeticalOrder)
{
    Fixture f;
    VariablesPtr vars = f.doc->Variables();
    vars->Add(QStringLiteral("PaperType"), QStringLiteral("Essay"));
    vars->Add(QStringLiteral("FormatType"), QStringLiteral("APA"));
    vars->Item(QStringLiteral("OutputType"))->setValue(QStringLiteral("citation"));  // a set creates it
    EXPECT_EQ(vars->Count(), 3);
    EXPECT_EQ(vars->names(),
              (QStringList{QStringLiteral("FormatType"), QStringLiteral("OutputType"), QStringLiteral("PaperType")}));
    EXPECT_EQ(vars->Item(1)->Value(), QStringLiteral("APA"));
    EXPECT_EQ(vars->Item(QStringLiteral("papertype"))->Value(), QStringLiteral("Essay"));
    EXPECT_EQ(errorOf([&] { vars->Item(QStringLiteral("Missing"))->Value(); }), wdErrObjectDeleted);
    EXPECT_EQ(errorOf([&] { vars->Add(QStringLiteral("FORMATTYPE"), QStringLiteral("MLA")); }), wdErrVariableExists);
    EXPECT_EQ(errorOf([&] { vars->Item(9); }), wdErrNoSuchMember);
    vars->Item(QStringLiteral("PaperType"))->Delete();
    EXPECT_EQ(vars->Count(), 2);

    // Values with control characters survive a save exactly.
    const QString tricky = QStringLiteral("a\rb\tc") + QChar(1) + QStringLiteral("_x0041_ \"<&>\"");
    vars->Add(QStringLiteral("@|01B_key"), tricky);
    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("vars.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("vars.docx")));
    EXPECT_EQ(back->Variables()->Item(QStringLiteral("@|01B_key"))->Value(), tricky);
    EXPECT_EQ(back->Variables()->Item(QStringLiteral("OutputType"))->Value(), QStringLiteral("citation"));
}

TEST(Styles, ByNumberAndByName)
{
    Fixture f;
    StylesPtr styles = f.doc->Styles();
    struct Case {
        int number;
        const char* name;
    };
    const Case cases[] = {{-1, "Normal"}, {-2, "Heading 1"},      {-4, "Heading 3"}, {-20, "TOC 1"},
                          {-28, "TOC 9"}, {-30, "Footnote Text"}, {-35, "Caption"}};
    for (const Case& c : cases) {
        EXPECT_EQ(styles->builtin(c.number)->NameLocal(), QString::fromUtf8(c.name));
        EXPECT_EQ(styles->Item(QString::number(c.number))->NameLocal(), QString::fromUtf8(c.name));
        EXPECT_EQ(styles->Item(QString::fromUtf8(c.name).toLower())->styleId(), styles->builtin(c.number)->styleId());
    }
    EXPECT_EQ(errorOf([&] { styles->Item(QStringLiteral("No Such Style")); }), wdErrNoSuchMember);
    StylePtr para = styles->Add(QStringLiteral("Bibliographic Reference"), wdStyleTypeParagraph);
    EXPECT_EQ(para->Type(), wdStyleTypeParagraph);
    EXPECT_EQ(para->BaseStyle()->NameLocal(), QStringLiteral("Normal"));
    para->setNextParagraphStyle(QStringLiteral("Normal"));
    EXPECT_EQ(para->NextParagraphStyle()->NameLocal(), QStringLiteral("Normal"));
    para->ParagraphFormat()->setFirstLineIndent(-36);
    para->Font()->setSize(11);
    EXPECT_DOUBLE_EQ(para->ParagraphFormat()->FirstLineIndent(), -36.0);
    EXPECT_DOUBLE_EQ(para->Font()->Size(), 11.0);
    EXPECT_EQ(errorOf([&] { styles->Add(QStringLiteral("bibliographic reference")); }), wdErrBadParameter);
    StylePtr chars = styles->Add(QStringLiteral("Abbreviation"), wdStyleTypeCharacter);
    EXPECT_EQ(chars->Type(), wdStyleTypeCharacter);

    // A style's formatting shows through a range that uses it.
    f.doc->Content()->setText(QStringLiteral("entry\rnext"));
    f.doc->Paragraphs()->Item(1)->Range()->setStyle(para);
    EXPECT_DOUBLE_EQ(f.doc->Paragraphs()->Item(1)->Range()->ParagraphFormat()->FirstLineIndent(), -36.0);
    EXPECT_DOUBLE_EQ(f.doc->Range(0, 5)->Font()->Size(), 11.0);
    // A character style over part of a paragraph: mixed answers nothing.
    f.doc->Range(0, 2)->setStyle(chars);
    EXPECT_EQ(f.doc->Range(0, 2)->Style()->NameLocal(), QStringLiteral("Abbreviation"));
    EXPECT_EQ(f.doc->Range(0, 4)->Style(), nullptr);
    EXPECT_EQ(f.doc->Range(2, 4)->Style()->NameLocal(), QStringLiteral("Bibliographic Reference"));
}

// Paragraph.Format = another paragraph's format: the style and the direct
// formatting come over whole, and what the paragraph had of its own goes.
TEST(Styles, AParagraphTakesAnotherParagraphsWholeFormat)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("heading\rbody"));
    ParagraphPtr first = f.doc->Paragraphs()->Item(1);
    ParagraphPtr second = f.doc->Paragraphs()->Item(2);
    first->setStyle(QStringLiteral("Heading 1"));
    first->Format()->setAlignment(wdAlignParagraphCenter);
    second->Format()->setLeftIndent(36);
    second->Format()->assign(*first->Format());
    second = f.doc->Paragraphs()->Item(2);
    EXPECT_EQ(second->Style()->NameLocal(), QStringLiteral("Heading 1"));
    EXPECT_EQ(second->Format()->Alignment(), wdAlignParagraphCenter);
    EXPECT_DOUBLE_EQ(second->Format()->LeftIndent(), f.doc->Paragraphs()->Item(1)->Format()->LeftIndent());
    EXPECT_EQ(f.doc->Content()->Text(), QStringLiteral("heading\rbody\r"));
}

TEST(Sections, MarginsInPointsPerSectionAndForTheDocument)
{
    Fixture f;
    PageSetupPtr ps = f.doc->PageSetup();
    EXPECT_DOUBLE_EQ(ps->TopMargin(), 72.0);
    EXPECT_DOUBLE_EQ(ps->PageWidth(), 612.0);
    ps->setLeftMargin(108);
    EXPECT_DOUBLE_EQ(f.doc->Sections()->Item(1)->PageSetup()->LeftMargin(), 108.0);
    EXPECT_EQ(errorOf([&] { ps->setRightMargin(520); }), wdErrValueOutOfRange);  // no room for text
    EXPECT_DOUBLE_EQ(ps->RightMargin(), 72.0);                                   // nothing changed
    EXPECT_EQ(f.doc->Sections()->Count(), 1);
    SectionPtr s1 = f.doc->Sections()->Item(1);
    EXPECT_EQ(s1, f.doc->Sections()->Item(1));  // the same object each time
    EXPECT_EQ(s1->Range()->Start(), 0);
    EXPECT_EQ(s1->Index(), 1);
}

TEST(Notes, AreSlicesOfOneStoryInReferenceOrder)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("First claim. Second claim."));
    FootnotesPtr notes = f.doc->Footnotes();
    FootnotePtr second = notes->Add(f.doc->Range(26, 26), QString(), QStringLiteral("Note two."));
    FootnotePtr first = notes->Add(f.doc->Range(12, 12), QString(), QStringLiteral("Note one."));
    EXPECT_EQ(visible(f.doc->Content()->Text()), QStringLiteral("First claim.<2> Second claim.<2><13>"));
    EXPECT_EQ(f.doc->Footnotes()->Count(), 2);
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(first->Range()->Text(), QStringLiteral(" Note one."));
    EXPECT_EQ(second->Range()->Text(), QStringLiteral(" Note two."));
    EXPECT_EQ(first->Range()->StoryType(), wdFootnotesStory);
    EXPECT_EQ(first->Reference()->Start(), 12);
    EXPECT_EQ(f.doc->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Note two."));
    // Writing a note's text leaves the others alone.
    first->Range()->setText(QStringLiteral(" Ibid."));
    EXPECT_EQ(f.doc->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Note two."));
    // Deleting a reference deletes its note.
    first->Reference()->Delete();
    EXPECT_EQ(f.doc->Footnotes()->Count(), 1);
    EXPECT_EQ(f.doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Note two."));

    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("notes.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("notes.docx")));
    ASSERT_EQ(back->Footnotes()->Count(), 1);
    EXPECT_EQ(back->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Note two."));
    EXPECT_EQ(visible(back->Content()->Text()), QStringLiteral("First claim. Second claim.<2><13>"));
}

TEST(Documents, NamesIdsSavingAndOpening)
{
    auto app = Application::create();
    EXPECT_EQ(errorOf([&] { app->ActiveDocument(); }), wdErrNoDocumentOpen);
    DocumentPtr d1 = app->Documents()->Add();
    DocumentPtr d2 = app->Documents()->Add();
    EXPECT_EQ(d1->Name(), QStringLiteral("Document1"));
    EXPECT_EQ(d2->Name(), QStringLiteral("Document2"));
    EXPECT_EQ(d1->Path(), QString());
    EXPECT_NE(d1->id(), d2->id());
    EXPECT_EQ(app->ActiveDocument(), d2);
    EXPECT_TRUE(d1->Saved());
    d1->Content()->InsertAfter(QStringLiteral("text"));
    EXPECT_FALSE(d1->Saved());

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("paper.docx"));
    d1->SaveAs(path);
    EXPECT_TRUE(d1->Saved());
    EXPECT_EQ(d1->Name(), QStringLiteral("paper.docx"));
    EXPECT_EQ(app->Documents()->Open(path), d1);  // already open: the same document
    EXPECT_EQ(app->Documents()->Item(QStringLiteral("paper.docx")), d1);
    EXPECT_EQ(errorOf([&] { d2->SaveAs(path); }), wdErrSameNameAsOpen);
    const long oldId = d2->id();
    d2->Close();
    EXPECT_EQ(app->Documents()->Count(), 1);
    EXPECT_EQ(errorOf([&] { d2->Content(); }), wdErrObjectDeleted);
    DocumentPtr d3 = app->Documents()->Add();
    EXPECT_GT(d3->id(), oldId);  // ids are never reused

    // A document never saved goes through the Save As prompt; cancelling does nothing.
    QString asked;
    app->setSaveAsPrompt([&](const DocumentPtr& d) {
        asked = d->Name();
        return QString();
    });
    d3->Save();
    EXPECT_EQ(asked, d3->Name());
    EXPECT_EQ(d3->Path(), QString());
}

TEST(Documents, BuiltInPropertiesReadAndWrite)
{
    Fixture f;
    f.doc->BuiltInDocumentProperties(QStringLiteral("Title"))->setValue(QStringLiteral("On Method"));
    f.doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QStringLiteral("A. Student"));
    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("p.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("p.docx")));
    EXPECT_EQ(back->BuiltInDocumentProperties(QStringLiteral("Title"))->Value(), QStringLiteral("On Method"));
    EXPECT_EQ(back->BuiltInDocumentProperties(QStringLiteral("author"))->Value(), QStringLiteral("A. Student"));
    EXPECT_EQ(errorOf([&] { back->BuiltInDocumentProperties(QStringLiteral("Nonsense")); }), 5);
}

TEST(Documents, OpeningABadFileChangesNothing)
{
    test::TempDir dir;
    auto app = Application::create();
    const QString path = dir.file(QStringLiteral("bad.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 this is not really a zip");
    file.close();
    EXPECT_EQ(errorOf([&] { app->Documents()->Open(path); }), wdErrBadFile);
    EXPECT_EQ(app->Documents()->Count(), 0);
    EXPECT_EQ(errorOf([&] { app->Documents()->Open(dir.file(QStringLiteral("none.docx"))); }), wdErrFileNotFound);
}

TEST(Documents, ANeverClosedDocumentIsFreedWithItsLastReference)
{
    std::weak_ptr<Document> gone;
    {
        auto [app, doc] = test::newDocument();
        gone = doc;
        // Everything the document keeps for later: its selection (here a
        // block of table cells), its sections and their headers.
        auto table = doc->Tables()->Add(doc->Range(0, 0), 2, 2, 1, 0);
        table->Columns()->Item(2)->Select();
        EXPECT_EQ(doc->selection()->Cells()->Count(), 2);
        SectionPtr section = doc->Sections()->Item(1);
        EXPECT_EQ(doc->Sections()->Item(1), section);  // the same object while held
        HeaderFooterPtr header = section->Headers()->Item(1);
        EXPECT_EQ(doc->Sections()->Item(1)->Headers()->Item(1), header);
        header->Range()->setText(QStringLiteral("Header"));
        EXPECT_EQ(doc->selection()->Range()->Document(), doc);
    }
    EXPECT_TRUE(gone.expired());
}
