// An MLA reference-work entry on the main road: the MLA library installed in
// the running program, an MLA paper set up with the start-up dialog's
// defaults, a printed encyclopedia article pasted from the toolbar, read
// into the reference-work fields, inserted as an in-text citation and listed
// under "Works Cited" as it was pasted.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Appearance.h"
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

#include <QLineEdit>

#include <algorithm>

namespace quillo::test {
namespace {

class MlaReferenceWorkRoad : public MlaProgram {
protected:
    // The text of the form's visible text box with that tag ("?" when none).
    static QString boxText(QWidget* form, const QString& tag)
    {
        for (QLineEdit* box : form->findChildren<QLineEdit*>())
            if (box->isVisibleTo(form) && forms::tag(box) == tag)
                return box->text();
        return QStringLiteral("?");
    }
};

TEST_F(MlaReferenceWorkRoad, APrintedArticlePastedFromTheToolbarIsReadIntoItsFieldsAndListedAsPasted)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));

    const QString lq = QString(QChar(0x201C));
    const QString rq = QString(QChar(0x201D));
    const QString entry =
        "Grant, Mary. " + lq + "Glacier." + rq + " Concise Encyclopedia of Earth. 15th ed. 2008. Print.";
    paper.pasteFromToolbar(entry, "<p>Grant, Mary. " + lq + "Glacier." + rq +
                                      " <i>Concise Encyclopedia of Earth</i>. 15th ed. 2008. Print.</p>");

    // Read as a reference-work entry: each part in its box, the medium word
    // in none.
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(paper.storedReferences(), 0);
    EXPECT_EQ(boxText(form, QStringLiteral("ReferenceArticleTitle,title")), QStringLiteral("Glacier"));
    EXPECT_EQ(boxText(form, QStringLiteral("ReferenceWork,headingTitleKey")),
              QStringLiteral("Concise Encyclopedia of Earth"));
    EXPECT_EQ(boxText(form, QStringLiteral("ReferenceEditionEdTextBox")), QStringLiteral("15"));
    EXPECT_EQ(boxText(form, QStringLiteral("ReferencePublishDate")), QStringLiteral("2008"));
    EXPECT_EQ(boxText(form, QStringLiteral("ReferenceWebsiteOwner")), QString());
    EXPECT_EQ(boxText(form, QStringLiteral("ReferenceOnline,online")), QString());
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(panes.last()->toPlainText().trimmed(), entry);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-pasted-reference-work.png"));

    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    const int caret = host_->engine()->Selection()->Start();
    ASSERT_EQ(paper.clickInsert(), QString());
    host::drainEvents(2000);
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    // Stored once, as a reference-work record ("R_..."), without the medium word.
    QStringList stored;
    for (const QString& name : doc->Variables()->names())
        if (name.startsWith(QLatin1String("R_")))
            stored << doc->Variables()->Item(name)->Value();
    ASSERT_EQ(stored.size(), 1);
    for (const char* part : {"Grant, Mary", "Glacier", "Concise Encyclopedia of Earth", "15", "2008"})
        EXPECT_TRUE(stored[0].contains(QString::fromLatin1(part))) << part << " in " << stored[0].toStdString();
    EXPECT_FALSE(stored[0].contains(QStringLiteral("Print"))) << stored[0].toStdString();
    // MLA cites a reference work by its quoted title.
    const QString after = doc->Range(caret, caret + 20)->Text();
    EXPECT_TRUE(after.startsWith("(" + lq + "Glacier" + rq + ")")) << after.toStdString();
    const QString cited = paper.bibliography();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("Works Cited"))) << cited.toStdString();
    EXPECT_TRUE(cited.contains(entry)) << cited.toStdString();
}

}  // namespace
}  // namespace quillo::test
