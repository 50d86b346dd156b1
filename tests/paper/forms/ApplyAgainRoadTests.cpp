// The paper command run a second time on a saved paper, as a student does
// who re-runs the setup: the start-up dialog and the question about the
// existing document answered as a person answers them. Each header then
// holds one running head and one page number, as after the first run.
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/package/Package.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

void applyPaper(const TempDir& dir, const QString& document, const QString& savedAs)
{
    QStringList args;
    if (!document.isEmpty())
        args << document;
    args << QStringLiteral("--macro") << QStringLiteral("ApplyQuilloPaper")
         << QStringLiteral("--answer-dialogs=default") << QStringLiteral("--save-as") << savedAs
         << QStringLiteral("--exit");
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir, args);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // On a paper the question about the existing document comes first, and
    // Yes builds the paper again.
    QStringList asked{QStringLiteral("quillo.dialogs: answered form \"Start your QuilloPaper\": OK")};
    if (!document.isEmpty())
        asked.prepend(QStringLiteral("quillo.dialogs: answered message box \"Applying QuilloPaper to an existing "
                                     "document will insert new, and possibly duplicated sections like a title page, "
                                     "table of contents, etc. Are you sure that you want to continue?\": Yes"));
    EXPECT_EQ(run.answers(), asked) << run.standardError.toStdString();
}

QString shown(QString s)
{
    return s.replace(QLatin1Char('\t'), QStringLiteral("<TAB>")).replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
}

// Every header and footer the sections show, "section/kind: text".
QStringList headerTexts(const QString& path)
{
    host::HostApplication word;
    auto doc = word.Documents()->Open(path);
    QStringList out;
    for (int s = 1; s <= doc->Sections()->Count(); ++s)
        for (const bool footer : {false, true})
            for (int kind = 1; kind <= 2; ++kind) {
                auto hf = footer ? doc->Sections()->Item(s)->Footers()->Item(kind)
                                 : doc->Sections()->Item(s)->Headers()->Item(kind);
                out << QStringLiteral("%1/%2%3: %4")
                           .arg(s)
                           .arg(footer ? "F" : "H")
                           .arg(kind)
                           .arg(shown(hf->Range()->Text()));
            }
    return out;
}

// The saved header and footer parts, each as its paragraphs' text.
QStringList savedParts(const QString& path)
{
    const word::Package package = word::Package::open(path);
    QStringList parts;
    for (const QString& name : package.partNames()) {
        if (!name.startsWith(QStringLiteral("word/header")) && !name.startsWith(QStringLiteral("word/footer")))
            continue;
        const QByteArray bytes = package.part(name);
        pugi::xml_document xml;
        EXPECT_TRUE(
            xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata));
        QStringList paragraphs;
        for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
            QString text;
            pugi::xpath_node_set runs = p.node().select_nodes(".//w:r/w:t|.//w:r/w:tab|.//w:r/w:instrText");
            runs.sort();
            for (const pugi::xpath_node& r : runs) {
                const auto node = r.node();
                if (QByteArray(node.name()) == "w:tab")
                    text += QLatin1Char('\t');
                else if (QByteArray(node.name()) == "w:instrText")
                    text += QStringLiteral("{") + QString::fromUtf8(node.text().get()).trimmed() + QStringLiteral("}");
                else
                    text += QString::fromUtf8(node.text().get());
            }
            paragraphs << shown(text);
        }
        parts << name + QStringLiteral(": ") + paragraphs.join(QStringLiteral(" | "));
    }
    return parts;
}

// The distinct texts of the headers, their page numbers' results as "#".
QStringList distinct(const QStringList& texts)
{
    QStringList out;
    for (QString t : texts) {
        t = t.section(QStringLiteral(": "), 1)
                .replace(QRegularExpression(QStringLiteral("\\b([0-9]+|[ivx]+)<CR>$")), QStringLiteral("#<CR>"));
        if (t != QStringLiteral("<CR>") && !out.contains(t))
            out << t;
    }
    out.sort();
    return out;
}

const char kApaPrompt[] = "DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE";
const char kMlaPrompt[] = "Double click and select me to enter your last name (MLA 4.2.6)";

// Built once, then once more on the saved paper: the headers read as after
// the first build, in the document and in the saved parts.
TEST(ApplyAgainRoad, EachHeaderHoldsOneRunningHeadAndOneNumber)
{
    const QString apa = QString::fromLatin1(kApaPrompt);
    const QString mla = QString::fromLatin1(kMlaPrompt);
    const struct {
        QString style;
        QStringList headers, parts;
    } cases[] = {
        {QString(),
         {apa + QStringLiteral("<TAB>#<CR>"), QStringLiteral("Running head: ") + apa + QStringLiteral("<TAB>#<CR>")},
         {QStringLiteral("{MACROBUTTON  NoMacro ") + apa + QStringLiteral("}") + apa +
              QStringLiteral("<TAB>{PAGE \\* MERGEFORMAT}"),
          QStringLiteral("Running head: {MACROBUTTON  NoMacro ") + apa + QStringLiteral("}") + apa +
              QStringLiteral("<TAB>{PAGE \\* MERGEFORMAT}")}},
        {QStringLiteral("MLA"),
         {mla + QStringLiteral(" #<CR>")},
         {QStringLiteral("{MACROBUTTON  NoMacro ") + mla + QStringLiteral("}") + mla +
          QStringLiteral(" {PAGE \\* MERGEFORMAT}")}},
        {kTurabianStyle, {QStringLiteral("#<CR>")}, {QStringLiteral("{PAGE \\* MERGEFORMAT}")}},
        {QStringLiteral("AMA"), {QStringLiteral("#<CR>")}, {QStringLiteral("{PAGE \\* MERGEFORMAT}")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style.toStdString());
        TempDir dir;
        if (!c.style.isEmpty())
            nameStyle(dir, c.style);
        const QString first = dir.file(QStringLiteral("paper.docx"));
        const QString second = dir.file(QStringLiteral("again.docx"));
        applyPaper(dir, QString(), first);
        applyPaper(dir, first, second);
        for (const QString& path : {first, second}) {
            QStringList headers = c.headers;
            headers.sort();
            EXPECT_EQ(distinct(headerTexts(path)).join('\n').toStdString(), headers.join('\n').toStdString())
                << headerTexts(path).join('\n').toStdString();
            QStringList parts;
            for (const QString& part : savedParts(path)) {
                // The page number's cached result goes: it counts pages.
                const QString text = part.section(QStringLiteral(": "), 1)
                                         .remove(QRegularExpression(QStringLiteral("([0-9]+|[ivx]+)$")));
                if (!text.isEmpty() && !parts.contains(text))
                    parts << text;
            }
            parts.sort();
            QStringList expected = c.parts;
            expected.sort();
            EXPECT_EQ(parts.join('\n').toStdString(), expected.join('\n').toStdString())
                << savedParts(path).join('\n').toStdString();
        }
    }
}

// A running head the student typed over the placeholder is the one they
// chose: the second build keeps it and writes no placeholder beside it.
TEST(ApplyAgainRoad, ARunningHeadTypedOverThePlaceholderStays)
{
    TempDir dir;
    const QString first = dir.file(QStringLiteral("paper.docx"));
    const QString typed = dir.file(QStringLiteral("typed.docx"));
    const QString second = dir.file(QStringLiteral("again.docx"));
    applyPaper(dir, QString(), first);
    {
        host::HostApplication word;
        auto doc = word.Documents()->Open(first);
        for (int kind = 1; kind <= 2; ++kind) {
            auto fields = doc->Sections()->Item(1)->Headers()->Item(kind)->Range()->Fields();
            ASSERT_EQ(fields->Count(), 2);  // the placeholder, the page number
            auto placeholder = fields->Item(1);
            placeholder->Result()->setText(QStringLiteral("RIVERS"));
            placeholder->Unlink();
        }
        doc->SaveAs(typed);
    }
    EXPECT_EQ(distinct(headerTexts(typed)).join('\n').toStdString(),
              "RIVERS<TAB>#<CR>\nRunning head: RIVERS<TAB>#<CR>");
    applyPaper(dir, typed, second);
    EXPECT_EQ(distinct(headerTexts(second)).join('\n').toStdString(),
              "RIVERS<TAB>#<CR>\nRunning head: RIVERS<TAB>#<CR>")
        << headerTexts(second).join('\n').toStdString();
    QStringList parts = savedParts(second);
    for (QString& part : parts)
        part = part.section(QStringLiteral(": "), 1).remove(QRegularExpression(QStringLiteral("[0-9]+$")));
    parts.removeDuplicates();
    parts.sort();
    EXPECT_EQ(parts.join('\n').toStdString(),
              "RIVERS<TAB>{PAGE \\* MERGEFORMAT}\nRunning head: RIVERS<TAB>{PAGE \\* MERGEFORMAT}")
        << savedParts(second).join('\n').toStdString();
}

}  // namespace
}  // namespace quillo::test
