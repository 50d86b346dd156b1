// References copied from another AMA paper and pasted into an AMA paper from
// the toolbar, as a student pastes them: every author is kept, a suffix with
// its name ("Roediger HL 3rd"). The fields are read in
// the form, the list in the document and in the saved .docx. The reference
// is written by hand from AMA 10 (3.9.1).
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QRegularExpression>

namespace quillo::test {
namespace {

class AmaPastedReferenceRoad : public PaperWalkRoad {
protected:
    // Pastes `text` from the toolbar; answers the form it opens.
    QDialog* pasteIntoForm(const QString& text)
    {
        auto* data = new QMimeData;
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        return referenceForm();
    }

    // Ctrl+V of `plain`, or of `html` alone on the clipboard, into the
    // entry box of the open form, brought to the front as a click on it
    // brings it.
    void pasteIntoEntryBox(QDialog* form, const QString& plain, const QString& html, bool asHtml)
    {
        auto* data = new QMimeData;
        if (asHtml)
            data->setHtml(html);
        else
            data->setText(plain);
        QGuiApplication::clipboard()->setMimeData(data);
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form, 1000);
        pasteIntoPane(form, 1);
    }

    // The text of the form's entry field `tag`, or a note that it has none.
    static std::string entryText(QDialog* form, const char* tag)
    {
        QLineEdit* e = entryField(form, QString::fromLatin1(tag));
        return (e ? e->text() : QStringLiteral("<no field %1>").arg(QString::fromLatin1(tag))).toStdString();
    }

    // Every one of `entries` stands in the list, in the window and in the
    // paper saved as `file`.
    void expectListedAndSaved(const QStringList& entries, const QString& file)
    {
        const QStringList listed = listEntries();
        for (const QString& entry : entries)
            EXPECT_TRUE(listed.contains(entry)) << entry.toStdString() << "\n"
                                                << listed.join(QLatin1Char('\n')).toStdString();
        const QStringList paragraphs = partParagraphs(saved(file), "word/document.xml");
        for (const QString& entry : entries)
            EXPECT_TRUE(paragraphs.contains(entry)) << entry.toStdString() << "\n"
                                                    << paragraphs.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(AmaPastedReferenceRoad, APastedSuffixKeepsEveryAuthor)
{
    setUpPaper(QStringLiteral("AMA"));
    const QString pasted = QStringLiteral("Roediger HL 3rd, Karpicke JD. Test-enhanced learning: taking memory tests "
                                          "improves long-term retention. Psychol Sci. 2006;17(3):249-255.");
    QDialog* form = pasteIntoForm(pasted);
    ASSERT_NE(form, nullptr);
    QLineEdit* authors = entryField(form, QStringLiteral("PeriodicalAuthor,author"));
    ASSERT_NE(authors, nullptr);
    EXPECT_EQ(authors->text(), QStringLiteral("Roediger, HL, 3rd, and Karpicke, JD"));
    insertShown();
    EXPECT_EQ(listEntries(), QStringList{pasted});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-suffix.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(pasted)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A reprint's note after the year stays out of the publisher: the year is the
// reprint's, the note is kept in the book's reprint statement.
TEST_F(AmaPastedReferenceRoad, APastedReprintKeepsItsYearAndPublisher)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = pasteIntoForm(QStringLiteral("James W. The Principles of Psychology. New York, NY: Dover; 1950. "
                                                 "(Originally published 1890)"));
    ASSERT_NE(form, nullptr);
    const auto field = [&](const char* tag) {
        QLineEdit* e = entryField(form, QString::fromLatin1(tag));
        return e ? e->text() : QStringLiteral("<no field %1>").arg(QString::fromLatin1(tag));
    };
    EXPECT_EQ(field("Place"), QStringLiteral("New York, NY"));
    EXPECT_EQ(field("Publisher,publisher"), QStringLiteral("Dover"));
    EXPECT_EQ(field("Year,year"), QStringLiteral("1950"));
    EXPECT_EQ(field("Edition,edition"), QStringLiteral("Originally published 1890"));
    insertShown();
    const QStringList entries = listEntries();
    ASSERT_EQ(entries.size(), 1);
    // The reprint's note closes the entry as AMA writes it.
    EXPECT_EQ(entries.first(), QStringLiteral("James W. The Principles of Psychology. New York, NY: Dover; 1950. "
                                              "(Originally published 1890)"));
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-reprint.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entries.first())) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A chapter whose book's editors are cut short as AMA prints them, "et al,
// eds." (AMA 10, 3.6.1 and 3.12.4): the three names stand in the editor box
// and in the entry, not the first alone as a single editor.
TEST_F(AmaPastedReferenceRoad, APastedChapterKeepsEveryEditorBeforeEtAl)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = pasteIntoForm(QStringLiteral(
        "Tinetti ME. Falls. In: Halter JB, Ouslander JG, Tinetti ME, et al, eds. Hazzard's Geriatric Medicine and "
        "Gerontology. 6th ed. New York, NY: McGraw-Hill; 2009:659-668."));
    ASSERT_NE(form, nullptr);
    const QString entry = QStringLiteral(
        "Tinetti ME. Falls. In: Halter JB, Ouslander JG, Tinetti ME, et al., eds. Hazzard's Geriatric Medicine and "
        "Gerontology. 6th ed. New York, NY: McGraw-Hill; 2009:659-668.");
    EXPECT_EQ(previewPanes(form).value(1)->toPlainText().trimmed(), entry);
    insertShown();
    EXPECT_EQ(listEntries(), QStringList{entry});
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("ama-chapter-editors.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A web page without an author that gives only the date of its last update
// (AMA 10, 3.15.1): the date box keeps "Updated" and the entry prints it so,
// never as a date of publication.
TEST_F(AmaPastedReferenceRoad, APastedWebPageKeepsItsUpdateDate)
{
    setUpPaper(QStringLiteral("AMA"));
    const QString pasted = QStringLiteral(
        "Vitamin D: fact sheet for health professionals. National Institutes of Health Office of Dietary Supplements "
        "website. https://ods.od.nih.gov/factsheets/VitaminD-HealthProfessional/. Updated March 24, 2020. Accessed "
        "April 2, 2020.");
    QDialog* form = pasteIntoForm(pasted);
    ASSERT_NE(form, nullptr);
    QLineEdit* date = entryField(form, QStringLiteral("WebArticleDate,date"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), QStringLiteral("Updated March 24, 2020"));
    insertShown();
    EXPECT_EQ(listEntries(), QStringList{pasted});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-updated.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(pasted)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A weekly magazine dated by its day, its pages a range, and a newspaper's
// page in a lettered section, one letter or two (AMA 10, 3.13.5 and
// 3.13.7), each pasted with Ctrl+V into the entry box of a new periodical,
// as plain text and as an HTML copy alone: the date box keeps the day, the
// kind is the magazine's or the newspaper's, and the entry prints the whole
// date.
TEST_F(AmaPastedReferenceRoad, APastedMagazineOrNewspaperKeepsTheDayOfItsDate)
{
    setUpPaper(QStringLiteral("AMA"));
    const struct {
        QString plain;
        QString html;
        QString date;
        QString option;
    } works[] = {
        {QStringLiteral("Gawande A. The cost conundrum. New Yorker. June 1, 2009:36-44."),
         QStringLiteral("<p>Gawande A. The cost conundrum. <i>New Yorker</i>. June 1, 2009:36-44.</p>"),
         QStringLiteral("2009, June 1"), QStringLiteral("Magazine")},
        {QStringLiteral("Ehrenreich B. Welcome to cancerland. Harper's. November 5, 2001:43."),
         QStringLiteral("<p>Ehrenreich B. Welcome to cancerland. <i>Harper's</i>. November 5, 2001:43.</p>"),
         QStringLiteral("2001, November 5"), QStringLiteral("Magazine")},
        {QStringLiteral("Pear R. Health bill passes. New York Times. September 7, 2010:D1."),
         QStringLiteral("<p>Pear R. Health bill passes. <i>New York Times</i>. September 7, 2010:D1.</p>"),
         QStringLiteral("2010, September 7"), QStringLiteral("Newspaper")},
        // A section named by two letters.
        {QStringLiteral("de Waal F. Are we smart enough? New York Times. April 8, 2016:SR6."),
         QStringLiteral("<p>de Waal F. Are we smart enough? <i>New York Times</i>. April 8, 2016:SR6.</p>"),
         QStringLiteral("2016, April 8"), QStringLiteral("Newspaper")},
    };
    QStringList entries;
    for (const auto& work : works) {
        QDialog* form = openNewEntry(1);
        ASSERT_NE(form, nullptr);
        // The plain copy first, then the HTML copy over it in the same box.
        for (const bool html : {false, true}) {
            const char* how = html ? " (HTML)" : " (plain text)";
            pasteIntoEntryBox(form, work.plain, work.html, html);
            QLineEdit* date = entryField(form, QStringLiteral("PeriodicalDate,date"));
            ASSERT_NE(date, nullptr);
            EXPECT_EQ(date->text().toStdString(), work.date.toStdString()) << work.plain.toStdString() << how;
            QRadioButton* kind = nullptr;
            for (QRadioButton* r : form->findChildren<QRadioButton*>())
                if (r->isVisibleTo(form) && r->text() == work.option)
                    kind = r;
            ASSERT_NE(kind, nullptr) << work.option.toStdString();
            EXPECT_TRUE(kind->isChecked()) << work.plain.toStdString() << how;
            EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed().toStdString(), work.plain.toStdString()) << how;
        }
        insertShown();
        entries.append(work.plain);
    }
    expectListedAndSaved(entries, QStringLiteral("ama-dated-articles.docx"));
}

// Articles pasted with Ctrl+V into the entry box of a new periodical, as
// plain text and as an HTML copy alone: a magazine's name abbreviated with
// periods before its month or day ("Sci. Am. July 2003;", AMA 10, 3.13.5)
// stays whole in the journal box, the title and the date in theirs, and an
// article numbered by a locator in place of pages ("2018;41(4):zsy012")
// keeps it. The fields are read in the form; the entries in the list and in
// the saved .docx.
TEST_F(AmaPastedReferenceRoad, APastedArticleKeepsADottedJournalNameAndItsLocator)
{
    setUpPaper(QStringLiteral("AMA"));
    const struct {
        QString plain;
        QString html;
        QString title;
        QString journal;
        QString date;
        QString pages;
    } works[] = {
        {QStringLiteral("Gibbs WW. Untangling the roots of cancer. Sci. Am. July 2003;289(1):56-65."),
         QStringLiteral("Gibbs WW. Untangling the roots of cancer. <i>Sci. Am.</i> July 2003;289(1):56-65."),
         QStringLiteral("Untangling the roots of cancer"), QStringLiteral("Sci. Am"), QStringLiteral("2003, July"),
         QStringLiteral("56-65")},
        {QStringLiteral("Dweck CS. The secret to raising smart kids. Sci. Am. Mind. December 2007;18(6):36-43."),
         QStringLiteral("Dweck CS. The secret to raising smart kids. <i>Sci. Am. Mind</i>. December "
                        "2007;18(6):36-43."),
         QStringLiteral("The secret to raising smart kids"), QStringLiteral("Sci. Am. Mind"),
         QStringLiteral("2007, December"), QStringLiteral("36-43")},
        {QStringLiteral("Musser G. Cosmic timekeeping. Sci. Am. June 1, 2009:40-47."),
         QStringLiteral("Musser G. Cosmic timekeeping. <i>Sci. Am.</i> June 1, 2009:40-47."),
         QStringLiteral("Cosmic timekeeping"), QStringLiteral("Sci. Am"), QStringLiteral("2009, June 1"),
         QStringLiteral("40-47")},
        {QStringLiteral("Moher D, Liberati A, Tetzlaff J, Altman DG. Preferred reporting items for systematic reviews "
                        "and meta-analyses: the PRISMA statement. PLoS Med. 2009;6(7):e1000097."),
         QStringLiteral("Moher D, Liberati A, Tetzlaff J, Altman DG. Preferred reporting items for systematic reviews "
                        "and meta-analyses: the PRISMA statement. <i>PLoS Med</i>. 2009;6(7):e1000097."),
         QStringLiteral("Preferred reporting items for systematic reviews and meta-analyses: the PRISMA statement"),
         QStringLiteral("PLoS Med"), QStringLiteral("2009"), QStringLiteral("e1000097")},
        {QStringLiteral("Lee K, Wang Y, Chen X, et al. Effects of sleep on memory consolidation. Sleep. "
                        "2018;41(4):zsy012."),
         QStringLiteral("Lee K, Wang Y, Chen X, et al. Effects of sleep on memory consolidation. <i>Sleep</i>. "
                        "2018;41(4):zsy012."),
         QStringLiteral("Effects of sleep on memory consolidation"), QStringLiteral("Sleep"), QStringLiteral("2018"),
         QStringLiteral("zsy012")},
    };
    QStringList entries;
    for (const auto& work : works) {
        QDialog* form = openNewEntry(1);
        ASSERT_NE(form, nullptr);
        for (const bool html : {false, true}) {
            const std::string how = work.plain.toStdString() + (html ? " (HTML)" : " (plain text)");
            pasteIntoEntryBox(form, work.plain, work.html, html);
            EXPECT_EQ(entryText(form, "PeriodicalArticleTitle,articletitle"), work.title.toStdString()) << how;
            EXPECT_EQ(entryText(form, "PeriodicalTitle,headingTitleKey"), work.journal.toStdString()) << how;
            EXPECT_EQ(entryText(form, "PeriodicalDate,date"), work.date.toStdString()) << how;
            EXPECT_EQ(entryText(form, "PeriodicalPageRange,page"), work.pages.toStdString()) << how;
            EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed().toStdString(), work.plain.toStdString()) << how;
        }
        insertShown();
        entries.append(work.plain);
    }
    expectListedAndSaved(entries, QStringLiteral("ama-dotted-journals.docx"));
}

// Books with an author whose editors follow the title (AMA 10, 3.12.4),
// with their translators after them, and a chapter whose book's title ends
// in its own question mark, pasted with Ctrl+V into the entry box
// of a new book as plain text and as an HTML copy alone: the editors and
// the translators stand in their boxes, the place in its own, and the entry
// prints them as pasted.
TEST_F(AmaPastedReferenceRoad, APastedBookKeepsTheEditorsAfterItsTitle)
{
    setUpPaper(QStringLiteral("AMA"));
    const struct {
        QString plain;
        QString html;
        QString editors;
        QString translators;
        QString place;
    } works[] = {
        {QStringLiteral("Shakespeare W. The Complete Works. Wells S, Taylor G, eds. Oxford, England: Clarendon "
                        "Press; 1986."),
         QStringLiteral("Shakespeare W. <i>The Complete Works</i>. Wells S, Taylor G, eds. Oxford, England: "
                        "Clarendon Press; 1986."),
         QStringLiteral("Wells S, Taylor G"), QString(), QStringLiteral("Oxford, England")},
        {QStringLiteral("Chekhov A. Selected Stories. Malcolm J, ed. Pevear R, Volokhonsky L, trans. New York, NY: "
                        "Bantam; 2000."),
         QStringLiteral("Chekhov A. <i>Selected Stories</i>. Malcolm J, ed. Pevear R, Volokhonsky L, trans. New "
                        "York, NY: Bantam; 2000."),
         QStringLiteral("Malcolm J"), QStringLiteral("Pevear R, Volokhonsky L"), QStringLiteral("New York, NY")},
        // A chapter's book whose title ends in its own question mark.
        {QStringLiteral("Sacks O. Musicophilia. In: Brockman J, ed. What Is Your Dangerous Idea? New York, NY: "
                        "Harper Perennial; 2007:12-15."),
         QStringLiteral("Sacks O. Musicophilia. In: Brockman J, ed. <i>What Is Your Dangerous Idea?</i> New York, "
                        "NY: Harper Perennial; 2007:12-15."),
         QStringLiteral("Brockman J"), QString(), QStringLiteral("New York, NY")},
    };
    QStringList entries;
    for (const auto& work : works) {
        QDialog* form = openNewEntry(0);
        ASSERT_NE(form, nullptr);
        for (const bool html : {false, true}) {
            const std::string how = work.plain.toStdString() + (html ? " (HTML)" : " (plain text)");
            pasteIntoEntryBox(form, work.plain, work.html, html);
            const auto field = [&](const char* tag) {
                QLineEdit* e = entryField(form, QString::fromLatin1(tag));
                return (e ? e->text() : QString()).toStdString();
            };
            EXPECT_EQ(field("CompilerOrEditor,editor"), work.editors.toStdString()) << how;
            EXPECT_EQ(field("Translator,editor"), work.translators.toStdString()) << how;
            EXPECT_EQ(field("Place"), work.place.toStdString()) << how;
            EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed().toStdString(), work.plain.toStdString()) << how;
        }
        insertShown();
        entries.append(work.plain);
    }
    expectListedAndSaved(entries, QStringLiteral("ama-book-editors.docx"));
}

// Works of every kind a student cites, written by hand as AMA 10 prints
// them (3.9 to 3.15), each pasted from the toolbar as an HTML copy alone
// (its italics as <i>, no page around it) and as plain text: one field each
// work turns on reads as written, the form's entry shows the work as
// pasted, and the plain paste inserted stands so in the list and in the
// saved .docx.
TEST_F(AmaPastedReferenceRoad, WorksOfEveryKindPastedAsHtmlOrPlainTextPrintAsPasted)
{
    setUpPaper(QStringLiteral("AMA"));
    const struct {
        const char* html;
        const char* tag;
        const char* value;
    } works[] = {
        // Journal articles: no issue, a DOI, more than six authors, a group,
        // a particle, a hyphenated name.
        {"Miller GA. The magical number seven, plus or minus two: some limits on our capacity for processing "
         "information. <i>Psychol Rev</i>. 1956;63:81-97.",
         "PeriodicalVolume", "63"},
        {"Karpicke JD, Blunt JR. Retrieval practice produces more learning than elaborative studying with concept "
         "mapping. <i>Science</i>. 2011;331(6018):772-775. doi:10.1126/science.1199327",
         "PeriodicalOnline,online", "doi:10.1126/science.1199327"},
        {"Freeman S, Eddy SL, McDonough M, et al. Active learning increases student performance in science, "
         "engineering, and mathematics. <i>Proc Natl Acad Sci U S A</i>. 2014;111(23):8410-8415.",
         "PeriodicalAuthor,author", "Freeman, S, Eddy, SL, and McDonough, M, et al."},
        {"Writing Group for the Women's Health Initiative Investigators. Risks and benefits of estrogen plus "
         "progestin in healthy postmenopausal women. <i>JAMA</i>. 2002;288(3):321-333.",
         "PeriodicalAuthor,author", "Writing Group for the Women's Health Initiative Investigators"},
        {"de la Cruz MS, Sarfaty M, Wender RC. An update on colorectal cancer screening and surveillance in older "
         "adults. <i>Prim Care</i>. 2011;38(3):463-480.",
         "PeriodicalAuthor,author", "de la Cruz, MS, Sarfaty, M, and Wender, RC"},
        {"Ericsson KA, Krampe RT, Tesch-R\u00f6mer C. The role of deliberate practice in the acquisition of expert "
         "performance. <i>Psychol Rev</i>. 1993;100(3):363-406.",
         "PeriodicalAuthor,author", "Ericsson, KA, Krampe, RT, and Tesch-R\u00f6mer, C"},
        // Magazines and newspapers.
        {"Kolbert E. The sixth extinction? <i>New Yorker</i>. May 25, 2009;85(14):53-63.", "PeriodicalNumber", "14"},
        {"Gladwell M. The talent myth. <i>New Yorker</i>. July 22, 2002:28-33.", "PeriodicalDate,date",
         "2002, July 22"},
        {"Pear R. Senate passes health care overhaul. <i>New York Times</i>. June 1, 2009:A1.",
         "PeriodicalPageRange,page", "A1"},
        // Books: an edition and a suffix, editors, a translator, a chapter,
        // a government body, a particle.
        {"Strunk W Jr, White EB. <i>The Elements of Style</i>. 4th ed. Boston, MA: Allyn &amp; Bacon; 2000.",
         "Author,author", "Strunk, W, Jr., and White, EB"},
        {"Bransford JD, Brown AL, Cocking RR, eds. <i>How People Learn: Brain, Mind, Experience, and School</i>. "
         "Washington, DC: National Academy Press; 2000.",
         "CompilerOrEditor,editor", "Bransford JD, Brown AL, Cocking RR"},
        {"Cervantes M. <i>Don Quixote</i>. Grossman E, trans. New York, NY: HarperCollins; 2003.", "Translator,editor",
         "Grossman E"},
        {"Bjork RA. Memory and metamemory considerations in the training of human beings. In: Metcalfe J, "
         "Shimamura AP, eds. <i>Metacognition: Knowing About Knowing</i>. Cambridge, MA: MIT Press; 1994:185-205.",
         "PageRange,page", "185-205"},
        {"National Center for Health Statistics. <i>Health, United States, 2009</i>. Hyattsville, MD: National "
         "Center for Health Statistics; 2010.",
         "Author,author", "National Center for Health Statistics"},
        {"van der Kolk BA. <i>The Body Keeps the Score</i>. New York, NY: Viking; 2014.", "Author,author",
         "van der Kolk, BA"},
        // A web page.
        {"Using research and evidence. Purdue Online Writing Lab website. "
         "https://owl.purdue.edu/owl/research_and_citation/index.html. Accessed March 3, 2020.",
         "WebAccessDate,accessDate", "March 3, 2020"},
    };
    static const QRegularExpression markup(QStringLiteral("<[^>]+>"));
    QStringList entries;
    for (const auto& work : works) {
        const QString html = QString::fromUtf8(work.html);
        const QString plain = QString(html).remove(markup).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        for (const bool asHtml : {true, false}) {
            const std::string how = plain.toStdString() + (asHtml ? " (HTML)" : " (plain text)");
            auto* data = new QMimeData;
            if (asHtml)
                data->setHtml(html);
            else
                data->setText(plain);
            QGuiApplication::clipboard()->setMimeData(data);
            host_->Run(QStringLiteral("ToolbarPasteReference"));
            QCoreApplication::processEvents();
            QGuiApplication::clipboard()->clear();
            QDialog* form = referenceForm();
            ASSERT_NE(form, nullptr) << how;
            QLineEdit* field = entryField(form, QString::fromLatin1(work.tag));
            EXPECT_EQ(field ? field->text().toStdString() : std::string("<no field>"), work.value) << how;
            EXPECT_EQ(previewPanes(form).value(1)->toPlainText().trimmed().toStdString(), plain.toStdString()) << how;
            if (asHtml) {
                press(buttonCaptioned(form, QStringLiteral("Close")));
                host::drainEvents(3000);
            } else {
                insertShown();
                entries.append(plain);
            }
        }
    }
    expectListedAndSaved(entries, QStringLiteral("ama-every-kind.docx"));
}

// Articles copied from a source that quotes article titles, their titles
// between straight or curly marks with the period inside or after them,
// pasted with Ctrl+V into the entry box of a new periodical as plain text or
// as an HTML copy alone: AMA 10 quotes no article title (3.9), so the title
// box holds the title without the marks, the journal box the name alone, and
// the entry prints them unquoted in the list and in the saved .docx; marks
// inside a title stay.
TEST_F(AmaPastedReferenceRoad, APastedQuotedTitleLosesItsMarks)
{
    setUpPaper(QStringLiteral("AMA"));
    const struct {
        QString copied;
        bool html;
        QString title;
        QString journal;
        QString entry;
    } works[] = {
        {QStringLiteral("Carey B. \u201CForget what you know about good study habits.\u201D New York Times. September "
                        "7, 2010:D1."),
         false, QStringLiteral("Forget what you know about good study habits"), QStringLiteral("New York Times"),
         QStringLiteral("Carey B. Forget what you know about good study habits. New York Times. September 7, "
                        "2010:D1.")},
        {QStringLiteral("<p>Gawande A. \"The cost conundrum.\" <i>New Yorker</i>. June 1, 2009:36-44.</p>"), true,
         QStringLiteral("The cost conundrum"), QStringLiteral("New Yorker"),
         QStringLiteral("Gawande A. The cost conundrum. New Yorker. June 1, 2009:36-44.")},
        {QStringLiteral("Kolbert E. \"The sixth extinction?\" New Yorker. May 25, 2009;85(14):53-63."), false,
         QStringLiteral("The sixth extinction?"), QStringLiteral("New Yorker"),
         QStringLiteral("Kolbert E. The sixth extinction? New Yorker. May 25, 2009;85(14):53-63.")},
        {QStringLiteral("Miller GA. &#8220;The magical number seven, plus or minus two: some limits on our capacity "
                        "for processing information&#8221;. <i>Psychol Rev</i>. 1956;63:81-97."),
         true,
         QStringLiteral("The magical number seven, plus or minus two: some limits on our capacity for processing "
                        "information"),
         QStringLiteral("Psychol Rev"),
         QStringLiteral("Miller GA. The magical number seven, plus or minus two: some limits on our capacity for "
                        "processing information. Psychol Rev. 1956;63:81-97.")},
        {QStringLiteral("Ruddick S. The \u201Cgood enough\u201D mother at work. Signs. 1980;6(2):342-367."), false,
         QStringLiteral("The \u201Cgood enough\u201D mother at work"), QStringLiteral("Signs"),
         QStringLiteral("Ruddick S. The \u201Cgood enough\u201D mother at work. Signs. 1980;6(2):342-367.")},
    };
    QStringList entries;
    for (const auto& work : works) {
        const std::string how = work.copied.toStdString() + (work.html ? " (HTML)" : " (plain text)");
        QDialog* form = openNewEntry(1);
        ASSERT_NE(form, nullptr);
        pasteIntoEntryBox(form, work.copied, work.copied, work.html);
        EXPECT_EQ(entryText(form, "PeriodicalArticleTitle,articletitle"), work.title.toStdString()) << how;
        EXPECT_EQ(entryText(form, "PeriodicalTitle,headingTitleKey"), work.journal.toStdString()) << how;
        EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed().toStdString(), work.entry.toStdString()) << how;
        insertShown();
        entries.append(work.entry);
    }
    expectListedAndSaved(entries, QStringLiteral("ama-quoted-titles.docx"));
}

}  // namespace
}  // namespace quillo::test
