// The reference form's citation pane in an APA paper, through the running
// program: at every keystroke in a field of the form the pane shows what
// Insert would put at the caret, which finds the paper's reference list,
// reads its authors and reads the caret's paragraph. The paper is built in
// the run, once per size: N body paragraphs (each naming a listed author
// and citing another in parentheses), the caret at the end of the last one,
// and 4N/5 entries in the reference list, at N = 25, 50 and 100. The form is
// open on a new book typed in; each iteration is one keystroke to the
// focused field (a letter, or Backspace taking it back), with the events it
// posts handled:
//   Keystroke/CitationPaneOff/N  the title field, the citation pane switched
//                                off (the entry pane alone is rendered):
//                                the baseline of each size,
//   Keystroke/Title/N            the title field, both panes rendered,
//   Keystroke/Author/N           the author field: the author the list's
//                                walk leaves out changes at every key.
// Render/CitationPaneOff/N and Render/BothPanes/N render the two panes as a
// keystroke ends (the form's updatePreviewPanes), without the key event and
// the entry's update before it: the share of the caret's citation alone.
// Walk/ReadParagraphs/N reads every paragraph's text of the same paper once,
// the least a walk over it costs; Walk/Title/N and Walk/Author/N are the
// keystrokes against it. A keystroke that stays cheap keeps its ratio to
// CitationPaneOff flat over N, and its ratio to ReadParagraphs halves from
// one size to the next; a keystroke that walks the document keeps the
// second ratio flat.
// Every size is measured in several rounds, the sizes taking turns; the
// ratios are of the rounds' medians (bench/support/BenchMain.cpp).
#include "app/Startup.h"
#include "bench/support/OffscreenApplication.h"
#include "bench/support/RunningProgram.h"
#include "bench/support/ParagraphRead.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/RichTextBox.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Selection.h"
#include "references/form/FootnoteForm.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/support/StyleSetting.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace quillo;
using test::ReferencePaper;

namespace {

// The running program; new papers are APA papers.
struct ApaProgram : bench::RunningProgram {
    ApaProgram() : RunningProgram(QStringLiteral("APA")) {}
};

ApaProgram& program() { return bench::keptToTheEnd<ApaProgram>(); }

void skip(benchmark::State& state, const QString& fault)
{
    static std::string message;
    message = fault.toStdString();
    state.SkipWithError(message.c_str());
}

// The new work typed into the form; its author sorts after every listed one
// and is named nowhere in the text, so the caret's citation is the whole
// one.
const std::pair<const char*, const char*> kNewBook[] = {
    {"Author,author", "Zetaaaa, Z."},
    {"Title,title", "Owls of the north"},
    {"Publisher,publisher", "Lakeside Press"},
    {"Place", "Chicago, IL"},
    {"Year,year", "2001"},
};
const QString kCitation = QStringLiteral("(Zetaaaa, 2001)");

// The paper of the size asked for last, the form open on the new book; a new
// size closes both and builds the next.
struct Paper {
    int size = -1;
    word::DocumentPtr doc;
    std::unique_ptr<ReferencePaper> paper;
    QDialog* form = nullptr;
};

Paper& shownPaper() { return bench::keptToTheEnd<Paper>(); }

QLineEdit* field(QDialog* form, const QString& tag)
{
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isVisibleTo(form) && forms::tag(e) == tag)
            return e;
    return nullptr;
}

// The text of the form's citation pane (the leftmost of its two panes) or
// of its entry pane.
QString pane(QDialog* form, bool citation)
{
    forms::RichTextBox* found = nullptr;
    for (forms::RichTextBox* box : form->findChildren<forms::RichTextBox*>())
        if (box->window() == form && (!found || (box->x() < found->x()) == citation))
            found = box;
    return found ? found->toPlainText() : QString();
}
QString citationPane(QDialog* form) { return pane(form, true); }

// N paragraphs of text and 4N/5 entries in the reference list; the caret at
// the end of the last paragraph.
QString fill(Paper& p, int n)
{
    word::RangePtr body = p.paper->bodyParagraph();
    if (!body)
        return QStringLiteral("the paper has no body paragraph");
    const int entries = n * 4 / 5;
    const int start = body->Start();
    QString text;
    for (int k = 0; k < n; ++k)
        text += QStringLiteral("As %1 (1998) shows, the rivers change their beds (%2, 1998).\r")
                    .arg(ReferencePaper::surname(k % entries), ReferencePaper::surname((k + 1) % entries));
    p.doc->Range(start, start)->InsertBefore(text);
    const int caret = start + int(text.size()) - 1;
    const int heading = p.doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int listStart = p.doc->Range(heading, heading)->Paragraphs()->Item(1)->Range()->End();
    QString list;
    for (int k = 0; k < entries; ++k)
        list += QStringLiteral("%1, A. (1998). The rivers of %2. Chicago, IL: Lakeside Press.\r")
                    .arg(ReferencePaper::surname(k), ReferencePaper::letters(k));
    word::RangePtr listed = p.doc->Range(listStart, listStart);
    listed->InsertBefore(list);
    listed->setStyle(QStringLiteral("Bibliographic Reference"));
    p.doc->Range(caret, caret)->Select();
    return {};
}

QString openFormOnNewBook(Paper& p)
{
    if (QString fault = p.paper->openFormOnNewEntry(); !fault.isEmpty())
        return fault;
    p.form = ReferencePaper::referenceForm();
    if (!p.form)
        return QStringLiteral("the reference form did not open");
    for (const auto& [tag, value] : kNewBook)
        if (QString fault = test::typeIntoField(field(p.form, QString::fromLatin1(tag)), QString::fromLatin1(value));
            !fault.isEmpty())
            return fault;
    host::drainEvents(10000);
    if (const QString shown = citationPane(p.form); shown != kCitation)
        return QStringLiteral("the citation pane shows \"%1\", not %2").arg(shown, kCitation);
    return {};
}

QString paperOf(int n)
{
    Paper& p = shownPaper();
    if (p.size == n)
        return {};
    p.size = -1;
    host::HostApplication& host = *program().host;
    if (p.paper)
        if (QString fault = p.paper->closeOpenForm(); !fault.isEmpty())
            return fault;
    for (int i = host.Documents()->Count(); i >= 1; --i)
        host.Documents()->Item(i)->Close(word::wdDoNotSaveChanges);
    host::drainEvents(10000);
    p.doc = host.Documents()->Add();
    host.templateModule().start();
    p.paper = std::make_unique<ReferencePaper>(host, p.doc);
    if (QString fault = p.paper->setUp(); !fault.isEmpty())
        return fault;
    if (QString fault = fill(p, n); !fault.isEmpty())
        return fault;
    if (QString fault = openFormOnNewBook(p); !fault.isEmpty())
        return fault;
    p.size = n;
    return {};
}

// The widget the keys go to: the focused one, or the field where the
// platform activates no window.
QWidget* keyTarget(QLineEdit* e) { return e->window()->isActiveWindow() ? QApplication::focusWidget() : e; }

// Keystrokes into the field of `tag`, the citation pane on or off; the
// letter goes before the field's first comma (in the author's surname), or
// at its end.
void keystroke(benchmark::State& state, const char* tag, bool withCitation)
{
    const int n = int(state.range(0));
    QString fault = paperOf(n);
    Paper& p = shownPaper();
    if (fault.isEmpty())
        fault = p.paper->chooseOutput(withCitation ? ReferencePaper::NoteAndEntry : ReferencePaper::EntryOnly);
    QLineEdit* e = fault.isEmpty() ? field(p.form, QString::fromLatin1(tag)) : nullptr;
    if (fault.isEmpty() && !e)
        fault = QStringLiteral("the form has no field %1").arg(QString::fromLatin1(tag));
    if (!fault.isEmpty()) {
        skip(state, fault);
        return;
    }
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    const QString before = e->text();
    QTest::keyClick(keyTarget(e), Qt::Key_Home);
    const qsizetype comma = before.indexOf(QLatin1Char(','));
    for (qsizetype i = 0; i < (comma < 0 ? before.size() : comma); ++i)
        QTest::keyClick(keyTarget(e), Qt::Key_Right);
    const int boxes = program().boxes;
    bool longer = false;
    bool rendered = false;
    for (auto _ : state) {
        longer = !longer;
        QTest::keyClick(keyTarget(e), longer ? Qt::Key_S : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        if (!rendered) {
            // The keystroke rendered the entry anew.
            state.PauseTiming();
            rendered = pane(p.form, false).contains(e->text());
            state.ResumeTiming();
        }
    }
    if (longer) {
        QTest::keyClick(keyTarget(e), Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    if (!rendered)
        fault = QStringLiteral("the entry pane did not show the typed letter");
    else if (e->text() != before)
        fault = QStringLiteral("the keys did not reach the field %1").arg(QString::fromLatin1(tag));
    else if (program().boxes != boxes)
        fault = QStringLiteral("a message box was shown");
    else if (withCitation && citationPane(p.form) != kCitation)
        fault = QStringLiteral("the citation pane shows \"%1\"").arg(citationPane(p.form));
    if (!fault.isEmpty())
        skip(state, fault);
}

// Both panes rendered by the form, as a keystroke ends, without the key
// event and the entry's update before it; the citation pane on or off.
void render(benchmark::State& state, bool withCitation)
{
    QString fault = paperOf(int(state.range(0)));
    Paper& p = shownPaper();
    if (fault.isEmpty())
        fault = p.paper->chooseOutput(withCitation ? ReferencePaper::NoteAndEntry : ReferencePaper::EntryOnly);
    auto* form = dynamic_cast<reference::FootnoteForm*>(p.form);
    if (fault.isEmpty() && !form)
        fault = QStringLiteral("the shown form is not the reference form");
    if (!fault.isEmpty()) {
        skip(state, fault);
        return;
    }
    const int boxes = program().boxes;
    for (auto _ : state)
        form->updatePreviewPanes(true, true);
    if (program().boxes != boxes)
        skip(state, QStringLiteral("a message box was shown"));
    else if (withCitation && citationPane(p.form) != kCitation)
        skip(state, QStringLiteral("the citation pane shows \"%1\"").arg(citationPane(p.form)));
}

void readParagraphs(benchmark::State& state)
{
    if (QString fault = paperOf(int(state.range(0))); !fault.isEmpty()) {
        skip(state, fault);
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readEveryParagraph(shownPaper().doc));
}

constexpr int kRounds = 3;

const bool registered = [] {
    for (int round = 0; round < kRounds; ++round) {
        for (int n : {25, 50, 100}) {
            const auto add = [n](const char* name, auto run, int iterations = 40) {
                benchmark::RegisterBenchmark(name, run)->Arg(n)->Iterations(iterations)->Unit(benchmark::kMicrosecond);
            };
            const auto title = [](benchmark::State& s) { keystroke(s, "Title,title", true); };
            const auto author = [](benchmark::State& s) { keystroke(s, "Author,author", true); };
            add("Keystroke/CitationPaneOff", [](benchmark::State& s) { keystroke(s, "Title,title", false); });
            add("Keystroke/Title", title);
            add("Keystroke/Author", author);
            add(
                "Render/CitationPaneOff", [](benchmark::State& s) { render(s, false); }, 200);
            add(
                "Render/BothPanes", [](benchmark::State& s) { render(s, true); }, 200);
            add("Walk/ReadParagraphs", readParagraphs);
            add("Walk/Title", title);
            add("Walk/Author", author);
        }
    }
    return true;
}();

}  // namespace
