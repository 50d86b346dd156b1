#include "bench/word/Paper.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"

#include <QString>

#include <map>

namespace quillo::bench {

using namespace quillo::word;

namespace {

const QString kSentence = QStringLiteral(
    "The committee examined the records of the parish with care, and its members agreed that the evidence "
    "supported the earlier reading of the events. ");

}  // namespace

// Five body paragraphs a page, pages * 10 / 3 notes, a bibliography of
// pages * 5 / 3 entries.
QByteArray paper(int pages)
{
    static std::map<int, QByteArray> made;
    if (auto it = made.find(pages); it != made.end())
        return it->second;
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Add();
    SelectionPtr sel = app->Selection();
    const int paragraphs = pages * 5;
    const int notes = pages * 10 / 3;
    const int entries = pages * 5 / 3;
    for (int p = 0; p < paragraphs; ++p) {
        sel->TypeText(kSentence + kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
        if (p % 25 == 0) {
            // A figure number every 25 paragraphs, where the next paragraph
            // begins; the caret goes on after it, so the fields stand apart.
            doc->Fields()->Add(sel->Range(), wdFieldSequence, QStringLiteral("Figure"), false);
            const int end = doc->Content()->End() - 1;
            sel->SetRange(end, end);
        }
    }
    for (int i = 0; i < entries; ++i)
        sel->TypeText(QStringLiteral("Author%1, A. The Title of Work %1. New York: Press, 1999.\r").arg(i));
    // Notes from the end backwards, so each insert leaves the positions before it alone.
    const int bodyEnd = doc->Content()->End();
    for (int n = notes; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / (notes + 1));
        doc->Footnotes()->Add(doc->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    doc->Sections()->Item(1)->Footers()->Item(1)->Range();
    doc->Fields()->Add(doc->Sections()->Item(1)->Footers()->Item(1)->Range(), wdFieldPage);
    return made[pages] = doc->model().toBytes();
}

}  // namespace quillo::bench
