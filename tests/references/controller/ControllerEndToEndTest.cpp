// Opening documents in the document window: a paper whose references were
// written through the store loads every one of them into its kind's model;
// a paper stored in the version-2 layout is upgraded when it opens, with one
// notice, and the file reads "4.1" afterwards.
#include "references/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerEndToEnd : public test::ControllerFixture {
public:
    // Closes every document and starts over with a fresh, Empty controller.
    void startOver()
    {
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close();
        reinitializeController();
        boxes.clear();
    }
    // Opens the file in the document window as Word's open command does; the
    // library's events are forwarded by hand until its entry class exists.
    word::DocumentPtr openInWindow(const QString& path)
    {
        const word::DocumentPtr doc = word->Documents()->Open(path);
        EXPECT_NE(word->windowOf(doc), nullptr);
        controller()->HandleCreateDocument();
        controller()->HandleDocumentChange();
        return doc;
    }
    QStringList titlesOf(qint32 kind)
    {
        QStringList out;
        const KwRefModelPtr m = controller()->modelEntry(kind);
        if (!m)
            return out;
        const VariantArray items = m->referenceItems()->Items();
        for (qint32 i = items.lBound(); i <= items.uBound(); ++i)
            out << std::dynamic_pointer_cast<ModelWrapper>(items(i).object())->title();
        out.sort();
        return out;
    }
    test::TempDir dir;
};

TEST_F(ControllerEndToEnd, AStoredPaperLoadsEveryReferenceWhenOpened)
{
    const QString path = dir.file(QStringLiteral("paper.docx"));
    // Long notes make the stored reference take several variables.
    const QString longNotes = QString(700, QLatin1Char('n'));
    {
        const word::DocumentPtr doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        ASSERT_FALSE(storeBook(QStringLiteral("abc")).isEmpty());
        StringArray keys;
        controller()->changeModel(0, keys, false);
        controller()->currentModel()->currentItem()->setValue(4, longNotes);
        ASSERT_FALSE(storeBook(QStringLiteral("def")).isEmpty());
        controller()->changeModel(1, keys, false);
        controller()->currentModel()->currentItem()->setTitle(QStringLiteral("A journal piece"));
        bool existing = false;
        ASSERT_FALSE(controller()->UpdateModel(existing).isEmpty());
        CommonPropertyFunctions::setPaperType(reference::context(), 1);
        const QStringList names = doc->Variables()->names();
        ASSERT_FALSE(names.filter(QRegularExpression(QStringLiteral("^@\\|1B_"))).isEmpty()) << "one is chunked";
        ASSERT_EQ(CommonPropertyFunctions::FileFormatVersion(reference::context(), doc), QStringLiteral("4.1"));
        doc->SaveAs(path);
    }
    startOver();

    const word::DocumentPtr opened = openInWindow(path);
    EXPECT_EQ(stateOf(), QStringLiteral("Registered"));
    EXPECT_TRUE(controller()->Initialize());
    EXPECT_EQ(titlesOf(0), (QStringList{QStringLiteral("abc"), QStringLiteral("def")}));
    EXPECT_EQ(titlesOf(1), QStringList{QStringLiteral("A journal piece")});
    for (qint32 kind : {2, 3, 4})
        EXPECT_EQ(controller()->modelEntry(kind), nullptr) << kind;
    EXPECT_EQ(controller()->docIdValue(), idOf(opened));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerEndToEnd, AVersion2PaperIsUpgradedOnOpenWithOneNotice)
{
    const QString path = dir.file(QStringLiteral("old paper.docx"));
    {
        const word::DocumentPtr doc = word->Documents()->Add();
        doc->Range()->InsertAfter(QStringLiteral("An old paper."));
        QStringList values{QStringLiteral("An old book"), QStringLiteral("Doe, Jane"), QString(),
                           QStringLiteral("old paper"), QString(900, QLatin1Char('n'))};
        test::writeVersion2Reference(doc, test::kBook, QStringLiteral("B_1234567"), values, 3);
        doc->Variables()->Add(QStringLiteral("FileFormat"), QStringLiteral("2.0"));
        doc->SaveAs(path);
    }
    startOver();

    const word::DocumentPtr opened = openInWindow(path);
    ASSERT_EQ(boxes.size(), 1u) << boxTitles().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes[0].buttons, host::vbOKOnly | host::vbInformation);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloPaper database upgraded to be compatible with QuilloPaper 9"));
    EXPECT_EQ(boxes[0].prompt,
              QStringLiteral("Your QuilloPaper database has been upgraded to be compatible with QuilloPaper 9.  You "
                             "will no longer be able to access your reference database on previous versions of "
                             "QuilloPaper.  To fix this, you can upgrade QuilloPaper on your other computers, or click "
                             "File->Save As to leave this document untouched."));
    EXPECT_EQ(controller()->docIdValue(), idOf(opened));
    EXPECT_EQ(titlesOf(0), QStringList{QStringLiteral("An old book")});

    // Nothing more to upgrade: no second notice.
    controller()->HandleCreateDocument();
    controller()->Initialize();
    EXPECT_EQ(boxes.size(), 1u);

    opened->Save();
    startOver();
    const word::DocumentPtr again = word->Documents()->Open(path);
    EXPECT_EQ(again->Variables()->Item(QStringLiteral("FileFormat"))->Value(), QStringLiteral("4.1"));
    EXPECT_TRUE(again->Variables()->names().filter(QChar(6)).isEmpty()) << "no version-2 pieces are left";
    controller()->HandleCreateDocument();
    controller()->Initialize();
    EXPECT_EQ(titlesOf(0), QStringList{QStringLiteral("An old book")});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}
