// Markup around the text (tracked changes, content controls, smart tags,
// XML the engine keeps unmodelled): nothing in it is lost or re-pointed on
// save, and edits inside it stay inside it.
#include "platform/automation/VbConvert.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Xml.h"
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/TextInfo.h"
#include "tests/platform/word/layout/LayoutFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <set>

using namespace quillo;
using namespace quillo::word;

namespace {

QString run(const QString& text) { return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(text); }

// A part of a saved package, parsed.
struct SavedPart {
    pugi::xml_document doc;
    SavedPart(const QByteArray& package, const char* part)
    {
        const Package p = Package::fromBytes(package, QStringLiteral("saved.docx"));
        EXPECT_TRUE(xml::parse(doc, p.part(QString::fromLatin1(part))));
    }
    std::vector<pugi::xml_node> all(const char* name) const
    {
        std::vector<pugi::xml_node> out;
        for (const pugi::xpath_node& n : doc.select_nodes((QByteArray("//") + name).constData()))
            out.push_back(n.node());
        return out;
    }
};

QString textOf(const pugi::xml_node& n)
{
    QString s;
    for (const pugi::xpath_node& t : n.select_nodes(".//w:t | .//w:delText"))
        s += QString::fromUtf8(t.node().text().get());
    return s;
}

// The texts of the footnotes the saved main text refers to, in the order of
// the references (wherever they stand), and whether any id is used twice.
QStringList noteTextsByReference(const QByteArray& saved)
{
    const SavedPart body(saved, "word/document.xml");
    const SavedPart notes(saved, "word/footnotes.xml");
    std::map<QString, QString> byId;
    for (const pugi::xml_node& n : notes.all("w:footnote")) {
        const QString id = xml::attr(n, "w:id");
        EXPECT_EQ(byId.count(id), 0u) << "footnote id used twice: " << id.toStdString();
        byId[id] = textOf(n);
    }
    QStringList out;
    for (const pugi::xml_node& r : body.all("w:footnoteReference")) {
        auto it = byId.find(xml::attr(r, "w:id"));
        out << (it == byId.end() ? QStringLiteral("(missing)") : it->second);
    }
    return out;
}

// A document of the engine opened from a model, as a person opens a file.
DocumentPtr openAsDocument(const test::TempDir& dir, model::DocumentModel& m, const char* name = "doc.docx")
{
    const QString file = dir.file(QString::fromLatin1(name));
    m.save(file);
    return Application::create()->Documents()->Open(file);
}

QByteArray savedBytes(const test::TempDir& dir, Document& doc)
{
    const QString file = dir.file(QStringLiteral("saved.docx"));
    doc.SaveAs(file);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

const QString kIns =
    QStringLiteral("<w:ins w:id=\"7\" w:author=\"Teacher\" w:date=\"2024-03-01T10:00:00Z\">%1</w:ins>");
const QString kDel = QStringLiteral(
    "<w:del w:id=\"8\" w:author=\"Teacher\"><w:r><w:delText xml:space=\"preserve\">%1</w:delText></w:r></w:del>");
const QString kControl = QStringLiteral(
    "<w:sdt><w:sdtPr><w:alias w:val=\"Name\"/><w:id w:val=\"42\"/></w:sdtPr><w:sdtContent>%1</w:sdtContent></w:sdt>");

// A paper as a teacher returns it: tracked insertions and deletions, a
// content control, a smart tag, and Word's own table of contents in a block
// content control.
QString markedUpPaper()
{
    return QStringLiteral(
               "<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val=\"Table of Contents\"/></w:docPartObj></w:sdtPr>"
               "<w:sdtContent><w:p>") +
           test::field(QStringLiteral(" TOC \\o \"1-3\" "), QStringLiteral("Contents")) +
           QStringLiteral("</w:p></w:sdtContent></w:sdt>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>") +
           run(QStringLiteral("Intro")) + QStringLiteral("</w:p><w:p>") + run(QStringLiteral("Plain ")) +
           kIns.arg(run(QStringLiteral("inserted "))) + kDel.arg(QStringLiteral("deleted ")) +
           kControl.arg(run(QStringLiteral("control "))) +
           QStringLiteral("<w:smartTag w:uri=\"urn:x\" w:element=\"place\">") + run(QStringLiteral("Boston")) +
           QStringLiteral("</w:smartTag>") + run(QStringLiteral(".")) + QStringLiteral("</w:p>");
}

}  // namespace

TEST(KeptMarkup, InsertionsAndContentControlsAreTextAsWordShowsIt)
{
    test::TempDir dir;
    auto m = test::makeDocument({markedUpPaper()});
    DocumentPtr doc = openAsDocument(dir, *m);
    const QString text = doc->Content()->Text();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Intro\rPlain inserted control Boston.\r")))
        << test::visible(text).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("deleted")));
    EXPECT_EQ(doc->Paragraphs()->Count(), 3);
    // Word's table of contents in its content control is a table of contents.
    EXPECT_EQ(doc->TablesOfContents()->Count(), 1);
    // The inline content control reaches its own text; the block one its paragraph.
    ASSERT_EQ(doc->ContentControls()->Count(), 2);
    EXPECT_EQ(doc->ContentControls()->Item(2)->Range()->Text(), QStringLiteral("control "));
    const int at = int(doc->model().main().text().indexOf(QStringLiteral("control")));
    EXPECT_EQ(vb::CBool(doc->Range(at + 2, at + 2)->Information(wdInContentControl)), true);
    EXPECT_EQ(vb::CBool(doc->Range(at - 3, at - 3)->Information(wdInContentControl)), false);
}

TEST(KeptMarkup, WrappersAndRevisionMarksAreWrittenBackAroundTheirText)
{
    test::TempDir dir;
    auto m = test::makeDocument({markedUpPaper()});
    DocumentPtr doc = openAsDocument(dir, *m);
    const SavedPart part(savedBytes(dir, *doc), "word/document.xml");
    const auto ins = part.all("w:ins");
    ASSERT_EQ(ins.size(), 1u);
    EXPECT_EQ(textOf(ins[0]), QStringLiteral("inserted "));
    EXPECT_EQ(xml::attr(ins[0], "w:author"), QStringLiteral("Teacher"));
    EXPECT_EQ(xml::attr(ins[0], "w:date"), QStringLiteral("2024-03-01T10:00:00Z"));
    const auto del = part.all("w:del");
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(textOf(del[0]), QStringLiteral("deleted "));
    const auto sdts = part.all("w:sdt");
    ASSERT_EQ(sdts.size(), 2u);
    EXPECT_TRUE(sdts[0].child("w:sdtPr").child("w:docPartObj"));
    EXPECT_TRUE(sdts[0].child("w:sdtContent").child("w:p"));  // the block control holds its paragraph
    EXPECT_EQ(std::string(sdts[0].parent().name()), "w:body");
    EXPECT_EQ(xml::attr(sdts[1].child("w:sdtPr").child("w:alias"), "w:val"), QStringLiteral("Name"));
    EXPECT_EQ(textOf(sdts[1]), QStringLiteral("control "));
    EXPECT_EQ(std::string(sdts[1].parent().name()), "w:p");
    const auto tags = part.all("w:smartTag");
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(textOf(tags[0]), QStringLiteral("Boston"));
    // Read again, the text is the same.
    auto again = model::DocumentModel::fromBytes(m->toBytes(), QStringLiteral("again.docx"));
    EXPECT_EQ(again->main().text(), m->main().text());
}

TEST(KeptMarkup, EditsInsideWrappersStayInside)
{
    test::TempDir dir;
    auto m = test::makeDocument({markedUpPaper()});
    DocumentPtr doc = openAsDocument(dir, *m);
    const QString& text = doc->model().main().text();  // positions count the field's code too
    // Typed in the middle of the insertion and of the content control, and
    // the control's whole text replaced in a second control-like edit.
    const int inIns = int(text.indexOf(QStringLiteral("inserted"))) + 3;
    doc->Range(inIns, inIns)->setText(QStringLiteral("[more]"));
    const int control = int(text.indexOf(QStringLiteral("control ")));
    doc->Range(control, control + 8)->setText(QStringLiteral("Dana Reyes"));
    const int after = int(text.indexOf(QStringLiteral("Boston")));
    doc->Range(after, after)->setText(QStringLiteral("South "));  // at a smart tag's start: joins it
    // Word's table of contents brought up to date stays in its content control.
    doc->TablesOfContents()->Item(1)->Update();
    const SavedPart part(savedBytes(dir, *doc), "word/document.xml");
    ASSERT_EQ(part.all("w:ins").size(), 1u);
    EXPECT_EQ(textOf(part.all("w:ins")[0]), QStringLiteral("ins[more]erted "));
    const auto sdts = part.all("w:sdt");
    ASSERT_EQ(sdts.size(), 2u);
    EXPECT_EQ(textOf(sdts[1]), QStringLiteral("Dana Reyes"));
    EXPECT_EQ(std::string(sdts[0].parent().name()), "w:body");
    EXPECT_TRUE(textOf(sdts[0]).contains(QStringLiteral("Intro")));
    EXPECT_FALSE(textOf(sdts[0]).contains(QStringLiteral("Plain")));
    EXPECT_EQ(textOf(part.all("w:smartTag")[0]), QStringLiteral("South Boston"));
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("Plain ins[more]erted Dana ReyesSouth Boston.")));
}

TEST(KeptMarkup, NotesReferredToInsideMarkupAreKeptAndNumberedConsistently)
{
    // References 1 and 3, 4 stand in plain text; reference 2 inside markup.
    const struct {
        const char* name;
        QString wrapped;  // %1 is the run with the note reference
    } cases[] = {
        {"tracked insertion",
         QStringLiteral("<w:ins w:id=\"90\" w:author=\"T\" w:date=\"2024-01-01T00:00:00Z\">%1</w:ins>")},
        {"tracked move", QStringLiteral("<w:moveTo w:id=\"91\" w:author=\"T\">%1</w:moveTo>")},
        {"tracked deletion", QStringLiteral("<w:del w:id=\"92\" w:author=\"T\">%1</w:del>")},
        {"inline content control",
         QStringLiteral("<w:sdt><w:sdtPr><w:id w:val=\"5\"/></w:sdtPr><w:sdtContent>%1</w:sdtContent></w:sdt>")},
        {"smart tag", QStringLiteral("<w:smartTag w:uri=\"urn:x\" w:element=\"place\">%1</w:smartTag>")},
        {"unknown element", QStringLiteral("<w:customXml w:element=\"cite\">%1</w:customXml>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ref2 = c.wrapped.arg(test::noteRef(2));
        auto m =
            test::makeDocument({QStringLiteral("<w:p>") + run(QStringLiteral("One")) + test::noteRef(1) + ref2 +
                                    run(QStringLiteral(" three")) + test::noteRef(3) + QStringLiteral("</w:p><w:p>") +
                                    run(QStringLiteral("Four")) + test::noteRef(4) + QStringLiteral("</w:p>"),
                                {test::para(QStringLiteral("one")), test::para(QStringLiteral("two")),
                                 test::para(QStringLiteral("three")), test::para(QStringLiteral("four"))}});
        const QByteArray first = m->toBytes();
        const QStringList want = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                  QStringLiteral("four")};
        EXPECT_EQ(noteTextsByReference(first), want);
        // Saved again from what was saved, the notes are still where they were.
        auto again = model::DocumentModel::fromBytes(first, QStringLiteral("again.docx"));
        EXPECT_EQ(noteTextsByReference(again->toBytes()), want);
    }
}

TEST(KeptMarkup, BookmarksInsideMarkupKeepIdsOfTheirOwn)
{
    // A bookmark inside kept markup, one that begins in it and ends outside,
    // and plain ones: after the save every id names one start and one end.
    const QString body =
        QStringLiteral("<w:p><w:bookmarkStart w:id=\"0\" w:name=\"plain\"/>") + run(QStringLiteral("Alpha")) +
        QStringLiteral("<w:bookmarkEnd w:id=\"0\"/>"
                       "<w:del w:id=\"50\" w:author=\"T\"><w:bookmarkStart w:id=\"1\" w:name=\"deleted\"/>"
                       "<w:r><w:delText>gone</w:delText></w:r><w:bookmarkEnd w:id=\"1\"/>"
                       "<w:bookmarkStart w:id=\"2\" w:name=\"across\"/><w:r><w:delText>x</w:delText></w:r></w:del>") +
        run(QStringLiteral("Beta")) +
        QStringLiteral("<w:bookmarkEnd w:id=\"2\"/></w:p><w:p><w:bookmarkStart w:id=\"3\" w:name=\"second\"/>") +
        run(QStringLiteral("Gamma")) + QStringLiteral("<w:bookmarkEnd w:id=\"3\"/></w:p>");
    auto m = test::makeDocument({body});
    const QByteArray saved = model::DocumentModel::fromBytes(m->toBytes(), QStringLiteral("a.docx"))->toBytes();
    const SavedPart part(saved, "word/document.xml");
    std::map<QString, QString> nameById;
    for (const pugi::xml_node& s : part.all("w:bookmarkStart")) {
        const QString id = xml::attr(s, "w:id");
        EXPECT_EQ(nameById.count(id), 0u) << "bookmark id used twice: " << id.toStdString();
        nameById[id] = xml::attr(s, "w:name");
    }
    std::set<QString> names;
    for (const auto& [id, name] : nameById)
        names.insert(name);
    EXPECT_EQ(names, (std::set<QString>{QStringLiteral("plain"), QStringLiteral("deleted"), QStringLiteral("across"),
                                        QStringLiteral("second")}));
    std::multiset<QString> ends;
    for (const pugi::xml_node& e : part.all("w:bookmarkEnd"))
        ends.insert(xml::attr(e, "w:id"));
    for (const auto& [id, name] : nameById)
        EXPECT_EQ(ends.count(id), 1u) << name.toStdString();
    EXPECT_EQ(ends.size(), nameById.size());
}

TEST(KeptMarkup, BlockContentAfterACellsLastParagraphStaysInItsCell)
{
    // Each cell ends in kept block content after its last paragraph (the
    // last cell of the row too), or the row holds a cell inside kept markup.
    const struct {
        const char* name;
        QString after;  // what follows each cell's paragraph
    } cases[] = {
        {"unmodelled block", QStringLiteral("<w:permStart w:id=\"%1\" w:edGrp=\"everyone\"/>")},
        {"content control", QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"t%1\"/></w:sdtPr><w:sdtContent><w:p>") +
                                run(QStringLiteral("cc%1")) + QStringLiteral("</w:p></w:sdtContent></w:sdt>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString row;
        for (int i = 1; i <= 2; ++i)
            row += QStringLiteral("<w:tc><w:p>") + run(QStringLiteral("cell%1").arg(i)) + QStringLiteral("</w:p>") +
                   c.after.arg(i) + QStringLiteral("</w:tc>");
        auto m = test::makeDocument({QStringLiteral("<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid><w:tr>") +
                                     row + QStringLiteral("</w:tr></w:tbl><w:p/>")});
        const SavedPart part(model::DocumentModel::fromBytes(m->toBytes(), QStringLiteral("a.docx"))->toBytes(),
                             "word/document.xml");
        const std::vector<pugi::xml_node> cells = part.all("w:tc");
        ASSERT_EQ(cells.size(), 2u);
        for (int i = 1; i <= 2; ++i) {
            SCOPED_TRACE(i);
            const pugi::xml_node tc = cells[size_t(i - 1)];
            // The cell's own paragraph, then its own kept content, and nothing else.
            std::vector<std::string> kids;
            for (pugi::xml_node k : tc.children())
                if (std::strcmp(k.name(), "w:tcPr") != 0)
                    kids.emplace_back(k.name());
            ASSERT_EQ(kids.size(), 2u);
            EXPECT_EQ(kids[0], "w:p");
            EXPECT_EQ(textOf(tc.child("w:p")), QStringLiteral("cell%1").arg(i));
            const pugi::xml_node kept = tc.last_child();
            EXPECT_NE(kept.name(), std::string("w:p"));
            EXPECT_TRUE(QString::fromUtf8(xml::serializeNode(kept)).contains(QString::number(i)));
        }
    }
}

// The element path from w:tbl down to each w:t of a saved table, with the
// text: "w:tr/w:sdt/w:tc/w:p/w:r B".
QStringList pathsInTable(const pugi::xml_node& tbl)
{
    QStringList out;
    for (const pugi::xpath_node& t : tbl.select_nodes(".//w:t")) {
        QStringList names;
        for (pugi::xml_node n = t.node().parent(); n && n != tbl; n = n.parent())
            names.prepend(QString::fromUtf8(n.name()));
        out << names.join(QLatin1Char('/')) + QLatin1Char(' ') + QString::fromUtf8(t.node().text().get());
    }
    return out;
}

TEST(KeptMarkup, CellsAndRowsInsideWrappersAreTextAndStayWrapped)
{
    // Content controls around cells (as a cover page and repeating forms
    // write them) and around rows: the cells' text is the story's, and a
    // save writes each wrapper back around its cells or rows, with the kept
    // XML among them where it stood.
    const QString cc =
        QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"t\"/></w:sdtPr><w:sdtContent>%1</w:sdtContent></w:sdt>");
    auto cell = [](const char* text) {
        return QStringLiteral("<w:tc><w:p>%1</w:p></w:tc>").arg(run(QLatin1String(text)));
    };
    auto table = [](const QString& rows) {
        return QStringLiteral("<w:tbl><w:tblPr/><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid>%1</w:tbl><w:p/>")
            .arg(rows);
    };
    const QString kept = QStringLiteral("<w:customXml w:element=\"note\"/>");
    const struct {
        const char* name;
        QString body;
        QString text;
        QStringList paths;
    } cases[] = {
        {"a row's last cell",
         table(QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell("A"), cc.arg(cell("B")))),
         QStringLiteral("A<7>B<7><7><13>"),
         {QStringLiteral("w:tr/w:tc/w:p/w:r A"), QStringLiteral("w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r B")}},
        {"two cells in one control, kept XML among them",
         table(QStringLiteral("<w:tr>%1</w:tr>").arg(cc.arg(cell("A") + kept + cell("B")))),
         QStringLiteral("A<7>B<7><7><13>"),
         {QStringLiteral("w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r A"),
          QStringLiteral("w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r B")}},
        {"a control in custom XML around a cell",
         table(QStringLiteral("<w:tr>%1<w:customXml w:element=\"c\">%2</w:customXml></w:tr>")
                   .arg(cell("A"), cc.arg(cell("B")))),
         QStringLiteral("A<7>B<7><7><13>"),
         {QStringLiteral("w:tr/w:tc/w:p/w:r A"), QStringLiteral("w:tr/w:customXml/w:sdt/w:sdtContent/w:tc/w:p/w:r B")}},
        {"a row",
         table(cc.arg(QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell("A"), cell("B"))) +
               QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell("C"), cell("D"))),
         QStringLiteral("A<7>B<7><7>C<7>D<7><7><13>"),
         {QStringLiteral("w:sdt/w:sdtContent/w:tr/w:tc/w:p/w:r A"),
          QStringLiteral("w:sdt/w:sdtContent/w:tr/w:tc/w:p/w:r B"), QStringLiteral("w:tr/w:tc/w:p/w:r C"),
          QStringLiteral("w:tr/w:tc/w:p/w:r D")}},
        {"the second row, its cells in a control too",
         table(QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell("A"), cell("B")) +
               cc.arg(QStringLiteral("<w:tr>%1</w:tr>").arg(cc.arg(cell("C") + cell("D"))))),
         QStringLiteral("A<7>B<7><7>C<7>D<7><7><13>"),
         {QStringLiteral("w:tr/w:tc/w:p/w:r A"), QStringLiteral("w:tr/w:tc/w:p/w:r B"),
          QStringLiteral("w:sdt/w:sdtContent/w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r C"),
          QStringLiteral("w:sdt/w:sdtContent/w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r D")}},
        {"a control that holds no cell stays kept",
         table(QStringLiteral("<w:tr>%1%2%3</w:tr>").arg(cell("A"), cc.arg(QString()), cell("B"))),
         QStringLiteral("A<7>B<7><7><13>"),
         {QStringLiteral("w:tr/w:tc/w:p/w:r A"), QStringLiteral("w:tr/w:tc/w:p/w:r B")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = test::makeDocument({c.body});
        EXPECT_EQ(test::visible(m->main().text()), test::visible(c.text));
        const QByteArray first = m->toBytes();
        const SavedPart part(first, "word/document.xml");
        const auto tables = part.all("w:tbl");
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(pathsInTable(tables[0]), c.paths);
        // Every wrapper and kept element comes back once, and a second save writes the same.
        EXPECT_EQ(part.all("w:sdt").size(), size_t(c.body.count(QLatin1String("<w:sdt>"))));
        EXPECT_EQ(part.all("w:customXml").size(), size_t(c.body.count(QLatin1String("<w:customXml"))));
        const QByteArray second = model::DocumentModel::fromBytes(first, QStringLiteral("a.docx"))->toBytes();
        EXPECT_EQ(Package::fromBytes(first, QStringLiteral("a.docx")).part(QStringLiteral("word/document.xml")),
                  Package::fromBytes(second, QStringLiteral("b.docx")).part(QStringLiteral("word/document.xml")));
    }
    // Text typed into a wrapped cell stays in it, inside its control.
    test::TempDir dir;
    auto m = test::makeDocument({cases[0].body});
    DocumentPtr doc = openAsDocument(dir, *m);
    const int b = int(doc->model().main().text().indexOf(QLatin1Char('B')));
    doc->Range(b, b)->setText(QStringLiteral("Typed "));
    const SavedPart part(savedBytes(dir, *doc), "word/document.xml");
    EXPECT_EQ(pathsInTable(part.all("w:tbl")[0]),
              (QStringList{QStringLiteral("w:tr/w:tc/w:p/w:r A"),
                           QStringLiteral("w:tr/w:sdt/w:sdtContent/w:tc/w:p/w:r Typed B")}));
}

TEST(KeptMarkup, NestedWrappersReadAsTextAndWrittenBackAsTheyStood)
{
    // Wrappers inside wrappers, around links, fields, tables and a cell's
    // only paragraph: the text reads as Word shows it and a second save
    // writes the same XML as the first.
    const struct {
        const char* name;
        QString body;
        QString text;
    } cases[] = {
        {"insertion in a content control",
         QStringLiteral("<w:p><w:sdt><w:sdtPr><w:tag w:val=\"a\"/></w:sdtPr><w:sdtContent>") +
             run(QStringLiteral("x")) + QStringLiteral("<w:ins w:id=\"1\" w:author=\"T\">") + run(QStringLiteral("y")) +
             QStringLiteral("</w:ins>") + run(QStringLiteral("z")) + QStringLiteral("</w:sdtContent></w:sdt></w:p>"),
         QStringLiteral("xyz\r")},
        {"link in an insertion",
         QStringLiteral("<w:p><w:ins w:id=\"1\" w:author=\"T\"><w:hyperlink w:anchor=\"top\">") +
             run(QStringLiteral("link")) + QStringLiteral("</w:hyperlink>") + run(QStringLiteral(" after")) +
             QStringLiteral("</w:ins></w:p>"),
         QStringLiteral("link after\r")},
        {"field in an insertion",
         QStringLiteral("<w:p><w:ins w:id=\"1\" w:author=\"T\">") +
             test::field(QStringLiteral(" SEQ Table "), QStringLiteral("1")) + QStringLiteral("</w:ins></w:p>"),
         QStringLiteral("<19> SEQ Table <20>1<21><13>")},
        {"table in a block content control",
         QStringLiteral("<w:sdt><w:sdtContent><w:tbl><w:tblGrid><w:gridCol/></w:tblGrid><w:tr><w:tc><w:p>") +
             run(QStringLiteral("c")) + QStringLiteral("</w:p></w:tc></w:tr></w:tbl></w:sdtContent></w:sdt><w:p/>"),
         QStringLiteral("c<7><7><13>")},
        {"content control around a cell's paragraph",
         QStringLiteral("<w:tbl><w:tblGrid><w:gridCol/></w:tblGrid><w:tr><w:tc><w:sdt><w:sdtContent><w:p>") +
             run(QStringLiteral("c")) + QStringLiteral("</w:p></w:sdtContent></w:sdt></w:tc></w:tr></w:tbl><w:p/>"),
         QStringLiteral("c<7><7><13>")},
        {"deletion inside an insertion",
         QStringLiteral("<w:p><w:ins w:id=\"1\" w:author=\"T\">") + run(QStringLiteral("kept")) +
             QStringLiteral("<w:del w:id=\"2\" w:author=\"U\"><w:r><w:delText>gone</w:delText></w:r></w:del></w:ins>") +
             run(QStringLiteral("!")) + QStringLiteral("</w:p>"),
         QStringLiteral("kept!\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = test::makeDocument({c.body});
        EXPECT_EQ(test::visible(m->main().text()), test::visible(c.text));
        const QByteArray first = m->toBytes();
        auto again = model::DocumentModel::fromBytes(first, QStringLiteral("again.docx"));
        EXPECT_EQ(test::visible(again->main().text()), test::visible(c.text));
        const QByteArray second = again->toBytes();
        const Package a = Package::fromBytes(first, QStringLiteral("a.docx")),
                      b = Package::fromBytes(second, QStringLiteral("b.docx"));
        EXPECT_EQ(a.part(QStringLiteral("word/document.xml")), b.part(QStringLiteral("word/document.xml")));
        // The first save keeps every element the file had.
        const SavedPart saved(first, "word/document.xml");
        for (const char* name : {"w:sdt", "w:ins", "w:del", "w:hyperlink", "w:tbl"})
            EXPECT_EQ(saved.all(name).size(),
                      size_t(c.body.count(QLatin1String("<") + QLatin1String(name) + QLatin1String(">")) +
                             c.body.count(QLatin1String("<") + QLatin1String(name) + QLatin1String(" "))))
                << name;
    }
    // Inside the insertion the deletion still follows the kept text.
    auto m = test::makeDocument({cases[5].body});
    const SavedPart saved(m->toBytes(), "word/document.xml");
    ASSERT_EQ(saved.all("w:ins").size(), 1u);
    EXPECT_TRUE(saved.all("w:ins")[0].child("w:del"));
    EXPECT_EQ(textOf(saved.all("w:ins")[0]), QStringLiteral("keptgone"));
}
