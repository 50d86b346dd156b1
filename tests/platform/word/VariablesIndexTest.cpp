// Document variables answer from an index the engine keeps between calls;
// these tests change the variables in every way between reads and compare
// each answer with what the settings part's XML says.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Xml.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillo;
using namespace quillo::word;

namespace {

// The variables as w:docVars holds them, sorted as Word lists them.
std::vector<std::pair<QString, QString>> variablesInXml(Document& doc)
{
    std::vector<std::pair<QString, QString>> out;
    pugi::xml_node vars = doc.model().settingsXml().document_element().child("w:docVars");
    for (pugi::xml_node v : vars.children("w:docVar"))
        out.emplace_back(xml::unescapeControl(xml::attr(v, "w:name")), xml::unescapeControl(xml::attr(v, "w:val")));
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return out;
}

void expectIndexMatchesXml(Document& doc)
{
    const auto xmlVars = variablesInXml(doc);
    VariablesPtr vars = doc.Variables();
    ASSERT_EQ(vars->Count(), int(xmlVars.size()));
    for (int i = 1; i <= vars->Count(); ++i) {
        EXPECT_EQ(vars->Item(i)->Name(), xmlVars[size_t(i - 1)].first);
        EXPECT_EQ(vars->Item(i)->Value(), xmlVars[size_t(i - 1)].second);
        EXPECT_EQ(vars->Item(xmlVars[size_t(i - 1)].first.toUpper())->Index(), i);
    }
}

}  // namespace

TEST(VariablesIndex, EveryChangeShowsInTheNextRead)
{
    auto f = test::newDocument();
    VariablesPtr vars = f.doc->Variables();
    const QString control = QString(QChar(6)) + QChar(1) + QChar(2) + QStringLiteral("B_1");
    vars->Add(QStringLiteral("M"), QStringLiteral("m"));
    expectIndexMatchesXml(*f.doc);
    vars->Add(QStringLiteral("a"), QStringLiteral("first"));
    vars->Add(QStringLiteral("Z"), QStringLiteral("last"));
    vars->Add(control, QStringLiteral("v2"));
    vars->Item(QStringLiteral("b"))->setValue(QStringLiteral("created"));
    expectIndexMatchesXml(*f.doc);
    EXPECT_EQ(vars->names(), (QStringList{control, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("M"),
                                          QStringLiteral("Z")}));

    vars->Item(QStringLiteral("A"))->setValue(QStringLiteral("changed"));
    EXPECT_EQ(vars->Item(QStringLiteral("a"))->Value(), QStringLiteral("changed"));
    EXPECT_EQ(test::errorOf([&] { vars->Add(QStringLiteral("m"), {}); }), wdErrVariableExists);
    vars->Item(QStringLiteral("M"))->Delete();
    EXPECT_EQ(test::errorOf([&] { vars->Item(QStringLiteral("M"))->Value(); }), wdErrObjectDeleted);
    expectIndexMatchesXml(*f.doc);

    // A change of the document's formats between reads, then an undo of the
    // variables' changes: the index follows both.
    f.doc->checkpoint();
    vars->Add(QStringLiteral("later"), QStringLiteral("x"));
    f.doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setBold(true);
    expectIndexMatchesXml(*f.doc);
    f.doc->checkpoint();
    f.doc->Undo(2);
    expectIndexMatchesXml(*f.doc);
    vars->Add(QStringLiteral("after undo"), QStringLiteral("y"));
    expectIndexMatchesXml(*f.doc);

    // Deleting every variable, then adding again.
    while (vars->Count() > 0)
        vars->Item(1)->Delete();
    EXPECT_FALSE(f.doc->model().settingsXml().document_element().child("w:docVars"));
    vars->Add(QStringLiteral("again"), QStringLiteral("z"));
    expectIndexMatchesXml(*f.doc);

    // A saved document opens with the same variables.
    test::TempDir dir;
    vars->Add(control, QStringLiteral("v2"));
    f.doc->SaveAs(dir.file(QStringLiteral("vars.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("vars.docx")));
    EXPECT_EQ(back->Variables()->names(), vars->names());
    EXPECT_EQ(back->Variables()->Item(control)->Value(), QStringLiteral("v2"));
}
