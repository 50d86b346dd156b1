#include "platform/word/om/Footnotes.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Targets.h"

#include <algorithm>

namespace quillo::word {

namespace ch = model::ch;

namespace {

bool isReference(model::DocumentModel& m, const model::Story& main, int pos, bool endnote)
{
    if (main.at(pos) != QChar(ch::NoteReference))
        return false;
    const model::Special* s = m.object(main.attr(pos).obj);
    return s && s->kind == model::Special::NoteReference && s->endnote == endnote;
}

// The text of note k (from 0) in its story: after its reference mark and
// without its last paragraph mark.
std::pair<int, int> noteTextSpan(model::DocumentModel& m, bool endnote, int k)
{
    model::NoteStory& ns = m.notes(endnote);
    auto [from, to] = model::noteSpan(ns, k);
    int s = from;
    if (s < to && ns.story.at(s) == QChar(ch::NoteReference))
        ++s;
    return {s, std::max(s, to - 1)};
}

quint32 withCharStyle(model::DocumentModel& m, quint32 run, int builtin)
{
    pugi::xml_node style = model::StyleSheet(m).byBuiltin(builtin);
    model::RunFormat f = m.runFormats.at(run);
    f.setVal("w:rStyle", model::StyleSheet::idOf(style));
    return m.runFormats.intern(f);
}

quint32 withParaStyle(model::DocumentModel& m, int builtin)
{
    pugi::xml_node style = model::StyleSheet(m).byBuiltin(builtin);
    model::ParaFormat f;
    f.setVal("w:pStyle", model::StyleSheet::idOf(style));
    return m.paraFormats.intern(f);
}

}  // namespace

Footnote::Footnote(DocumentPtr doc, bool endnote, int referencePos)
    : doc_(std::move(doc)), endnote_(endnote), ref_(doc_->model().main().track(referencePos, referencePos + 1))
{
}

int Footnote::noteIndex() const
{
    doc_->ensureOpen();
    model::DocumentModel& m = doc_->model();
    if (ref_->start >= m.main().length() || !isReference(m, m.main(), ref_->start, endnote_))
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Footnote"));
    return model::noteIndexOfReference(m, ref_->start);
}

int Footnote::Index() const { return noteIndex() + 1; }

RangePtr Footnote::Range() const
{
    const auto [s, e] = noteTextSpan(doc_->model(), endnote_, noteIndex());
    return std::make_shared<word::Range>(doc_, &doc_->model().notes(endnote_).story, s, e);
}

RangePtr Footnote::Reference() const
{
    noteIndex();
    model::DocumentModel& m = doc_->model();
    const model::Story& main = m.main();
    int end = ref_->start + 1;
    // A custom mark follows the reference character; the note repeats it at
    // its start in the reference's own run, which tells its length (text
    // typed after the mark in the main text may share the mark's run).
    const model::Special* s = m.object(main.attr(ref_->start).obj);
    if (s && (s->xml.contains("customMarkFollows=\"1\"") || s->xml.contains("customMarkFollows=\"true\""))) {
        const model::NoteStory& ns = m.notes(endnote_);
        auto [from, to] = model::noteSpan(ns, noteIndex());
        int n = 0;
        while (from + n < to - 1 && ns.story.attr(from + n).run == ns.story.attr(from).run &&
               !ns.story.at(from + n).isSpace() && ns.story.at(from + n).unicode() >= 32)
            ++n;
        const quint32 run = main.attr(ref_->start).run;
        while (n-- > 0 && end < main.length() - 1 && main.attr(end).run == run && !main.attr(end).obj &&
               !main.isParagraphEnd(end))
            ++end;
    }
    return std::make_shared<word::Range>(doc_, &doc_->model().main(), ref_->start, end);
}

void Footnote::Delete()
{
    noteIndex();
    model::deleteText(doc_->model(), doc_->model().main(), ref_->start, ref_->start + 1);
}

Footnotes::Footnotes(DocumentPtr doc, bool endnote, int start, int end)
    : doc_(std::move(doc)), endnote_(endnote), span_(doc_->model().main().track(start, end))
{
}

std::span<const int> Footnotes::references() const
{
    doc_->ensureOpen();
    // The document keeps its note references in order until the main text
    // changes: counting or walking the notes by index is a binary search.
    // The document's own collection covers every reference: its ends are
    // those of the list, with no search.
    const std::vector<int>& refs = doc_->model().noteReferences(endnote_).values();
    const auto first = refs.empty() || span_->start <= refs.front()
                           ? refs.begin()
                           : std::lower_bound(refs.begin(), refs.end(), span_->start);
    const auto last =
        first == refs.end() || refs.back() < span_->end ? refs.end() : std::lower_bound(first, refs.end(), span_->end);
    return {first, last};
}

int Footnotes::Count() const { return int(references().size()); }

FootnotePtr Footnotes::Item(int index) const
{
    const std::span<const int> refs = references();
    if (index < 1 || size_t(index) > refs.size())
        throw noSuchMember(endnote_ ? QStringLiteral("Endnotes") : QStringLiteral("Footnotes"));
    return std::make_shared<Footnote>(doc_, endnote_, refs[size_t(index - 1)]);
}

std::pair<int, int> Footnotes::textSpan(int index) const
{
    const std::span<const int> refs = references();
    if (index < 1 || size_t(index) > refs.size())
        throw noSuchMember(endnote_ ? QStringLiteral("Endnotes") : QStringLiteral("Footnotes"));
    model::DocumentModel& m = doc_->model();
    const int ref = refs[size_t(index - 1)];
    if (ref >= m.main().length() || !isReference(m, m.main(), ref, endnote_))
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Footnote"));
    // The reference's place in the document's list of its kind is the
    // note's index (noteIndexOfReference): the span lies in that list.
    const int k = int(&refs[size_t(index - 1)] - m.noteReferences(endnote_).values().data());
    return noteTextSpan(m, endnote_, k);
}

QString Footnotes::textOf(int start, int end) const
{
    doc_->ensureOpen();
    const model::Story& story = doc_->model().notes(endnote_).story;
    const int to = std::clamp(end, 0, story.length());
    return model::visibleText(story, std::clamp(start, 0, to), to);
}

int Footnotes::plainCharacters(int start, int end, std::span<QChar> out) const
{
    doc_->ensureOpen();
    const model::Story& story = doc_->model().notes(endnote_).story;
    const int to = std::clamp(end, 0, story.length());
    const int from = std::clamp(start, 0, to);
    const int n = int(std::min<size_t>(size_t(to - from), out.size()));
    // visibleText hides the fields that begin in what it reads and puts a
    // paragraph mark before each cell mark: with neither, it gives the
    // characters as they stand.
    const model::FieldList& fields = story.fields();
    const size_t k = fields.lowerBound(from);
    if (k < fields.size() && fields[k].begin < from + n)
        return -1;
    for (int i = 0; i < n; ++i) {
        const QChar c = story.at(from + i);
        if (c == QChar(ch::CellMark))
            return -1;
        out[size_t(i)] = c;
    }
    return n;
}

QString Footnotes::formattingKeyOf(int start, int end) const
{
    doc_->ensureOpen();
    return word::formattingKeyOf(doc_->model(), doc_->model().notes(endnote_).story, start, end);
}

KeptReadings::Reading Footnotes::readingOf(int start, int end) const
{
    doc_->ensureOpen();
    return word::readingOf(doc_->model(), doc_->model().notes(endnote_).story, start, end);
}

RangePtr Footnotes::rangeOf(int start, int end) const
{
    doc_->ensureOpen();
    return std::make_shared<word::Range>(doc_, &doc_->model().notes(endnote_).story, start, end);
}

const KeptReadings::Reading* Footnotes::kept(KeptReadings& readings, int start, int end) const
{
    doc_->ensureOpen();
    return readings.find(*doc_, doc_->model().notes(endnote_).story, start, end);
}

void Footnotes::keep(KeptReadings& readings, int start, int end, KeptReadings::Reading reading) const
{
    doc_->ensureOpen();
    readings.keep(*doc_, doc_->model().notes(endnote_).story, start, end, std::move(reading));
}

FootnotePtr Footnotes::Add(const RangePtr& range, const QString& reference, const QString& text)
{
    doc_->ensureOpen();
    if (!range)
        throw Error::objectRequired(QStringLiteral("Footnotes.Add"));
    model::DocumentModel& m = doc_->model();
    model::Story& main = m.main();
    if (&range->story() != &main)
        throw wordError(wdErrCommandFailed, QStringLiteral("A note can only be added to the main text."),
                        QStringLiteral("Footnotes"));
    const char* tag = endnote_ ? "w:endnoteReference" : "w:footnoteReference";
    // Word moves the selection into a note added at the selection.
    auto selection = doc_->selection();
    const bool atSelection = selection->StoryType() == range->StoryType() && selection->Start() == range->Start() &&
                             selection->End() == range->End();
    auto [from, to] = model::deleteText(m, main, range->Start(), range->End());
    Q_UNUSED(to);
    const int p = std::min(from, main.length() - 1);

    // The reference mark in the main text.
    model::CharAttr refAttr = model::insertionAttr(m, main, p);
    refAttr.run = withCharStyle(m, refAttr.run, endnote_ ? -43 : -39);
    model::Special ref(model::Special::NoteReference, QByteArray("<") + tag +
                                                          (reference.isEmpty() ? "" : " w:customMarkFollows=\"1\"") +
                                                          " w:id=\"0\"/>");
    ref.endnote = endnote_;
    model::CharAttr mark = refAttr;
    mark.obj = m.addObject(std::move(ref));
    std::vector<model::CharAttr> attrs{mark};
    attrs.insert(attrs.end(), size_t(reference.size()), refAttr);
    main.insert(p, QChar(ch::NoteReference) + reference, attrs);
    const int k = model::noteIndexOfReference(m, p);

    // The note's text in the note story, at its place among the others.
    model::NoteStory& ns = m.notes(endnote_);
    model::Story& story = ns.story;
    auto& starts = story.noteStarts();
    const int at = size_t(k) < starts.size() ? starts[size_t(k)] : story.length() - 1;
    model::CharAttr noteRun;
    noteRun.run = withCharStyle(m, 0, endnote_ ? -43 : -39);
    model::CharAttr body;
    model::CharAttr paraMark;
    paraMark.para = withParaStyle(m, endnote_ ? -44 : -30);
    QString chars;
    std::vector<model::CharAttr> noteAttrs;
    if (reference.isEmpty()) {
        model::Special nm(model::Special::NoteMark,
                          endnote_ ? QByteArray("<w:endnoteRef/>") : QByteArray("<w:footnoteRef/>"));
        nm.endnote = endnote_;
        model::CharAttr a = noteRun;
        a.obj = m.addObject(std::move(nm));
        chars += QChar(ch::NoteReference);
        noteAttrs.push_back(a);
    } else {
        chars += reference;
        noteAttrs.insert(noteAttrs.end(), size_t(reference.size()), noteRun);
    }
    const QString content = QLatin1Char(' ') + model::storyCharacters(text);
    chars += content;
    for (QChar c : content)
        noteAttrs.push_back(c == QChar(ch::ParagraphMark) ? paraMark : body);
    chars += QChar(ch::ParagraphMark);
    noteAttrs.push_back(paraMark);
    story.insert(at, chars, noteAttrs);
    // The notes after the new one begin later now; the new one begins at `at`.
    for (size_t j = size_t(k); j < starts.size() && starts[j] == at; ++j)
        starts.set(j, at + int(chars.size()));
    starts.insertAt(size_t(k), &at, &at + 1);
    ns.noteAttrs.insert(size_t(k), {});
    range->SetRange(p, p + 1 + int(reference.size()));
    // A mark in the text is always raised: where the note reference style
    // was made level (notes that open with a full-size number), the mark
    // keeps its raise as its own formatting.
    if (range->Font()->Superscript() == 0)
        range->Font()->setSuperscript(-1);
    auto note = std::make_shared<Footnote>(doc_, endnote_, p);
    if (atSelection) {
        RangePtr text = note->Range();
        text->Collapse(0);
        text->Select();
    }
    return note;
}

}  // namespace quillo::word
