// No blank page from what the paper's hints leave behind: "Delete Hints
// from Professor Marlow" takes each hint and the blank line written before
// it, so that the text before a hint runs straight into the break that
// ends its page, in the document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class EmptyPagesRoad : public PaperWalkRoad {
protected:
    // Every paragraph of the document, empty ones too; a break shows as "|".
    QStringList paragraphTexts() const
    {
        QStringList texts;
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
            QString text = doc->Paragraphs()->Item(i)->Range()->Text();
            text.remove(QChar(13));
            text.replace(QChar(12), QLatin1Char('|'));
            texts << text.trimmed();
        }
        return texts;
    }
    // Every paragraph of the saved document.xml, empty ones too; a page
    // break or a section's end shows as "|".
    static QStringList savedParagraphTexts(const QString& path)
    {
        const QByteArray bytes = word::Package::open(path).part(QStringLiteral("word/document.xml"));
        pugi::xml_document xml;
        EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
        QStringList texts;
        for (const pugi::xpath_node& p : xml.select_nodes("//w:body/w:p")) {
            QString text;
            for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t|.//w:br[@w:type='page']|./w:pPr/w:sectPr"))
                text += std::string_view(t.node().name()) == "w:t" ? QString::fromUtf8(t.node().text().get())
                                                                   : QStringLiteral("|");
            texts << text.trimmed();
        }
        return texts;
    }
};

TEST_F(EmptyPagesRoad, TurabianDeletingTheHintsLeavesNoBlankLineWhereEachHintWas)
{
    setUpPaper(kTurabianStyle);
    typeWork(0, {{"Author,author", "Shelley, Mary"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"}});
    const QString body = QStringLiteral("Click here and type your paper.");
    ASSERT_TRUE(paragraphTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Hint from Professor Marlow:")));
    host_->Run(QStringLiteral("DeleteEditingHints"));
    QCoreApplication::processEvents();
    const QStringList after = paragraphTexts();
    EXPECT_FALSE(after.join(QLatin1Char('\n')).contains(QStringLiteral("Hint from")));
    // The body's text, then the break that ends its page, then the list.
    const qsizetype at = after.indexOf(body);
    ASSERT_GE(at, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.mid(at, 3), QStringList({body, QStringLiteral("|"), QStringLiteral("BIBLIOGRAPHY")}))
        << after.join(QLatin1Char('\n')).toStdString();
    // The contents and the end of its field, then the end of its section:
    // no blank line between.
    const qsizetype contents = after.indexOf(QStringLiteral("BIBLIOGRAPHY\t2"));
    ASSERT_GE(contents, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(after.value(contents + 2).startsWith(QLatin1Char('|'))) << after.join(QLatin1Char('\n')).toStdString();
    const QStringList saved = savedParagraphTexts(this->saved(QStringLiteral("turabian-hints-deleted.docx")));
    const qsizetype savedAt = saved.indexOf(body);
    ASSERT_GE(savedAt, 0) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(saved.mid(savedAt, 3), QStringList({body, QStringLiteral("|"), QStringLiteral("BIBLIOGRAPHY")}))
        << saved.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
