#include "helpers/word/CitationSeries.h"

#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"

#include <algorithm>

namespace quillo::CitationSeries {

namespace {

// The first characters of a REF field that carry the citation style: its
// begin mark and the start of its code.
constexpr int kStyledSpan = 4;
// A page locator ("(pp112-115)") is shorter than this.
constexpr int kLongestLocator = 64;
// The shortest run of consecutive numbers written as a series.
constexpr size_t kShortestSeries = 3;

const QChar kComma = QLatin1Char(',');
const QChar kHyphen = QLatin1Char('-');

bool inCitationStyle(const word::RangePtr& range)
{
    const word::StylePtr style = range->Style();
    return style && style->NameLocal() == kCitationStyle;
}

// One numbered citation in the text, its position followed as the text changes.
struct Citation {
    word::FieldPtr field;

    int begin() const { return field->begin(); }
    // One past the citation: behind its end mark, or behind the page locator
    // in the citation style that follows it.
    int end(const word::DocumentPtr& doc, bool* located = nullptr) const
    {
        const int behind = field->end() + 1;
        if (located)
            *located = false;
        const int storyEnd = doc->Content()->End();
        if (behind >= storyEnd)
            return behind;
        const word::RangePtr open = doc->Range(behind, behind + 1);
        if (open->Text() != QLatin1String("(") || !inCitationStyle(open))
            return behind;
        const qsizetype close = doc->Range(behind, std::min(behind + kLongestLocator, storyEnd))->Text().indexOf(')');
        if (close < 0 || !inCitationStyle(doc->Range(behind, behind + int(close) + 1)))
            return behind;
        if (located)
            *located = true;
        return behind + int(close) + 1;
    }
    // The number the citation shows; 0 when its result is no number.
    int number() const
    {
        bool ok = false;
        const int n = field->Result()->Text().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
};

// The numbered citations of the document's text, in order.
std::vector<Citation> citationsOf(const word::DocumentPtr& doc)
{
    std::vector<Citation> out;
    const word::FieldsPtr fields = doc->Fields();
    const int count = fields->Count();
    for (int i = 1; i <= count; ++i) {
        const word::FieldPtr field = fields->Item(i);
        if (field->Type() == word::wdFieldRef &&
            inCitationStyle(doc->Range(field->begin(), field->begin() + kStyledSpan)))
            out.push_back({field});
    }
    return out;
}

bool isSeparatorAt(const word::DocumentPtr& doc, int position)
{
    const word::RangePtr c = doc->Range(position, position + 1);
    const QString text = c->Text();
    return text.size() == 1 && (text.at(0) == kComma || text.at(0) == kHyphen) && inCitationStyle(c);
}

// How many separators in the citation style stand from `from` on, up to `limit`.
int separatorsFrom(const word::DocumentPtr& doc, int from, int limit)
{
    int n = 0;
    while (from + n < limit && isSeparatorAt(doc, from + n))
        ++n;
    return n;
}

// How many separators in the citation style stand right in front of `to`, back to `limit`.
int separatorsBefore(const word::DocumentPtr& doc, int to, int limit)
{
    int n = 0;
    while (to - n - 1 >= limit && isSeparatorAt(doc, to - n - 1))
        ++n;
    return n;
}

// The separators between two citations become one; a separator that parts
// a citation from nothing (its neighbour is gone) goes. The gaps are
// mended from the last one on, so that the earlier ones keep their places.
void mendSeparators(const word::DocumentPtr& doc, const std::vector<Citation>& citations)
{
    const int n = int(citations.size());
    for (int g = n; g >= 0; --g) {
        const int left = g > 0 ? citations[size_t(g - 1)].end(doc) : -1;
        const int right = g < n ? citations[size_t(g)].begin() : -1;
        if (left >= 0 && right > left) {
            const int m = separatorsFrom(doc, left, right);
            if (m == right - left) {
                if (m > 1)
                    doc->Range(left + 1, right)->Delete();
                continue;
            }
        }
        if (left >= 0) {
            const int m = separatorsFrom(doc, left, right >= 0 ? right : doc->Content()->End());
            if (m > 0)
                doc->Range(left, left + m)->Delete();
        }
        if (right >= 0) {
            const int at = citations[size_t(g)].begin();
            const int m = separatorsBefore(doc, at, std::max(left, 0));
            if (m > 0)
                doc->Range(at - m, at)->Delete();
        }
    }
}

// The bookmark a citation's REF field names ("_Ref12345" in " REF _Ref12345 \\h "), with its
// place in the document.
struct Target {
    QString name;
    int at = 0;
};

Target targetOf(const Citation& c)
{
    const word::RangePtr code = c.field->Code();
    const QString text = code->Text();
    const qsizetype keyword = text.indexOf(QLatin1String("REF"), 0, Qt::CaseInsensitive);
    qsizetype from = keyword < 0 ? 0 : keyword + 3;
    while (from < text.size() && text.at(from) == QLatin1Char(' '))
        ++from;
    qsizetype to = from;
    while (to < text.size() && text.at(to) != QLatin1Char(' '))
        ++to;
    return {text.mid(from, to - from), code->Start() + int(from)};
}

// The citations of a run put in the order of their numbers, as a citation
// of several works writes them ("7,8,9,3" becomes "3,7,8,9"): each place takes
// the target and the page locator of the citation that belongs there, and its
// field is updated. Places are rewritten from the last one on, so that the
// earlier ones keep their positions. A run holding a result that is no
// number stays as it stands.
void sortRun(const word::DocumentPtr& doc, const std::vector<Citation>& run)
{
    std::vector<int> numbers;
    for (const Citation& c : run)
        numbers.push_back(c.number());
    if (std::is_sorted(numbers.begin(), numbers.end()) || std::find(numbers.begin(), numbers.end(), 0) != numbers.end())
        return;
    std::vector<size_t> order(run.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return numbers[a] < numbers[b]; });
    std::vector<QString> targets, locators;
    for (const Citation& c : run) {
        targets.push_back(targetOf(c).name);
        const int behind = c.field->end() + 1;
        locators.push_back(doc->Range(behind, c.end(doc))->Text());
    }
    const word::StylePtr style = doc->Range(run.front().begin(), run.front().begin() + kStyledSpan)->Style();
    for (size_t k = run.size(); k-- > 0;) {
        const size_t from = order[k];
        if (from == k)
            continue;
        const Citation& c = run[k];
        const int behind = c.field->end() + 1;
        const word::RangePtr locator = doc->Range(behind, c.end(doc));
        if (locator->Text() != locators[from]) {
            if (!locator->Text().isEmpty())
                locator->Delete();
            if (!locators[from].isEmpty()) {
                doc->Range(behind, behind)->InsertAfter(locators[from]);
                doc->Range(behind, behind + int(locators[from].size()))->setStyle(style);
            }
        }
        const Target target = targetOf(c);
        if (target.name != targets[from]) {
            doc->Range(target.at, target.at + int(target.name.size()))->setText(targets[from]);
            doc->Range(target.at, target.at + int(targets[from].size()))->setStyle(style);
        }
        c.field->Update();
    }
}

// Writes one run of citations standing together again from its numbers.
void writeRun(const word::DocumentPtr& doc, const std::vector<Citation>& run)
{
    sortRun(doc, run);
    // A separator keeps its length, so the places read first hold throughout.
    std::vector<int> numbers, begins, ends;
    std::vector<bool> located;
    for (const Citation& c : run) {
        bool hasPages = false;
        begins.push_back(c.begin());
        ends.push_back(c.end(doc, &hasPages));
        located.push_back(hasPages);
        numbers.push_back(c.number());
    }
    const word::RangePtr whole = doc->Range(begins.front(), ends.back());
    if (whole->Font()->Hidden() != 0)
        whole->Font()->setHidden(0);
    const std::vector<Part> roles = parts(numbers, located);
    for (size_t k = 0; k + 1 < run.size(); ++k) {
        const QString wanted = roles[k] == Part::Opens ? QString(kHyphen) : QString(kComma);
        const word::RangePtr separator = doc->Range(ends[k], ends[k] + 1);
        if (separator->Text() == wanted)
            continue;
        // The new separator goes in front of the old one, which then goes:
        // the citation behind it keeps its place (an insertion where a
        // deletion closed up would land inside its field's span).
        const word::StylePtr style = separator->Style();
        doc->Range(ends[k], ends[k])->InsertAfter(wanted);
        doc->Range(ends[k] + 1, ends[k] + 2)->Delete();
        doc->Range(ends[k], ends[k] + 1)->setStyle(style);
    }
    for (size_t k = 0; k < run.size(); ++k)
        if (roles[k] == Part::Opens) {
            size_t close = k + 1;
            while (roles[close] != Part::Closes)
                ++close;
            doc->Range(begins[k + 1], begins[close])->Font()->setHidden(-1);
        }
}

}  // namespace

std::vector<Part> parts(const std::vector<int>& numbers, const std::vector<bool>& located)
{
    const size_t n = numbers.size();
    const auto joinable = [&](size_t k) { return numbers[k] > 0 && !(k < located.size() && located[k]); };
    std::vector<Part> out(n, Part::Alone);
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        if (joinable(i))
            while (j + 1 < n && joinable(j + 1) && numbers[j + 1] == numbers[j] + 1)
                ++j;
        if (j + 1 - i >= kShortestSeries) {
            out[i] = Part::Opens;
            std::fill(out.begin() + std::ptrdiff_t(i + 1), out.begin() + std::ptrdiff_t(j), Part::Inside);
            out[j] = Part::Closes;
        }
        i = j + 1;
    }
    return out;
}

void join(const word::DocumentPtr& doc)
{
    std::vector<Citation> citations = citationsOf(doc);
    if (citations.empty())
        return;
    mendSeparators(doc, citations);
    std::vector<Citation> run{citations.front()};
    for (size_t k = 1; k < citations.size(); ++k) {
        const int behind = run.back().end(doc);
        if (citations[k].begin() != behind + 1 || !isSeparatorAt(doc, behind)) {
            writeRun(doc, run);
            run.clear();
        }
        run.push_back(citations[k]);
    }
    writeRun(doc, run);
}

}  // namespace quillo::CitationSeries
