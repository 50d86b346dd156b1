// An MLA book reference on the main road: the MLA library installed in the
// running program, an MLA paper set up with the start-up dialog's defaults,
// the reference form opened by the template, a book typed into its frame as
// a person types it, its works-cited preview looked at, Insert: the in-text
// citation at the caret and the entry under "Works Cited"; and a works-cited
// entry pasted from the toolbar, read into its fields, cited the same way.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/RichTextBox.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "styles/mla/Library.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/paper/forms/RunningProgram.h"
#include "platform/word/om/Variables.h"
#include "tests/support/StyleSetting.h"

#include <algorithm>

namespace quillo::test {
namespace {

class MlaReferenceRoad : public MlaProgram {};

TEST_F(MlaReferenceRoad, ABookTypedIntoTheFormIsCitedAndListedUnderWorksCited)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));
    ASSERT_EQ(paper.openFormWithNewBook(0, ReferencePaper::Citation), QString());
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);

    // The works-cited preview, the title in italics, "Press" shortened to
    // "P" as MLA shortens publishers' names.
    const QString entry = ReferencePaper::newSurname(0) + QStringLiteral(", Zed. ") + ReferencePaper::newTitle(0) +
                          QStringLiteral(". Chicago: Lakeside P, 2001. Print.");
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(panes.last()->toPlainText().trimmed(), entry);
    QTextCursor title(panes.last()->document());
    title.setPosition(int(panes.last()->toPlainText().indexOf(ReferencePaper::newTitle(0))) + 1);
    EXPECT_TRUE(title.charFormat().fontItalic());

    const int caret = host_->engine()->Selection()->Start();
    ASSERT_EQ(paper.clickInsert(), QString());
    host::drainEvents(2000);
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    // The citation where the caret stood, the entry between the bookmarks
    // under the heading.
    const QString after = doc->Range(caret, caret + 40)->Text();
    // MLA's citation: the author's last name in parentheses (no page was given).
    EXPECT_TRUE(after.startsWith(QStringLiteral("(") + ReferencePaper::newSurname(0) + QStringLiteral(")")))
        << after.toStdString();
    const QString cited = paper.bibliography();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("Works Cited"))) << cited.toStdString();
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();
    EXPECT_EQ(paper.storedReferences(), 1);
}

TEST_F(MlaReferenceRoad, AWorksCitedEntryPastedFromTheToolbarIsReadIntoItsFieldsAndListedAsPasted)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));

    // Copied from another paper: as text, and as HTML with the title in italics.
    const QString entry =
        QStringLiteral("Doe, Jane. A Title. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print.");
    paper.pasteFromToolbar(
        entry, QStringLiteral(
                   "<p>Doe, Jane. <i>A Title</i>. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print.</p>"));

    // One entry is read into the form, not yet stored; the form shows it as
    // it was pasted.
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(paper.storedReferences(), 0);
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(panes.last()->toPlainText().trimmed(), entry);
    // With QUILLO_GRAB_DIR set, the form is kept there to be looked at.
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-pasted-book.png"));

    // Inserted as an in-text citation: stored with its fields, and its entry
    // stands under "Works Cited".
    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    const int caret = host_->engine()->Selection()->Start();
    ASSERT_EQ(paper.clickInsert(), QString());
    host::drainEvents(2000);
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    ASSERT_EQ(paper.storedReferences(), 1);
    QString stored;
    for (const QString& name : doc->Variables()->names())
        if (name.startsWith(QLatin1String("B_")))
            stored = doc->Variables()->Item(name)->Value();
    for (const char* part : {"Doe, Jane", "A Title", "John R. Smith", "2nd", "New York", "Norton", "2000"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(part))) << part << " in " << stored.toStdString();
    const QString after = doc->Range(caret, caret + 20)->Text();
    EXPECT_TRUE(after.startsWith(QStringLiteral("(Doe)"))) << after.toStdString();
    const QString cited = paper.bibliography();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("Works Cited"))) << cited.toStdString();
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();
    EXPECT_EQ(paper.storedReferences(), 1);
}

}  // namespace
}  // namespace quillo::test
