// MLA e-mail messages on the main road: on an MLA paper, two messages from
// different senders typed into the reference form one after the other, each
// inserted as an in-text citation. The second Insert reads the first entry already in the list
// while its own record is the form's; each stored message keeps its own
// sender, and both entries stand under "Works Cited" in order.
#include "platform/forms/Appearance.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QCheckBox>
#include <QTest>

namespace quillo::test {
namespace {

class MlaEmailRoad : public MlaProgram {
protected:
    struct Message {
        QString sender, subject, date, recipient;
    };
    // Every stored reference's field text.
    QStringList storedTexts() const
    {
        QStringList texts;
        for (const QString& name : doc->Variables()->names())
            if (name.size() > 2 && name.at(1) == QLatin1Char('_') && name.at(0).isUpper())
                texts << doc->Variables()->Item(name)->Value();
        return texts;
    }
    // Types `m` into a new e-mail entry of the form, inserts it as an
    // in-text citation at the caret and answers the text written there.
    QString typeAndCite(ReferencePaper& paper, const Message& m)
    {
        if (QString fault = paper.openFormOnNewEntry(); !fault.isEmpty())
            return fault;
        QDialog* form = ReferencePaper::referenceForm();
        chooseKind(form, 4);
        typeField(entryField(form, QStringLiteral("EmailAuthor,emailAuthor")), m.sender);
        typeField(entryField(form, QStringLiteral("EmailSubject")), m.subject);
        typeField(entryField(form, QStringLiteral("EmailDate,date")), m.date);
        typeField(entryField(form, QStringLiteral("EmailRecipient,key")), m.recipient);
        // A message to a person is not archived: the box a new e-mail
        // entry starts with ticked is cleared.
        for (QCheckBox* box : form->findChildren<QCheckBox*>())
            if (forms::tag(box) == QLatin1String("EmailListArchived") && box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        QCoreApplication::processEvents();
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-email.png"));
        if (QString fault = paper.chooseOutput(ReferencePaper::Citation); !fault.isEmpty())
            return fault;
        const int caret = host_->engine()->Selection()->Start();
        if (QString fault = paper.clickInsert(); !fault.isEmpty())
            return fault;
        host::drainEvents(2000);
        if (QString fault = paper.closeOpenForm(); !fault.isEmpty())
            return fault;
        return doc->Range(caret, caret + 40)->Text();
    }
};

TEST_F(MlaEmailRoad, TwoMessagesFromDifferentSendersKeepTheirSendersAndAreListedUnderWorksCited)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));
    const QString a = typeAndCite(paper, {"Sender, Ann", "Re: Meeting", "12 May 2008", "Carl Reader"});
    // MLA cites a message by its sender: the subject is no cited page.
    EXPECT_TRUE(a.startsWith(QStringLiteral("(Sender)"))) << a.toStdString();
    const QString b = typeAndCite(paper, {"Writer, Bob", "Budget", "3 June 2009", "Eve Reader"});
    EXPECT_TRUE(b.startsWith(QStringLiteral(" (Writer)"))) << b.toStdString();  // a blank after the first
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    const QStringList stored = storedTexts();
    ASSERT_EQ(stored.size(), 2) << stored.join(QStringLiteral(" | ")).toStdString();
    const int ann = stored.at(0).contains(QStringLiteral("Sender, Ann")) ? 0 : 1;
    EXPECT_TRUE(stored.at(ann).contains(QStringLiteral("Sender, Ann"))) << stored.at(ann).toStdString();
    EXPECT_TRUE(stored.at(1 - ann).contains(QStringLiteral("Writer, Bob"))) << stored.at(1 - ann).toStdString();
    EXPECT_FALSE(stored.at(1 - ann).contains(QStringLiteral("Carl"))) << stored.at(1 - ann).toStdString();

    const QString lq = QString(QChar(0x201C));
    const QString rq = QString(QChar(0x201D));
    const QString cited = paper.bibliography();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("Works Cited"))) << cited.toStdString();
    const qsizetype at =
        cited.indexOf("Sender, Ann. " + lq + "Re: Meeting." + rq + " E-mail to Carl Reader. 12 May 2008.");
    EXPECT_GE(at, 0) << cited.toStdString();
    EXPECT_GT(cited.indexOf("Writer, Bob. " + lq + "Budget." + rq + " E-mail to Eve Reader. 3 June 2009."), at)
        << cited.toStdString();
}

}  // namespace
}  // namespace quillo::test
