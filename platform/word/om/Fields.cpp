#include "platform/word/om/Fields.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Pagination.h"
#include "platform/word/om/Range.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace quillo::word {

namespace ch = model::ch;

namespace {

const struct {
    const char* keyword;
    int type;
} kFieldTypes[] = {
    {"REF", wdFieldRef},
    {"SEQ", wdFieldSequence},
    {"TOC", wdFieldTOC},
    {"DATE", wdFieldDate},
    {"PAGE", wdFieldPage},
    {"NUMPAGES", wdFieldNumPages},
    {"MACROBUTTON", wdFieldMacroButton},
    {"HYPERLINK", wdFieldHyperlink},
    {"PAGEREF", wdFieldPageRef},
    {"NOTEREF", wdFieldNoteRef},
    {"STYLEREF", wdFieldStyleRef},
    {"AUTHOR", wdFieldAuthor},
    {"TITLE", wdFieldTitle},
    {"TOA", wdFieldTOA},
};

QString keywordOf(int type)
{
    for (const auto& t : kFieldTypes)
        if (t.type == type)
            return QString::fromLatin1(t.keyword);
    return {};
}

// Word's date-time pictures in Qt's terms (the letters mostly agree).
QString datePicture(QString picture)
{
    picture.replace(QLatin1String("am/pm"), QLatin1String("ap"), Qt::CaseInsensitive);
    picture.replace(QLatin1String("AM/PM"), QLatin1String("AP"));
    return picture;
}

// The field whose begin mark is at begin (the story keeps its fields in
// order of their begin marks); nothing when no field begins there.
std::optional<model::FieldSpan> fieldAt(const model::Story& story, int begin)
{
    const model::FieldList& fields = story.fields();
    const size_t k = fields.lowerBound(begin);
    if (k < fields.size() && fields[k].begin == begin)
        return fields[k];
    return std::nullopt;
}

// The number each SEQ field of the story shows, by its begin mark, for the
// fields that begin at or before `upTo`: a field counts the SEQ fields of its
// label up to itself; \r n starts the count again at n and \c repeats the
// previous number. One pass over the fields, so that updating every field
// reads each code once.
QHash<int, int> sequenceNumbers(const model::Story& story, int upTo)
{
    QHash<int, int> numbers;
    QHash<QString, int> counts;  // by label, case ignored
    for (const model::FieldSpan& f : story.fields()) {
        if (f.begin > upTo)
            break;
        const QStringList w = model::fieldCodeWords(model::fieldCodeOf(story, f));
        if (w.size() < 2 || w[0].toUpper() != QLatin1String("SEQ"))
            continue;
        int& number = counts[w[1].toCaseFolded()];
        const int r = w.indexOf(QStringLiteral("\\r"));
        if (r >= 0 && r + 1 < w.size())
            number = w[r + 1].toInt();
        else if (!w.contains(QStringLiteral("\\c")))
            ++number;
        numbers.insert(f.begin, number);
    }
    return numbers;
}

// Fields Word brings up to date itself whenever it lays the document out.
bool refreshedByWord(const QStringList& words)
{
    static const char* const kinds[] = {"PAGE", "NUMPAGES", "SECTIONPAGES"};
    if (words.isEmpty())
        return true;  // an empty field has nothing to compute
    const QString keyword = words.first().toUpper();
    for (const char* k : kinds)
        if (keyword == QLatin1String(k))
            return true;
    return false;
}

// Records on the field's begin mark whether the program left the field with
// a result it could not compute; a save asks Word to update fields while any
// such field is in the document.
void markStale(model::DocumentModel& m, model::Story& story, int begin, const QStringList& words, bool updated)
{
    const bool stale = !updated && !refreshedByWord(words);
    model::CharAttr a = story.attr(begin);
    model::Special* s = m.editObject(a.obj);
    if (!s || s->kind != model::Special::FieldChar) {
        if (!stale)
            return;
        a.obj =
            m.addObject(model::Special(model::Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="begin"/>)")));
        story.setAttr(begin, a);
        s = m.editObject(a.obj);
    }
    s->staleResult = stale;
}

}  // namespace

int Field::typeOfCode(const QString& code)
{
    const QStringList words = model::fieldCodeWords(code);
    if (words.isEmpty())
        return wdFieldEmpty;
    const QString first = words.first().toUpper();
    for (const auto& t : kFieldTypes)
        if (first == QLatin1String(t.keyword))
            return t.type;
    return wdFieldEmpty;
}

Field::Field(DocumentPtr doc, model::Story* story, int begin)
    : doc_(std::move(doc)), story_(story), span_(story->track(begin, begin))
{
    if (const std::optional<model::FieldSpan> f = fieldAt(*story_, begin))
        span_->end = f->end + 1;
}

int Field::begin() const
{
    doc_->ensureOpen();
    return span_->start;
}

int Field::end() const
{
    doc_->ensureOpen();
    if (const std::optional<model::FieldSpan> f = fieldAt(*story_, span_->start))
        return f->end;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Field"));
}

int Field::separator() const
{
    doc_->ensureOpen();
    if (const std::optional<model::FieldSpan> f = fieldAt(*story_, span_->start))
        return f->separator;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Field"));
}

RangePtr Field::Code() const
{
    const int e = end();
    const int s = separator();
    return std::make_shared<word::Range>(doc_, story_, begin() + 1, s >= 0 ? s : e);
}

RangePtr Field::Result() const
{
    const int e = end();
    const int s = separator();
    return std::make_shared<word::Range>(doc_, story_, s >= 0 ? s + 1 : e, e);
}

int Field::Type() const
{
    return typeOfCode(model::visibleText(*story_, begin() + 1, separator() >= 0 ? separator() : end(), true));
}

int Field::Index() const
{
    const model::FieldList& fields = story_->fields();
    const size_t k = fields.lowerBound(begin());
    return k < fields.size() && fields[k].begin == begin() ? int(k) + 1 : 0;
}

bool Field::Update() { return update(std::nullopt); }

bool Field::update(std::optional<int> sequenceNumber)
{
    const int b = begin();
    const QString code = model::visibleText(*story_, b + 1, separator() >= 0 ? separator() : end(), true);
    const QStringList words = model::fieldCodeWords(code);
    const bool updated = [&]() -> bool {
        const int type = typeOfCode(code);
        std::optional<QString> result;
        if (type == wdFieldTOC) {
            const bool filled = toc::updateField(*doc_, *story_, b);
            span_->end = end() + 1;
            return filled;
        }
        switch (type) {
        case wdFieldSequence: {
            if (words.size() < 2)
                break;
            const int number = sequenceNumber ? *sequenceNumber : sequenceNumbers(*story_, b).value(b);
            result = words.contains(QStringLiteral("\\h")) ? QString() : QString::number(number);
            break;
        }
        case wdFieldDate: {
            const int at = words.indexOf(QStringLiteral("\\@"));
            const QString picture = at >= 0 && at + 1 < words.size() ? words[at + 1] : QStringLiteral("M/d/yyyy");
            result = QLocale(QLocale::English).toString(QDateTime::currentDateTime(), datePicture(picture));
            break;
        }
        case wdFieldMacroButton: {
            // The prompt is what follows the macro name.
            static const QRegularExpression re(QStringLiteral(R"(^\s*MACROBUTTON\s+\S+\s?(.*)$)"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
            const auto m = re.match(code);
            QString prompt = m.hasMatch() ? m.captured(1) : QString();
            // Only the code's closing blank goes: a prompt's own blanks stay.
            if (prompt.endsWith(QLatin1Char(' ')))
                prompt.chop(1);
            result = prompt;
            break;
        }
        case wdFieldRef: {
            if (words.size() < 2)
                break;
            // A reference to a bookmark that is gone reads as Word writes it,
            // not as the text it last showed.
            if (!doc_->Bookmarks()->Exists(words[1])) {
                result = QString::fromLatin1(kReferenceSourceNotFound);
                break;
            }
            RangePtr r = doc_->Bookmarks()->Item(words[1])->Range();
            // \r \n \w: the paragraph number of the bookmarked list paragraph.
            if (const QString sw = words.contains(QStringLiteral("\\w"))   ? QStringLiteral("\\w")
                                   : words.contains(QStringLiteral("\\n")) ? QStringLiteral("\\n")
                                   : words.contains(QStringLiteral("\\r")) ? QStringLiteral("\\r")
                                                                           : QString();
                !sw.isEmpty()) {
                result = lists::paragraphNumber(*doc_, r->story(), r->Start(), sw);
                break;
            }
            QString text = r->Text();
            while (text.endsWith(QChar(ch::ParagraphMark)))
                text.chop(1);
            result = text;
            break;
        }
        case wdFieldPageRef:
            // The page of a bookmark, as the page shows its number.
            if (Pagination* p = doc_->pagination(); p && words.size() >= 2 && doc_->Bookmarks()->Exists(words[1])) {
                RangePtr r = doc_->Bookmarks()->Item(words[1])->Range();
                result = p->pageNumberText(std::max(1, p->pageOf(r->story(), r->Start())));
            }
            break;
        case wdFieldPage:
            if (Pagination* p = doc_->pagination())
                result = p->pageNumberText(p->pageOf(*story_, b));
            break;
        case wdFieldNumPages:
            if (Pagination* p = doc_->pagination())
                result = QString::number(p->pageCount());
            break;
        case wdFieldHyperlink: {
            // The result is the text shown; a link without one shows its address.
            const int s = separator();
            if (s >= 0 && s + 1 < end())
                return true;
            const int at = words.indexOf(QStringLiteral("\\l"));
            result = at >= 0 && at + 1 < words.size() ? words[at + 1] : words.value(1);
            break;
        }
        case wdFieldAuthor:
            result = doc_->BuiltInDocumentProperties(QStringLiteral("Author"))->Value();
            break;
        case wdFieldTitle:
            result = doc_->BuiltInDocumentProperties(QStringLiteral("Title"))->Value();
            break;
        default:
            break;
        }
        if (!result)
            return false;
        // Put the new result between the separator and the end mark, in the
        // formatting of the old result's first character.
        model::DocumentModel& m = doc_->model();
        int sep = separator();
        if (sep < 0) {
            model::CharAttr a = story_->attr(b);
            a.obj = m.addObject(
                model::Special(model::Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType="separate"/>)")));
            story_->insert(end(), QString(QChar(ch::FieldSeparator)), a);
            sep = separator();
        }
        const int e = end();
        // A result that stays the same is left alone: the story is not edited,
        // so updating every field costs no more than reading them.
        if (story_->text().mid(sep + 1, e - sep - 1) == model::storyCharacters(*result)) {
            span_->end = e + 1;
            return true;
        }
        model::CharAttr attr = story_->attr(sep + 1 < e ? sep + 1 : b);
        attr.obj = 0;
        attr.sectionMark = false;
        story_->remove(sep + 1, e);
        const QString chars = model::storyCharacters(*result);
        std::vector<model::CharAttr> attrs(size_t(chars.size()), attr);
        story_->insert(sep + 1, chars, attrs);
        span_->end = end() + 1;
        return true;
    }();
    markStale(doc_->model(), *story_, b, words, updated);
    return updated;
}

void Field::Unlink()
{
    const int b = begin();
    const int s = separator();
    const int e = end();
    story_->remove(e, e + 1);
    story_->remove(b, s >= 0 ? s + 1 : e);
}

void Field::Delete() { model::deleteText(doc_->model(), *story_, begin(), end() + 1); }

Fields::Fields(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

const std::vector<int>& Fields::begins() const
{
    doc_->ensureOpen();
    const int s = span_->start, e = span_->end;
    Cache& c = cache_;
    if (c.at == story_->structureEditCount() && c.start == s && c.end == e)
        return c.begins;
    c.begins.clear();
    // An insertion point holds the fields it stands in or at the begin mark of.
    const auto& all = story_->fields();
    for (size_t k : story_->fieldsMeeting(s, s == e ? s + 1 : e))
        c.begins.push_back(all[k].begin);
    c.at = story_->structureEditCount();
    c.start = s;
    c.end = e;
    return c.begins;
}

bool Fields::wholeStory() const { return span_->start == 0 && span_->end >= story_->length() && story_->length() > 0; }

int Fields::Count() const
{
    if (wholeStory()) {
        doc_->ensureOpen();
        return int(story_->fields().size());
    }
    return int(begins().size());
}

FieldPtr Fields::Item(int index) const
{
    // The story keeps its fields until its text changes, and a range keeps
    // the ones it holds: a walk by index does not list them again per item.
    if (wholeStory()) {
        doc_->ensureOpen();
        const auto& all = story_->fields();
        if (index < 1 || size_t(index) > all.size())
            throw noSuchMember(QStringLiteral("Fields"));
        return std::make_shared<Field>(doc_, story_, all[size_t(index - 1)].begin);
    }
    const auto& b = begins();
    if (index < 1 || size_t(index) > b.size())
        throw noSuchMember(QStringLiteral("Fields"));
    return std::make_shared<Field>(doc_, story_, b[size_t(index - 1)]);
}

FieldPtr Fields::Add(const RangePtr& range, int type, const QString& text, bool preserveFormatting)
{
    doc_->ensureOpen();
    if (!range)
        throw Error::objectRequired(QStringLiteral("Fields.Add"));
    model::DocumentModel& m = doc_->model();
    model::Story& story = range->story();
    // Word's composition of the code: a blank, the keyword, a blank, the text.
    QString code;
    const QString keyword = keywordOf(type);
    if (type == wdFieldEmpty || keyword.isEmpty() ||
        text.trimmed().startsWith(keyword + QLatin1Char(' '), Qt::CaseInsensitive) ||
        text.trimmed().compare(keyword, Qt::CaseInsensitive) == 0) {
        code = QLatin1Char(' ') + text;
    } else {
        code = QLatin1Char(' ') + keyword + QLatin1Char(' ') + text;
    }
    if (!code.endsWith(QLatin1Char(' ')))
        code += QLatin1Char(' ');
    if (preserveFormatting)
        code += QStringLiteral("\\* MERGEFORMAT ");

    auto [from, to] = model::deleteText(m, story, range->Start(), range->End());
    Q_UNUSED(to);
    const int p = std::min(from, story.length() - 1);
    model::CharAttr base = model::insertionAttr(m, story, p);
    auto mark = [&](const char* type) {
        model::CharAttr a = base;
        a.obj = m.addObject(
            model::Special(model::Special::FieldChar, QByteArray(R"(<w:fldChar w:fldCharType=")") + type + "\"/>"));
        return a;
    };
    const QString codeChars = code;
    QString chars = QChar(ch::FieldBegin) + codeChars + QChar(ch::FieldSeparator) + QChar(ch::FieldEnd);
    std::vector<model::CharAttr> attrs;
    attrs.push_back(mark("begin"));
    attrs.insert(attrs.end(), size_t(codeChars.size()), base);
    attrs.push_back(mark("separate"));
    attrs.push_back(mark("end"));
    story.insert(p, chars, attrs);
    auto field = std::make_shared<Field>(doc_, &story, p);
    field->Update();
    return field;
}

int Fields::Update()
{
    int i = 0;
    int failed = 0;
    // SEQ numbers come from the codes alone, which updating results leaves
    // as they are: count them once for all the fields.
    const QHash<int, int> numbers = sequenceNumbers(*story_, story_->length());
    // Results change length as fields update: hold each field's place live.
    struct Place {
        std::shared_ptr<model::LiveSpan> at;
        std::optional<int> sequenceNumber;
    };
    std::vector<Place> places;
    const std::vector<int> all = begins();
    for (int b : all)
        places.push_back(
            {story_->track(b, b), numbers.contains(b) ? std::optional<int>(numbers.value(b)) : std::nullopt});
    for (const Place& place : places) {
        ++i;
        Field f(doc_, story_, place.at->start);
        const int t = f.Type();
        // Fields the engine computes; the others keep their results, and a
        // save asks Word to update them.
        if (t == wdFieldSequence || t == wdFieldRef || t == wdFieldDate || t == wdFieldMacroButton ||
            t == wdFieldPage || t == wdFieldNumPages || t == wdFieldTOC || t == wdFieldHyperlink ||
            t == wdFieldPageRef) {
            if (!f.update(place.sequenceNumber) && !failed)
                failed = i;
        } else {
            const int b = f.begin();
            markStale(doc_->model(), *story_, b,
                      model::fieldCodeWords(
                          model::visibleText(*story_, b + 1, f.separator() >= 0 ? f.separator() : f.end(), true)),
                      false);
        }
    }
    return failed;
}

void Fields::Unlink()
{
    const std::vector<int> b = begins();
    for (auto it = b.rbegin(); it != b.rend(); ++it)
        Field(doc_, story_, *it).Unlink();
}

}  // namespace quillo::word
