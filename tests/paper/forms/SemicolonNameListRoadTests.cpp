// A list of inverted names typed with ";" between the names, as a student
// who already uses the comma between family and given name writes it: the
// editor beside the form shows every name, and the entry names each person
// as the style writes editors. Keys go to the focused widget; the list is
// read in the document and in the saved .docx. The expected texts are
// written by hand from the manuals (AMA Manual of Style 10, 3.13.2 and
// 3.13.3; MLA Handbook 7, 5.5.3 and 5.5.6).
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/paper/forms/TypedNames.h"

#include <QRegularExpression>

namespace quillo::test {
namespace {

const QString kEditors = QStringLiteral("DeVita, Vincent T.; Hellman, Samuel; Rosenberg, Steven A.");
// The editor's name boxes, one name each, family name first.
const QStringList kEditorRows{"DeVita, Vincent T.", "Hellman, Samuel", "Rosenberg, Steven A."};
// The box once left keeps the list as the form stores one: every name
// family name first, the last after ", and".
const QString kEditorsInBox = QStringLiteral("DeVita, Vincent T., Hellman, Samuel, and Rosenberg, Steven A.");

class SemicolonNameListRoad : public PaperWalkRoad {
protected:
    // A chapter of a book whose editors are typed last, key by key, into
    // the Editor box, then Tab; answers the names the editor beside the
    // form showed before the box was left.
    QStringList typeChapterWithEditors(const Fields& fields, const QString& editors)
    {
        QDialog* form = openNewEntry(0);
        if (!form)
            return {};
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        QLineEdit* box = entryField(form, QStringLiteral("CompilerOrEditor,editor"));
        EXPECT_NE(box, nullptr);
        if (!box)
            return {};
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(editors);
        EXPECT_EQ(box->text(), editors) << "the box shows the keys in their order";
        (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
        QStringList rows;
        if (QWidget* editor = shownFieldEditor())
            rows = editorRows(editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), kEditorsInBox) << "the box once it is left";
        EXPECT_EQ(entryValue(forms::tag(box)), kEditorsInBox) << "the entry holds the box";
        return rows;
    }

    // The list's entries without AMA's numbers.
    QStringList unnumberedEntries() const
    {
        QStringList entries = listEntries();
        for (QString& e : entries)
            e.remove(QRegularExpression(QStringLiteral("^\\d+\\.?\\s*")));
        return entries;
    }

    // Whether some paragraph of the saved body ends with `entry`.
    static bool savedLists(const QString& path, const QString& entry)
    {
        for (const QString& p : partParagraphs(path, "word/document.xml"))
            if (p.endsWith(entry))
                return true;
        return false;
    }
};

TEST_F(SemicolonNameListRoad, AmaEditorsTypedWithSemicolonsAreThreeNames)
{
    setUpPaper(QStringLiteral("AMA"));
    const QStringList rows = typeChapterWithEditors({{"Author,author", "Chabner BA"},
                                                     {"SubWork,title", "Principles of cancer therapy"},
                                                     {"Title,title", "Cancer: Principles and Practice of Oncology"},
                                                     {"Place", "Philadelphia, PA"},
                                                     {"Publisher,publisher", "Lippincott Williams & Wilkins"},
                                                     {"Year,year", "2008"},
                                                     {"PageRange,page", "257-276"}},
                                                    kEditors);
    EXPECT_EQ(rows, kEditorRows);
    insertShown();
    const QString chapter = QStringLiteral(
        "Chabner BA. Principles of cancer therapy. In: DeVita VT, Hellman S, Rosenberg SA, eds. Cancer: Principles "
        "and Practice of Oncology. Philadelphia, PA: Lippincott Williams & Wilkins; 2008:257-276.");
    EXPECT_EQ(unnumberedEntries(), QStringList{chapter});

    // The same names written as AMA writes them, pasted with ";": two
    // authors, and the ";" before the year stays the publisher's.
    pasteWork(QStringLiteral("Chabner BA; Longo DL. Cancer Chemotherapy and Biotherapy: Principles and Practice. "
                             "5th ed. Philadelphia, PA: Lippincott Williams & Wilkins; 2011."));
    const QString book = QStringLiteral(
        "Chabner BA, Longo DL. Cancer Chemotherapy and Biotherapy: Principles and Practice. 5th ed. Philadelphia, "
        "PA: Lippincott Williams & Wilkins; 2011.");
    EXPECT_EQ(unnumberedEntries(), (QStringList{chapter, book}));
    const QString path = saved(QStringLiteral("ama-semicolon-editors.docx"));
    EXPECT_TRUE(savedLists(path, chapter));
    EXPECT_TRUE(savedLists(path, book));
}

TEST_F(SemicolonNameListRoad, MlaEditorsTypedWithSemicolonsAreThreeNames)
{
    setUpPaper(QStringLiteral("MLA"));
    const QStringList rows = typeChapterWithEditors({{"Author,author", "Chabner, Bruce A."},
                                                     {"SubWork,title", "Principles of Cancer Therapy"},
                                                     {"Title,title", "Cancer: Principles and Practice of Oncology"},
                                                     {"Place", "Philadelphia"},
                                                     {"Publisher,publisher", "Lippincott"},
                                                     {"Year,year", "2008"},
                                                     {"PageRange,page", "257-76"}},
                                                    kEditors);
    EXPECT_EQ(rows, kEditorRows);
    insertShown();
    const QString entry = QStringLiteral(
        "Chabner, Bruce A. \u201CPrinciples of Cancer Therapy.\u201D Cancer: Principles and Practice of Oncology. "
        "Ed. Vincent T. DeVita, Samuel Hellman, and Steven A. Rosenberg. Philadelphia: Lippincott, 2008. 257-76. "
        "Print.");
    EXPECT_EQ(listEntries(), QStringList{entry});

    // The editors' own book pasted with the names parted by ";": the
    // editors lead it, every one of them.
    pasteWork(QStringLiteral("DeVita, Vincent T.; Hellman, Samuel; Rosenberg, Steven A., eds. Cancer: Principles and "
                             "Practice of Oncology. Philadelphia: Lippincott, 2008."));
    const QString book = QStringLiteral(
        "DeVita, Vincent T., Samuel Hellman, and Steven A. Rosenberg, eds. Cancer: Principles and Practice of "
        "Oncology. Philadelphia: Lippincott, 2008. Print.");
    EXPECT_EQ(listEntries(), (QStringList{entry, book}));
    const QString path = saved(QStringLiteral("mla-semicolon-editors.docx"));
    EXPECT_TRUE(savedLists(path, entry));
    EXPECT_TRUE(savedLists(path, book));
}

// The author editor's own box reads a list parted with ";" too: one author
// with a family name of three words and a second one (MLA Handbook 7,
// 5.5.4).
TEST_F(SemicolonNameListRoad, MlaAuthorsTypedWithSemicolonsIntoTheNameEditor)
{
    setUpPaper(QStringLiteral("MLA"));
    typeAuthorIntoTheEditor(QStringLiteral("Fustel de Coulanges, Numa Denis; Bloch, Marc"),
                            {{"Title,title", "The Ancient City"},
                             {"Place", "Baltimore"},
                             {"Publisher,publisher", "Johns Hopkins UP"},
                             {"Year,year", "1980"}},
                            QStringLiteral("Fustel de Coulanges, Numa Denis, and Bloch, Marc"));
    const QString entry = QStringLiteral(
        "Fustel de Coulanges, Numa Denis, and Marc Bloch. The Ancient City. Baltimore: Johns Hopkins UP, 1980. Print.");
    EXPECT_EQ(listEntries(), QStringList{entry});
    EXPECT_TRUE(savedLists(saved(QStringLiteral("mla-semicolon-authors.docx")), entry));
}

}  // namespace
}  // namespace quillo::test
