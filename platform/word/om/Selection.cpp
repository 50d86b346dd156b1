#include "platform/word/om/Selection.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Tables.h"

namespace quillo::word {

namespace ch = model::ch;

int Selection::Start() const { return range_->Start(); }
int Selection::End() const { return range_->End(); }
void Selection::setStart(int pos) { range_->setStart(pos); }
void Selection::setEnd(int pos) { range_->setEnd(pos); }
void Selection::SetRange(int start, int end) { range_->SetRange(start, end); }
int Selection::StoryType() const { return range_->StoryType(); }
RangePtr Selection::Range() const { return range_->Duplicate(); }
model::Story& Selection::story() const { return range_->story(); }
// The document holds its selection, so the selection's range only refers to the document.
Selection::Selection(RangePtr range) : range_(range->Duplicate()) { range_->releaseDocument(); }
void Selection::select(const RangePtr& range)
{
    range_ = range->Duplicate();
    range_->releaseDocument();
}

QString Selection::Text() const { return range_->Text(); }
void Selection::setText(const QString& text) { range_->setText(text); }

void Selection::TypeParagraph() { TypeText(QStringLiteral("\r")); }

void Selection::TypeBackspace()
{
    if (range_->End() > range_->Start()) {
        range_->Delete();
        return;
    }
    if (range_->Start() == 0)
        return;
    const int p = range_->Start();
    model::deleteText(range_->Document()->model(), range_->story(), p - 1, p);
}

void Selection::InsertAfter(const QString& text) { range_->InsertAfter(text); }
void Selection::InsertBefore(const QString& text) { range_->InsertBefore(text); }
void Selection::InsertParagraphAfter() { range_->InsertParagraphAfter(); }

void Selection::InsertBreak(int type)
{
    DocumentPtr doc = range_->Document();
    model::DocumentModel& m = doc->model();
    model::Story& story = range_->story();
    if (type == wdLineBreak) {
        TypeText(QString(QChar(ch::LineBreak)));
        return;
    }
    if (type == wdPageBreak || type == wdColumnBreak) {
        auto [from, to] = model::deleteText(m, story, range_->Start(), range_->End());
        Q_UNUSED(to);
        model::CharAttr a = model::insertionAttr(m, story, from);
        story.insert(std::min(from, story.length() - 1),
                     QString(QChar(type == wdPageBreak ? ch::PageBreak : ch::ColumnBreak)), a);
        range_->SetRange(from + 1, from + 1);
        return;
    }
    if (type < wdSectionBreakNextPage || type > wdSectionBreakOddPage)
        throw Error::invalidProcedureCall(QStringLiteral("Selection.InsertBreak"));
    if (story.type() != model::StoryType::MainText || story.attr(std::min(range_->Start(), story.length() - 1)).inTable)
        throw wordError(wdErrCommandFailed, QStringLiteral("A section break cannot be inserted here."),
                        QStringLiteral("Selection.InsertBreak"));
    auto [from, to] = model::deleteText(m, story, range_->Start(), range_->End());
    Q_UNUSED(to);
    const int p = std::min(from, story.length() - 1);
    // The new mark ends the text before it as a section of its own, with the
    // current section's page setup and headers; the section after it follows
    // the new one's headers (linked to previous), as Word does.
    quint32 currentObj = 0;
    for (const auto& [mark, obj] : Sections::marks(*doc))
        if (mark >= p) {
            currentObj = obj;
            break;
        }
    model::Special* current = m.editObject(currentObj);
    model::Special fresh(model::Special::Section, QByteArray());
    if (current) {
        fresh.section = current->section;
        fresh.sectionAttrs = current->sectionAttrs;
    }
    fresh.section.remove("w:type");
    if (type != wdSectionBreakNextPage)
        fresh.section.setVal("w:type", type == wdSectionBreakContinuous ? QStringLiteral("continuous")
                                       : type == wdSectionBreakEvenPage ? QStringLiteral("evenPage")
                                                                        : QStringLiteral("oddPage"));
    if (current)
        current->section.removeIf(
            [](const model::PropElement& e) { return e.name == "w:headerReference" || e.name == "w:footerReference"; });
    model::CharAttr a;
    const int end = story.paragraphEnd(p);
    a.para = story.attr(end).para;
    a.run = story.attr(end).run;
    a.sectionMark = true;
    a.obj = m.addObject(std::move(fresh));
    story.insert(p, QString(QChar(ch::PageBreak)), a);
    m.formatEdits++;
    range_->SetRange(p + 1, p + 1);
}

int Selection::Delete() { return range_->Delete(); }
void Selection::Collapse(int direction) { range_->Collapse(direction); }
void Selection::WholeStory() { range_->SetRange(0, range_->StoryLength()); }
int Selection::Expand(int unit) { return range_->Expand(unit); }

int Selection::MoveRight(int unit, int count, int extend)
{
    if (extend && extendBlock(count))
        return count;
    if (extend)
        return range_->MoveEnd(unit, count);
    if (count <= 0)
        return 0;
    int moved = 0;
    if (range_->End() > range_->Start()) {
        range_->Collapse(wdCollapseEnd);
        moved = 1;
    }
    if (count > moved)
        moved += range_->Move(unit, count - moved);
    return moved;
}

int Selection::MoveLeft(int unit, int count, int extend)
{
    if (extend)
        return -range_->MoveStart(unit, -count);
    if (count <= 0)
        return 0;
    int moved = 0;
    if (range_->End() > range_->Start()) {
        range_->Collapse(wdCollapseStart);
        moved = 1;
    }
    if (count > moved)
        moved += -range_->Move(unit, -(count - moved));
    return moved;
}

int Selection::Move(int unit, int count) { return range_->Move(unit, count); }
int Selection::MoveEnd(int unit, int count) { return range_->MoveEnd(unit, count); }
int Selection::MoveStart(int unit, int count) { return range_->MoveStart(unit, count); }
bool Selection::InRange(const RangePtr& range) const { return range_->InRange(range); }

ParagraphFormatPtr Selection::ParagraphFormat() const { return range_->ParagraphFormat(); }
StylePtr Selection::Style() const { return range_->Style(); }
void Selection::setStyle(const StylePtr& style) { range_->setStyle(style); }
void Selection::setStyle(const QString& nameOrBuiltin) { range_->setStyle(nameOrBuiltin); }
ParagraphsPtr Selection::Paragraphs() const { return range_->Paragraphs(); }
FieldsPtr Selection::Fields() const { return range_->Fields(); }
SectionsPtr Selection::Sections() const { return range_->Sections(); }
BookmarksPtr Selection::Bookmarks() const { return range_->Bookmarks(); }
FootnotesPtr Selection::Footnotes() const { return range_->Footnotes(); }
FootnotesPtr Selection::Endnotes() const { return range_->Endnotes(); }
std::shared_ptr<word::Tables> Selection::Tables() const { return range_->Tables(); }
FindPtr Selection::Find() const { return range_->Find(); }

}  // namespace quillo::word
