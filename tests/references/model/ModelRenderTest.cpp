// Rendering through the model: the record's cached long renderings, the
// preview panes (disabled, citation or full note), the minimal citation, the
// hover display's bibliography text, the bibliography sort phrases, and the
// title and author tests on document text.
#include "tests/references/model/ModelRenderSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelRender : public test::RenderingModelFixture {};

TEST_F(ModelRender, BibliographyStrRendersTheStoredReferenceBehindABookmarkName)
{
    auto model = renderingModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("Current Book"));
    const ModelWrapperPtr stored = model->build();
    stored->setTitle(QStringLiteral("Stored Book"));
    model->addImpl(QStringLiteral("B_-1234"), stored);

    // "B_-1234" written with "VV" for "-", then "MM" and a random number.
    EXPECT_EQ(model->bibliographyStr(QStringLiteral("B_VV1234MM77")), QStringLiteral("B Stored Book."));
    EXPECT_EQ(kind().dataSources.back(), model->currentItem()) << "the current entry is the data source again";
    EXPECT_NE(std::find(kind().dataSources.begin(), kind().dataSources.end(), stored), kind().dataSources.end());
    // A name without "MM" is the key itself.
    EXPECT_EQ(model->bibliographyStr(QStringLiteral("B_VV1234")), QStringLiteral("B Stored Book."));

    const int renders = kind().renders;
    EXPECT_EQ(model->bibliographyStr(QStringLiteral("B_VV999MM3")), QString());
    EXPECT_EQ(kind().renders, renders);
    EXPECT_EQ(kind().dataSources.back(), model->currentItem());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, ALongRenderingIsServedFromTheRecordUntilAValueChanges)
{
    auto model = renderingModel(test::kBook);
    const ModelWrapperPtr entry = model->currentItem();
    entry->setTitle(QStringLiteral("Cached Book"));

    IFormattedStringPtr first = freshRendering();
    model->ToLongFormattedString(first, entry, true);
    EXPECT_EQ(first->toString(), QStringLiteral("N Cached Book."));
    EXPECT_EQ(kind().renders, 1);

    IFormattedStringPtr second = freshRendering();
    const IFormattedStringPtr passed = second;
    model->ToLongFormattedString(second, entry, true);
    EXPECT_EQ(kind().renders, 1) << "the second rendering comes from the cache";
    EXPECT_NE(second, passed) << "the cached copy takes the caller's object's place";
    EXPECT_EQ(second->toString(), QStringLiteral("N Cached Book."));

    // Each form has its own cache.
    IFormattedStringPtr bibliography = freshRendering();
    model->ToLongFormattedString(bibliography, entry, false);
    EXPECT_EQ(bibliography->toString(), QStringLiteral("B Cached Book."));
    EXPECT_EQ(kind().renders, 2);

    entry->setTitle(QStringLiteral("Changed Book"));
    IFormattedStringPtr third = freshRendering();
    model->ToLongFormattedString(third, entry, true);
    EXPECT_EQ(third->toString(), QStringLiteral("N Changed Book."));
    EXPECT_EQ(kind().renders, 3);

    // An empty rendering is never kept: each request renders again.
    entry->setTitle(QStringLiteral("Blank Book"));
    kind().render = nullptr;
    for (int i = 0; i < 2; ++i) {
        IFormattedStringPtr blank = freshRendering();
        model->ToLongFormattedString(blank, entry, true);
        EXPECT_TRUE(blank->isEmpty());
    }
    EXPECT_EQ(kind().renders, 5);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, ADisabledPaneHoldsOnlyTheQuotedReason)
{
    configure = [](KwRefFormatterSettings& s) {
        s.DisableReason(1, QStringLiteral("No bibliography in this style"));
        s.DisableReference(1, QStringLiteral("see 4.2"));
    };
    auto model = renderingModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("The Book"));

    IFormattedStringPtr bibliography = freshRendering();
    EXPECT_NE(model->ToFormattedString(bibliography, false, QString()), 1);
    EXPECT_EQ(bibliography->toString(), QStringLiteral("\u201CNo bibliography in this style\u201D (see 4.2)"));
    EXPECT_EQ(kind().renders, 0);

    IFormattedStringPtr note = freshRendering();
    EXPECT_EQ(model->ToFormattedString(note, true, QString()), 1);
    EXPECT_EQ(note->toString(), QStringLiteral("N The Book."));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, TheNotePaneShowsTheCitationInACitationDocument)
{
    auto model = renderingModel(test::kBook);
    const ModelWrapperPtr entry = model->currentItem();
    entry->setTitle(QStringLiteral("The Book"));
    entry->setAuthor(QStringLiteral("Smith, John"));

    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("citation"));
    IFormattedStringPtr note = freshRendering();
    EXPECT_EQ(model->ToFormattedString(note, true, QString()), 1);
    EXPECT_TRUE(note->toString().startsWith(QStringLiteral("(Smith"))) << note->toString().toStdString();
    EXPECT_EQ(kind().renders, 0) << "the whole-reference template is not asked";
    // The bibliography pane shows the entry all the same.
    IFormattedStringPtr bibliography = freshRendering();
    model->ToFormattedString(bibliography, false, QString());
    EXPECT_EQ(bibliography->toString(), QStringLiteral("B The Book."));

    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("footnote"));
    note = freshRendering();
    EXPECT_EQ(model->ToFormattedString(note, true, QString()), 1);
    EXPECT_EQ(note->toString(), QStringLiteral("N The Book."));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, TheMinimalCitationIsTheBibliographyFormOnTheDefaultTemplate)
{
    for (const bool useDefault : {true, false}) {
        SCOPED_TRACE(useDefault);
        configure = [useDefault](KwRefFormatterSettings& s) { s.setUseDefaultTemplate(useDefault); };
        auto model = renderingModel(test::kBook);
        model->currentItem()->setTitle(QStringLiteral("The Book"));
        model->currentItem()->setAuthor(QStringLiteral("Smith, John"));
        IFormattedStringPtr minimal = freshRendering();
        model->ToMinimalFormattedString(minimal, QString());
        if (useDefault) {
            EXPECT_EQ(minimal->toString(), QStringLiteral("B The Book."));
        } else {
            EXPECT_TRUE(minimal->toString().startsWith(QStringLiteral("(Smith"))) << minimal->toString().toStdString();
            EXPECT_EQ(kind().renders, 0);
        }
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, OtherTitlesByTheAuthorAreThePapersWorksOfExactTextUnderAnotherKey)
{
    struct Case {
        const char* name;
        QString author;
        QString otherAuthor;
        bool expected;
    };
    const Case cases[] = {
        {"another author only", QStringLiteral("Smith, John"), QStringLiteral("Jones, Ann"), false},
        {"other capitals", QStringLiteral("Smith, John"), QStringLiteral("SMITH, John"), false},
        {"the same author", QStringLiteral("Smith, John"), QStringLiteral("Smith, John"), true},
        {"two empty authors", QString(), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = renderingModel(test::kBook);
        const ModelWrapperPtr entry = model->currentItem();
        entry->setTitle(QStringLiteral("Mine"));
        entry->setAuthor(c.author);
        // The entry's own stored copy never counts.
        model->addImpl(model->KeyStr(*entry, 1), std::dynamic_pointer_cast<ModelWrapper>(entry->clone()));
        EXPECT_FALSE(model->hasOtherTitlesByAuthor(*entry));
        const ModelWrapperPtr other = model->build();
        // A title of its own in each case: the paper keeps the works of
        // the cases before.
        other->setTitle(QStringLiteral("Another ") + QLatin1String(c.name));
        other->setAuthor(c.otherAuthor);
        const QString otherKey = model->KeyStr(*other, 1);
        model->addImpl(otherKey, other);
        // Listed from the reference database alone, it is no work of the
        // paper's; stored in the paper, it is.
        EXPECT_FALSE(model->hasOtherTitlesByAuthor(*entry));
        StringArray values;
        other->getValues(values);
        ASSERT_TRUE(model->serializer()->serialize(otherKey, QString(), values, QString(), QString(), test::kBook,
                                                   reference::kCurrentFileVersion));
        EXPECT_EQ(model->hasOtherTitlesByAuthor(*entry), c.expected);
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, ATextHasTheSameAuthorWhenItBeginsWithTheSurname)
{
    struct Case {
        QString author;
        QString text;
        bool expected;
    };
    const Case cases[] = {
        {QStringLiteral("Smith, John"), QStringLiteral("SMITH, Short Title, 5."), true},
        {QStringLiteral("Smith, John"), QStringLiteral("Jones, Short Title, 5."), false},
        {QStringLiteral("Smith. John"), QStringLiteral("smith Short Title"), true},
        {QString(), QStringLiteral("Anything at all"), true},
    };
    auto model = renderingModel(test::kBook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        model->currentItem()->setAuthor(c.author);
        EXPECT_EQ(model->textHasSameAuthor(c.text), c.expected);
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, BibliographySettingsKeepOneRenderingAndFallBackToTheTitle)
{
    configure = [](KwRefFormatterSettings& s) {
        s.setSameAuthorPrefixInReferenceList(QStringLiteral("\u2014\u2014\u2014."));
    };
    auto model = renderingModel(test::kBook);
    const ModelWrapperPtr entry = model->currentItem();
    entry->setTitle(QStringLiteral("Anonymous Book"));
    entry->setPublishDate(QStringLiteral("1999"));

    QString authorPhrase, titlePhrase, yearPhrase, sameAuthorStr;
    const IFormattedStringPtr first =
        model->getBibliographySettings(authorPhrase, titlePhrase, yearPhrase, sameAuthorStr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->toString(), QStringLiteral("B Anonymous Book."));
    EXPECT_EQ(authorPhrase, QStringLiteral("Anonymous Book")) << "no author: the title";
    EXPECT_EQ(titlePhrase, QStringLiteral("Anonymous Book"));
    EXPECT_EQ(yearPhrase, entry->PublishDate());
    EXPECT_FALSE(yearPhrase.isEmpty());
    EXPECT_EQ(sameAuthorStr, QStringLiteral("\u2014\u2014\u2014."));

    entry->setTitle(QStringLiteral("Second Book"));
    entry->setAuthor(QStringLiteral("Smith, John"));
    EXPECT_EQ(model->getBibliographySettings(authorPhrase, titlePhrase, yearPhrase, sameAuthorStr), first);
    EXPECT_EQ(first->toString(), QStringLiteral("B Second Book."));
    EXPECT_FALSE(authorPhrase.isEmpty());
    EXPECT_NE(authorPhrase, QStringLiteral("Second Book"));
    // Served from the record's cache, still into the one object.
    EXPECT_EQ(model->getBibliographySettings(authorPhrase, titlePhrase, yearPhrase, sameAuthorStr), first);
    EXPECT_EQ(first->toString(), QStringLiteral("B Second Book."));
    EXPECT_EQ(kind().renders, 2);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(ModelRender, ABibliographyParagraphsTitleIsFoundByItsItalicRuns)
{
    struct Case {
        const char* name;
        test::ReferenceKind kind;
        bool secondItalic;
        QString decorated;
        QString subTitle;
    };
    const Case cases[] = {
        {"one italic run", test::kBook, false, QStringLiteral("Main Title"), QString()},
        {"two italic runs", test::kBook, true, QStringLiteral("Second Part."), QStringLiteral("Main Title")},
        {"titles not italic: no formatting read", test::kWebPage, true, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = renderingModel(c.kind);
        kind().foundTitle = QStringLiteral("Found");
        doc->Content()->setText(QStringLiteral("Smith. Main Title. Second Part. Press.  "));
        doc->Range(6, 17)->Font()->setItalic(1);
        if (c.secondItalic)
            doc->Range(19, 31)->Font()->setItalic(1);
        const word::RangePtr paragraph = doc->Range(0, doc->Content()->End() - 1);

        EXPECT_EQ(model->FindTitleInBibliographyRange(paragraph), QStringLiteral("Found"));
        ASSERT_EQ(kind().titleRequests.size(), 1u);
        const auto& request = kind().titleRequests[0];
        EXPECT_EQ(request.str, QStringLiteral("Smith. Main Title. Second Part. Press."));
        EXPECT_FALSE(request.isFootnote);
        EXPECT_EQ(request.decoratedStr, c.decorated);
        EXPECT_EQ(request.subTitle, c.subTitle);
    }
    EXPECT_EQ(reportedErrors(), "");
}
