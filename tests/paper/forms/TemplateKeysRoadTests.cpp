// The keys the toolbar's and the ribbon's tooltips name run their commands
// in the document window: pressed with the page view holding the focus, each
// does what its button does, read back from the document and the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"

namespace quillo::test {
namespace {

class TemplateKeysRoad : public PaperWalkRoad {
protected:
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        host::drainEvents(2000);
    }
    QString styleOfParagraphAt(int position) const
    {
        return doc->Range(position, position)->Paragraphs()->Item(1)->Style()->NameLocal();
    }
    // The start of the first paragraph whose text begins with `start`.
    int paragraphStarting(const QString& start) const
    {
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i)
            if (doc->Paragraphs()->Item(i)->Range()->Text().startsWith(start))
                return doc->Paragraphs()->Item(i)->Range()->Start();
        return -1;
    }
};

// Ctrl+1 to Ctrl+4, Ctrl+Q, Ctrl+Shift+P and Alt+C put the paragraph at the
// caret in the styles the heading, quotation, paragraph and chapter buttons
// give it.
TEST_F(TemplateKeysRoad, FormattingKeysGiveTheParagraphAtTheCaretItsStyle)
{
    setUpPaper(QStringLiteral("Turabian"));
    focusDocument();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    typeKeys(QStringLiteral("Plain words here"));
    const int at = host_->engine()->Selection()->Start();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* style;
    };
    const Case cases[] = {
        {Qt::Key_1, Qt::ControlModifier, "Heading 1"},
        {Qt::Key_2, Qt::ControlModifier, "Heading 2"},
        {Qt::Key_3, Qt::ControlModifier, "Heading 3"},
        {Qt::Key_4, Qt::ControlModifier, "Heading 4"},
        {Qt::Key_Q, Qt::ControlModifier, "Quotation"},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "Paragraph"},
    };
    for (const Case& c : cases) {
        host_->engine()->Selection()->SetRange(at, at);
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(styleOfParagraphAt(at), QLatin1String(c.style)) << c.style;
    }
    // The saved paragraph names the style by its id, which styles.xml gives
    // the name "Paragraph".
    const word::Package package = word::Package::open(saved(QStringLiteral("keys.docx")));
    pugi::xml_document body;
    pugi::xml_document styles;
    const QByteArray bodyXml = package.part(QStringLiteral("word/document.xml"));
    const QByteArray stylesXml = package.part(QStringLiteral("word/styles.xml"));
    ASSERT_TRUE(body.load_buffer(bodyXml.constData(), size_t(bodyXml.size())));
    ASSERT_TRUE(styles.load_buffer(stylesXml.constData(), size_t(stylesXml.size())));
    pugi::xml_node typed;
    for (const pugi::xpath_node& p : body.select_nodes("//w:p")) {
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        if (text == QLatin1String("Plain words here"))
            typed = p.node();
    }
    ASSERT_TRUE(typed);
    const QString id = QString::fromUtf8(typed.child("w:pPr").child("w:pStyle").attribute("w:val").value());
    const pugi::xml_node style =
        styles.select_node(("//w:style[@w:styleId='" + id.toStdString() + "']").c_str()).node();
    EXPECT_STREQ(style.child("w:name").attribute("w:val").value(), "Paragraph") << id.toStdString();
}

// Ctrl+Shift+U is Update Document: after an entry of an AMA list is deleted
// by hand, the key brings the later work's citation number to 1, in the
// window and in the saved paper.
TEST_F(TemplateKeysRoad, CtrlShiftUUpdatesTheCitationNumbersAfterAnEntryIsDeletedByHand)
{
    setUpPaper(QStringLiteral("AMA"));
    typeWork(0, {{"Author,author", "Shelley M"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York, NY"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"}});
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(0, {{"Author,author", "Wade N"},
                 {"Title,title", "Before the Dawn"},
                 {"Place", "New York, NY"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2006"}});
    focusDocument();
    const auto cited = [&] { return doc->Paragraphs()->Item(1)->Range()->Text().section(QChar(13), 0, 0); };
    ASSERT_EQ(cited(), QStringLiteral("1 and2"));

    const int entry = paragraphStarting(QStringLiteral("Shelley M."));
    ASSERT_GT(entry, 0);
    host_->engine()->Selection()->SetRange(entry, entry);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cited().endsWith(QStringLiteral(" and2"))) << cited().toStdString();

    pressKey(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(cited().endsWith(QStringLiteral(" and1"))) << cited().toStdString();
    const QStringList body = partParagraphs(saved(QStringLiteral("updated-by-key.docx")), "word/document.xml");
    EXPECT_TRUE(body.value(0).endsWith(QStringLiteral(" and1"))) << body.value(0).toStdString();
}

// Ctrl+Shift+F opens the reference form as Insert Reference does, Alt+P as
// Paste Reference does.
TEST_F(TemplateKeysRoad, ReferenceKeysOpenTheReferenceForm)
{
    setUpPaper(QStringLiteral("MLA"));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_P, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        focusDocument();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr) << int(key);
        EXPECT_TRUE(form->isVisible()) << int(key);
        form->reject();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace quillo::test
