// The catalogue source: the library box it fills and selects, the
// parameters of a catalogue search as terms and libraries change, the
// setting of the library used last, and queries built with the reference
// library's real author template.
#include "search/sources/KwLibraryInterface.h"
#include "search/sources/SearchParameters.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/search/PrefixQueryParser.h"
#include "tests/support/FakeErrorReport.h"

#include <QComboBox>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace librarytest {

using RecordingBox = searchtest::RecordingLibraryBox;
using Callback = searchtest::RecordingEditorCallback;
using searchtest::realAuthorTemplate;

// A list-only, unsorted QComboBox behind the box's interface, as the search
// form holds it; a selection runs the form's handler at once.
class WidgetBox : public ILibraryComboBox {
public:
    WidgetBox()
    {
        box.setEditable(false);
        QObject::connect(&box, &QComboBox::currentTextChanged, [this](const QString& text) { selections << text; });
    }
    void AddItem(const QString& text) override { box.addItem(text); }
    void setText(const QString& text) override { box.setCurrentText(text); }
    QComboBox box;
    QStringList selections;
};

struct Source {
    test::FakeErrorReport::Installation fake;
    std::shared_ptr<Callback> callback = std::make_shared<Callback>();
    std::shared_ptr<RecordingBox> box = std::make_shared<RecordingBox>();
    std::shared_ptr<KwLibraryInterface> source = std::make_shared<KwLibraryInterface>();

    void start() { source->Initialize(callback, box); }
    QStringList keys() const
    {
        QStringList out;
        const Dictionary& p = *source->searchParameters();
        const VariantArray k = p.Keys();
        for (qint32 i = 0; i < p.Count(); ++i)
            out << k(i).toString();
        return out;
    }
    QString key(SearchParameterKey k) const { return searchParameterText(*source->searchParameters(), k); }
};

}  // namespace librarytest

using namespace librarytest;

TEST(KwLibraryInterface, TheBoxListsTheLibrariesAndSelectsTheOneUsedLast)
{
    struct Case {
        const char* stored;
        const char* selected;
    };
    const Case cases[] = {
        {nullptr, "Library of Congress"},
        {"Cornell University", "Cornell University"},
        {"cornell university", "Library of Congress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        Source s;
        if (c.stored)
            s.callback->settings.insert("DatabaseServerName", c.stored);
        // The form's handler writes the setting inside the selection.
        s.box->onSelect = [&](const QString& name) { s.source->setLastUsedLibraryName(name); };
        s.start();
        ASSERT_EQ(s.box->items.size(), 123);
        EXPECT_EQ(s.box->items.first(), QStringLiteral("Arts and Humanities Data Service"));
        EXPECT_LT(s.box->items.indexOf("Purdue University-West Lafayette Campus"),
                  s.box->items.indexOf("Purdue University-North Central Campus"));
        EXPECT_EQ(s.box->texts, QStringList{c.selected});
        EXPECT_EQ(s.callback->writes, QStringList{QStringLiteral("DatabaseServerName=") + c.selected});
        EXPECT_EQ(s.keys(), (QStringList{"0", "1", "3", "4", "6"}));
        EXPECT_EQ(s.source->SearchType(), QStringLiteral("2"));
        EXPECT_EQ(s.source->searchTerm(), QString());
        EXPECT_EQ(s.source->libraryName(), QString());
        EXPECT_TRUE(s.fake->questions.isEmpty());
    }
}

TEST(KwLibraryInterface, TermsRewriteTheQueryAndALibraryItsServer)
{
    Source s;
    s.start();
    const std::shared_ptr<Dictionary> before = s.source->searchParameters();

    s.source->setSearchTerms(QStringLiteral("0-306-40615-2"), QString());  // an empty library first
    EXPECT_EQ(s.key(kSearchQuery), QStringLiteral("@or @attr 1=7 0306406152 @attr 1=7 9780306406157"));
    EXPECT_EQ(s.keys(), (QStringList{"0", "1", "3", "4", "6"}));  // key 5 equals "": nothing else

    s.source->setSearchTerms(QStringLiteral("9791234567896"), QStringLiteral("Library of Congress"));
    EXPECT_EQ(s.source->searchParameters(), before);
    EXPECT_EQ(s.key(kSearchTerm), QStringLiteral("9791234567896"));
    EXPECT_EQ(s.key(kSearchQuery), QStringLiteral("@attr 1=7 9791234567896"));
    EXPECT_EQ(s.key(kSearchLibraryName), QStringLiteral("Library of Congress"));
    EXPECT_EQ(s.key(kSearchHost), QStringLiteral("z3950.loc.gov"));
    EXPECT_EQ(s.key(kSearchPort), QStringLiteral("7090"));
    EXPECT_EQ(s.key(kSearchDatabase), QStringLiteral("Voyager"));

    // The same library again: only the term and the query change, even
    // when the library's keys were changed meanwhile.
    before->setItem(qint32(kSearchHost), QStringLiteral("changed"));
    s.source->setSearchTerms(QStringLiteral("0-306-40615-2"), QStringLiteral("Library of Congress"));
    EXPECT_EQ(s.key(kSearchHost), QStringLiteral("changed"));
    EXPECT_EQ(s.key(kSearchQuery), QStringLiteral("@or @attr 1=7 0306406152 @attr 1=7 9780306406157"));

    s.source->setSearchTerms(QStringLiteral("0-306-40615-2"), QStringLiteral("University of Michigan"));
    EXPECT_EQ(s.key(kSearchPort), QStringLiteral("210"));
    EXPECT_EQ(s.key(kSearchDatabase), QStringLiteral("miu01_pub"));
    EXPECT_EQ(s.key(kSearchHost), QString());

    s.source->setSearchTerms(QStringLiteral("0-306-40615-2"), QStringLiteral("No Such Library"));
    EXPECT_EQ(s.key(kSearchHost), QString());
    EXPECT_EQ(s.key(kSearchPort), QString());
    EXPECT_EQ(s.key(kSearchDatabase), QString());
    EXPECT_TRUE(s.callback->writes.isEmpty());  // the setting changes only when written
    EXPECT_TRUE(s.fake->questions.isEmpty());
}

TEST(KwLibraryInterface, OtherTermsAreSearchedByTheAuthorsTheTemplateReads)
{
    Source s;
    s.callback->authorTemplate = realAuthorTemplate();
    s.start();
    s.source->setSearchTerms(QStringLiteral("smith, john"), QStringLiteral("Library of Congress"));
    EXPECT_EQ(s.callback->asked, QList<qint16>{0});
    const QString query = s.key(kSearchQuery);
    EXPECT_TRUE(query.startsWith(QStringLiteral("@attr 4=1 @attr 2=3 @or @attr 1=1 \""))) << query.toStdString();
    EXPECT_TRUE(query.endsWith(QStringLiteral(" @attr 1=4 \"smith, john\""))) << query.toStdString();
    EXPECT_EQ(s.key(kSearchTerm), QStringLiteral("smith, john"));
    EXPECT_TRUE(s.fake->questions.isEmpty());

    // Without a template the failure goes to the error layer.
    s.callback->authorTemplate.reset();
    s.source->setSearchTerms(QStringLiteral("history"), QStringLiteral("Library of Congress"));
    ASSERT_FALSE(s.fake->questions.isEmpty());
    EXPECT_EQ(s.fake->questions.at(0).number, 91);
}

TEST(KwLibraryInterface, ARealLibraryBoxShowsTheLibrariesInTheirOrder)
{
    test::FakeErrorReport::Installation fake;
    auto callback = std::make_shared<Callback>();
    callback->settings.insert("DatabaseServerName", "University of Michigan");
    auto box = std::make_shared<WidgetBox>();
    auto source = std::make_shared<KwLibraryInterface>();
    source->Initialize(callback, box);
    ASSERT_EQ(box->box.count(), 123);
    EXPECT_EQ(box->box.itemText(0), QStringLiteral("Arts and Humanities Data Service"));
    EXPECT_EQ(box->box.itemText(122), QStringLiteral("Woods Hole Oceanographic Institute"));
    EXPECT_EQ(box->box.currentText(), QStringLiteral("University of Michigan"));
    EXPECT_EQ(box->selections.last(), QStringLiteral("University of Michigan"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(KwLibraryInterface, TheTemplatesAuthorsAndTheWholeTermMakeTheQuery)
{
    Source s;
    s.callback->authorTemplate = realAuthorTemplate();
    s.start();
    const std::pair<const char*, const char*> cases[] = {
        {"smith, john", "@attr 4=1 @attr 2=3 @or @attr 1=1 \"smith, john\" @attr 1=4 \"smith, john\""},
        {"john smith, mary jones & bob lee",
         "@attr 4=1 @attr 2=3 @or @and @and @attr 1=1 \"smith, john\" @attr 1=1 \"mary jones\" @attr 1=1 "
         "\"bob lee\" @attr 1=4 \"john smith, mary jones & bob lee\""},
        // A wrong check character: no ISBN, and no name either.
        {"0-306-40615-3", "@attr 4=1 @attr 2=3 @attr 1=4 \"0-306-40615-3\""},
    };
    for (const auto& [term, query] : cases) {
        SCOPED_TRACE(term);
        s.source->setSearchTerms(QString::fromUtf8(term), QStringLiteral("Library of Congress"));
        EXPECT_EQ(s.key(kSearchQuery), QString::fromUtf8(query));
        QStringList terms;
        EXPECT_TRUE(searchtest::parsedTerms(s.key(kSearchQuery), terms));
        EXPECT_EQ(terms.last(), QString::fromUtf8(term));
    }
    EXPECT_EQ(s.callback->asked.size(), 3);
    EXPECT_TRUE(s.fake->questions.isEmpty());
}
