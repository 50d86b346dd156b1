// File names that can keep stored references, the warning for those that
// cannot, the upgrade of references stored by older versions, and the link
// to the search controller.
#include "platform/registry/VbSettings.h"
#include "platform/host/WordDialogs.h"
#include "references/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerFiles : public test::ControllerFixture {
public:
    void setWordVersion(const QString& version)
    {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
    }
    // The one stored book of the document's book model.
    ModelWrapperPtr onlyBook()
    {
        const KwRefModelPtr books = controller()->modelEntry(0);
        if (!books || books->referenceItems()->Count() != 1)
            return nullptr;
        return std::dynamic_pointer_cast<ModelWrapper>(books->referenceItems()->Items()(0).object());
    }
    test::TempDir dir;
};

TEST_F(ControllerFiles, FileNamesThatKeepStoredReferences)
{
    const QString newer = QStringLiteral(".docx, .docm, .doc or .dot");
    const QString older = QStringLiteral(".doc or .dot");
    const struct {
        const char* version;
        const char* name;
        QString expected;
    } cases[] = {
        {"12.0", "Essay.DOCM", {}},
        {"12.0", "essay.dot", {}},
        {"12.0", "PAPER.DOCX", {}},
        {"12.0", "essay.dotx", newer},
        {"12.0", "notes.txt", newer},
        {"12.0", "Document1", {}},
        {"11.0", "essay.docx", older},
        {"11.0", "essay.doc", {}},
        {"11.0", "Document1", {}},
        {"12.0", "\"essay.docx\"", {}},
        {"12.0", "\"essay.rtf\"  ", newer},
        {"12.0", "\"essay.rtf \t\"", newer},
        {"12.0", "\"", {}},
        {"12.0", "notes.rtf\" x", newer},
    };
    for (const auto& c : cases) {
        setWordVersion(QString::fromLatin1(c.version));
        EXPECT_EQ(controller()->DatabaseCanBeSerialized(QString::fromLatin1(c.name)), c.expected)
            << c.version << " " << c.name;
    }
}

TEST_F(ControllerFiles, RemoveFileExtension)
{
    const struct {
        const char* str;
        const char* expected;
    } cases[] = {
        {"a.b.c", "a.b"}, {"name .doc", "name"}, {".doc", ""}, {"notes", "notes"}, {"/home/me.d/notes", "/home/me"}};
    for (const auto& c : cases)
        EXPECT_EQ(controller()->RemoveFileExtension(QString::fromLatin1(c.str)), QString::fromLatin1(c.expected))
            << c.str;
}

TEST_F(ControllerFiles, UpgradeNeedReadsTheActiveDocumentsVersion)
{
    EXPECT_FALSE(controller()->needToUpgradeDatabase()) << "no document open";
    const word::DocumentPtr doc = word->Documents()->Add();
    const struct {
        const char* version;
        bool need;
    } cases[] = {{"", false},  {"abc", false}, {"4.1", false}, {"4.10", false},
                 {"5", false}, {"2.0", true},  {"3.9", true},  {"4.0", true}};
    for (const auto& c : cases) {
        CommonPropertyFunctions::setFileFormatVersion(reference::context(), doc, QString::fromLatin1(c.version));
        EXPECT_EQ(controller()->needToUpgradeDatabase(), c.need) << c.version;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerFiles, TheFileTypeWarningIsShownOncePerController)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    doc->SaveAs(dir.file(QStringLiteral("notes.rtf")));
    controller()->HandleCreateDocument();
    answers = {host::vbNo};
    EXPECT_FALSE(storeBook(QStringLiteral("abc")).isEmpty());
    EXPECT_FALSE(storeBook(QStringLiteral("def")).isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 52);
    EXPECT_EQ(boxes[0].title,
              QStringLiteral("References can only be saved into the .docx, .docm, .doc or .dot format"));
    EXPECT_EQ(boxes[0].prompt,
              QStringLiteral("Your reference database will NOT be updated unless you save your document with a .docx, "
                             ".docm, .doc or .dot extension.\rWould you like to do this now?"));

    // A controller made later warns again.
    for (int i = word->Documents()->Count(); i >= 1; --i)
        word->Documents()->Item(i)->Close();
    reinitializeController();
    word->Documents()->Open(dir.file(QStringLiteral("notes.rtf")));
    controller()->HandleCreateDocument();
    answers = {host::vbNo};
    storeBook(QStringLiteral("ghi"));
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ControllerFiles, YesOpensSaveAsAndAFailureIsTold)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    doc->SaveAs(dir.file(QStringLiteral("notes.txt")));
    controller()->HandleCreateDocument();
    QStringList dialogs;
    host::setWordDialogAnswerer([&](host::WordDialog& d) -> int {
        dialogs << QStringLiteral("%1 format=%2").arg(d.Type()).arg(d.value(QStringLiteral("format")).toString());
        throw Error(4198, QStringLiteral("Command failed"));
    });
    answers = {host::vbYes};
    storeBook(QStringLiteral("abc"));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("84 format=0")});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].buttons, 0);
    EXPECT_EQ(boxes[1].title, QStringLiteral("Document could not be saved"));
    EXPECT_EQ(boxes[1].prompt,
              QStringLiteral("Your document has not been saved because of the following error:\r\nCommand failed"));
    EXPECT_TRUE(errors->questions.isEmpty()) << "the failure is told, not reported";
}

TEST_F(ControllerFiles, QueryUpgradeAsksWithTheProductsNames)
{
    answers = {host::vbYes, host::vbNo};
    EXPECT_TRUE(controller()->QueryUpgrade());
    EXPECT_FALSE(controller()->QueryUpgrade());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].buttons, 52);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Upgrading to the QuilloPaper 9 database is irreversible"));
    EXPECT_EQ(
        boxes[0].prompt,
        QStringLiteral("You are about to upgrade your reference database to QuilloPaper 9. You will no longer be "
                       "able to access your reference database on previous versions of QuilloPaper.  However, "
                       "you can easily upgrade QuilloPaper on those other computers by downloading and installing "
                       "the latest version from the website.\rDo you want to continue?"));
}

TEST_F(ControllerFiles, ChangeFileNameUpgradesAnOlderDocumentUnderTheCleanedName)
{
    const struct {
        const char* name;
        const char* location;
    } cases[] = {{"\"My Paper.docx\"", "My Paper"}, {"\"My Paper\"", "My Paper"}, {"Essay.docx", "Essay"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close();
        reinitializeController();
        const word::DocumentPtr doc = word->Documents()->Add();
        doc->Range()->InsertAfter(QStringLiteral("text"));
        test::writeVersion2Reference(
            doc, test::kBook, QStringLiteral("B_1234567"),
            {QStringLiteral("abc"), QStringLiteral("Doe, Jane"), QString(), QStringLiteral("Paper1")}, 2);
        CommonPropertyFunctions::setFileFormatVersion(reference::context(), doc, QStringLiteral("2.0"));
        controller()->ChangeFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(CommonPropertyFunctions::FileFormatVersion(reference::context(), doc), QStringLiteral("4.1"));
        const ModelWrapperPtr book = onlyBook();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->location(), QString::fromLatin1(c.location));
        EXPECT_EQ(book->title(), QStringLiteral("abc"));

        // At version 4.1 nothing changes any more.
        const auto before = doc->Variables()->names();
        controller()->ChangeFileName(QStringLiteral("Other.docx"));
        EXPECT_EQ(onlyBook()->location(), QString::fromLatin1(c.location));
        EXPECT_EQ(doc->Variables()->names(), before);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerFiles, HasReferenceDatabaseLooksAtTheActiveDocument)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    controller()->HandleCreateDocument();
    storeBook(QStringLiteral("abc"));
    controller()->clearAllVariables();
    EXPECT_TRUE(controller()->hasReferenceDatabase());
    word->Documents()->Add();
    EXPECT_FALSE(controller()->hasReferenceDatabase());
}

TEST_F(ControllerFiles, SearchLinkIsSilentWithoutAControllerAndKeepsTheFirst)
{
    StringArray data(0, 5);
    bool existing = true;
    QString oldLocation = QStringLiteral("Old"), newLocation = QStringLiteral("New");
    EXPECT_EQ(controller()->getVotesFromSearchResults(QStringLiteral("a"), QStringLiteral("t")), 0);
    controller()->UpdateLocation(data, existing, oldLocation, newLocation);
    auto first = std::make_shared<test::RecordingSearchController>();
    auto second = std::make_shared<test::RecordingSearchController>();
    second->votes = 2;
    controller()->setSearchController(first);
    controller()->setSearchController(second);
    EXPECT_EQ(controller()->SearchController(), first);
    EXPECT_EQ(controller()->getVotesFromSearchResults(QStringLiteral("a"), QStringLiteral("t")), 7);
    controller()->UpdateLocation(data, existing, oldLocation, newLocation);
    EXPECT_EQ(first->calls, QStringList{QStringLiteral("UpdateLocation Old New")});
    EXPECT_TRUE(second->calls.isEmpty());
}
