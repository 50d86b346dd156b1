// An MLA journal article on the main road: the MLA library installed in the
// running program, an MLA paper set up with the start-up dialog's defaults,
// a works-cited entry of a journal article pasted from the toolbar, read
// into its fields, inserted as an in-text citation and listed under "Works
// Cited" as it was pasted.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/RichTextBox.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Variables.h"
#include "styles/mla/Library.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

#include <QTextCursor>

#include <algorithm>

namespace quillo::test {
namespace {

class MlaArticleRoad : public MlaProgram {
protected:
    // The stored periodicals' field texts (their variables are named "P_").
    QStringList storedArticles() const
    {
        QStringList texts;
        for (const QString& name : doc->Variables()->names())
            if (name.startsWith(QLatin1String("P_")))
                texts << doc->Variables()->Item(name)->Value();
        return texts;
    }
};

TEST_F(MlaArticleRoad, AJournalEntryPastedFromTheToolbarIsReadIntoItsFieldsAndListedAsPasted)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));

    // Copied from another paper: as text, and as HTML with the journal's
    // name in italics.
    const QString lq = QString(QChar(0x201C));
    const QString rq = QString(QChar(0x201D));
    const QString entry = "Smith, John. " + lq + "Hearts." + rq + " Review 12.3 (2005): 45-67. Print.";
    paper.pasteFromToolbar(entry,
                           "<p>Smith, John. " + lq + "Hearts." + rq + " <i>Review</i> 12.3 (2005): 45-67. Print.</p>");

    // The entry is read into the form as a periodical, not yet stored; the
    // form shows it as it was pasted.
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(storedArticles(), QStringList());
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(panes.last()->toPlainText().trimmed(), entry);
    QTextCursor name(panes.last()->document());
    name.setPosition(int(panes.last()->toPlainText().indexOf(QStringLiteral("Review"))) + 1);
    EXPECT_TRUE(name.charFormat().fontItalic());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-pasted-journal.png"));

    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    const int caret = host_->engine()->Selection()->Start();
    ASSERT_EQ(paper.clickInsert(), QString());
    host::drainEvents(2000);
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    const QStringList articles = storedArticles();
    ASSERT_EQ(articles.size(), 1);
    const QString& stored = articles.first();
    for (const char* part : {"Smith, John", "Hearts", "Review", "12", "2005", "45-67"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(part))) << part << " in " << stored.toStdString();
    const QString after = doc->Range(caret, caret + 20)->Text();
    EXPECT_TRUE(after.startsWith(QStringLiteral("(Smith"))) << after.toStdString();
    const QString cited = paper.bibliography();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("Works Cited"))) << cited.toStdString();
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();
}

}  // namespace
}  // namespace quillo::test
