// Writes the product's user manual, "QuilloPaper user manual.doc", through
// the document engine: what the program does, each command of the product's
// ribbon with its key as the ribbon's own help texts give it, the reference
// form and the hover dictionary. The file is a .docx package under the name
// the toolbar library hands out (the engine reads a package whatever its
// extension).
//
//     quillo-make-user-manual "<install folder>/QuilloPaper user manual.doc"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "toolbar/ribbon/ControlTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

using namespace quillo;

namespace {

// One paragraph of the manual: its style and its text.
using Paragraph = std::pair<QString, QString>;

QString heading(int level) { return QStringLiteral("Heading %1").arg(level); }
QString body() { return QStringLiteral("Normal"); }

std::vector<Paragraph> manualText()
{
    std::vector<Paragraph> text = {
        {QStringLiteral("Title"), QStringLiteral("QuilloPaper user manual")},
        {heading(1), QStringLiteral("What QuilloPaper does")},
        {body(), QStringLiteral("QuilloPaper helps you write a research paper. It turns your document into a paper "
                                "in one of four style guides (Turabian/Chicago, MLA, APA and AMA): title page, "
                                "margins, headings, page numbers and the lists of contents, figures and tables.")},
        {body(), QStringLiteral("It reads and writes your references, inserts them as citations, footnotes, "
                                "endnotes or numbered references, and keeps a sorted bibliography at the end of the "
                                "paper. It searches library catalogues for references and offers synonyms and "
                                "dictionary definitions of the words you write.")},
        {heading(1), QStringLiteral("The commands")},
        {body(), QStringLiteral("The QuilloPaper tab of the ribbon and the QuilloPaper group on the References tab "
                                "hold the commands. Each is listed here with what it does and its key:")},
    };
    for (const ribbon::ControlRow& row : ribbon::controlRows()) {
        if (!row.text)
            continue;
        const QString label = row.label
                                  ? QString::fromLatin1(row.label)
                                  : (row.number == ribbon::kApplyControl       ? QStringLiteral("Apply QuilloPaper")
                                     : row.number == ribbon::kConfigureControl ? QStringLiteral("Configure QuilloPaper")
                                                                               : QStringLiteral("Use QuilloPaper"));
        text.emplace_back(QStringLiteral("Normal Indent"), label + QStringLiteral(": ") + QString::fromUtf8(row.text));
    }
    const std::vector<Paragraph> rest = {
        {heading(1), QStringLiteral("The reference form")},
        {body(), QStringLiteral("Insert Reference (Ctrl+Shift+F) opens the reference form. Choose the kind of work "
                                "(a book, a periodical, a website, an e-mail or a reference work), type or paste "
                                "its details into the fields, and press Insert: the citation or note goes in at the "
                                "cursor and the entry into the bibliography. Paste Reference (Alt+P) reads the "
                                "references on the clipboard into the form. The form lists every reference stored "
                                "in the paper, so that a work cited again is chosen from the list.")},
        {heading(1), QStringLiteral("The hover dictionary")},
        {body(), QStringLiteral("QuilloXray (Ctrl+Shift+X) turns the hover dictionary on or off. While it is on, "
                                "resting the mouse on a word shows its synonyms and dictionary definitions, and "
                                "resting it on a citation or note shows the reference behind it.")},
        {heading(1), QStringLiteral("Finding text in this manual")},
        {body(), QStringLiteral("While this manual is the active document, the user manual's button of the compact "
                                "toolbar opens the Find dialog instead.")},
    };
    text.insert(text.end(), rest.begin(), rest.end());
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillo-make-user-manual <file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    try {
        QDir().mkpath(QFileInfo(file).absolutePath());
        word::ApplicationPtr engine = word::Application::create();
        word::DocumentPtr doc = engine->Documents()->Add();
        const std::vector<Paragraph> text = manualText();
        QStringList lines;
        for (const Paragraph& p : text)
            lines << p.second;
        doc->Content()->setText(lines.join(QLatin1Char('\r')));
        for (int i = 0; i < int(text.size()); ++i)
            doc->Paragraphs()->Item(i + 1)->setStyle(text[size_t(i)].first);
        doc->SaveAs(file);
        doc->Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillo-make-user-manual: %s\n", e.what());
        return 1;
    }
    return 0;
}
