#include "platform/word/om/References.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Targets.h"

#include <algorithm>

namespace quillo::word {

namespace ch = model::ch;

// ------------------------------------------------------------ caption labels

CaptionLabelData& CaptionLabel::data() const
{
    for (CaptionLabelData& d : *labels_)
        if (d.name == name_)
            return d;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("CaptionLabel"));
}

void CaptionLabel::setPosition(int v)
{
    if (v != wdCaptionPositionAbove && v != wdCaptionPositionBelow)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("CaptionLabel"));
    data().position = v;
}

void CaptionLabel::setNumberStyle(int v) { data().numberStyle = v; }

void CaptionLabel::Delete()
{
    if (data().builtIn)
        throw wordError(wdErrCommandFailed, QStringLiteral("A built-in caption label cannot be deleted."),
                        QStringLiteral("CaptionLabel"));
    std::erase_if(*labels_, [&](const CaptionLabelData& d) { return d.name == name_; });
}

CaptionLabels::CaptionLabels() : labels_(std::make_shared<std::vector<CaptionLabelData>>())
{
    labels_->push_back({QStringLiteral("Equation"), true, wdCaptionPositionBelow, 0});
    labels_->push_back({QStringLiteral("Figure"), true, wdCaptionPositionBelow, 0});
    labels_->push_back({QStringLiteral("Table"), true, wdCaptionPositionAbove, 0});
}

CaptionLabelPtr CaptionLabels::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("CaptionLabels"));
    return std::make_shared<CaptionLabel>(labels_, (*labels_)[size_t(index - 1)].name);
}

CaptionLabelPtr CaptionLabels::Item(const QString& name) const
{
    if (!exists(name))
        throw noSuchMember(QStringLiteral("CaptionLabels"));
    return std::make_shared<CaptionLabel>(labels_, name);
}

bool CaptionLabels::exists(const QString& name) const
{
    return std::any_of(labels_->begin(), labels_->end(), [&](const CaptionLabelData& d) { return d.name == name; });
}

CaptionLabelPtr CaptionLabels::Add(const QString& name)
{
    // Word's limit for a label: not blank, at most 40 characters.
    if (name.trimmed().isEmpty() || name.size() > 40)
        throw wordError(wdErrBadParameter, QStringLiteral("The caption label is not valid."),
                        QStringLiteral("CaptionLabels"));
    if (!exists(name))
        labels_->push_back({name, false, wdCaptionPositionBelow, 0});
    return std::make_shared<CaptionLabel>(labels_, name);
}

QStringList CaptionLabels::saveState() const
{
    QStringList out;
    for (const CaptionLabelData& d : *labels_)
        if (!d.builtIn)
            out << d.name;
    return out;
}

void CaptionLabels::restoreState(const QStringList& names)
{
    for (const QString& n : names)
        if (!n.trimmed().isEmpty() && n.size() <= 40 && !exists(n))
            labels_->push_back({n, false, wdCaptionPositionBelow, 0});
}

CaptionLabelsPtr Application::CaptionLabels()
{
    if (!captionLabels_)
        captionLabels_ = std::make_shared<word::CaptionLabels>();
    return captionLabels_;
}

QString AutoCaptions::Name(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("AutoCaptions"));
    return autoInsert_[size_t(index - 1)].first;
}

bool AutoCaptions::AutoInsert(int index) const
{
    Name(index);
    return autoInsert_[size_t(index - 1)].second;
}

void AutoCaptions::setAutoInsert(int index, bool on)
{
    Name(index);
    autoInsert_[size_t(index - 1)].second = on;
}

void AutoCaptions::CancelAutoInsert()
{
    for (auto& a : autoInsert_)
        a.second = false;
}

AutoCaptionsPtr Application::AutoCaptions()
{
    if (!autoCaptions_)
        autoCaptions_ = std::make_shared<word::AutoCaptions>();
    return autoCaptions_;
}

// ------------------------------------------------------------ hyperlinks

Hyperlink::Hyperlink(DocumentPtr doc, model::Story* story, int start, int end, quint32 link)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end)), link_(link)
{
}

QString Hyperlink::Address() const
{
    doc_->ensureOpen();
    return doc_->model().hyperlinks.at(link_).target;
}

QString Hyperlink::SubAddress() const { return doc_->model().hyperlinks.at(link_).value("w:anchor"); }

QString Hyperlink::TextToDisplay() const { return model::visibleText(*story_, span_->start, span_->end); }

RangePtr Hyperlink::Range() const { return std::make_shared<word::Range>(doc_, story_, span_->start, span_->end); }

void Hyperlink::Delete()
{
    doc_->ensureOpen();
    story_->editAttrs(span_->start, std::min(span_->end, story_->length()), [this](model::CharAttr& a) {
        if (a.link == link_)
            a.link = 0;
    });
    story_->touchFormatting();
}

Hyperlinks::Hyperlinks(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

std::vector<Hyperlinks::Span> Hyperlinks::spans() const
{
    doc_->ensureOpen();
    std::vector<Span> out;
    const int n = story_->length();
    for (int i = 0; i < n;) {
        const quint32 l = story_->attr(i).link;
        if (!l) {
            ++i;
            continue;
        }
        int e = i;
        while (e < n && story_->attr(e).link == l)
            ++e;
        const bool in = span_->start == span_->end ? (i <= span_->start && span_->start <= e)
                                                   : (i < span_->end && e > span_->start);
        if (in)
            out.push_back({i, e, l});
        i = e;
    }
    return out;
}

int Hyperlinks::Count() const { return int(spans().size()); }

HyperlinkPtr Hyperlinks::Item(int index) const
{
    const auto s = spans();
    if (index < 1 || size_t(index) > s.size())
        throw noSuchMember(QStringLiteral("Hyperlinks"));
    const Span& sp = s[size_t(index - 1)];
    return std::make_shared<Hyperlink>(doc_, story_, sp.start, sp.end, sp.link);
}

HyperlinkPtr Hyperlinks::Add(const RangePtr& anchor, const QString& address, const QString& subAddress,
                             const QString& screenTip, const QString& textToDisplay)
{
    doc_->ensureOpen();
    if (!anchor)
        throw Error::objectRequired(QStringLiteral("Hyperlinks.Add"));
    if (address.isEmpty() && subAddress.isEmpty())
        throw wordError(wdErrBadParameter, QStringLiteral("The hyperlink address is not valid."),
                        QStringLiteral("Hyperlinks"));
    model::DocumentModel& m = doc_->model();
    model::Story& st = anchor->story();
    if (!textToDisplay.isEmpty() || anchor->Start() == anchor->End())
        anchor->setText(textToDisplay.isEmpty() ? (address.isEmpty() ? subAddress : address) : textToDisplay);
    model::Hyperlink h;
    // The address's relationship is made on save, in the relationships of
    // the part the story is kept in (the main part, a header, the notes).
    h.target = address;
    if (!subAddress.isEmpty())
        h.attrs.emplace_back("w:anchor", subAddress);
    if (!screenTip.isEmpty())
        h.attrs.emplace_back("w:tooltip", screenTip);
    h.attrs.emplace_back("w:history", QStringLiteral("1"));
    const quint32 link = m.hyperlinks.intern(h);
    const int s = anchor->Start(), e = anchor->End();
    for (int i = s; i < e; ++i)
        if (!st.isParagraphEnd(i))
            st.editAttr(i, [&](auto& c) { c.link = link; });
    st.touchFormatting();
    // The text takes Word's Hyperlink character style (blue, underlined, when new).
    model::StyleSheet sheet(m);
    pugi::xml_node linkStyle = sheet.byBuiltin(wdStyleHyperlink);
    const QString styleId = model::StyleSheet::idOf(linkStyle);
    if (!linkStyle.child("w:rPr")) {
        model::PropertyBag look(model::PropKind::Run);
        look.setVal("w:color", QStringLiteral("0563C1"));
        look.setVal("w:u", QStringLiteral("single"));
        sheet.setRunProps(styleId, look);
    }
    RangeRunTarget(doc_, &st, st.track(s, e)).update([&](model::PropertyBag& b) { b.setVal("w:rStyle", styleId); });
    return std::make_shared<Hyperlink>(doc_, &st, s, e, link);
}

HyperlinksPtr Document::Hyperlinks()
{
    ensureOpen();
    return std::make_shared<word::Hyperlinks>(shared_from_this(), &model_->main(), 0, model_->main().length());
}

HyperlinksPtr Range::Hyperlinks()
{
    ensureOpen();
    return std::make_shared<word::Hyperlinks>(Document(), &story(), Start(), End());
}

// ------------------------------------------------------------ cross-reference items

namespace {

// The prefix of the hidden bookmarks a cross-reference points at.
constexpr QLatin1StringView kRefPrefix{"_Ref"};

// What an item of GetCrossReferenceItems stands for.
struct RefItem {
    QString text;
    int start = 0;  // the text a cross-reference bookmarks
    int end = 0;
    QString bookmark;  // a bookmark's own name (type 2)
};

std::vector<RefItem> referenceItems(Document& doc, int type)
{
    std::vector<RefItem> items;
    model::Story& st = doc.model().main();
    switch (type) {
    case wdRefTypeNumberedItem:
        for (const auto& [text, mark] : lists::numberedItems(doc))
            items.push_back({text, st.paragraphStart(mark), mark, {}});
        break;
    case wdRefTypeHeading:
        for (int pos = 0; pos < st.length();) {
            const int mark = st.paragraphEnd(pos);
            const int start = pos;
            pos = mark + 1;
            if (toc::outlineLevel(doc, st, mark) > 9)
                continue;
            const QString text = model::visibleText(st, start, mark).trimmed();
            if (!text.isEmpty())
                items.push_back({text, start, mark, {}});
        }
        break;
    case wdRefTypeBookmark: {
        auto b = doc.Bookmarks();
        for (int i = 1; i <= b->Count(); ++i) {
            auto bm = b->Item(i);
            items.push_back({bm->Name(), bm->Start(), bm->End(), bm->Name()});
        }
        break;
    }
    case wdRefTypeFootnote:
    case wdRefTypeEndnote: {
        auto notes = type == wdRefTypeFootnote ? doc.Footnotes() : doc.Endnotes();
        for (int i = 1; i <= notes->Count(); ++i) {
            auto n = notes->Item(i);
            auto ref = n->Reference();
            items.push_back({QString::number(i) + QLatin1Char(' ') + n->Range()->Text(), ref->Start(), ref->End(), {}});
        }
        break;
    }
    default:
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("GetCrossReferenceItems"));
    }
    return items;
}

std::vector<RefItem> captionItems(Document& doc, const QString& label)
{
    std::vector<RefItem> items;
    model::Story& st = doc.model().main();
    for (const model::FieldSpan& f : st.fields()) {
        const QStringList w = model::fieldCodeWords(model::fieldCodeOf(st, f));
        if (w.size() < 2 || w[0].compare(QLatin1String("SEQ"), Qt::CaseInsensitive) != 0 ||
            w[1].compare(label, Qt::CaseInsensitive) != 0)
            continue;
        const int start = st.paragraphStart(f.begin);
        const int mark = st.paragraphEnd(f.begin);
        items.push_back({model::visibleText(st, start, mark), start, mark, {}});
    }
    return items;
}

StringArray toArray(const std::vector<RefItem>& items)
{
    QList<QString> texts;
    for (const RefItem& i : items)
        texts << i.text;
    return StringArray::fromList(texts, 1);
}

}  // namespace

StringArray Document::GetCrossReferenceItems(int referenceType)
{
    ensureOpen();
    return toArray(referenceItems(*this, referenceType));
}

StringArray Document::GetCrossReferenceItems(const QString& captionLabel)
{
    ensureOpen();
    return toArray(captionItems(*this, captionLabel));
}

// ------------------------------------------------------------ captions and cross-references

void Range::InsertCaption(const QString& label, const QString& title, int position, bool excludeLabel)
{
    ensureOpen();
    DocumentPtr doc = Document();
    if (label.trimmed().isEmpty())
        throw wordError(wdErrBadParameter, QStringLiteral("The caption label is not valid."),
                        QStringLiteral("InsertCaption"));
    if (position < 0) {
        position = wdCaptionPositionBelow;
        if (auto app = doc->Application(); app && app->CaptionLabels()->exists(label))
            position = app->CaptionLabels()->Item(label)->Position();
    }
    model::Story& st = story();
    model::DocumentModel& m = doc->model();
    // Above: in front of the table the range starts in, else of its first
    // paragraph. Below: behind the table it ends in, else its last paragraph.
    int at;
    if (position == wdCaptionPositionAbove) {
        at = st.paragraphStart(Start());
        while (at > 0 && st.attr(at).inTable && st.attr(at - 1).inTable)
            at = st.paragraphStart(at - 1);
    } else {
        int last = st.paragraphEnd(std::max(Start(), End() - 1));
        while (st.attr(last).inTable && last + 1 < st.length() && st.attr(last + 1).inTable)
            last = st.paragraphEnd(last + 1);
        at = last + 1;
        if (at >= st.length()) {
            // Behind the story's final paragraph: a new paragraph goes in front of its mark.
            at = st.length() - 1;
        }
    }
    const bool atEnd = position != wdCaptionPositionAbove && at == st.length() - 1;
    model::CharAttr text;
    model::CharAttr mark;
    model::ParaFormat pf;
    pf.setVal("w:pStyle", model::StyleSheet::idOf(model::StyleSheet(m).byBuiltin(wdStyleCaption)));
    // A caption above its table or picture is kept with it: the page that
    // begins the table shows its caption too.
    if (position == wdCaptionPositionAbove)
        pf.setOnOff("w:keepNext", true);
    mark.para = m.paraFormats.intern(pf);
    const QString labelText = excludeLabel ? QString() : label + QLatin1Char(' ');
    int textStart;
    if (atEnd) {
        // The new paragraph mark ends the last paragraph; the caption takes the final mark.
        model::CharAttr prevMark = st.attr(at);
        st.insert(at, QString(QChar(ch::ParagraphMark)), prevMark);
        st.editAttr(at + 1, [&](auto& c) { c.para = mark.para; });
        textStart = at + 1;
        st.insert(textStart, labelText, std::vector<model::CharAttr>(size_t(labelText.size()), text));
    } else {
        std::vector<model::CharAttr> attrs(size_t(labelText.size()), text);
        attrs.push_back(mark);
        st.insert(at, labelText + QChar(ch::ParagraphMark), attrs);
        textStart = at;
    }
    const int fieldAt = textStart + int(labelText.size());
    QString identifier = label;
    identifier.replace(QLatin1Char(' '), QLatin1Char('_'));
    auto field = doc->Fields()->Add(std::make_shared<word::Range>(doc, &st, fieldAt, fieldAt), wdFieldEmpty,
                                    QStringLiteral("SEQ %1 \\* ARABIC").arg(identifier), false);
    const int afterField = field->end() + 1;
    const int n = title.isEmpty() ? 0 : model::insertText(m, st, afterField, title);
    SetRange(textStart, afterField + n);
    // The captions of the label after this one count on from it.
    std::vector<std::shared_ptr<model::LiveSpan>> later;
    for (const model::FieldSpan& f : st.fields()) {
        if (f.begin <= field->begin())
            continue;
        const QStringList w = model::fieldCodeWords(model::fieldCodeOf(st, f));
        if (w.size() >= 2 && w[0].compare(QLatin1String("SEQ"), Qt::CaseInsensitive) == 0 &&
            w[1].compare(identifier, Qt::CaseInsensitive) == 0)
            later.push_back(st.track(f.begin, f.begin));
    }
    for (const auto& place : later)
        Field(doc, &st, place->start).Update();
}

void Range::InsertCrossReference(int referenceType, int referenceKind, int referenceItem, bool insertAsHyperlink)
{
    ensureOpen();
    DocumentPtr doc = Document();
    const std::vector<RefItem> items = referenceItems(*doc, referenceType);
    if (referenceItem < 1 || size_t(referenceItem) > items.size())
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InsertCrossReference"));
    const RefItem& item = items[size_t(referenceItem - 1)];
    model::Story& main = doc->model().main();
    const QString target = item.bookmark.isEmpty() ? hiddenBookmark(main, kRefPrefix, item.start, item.end,
                                                                    HiddenBookmarkChange::TouchesFormatting)
                                                   : item.bookmark;
    QString code;
    switch (referenceKind) {
    case wdContentText:
        code = QStringLiteral("REF %1").arg(target);
        break;
    case wdNumberRelativeContext:
        code = QStringLiteral("REF %1 \\r").arg(target);
        break;
    case wdNumberNoContext:
        code = QStringLiteral("REF %1 \\n").arg(target);
        break;
    case wdNumberFullContext:
        code = QStringLiteral("REF %1 \\w").arg(target);
        break;
    case wdPageNumber:
        code = QStringLiteral("PAGEREF %1").arg(target);
        break;
    default:
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InsertCrossReference"));
    }
    if (insertAsHyperlink)
        code += QStringLiteral(" \\h");
    auto field = doc->Fields()->Add(shared_from_this(), wdFieldEmpty, code, false);
    SetRange(field->begin(), field->end() + 1);
}

void Range::InsertCrossReference(const QString& captionLabel, int referenceKind, int referenceItem,
                                 bool insertAsHyperlink)
{
    ensureOpen();
    DocumentPtr doc = Document();
    const std::vector<RefItem> items = captionItems(*doc, captionLabel);
    if (referenceItem < 1 || size_t(referenceItem) > items.size())
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InsertCrossReference"));
    const RefItem& item = items[size_t(referenceItem - 1)];
    model::Story& main = doc->model().main();
    // The caption's number field splits it into "label and number" and its text.
    int numberEnd = item.start;
    for (const model::FieldSpan& f : main.fields())
        if (f.begin >= item.start && f.begin < item.end) {
            numberEnd = f.end + 1;
            break;
        }
    int from = item.start, to = item.end;
    QString code = QStringLiteral("REF");
    switch (referenceKind) {
    case wdEntireCaption:
        break;
    case wdOnlyLabelAndNumber:
        to = numberEnd;
        break;
    case wdOnlyCaptionText:
        from = numberEnd;
        while (from < to && (main.at(from) == QLatin1Char(':') || main.at(from) == QLatin1Char('.') ||
                             main.at(from) == QLatin1Char(' ')))
            ++from;
        break;
    case wdPageNumber:
        code = QStringLiteral("PAGEREF");
        break;
    default:
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InsertCrossReference"));
    }
    code += QLatin1Char(' ') + hiddenBookmark(main, kRefPrefix, from, to, HiddenBookmarkChange::TouchesFormatting);
    if (insertAsHyperlink)
        code += QStringLiteral(" \\h");
    auto field = doc->Fields()->Add(shared_from_this(), wdFieldEmpty, code, false);
    SetRange(field->begin(), field->end() + 1);
}

void Selection::InsertCrossReference(const QString& captionLabel, int referenceKind, int referenceItem,
                                     bool insertAsHyperlink)
{
    RangePtr r = Range();
    r->InsertCrossReference(captionLabel, referenceKind, referenceItem, insertAsHyperlink);
    SetRange(r->End(), r->End());
}

void Selection::InsertCaption(const QString& label, const QString& title, int position, bool excludeLabel)
{
    RangePtr r = Range();
    r->InsertCaption(label, title, position, excludeLabel);
    SetRange(r->End(), r->End());
}

void Selection::InsertCrossReference(int referenceType, int referenceKind, int referenceItem, bool insertAsHyperlink)
{
    RangePtr r = Range();
    r->InsertCrossReference(referenceType, referenceKind, referenceItem, insertAsHyperlink);
    SetRange(r->End(), r->End());
}

}  // namespace quillo::word
