#include "references/FormattedString.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"
#include "references/Library.h"
#include "services/string/KwString.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const Module kModule("FormattedString");

constexpr int kStorageStep = 8;

// A backslash before every backslash and brace: the reader shows the character.
QString rtfEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

}  // namespace

FormattedString::FormattedString()
    : mItalics{QStringLiteral("<i>"), QString(), QStringLiteral("</i>")}, mUnderline{QStringLiteral("<u>"), QString(),
                                                                                     QStringLiteral("</u>")},
      mItalicsRTF{QStringLiteral("\\i "), QString(), QStringLiteral("\\i0 ")}, mUnderlineRTF{QStringLiteral("\\ul "),
                                                                                             QString(),
                                                                                             QStringLiteral("\\ul0 ")},
      mInsertAtRangeTemplate{QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}} \\fs24 "),
                             QString(), QStringLiteral("}")}
{
}

const FormattedString::Phrase& FormattedString::slot(int i) const
{
    if (i < 1 || i > int(mPhrases.size()))
        throw Error::subscriptOutOfRange(QStringLiteral("FormattedString"));
    return mPhrases[size_t(i - 1)];
}

FormattedString::Phrase& FormattedString::slotRef(int i) { return const_cast<Phrase&>(slot(i)); }

IFormattedStringPtr FormattedString::BuildNewFormattedString()
{
    Frame f(context(), kModule, "BuildNewFormattedString", {}, this);
    IFormattedStringPtr result;
    f.run([&] { result = std::make_shared<FormattedString>(); });
    return result;
}

void FormattedString::Reset()
{
    Frame f(context(), kModule, "Reset", {}, this);
    f.run([&] {
        mPhrases.assign(kStorageStep, Phrase{});
        mIndex = 0;
        mPageIndex = -1;
    });
}

void FormattedString::setPageIndex(qint16 index)
{
    Frame f(context(), kModule, "pageIndex", {{"index", index}}, this);
    f.run([&] { mPageIndex = index; });
}

bool FormattedString::isEmpty() const { return mIndex == 0; }

IFormattedStringPtr FormattedString::clone()
{
    Frame f(context(), kModule, "clone", {}, this);
    std::shared_ptr<FormattedString> copy;
    f.run([&] {
        copy = std::make_shared<FormattedString>();
        copy->Reset();
        addMeToTargetString(*copy);
    });
    return copy;
}

void FormattedString::appendPhrase(const QString& Text, qint16 format)
{
    if (Text.isEmpty())
        return;
    if (mIndex == 32767)
        throw Error::overflow(QStringLiteral("FormattedString"));
    if (mPhrases.empty())  // not reset yet: the first phrase makes the storage
        mPhrases.assign(kStorageStep, Phrase{});
    ++mIndex;
    mPhrases[size_t(mIndex - 1)] = Phrase{Text, format};
    if (mIndex % kStorageStep == 0)
        mPhrases.resize(mPhrases.size() + kStorageStep);
}

void FormattedString::add(const QString& Text, qint16 format)
{
    Frame f(context(), kModule, "add", {{"Text", Text}, {"format", format}}, this);
    f.run([&] { appendPhrase(Text, format); });
}

void FormattedString::addFormattedString(const ObjectPtr& objValue)
{
    Frame f(context(), kModule, "addFormattedString", {}, this);
    f.run([&] {
        auto other =
            requiredAs<FormattedString>(objValue, CastErrors::alike(CastError::TypeMismatch, "FormattedString"));
        other->addMeToTargetString(*this);
    });
}

void FormattedString::addMeToTargetString(FormattedString& targetString) const
{
    Frame f(context(), kModule, "addMeToTargetString", {}, this);
    f.run([&] {
        const int n = mIndex;  // read once: adding to itself copies each phrase once
        for (int i = 1; i <= n; ++i) {
            const Phrase p = slot(i);
            targetString.appendPhrase(p.Text, p.format);
        }
    });
}

QString FormattedString::toString() const
{
    Frame f(context(), kModule, "toString", {}, this);
    QString result;
    f.run([&] {
        if (mIndex == 0)
            return;
        qsizetype size = 0;
        for (int i = 1; i <= mIndex; ++i)
            size += slot(i).Text.size();
        result = QString(size, Qt::Uninitialized);
        QChar* out = result.data();
        for (int i = 1; i <= mIndex; ++i) {
            const QString& text = mPhrases[size_t(i - 1)].Text;
            std::copy(text.cbegin(), text.cend(), out);
            out += text.size();
        }
    });
    return result;
}

QString FormattedString::rendered(QString (*escape)(const QString&), const Template& italic,
                                  const Template& underline) const
{
    if (mIndex == 0)
        return QString();
    QStringList pieces;
    pieces.reserve(mIndex);
    // Phrases of one format that follow each other are one run ("<i>Science,
    // 185</i>"), as the page shows them.
    for (int i = 1; i <= mIndex; ++i) {
        const Phrase& p = slot(i);
        if (p.format != 0 && p.format != 1 && p.format != 2)
            continue;  // other codes show in the plain text only
        QString text = escape(p.Text);
        while (i < mIndex && slot(i + 1).format == p.format)
            text += escape(slot(++i).Text);
        if (p.format == 1)
            text = italic[0] + text + italic[2];
        else if (p.format == 2)
            text = underline[0] + text + underline[2];
        pieces.append(text);
    }
    return pieces.join(QString());
}

QString FormattedString::toRTFString() const
{
    Frame f(context(), kModule, "toRTFString", {}, this);
    QString result;
    f.run([&] { result = rendered(rtfEscaped, mItalicsRTF, mUnderlineRTF); });
    return result;
}

QString FormattedString::toHTMLString() const
{
    Frame f(context(), kModule, "toHTMLString", {}, this);
    QString result;
    f.run([&] { result = rendered(htmlFriendly, mItalics, mUnderline); });
    return result;
}

QString FormattedString::htmlFriendly(const QString& str)
{
    QString out = str;
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

void FormattedString::setPage(const QString& str)
{
    Frame f(context(), kModule, "Page", {{"str", str}}, this);
    f.run([&] {
        if (mPageIndex < 0)
            return;
        Phrase& page = slotRef(mPageIndex);
        if (!str.isEmpty()) {
            page.Text = QStringLiteral(", ") + str + QLatin1Char('.');
            return;
        }
        page.Text = QStringLiteral(".");
        // Everything after the page phrase goes from all renderings; the count stays.
        for (size_t i = size_t(mPageIndex); i < mPhrases.size(); ++i)
            mPhrases[i].Text.clear();
    });
}

void FormattedString::setAuthor(const QString& str)
{
    Frame f(context(), kModule, "author", {{"str", str}}, this);
    f.run([&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        const bool periodFollows = strings.startsWith(slot(2).Text, QStringLiteral("."));
        slotRef(1).Text = periodFollows ? str : str + QLatin1Char('.');
    });
}

void FormattedString::setYear(const QString& str, const YearTemplateSource& years)
{
    Frame f(context(), kModule, "Year", {{"str", str}}, this);
    f.run([&] {
        // The year template is asked anew for every test.
        auto isYear = [&](const QString& text) { return requiredYearTest(years)->isYear(text); };
        if (isYear(slot(3).Text)) {
            slotRef(3).Text = str;
            return;
        }
        for (int i = 1; i <= mIndex; ++i) {
            if (isYear(slot(i).Text)) {
                slotRef(i).Text = str;
                return;
            }
        }
        // A style that writes the year with its parentheses as one phrase
        // ("(2005)"): the year inside them is replaced.
        auto replaceInParentheses = [&](int i) {
            const QString& text = slot(i).Text;
            for (qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0;
                 open = text.indexOf(QLatin1Char('('), open + 1)) {
                const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
                if (close < 0)
                    return false;
                if (isYear(text.mid(open + 1, close - open - 1))) {
                    slotRef(i).Text = text.left(open + 1) + str + text.mid(close);
                    return true;
                }
            }
            return false;
        };
        if (mIndex >= 3 && replaceInParentheses(3))
            return;
        for (int i = 1; i <= mIndex; ++i) {
            if (replaceInParentheses(i))
                return;
        }
    });
}

QString FormattedString::decoratedComponent() const
{
    Frame f(context(), kModule, "decoratedComponent", {}, this);
    QString result;
    f.run([&] {
        for (int i = 1; i <= mIndex; ++i) {
            if (slot(i).format != 0) {
                result = slot(i).Text;
                return;
            }
        }
    });
    return result;
}

void FormattedString::insertAtRange(const word::RangePtr& workingRange, const QString& bookmarkName)
{
    Frame f(context(), kModule, "insertAtRange", {{"bookmarkName", bookmarkName}}, this);
    LibraryContext& ctx = context();
    int documents = 0;
    if (!f.run([&] { documents = CommonWordInteractionFunctions::Documents(ctx)->Count(); }) || documents == 0)
        return;
    QString body;
    if (!f.run([&] { body = toRTFString(); }) || body.isEmpty())
        return;
    mInsertAtRangeTemplate[1] = body;
    const QString document = mInsertAtRangeTemplate[0] + mInsertAtRangeTemplate[1] + mInsertAtRangeTemplate[2];
    // Each step below can fail alone; every failure reaches the handler, and
    // no bookmark is laid over text that did not arrive.
    int oldStart = 0;
    bool inserted = false;
    f.run([&] { oldStart = workingRange->Start(); });
    f.run([&] { workingRange->Collapse(word::wdCollapseStart); });
    f.run([&] {
        word::richtext::insertRtf(*workingRange, document);
        inserted = true;
    });
    if (bookmarkName.isEmpty() || !inserted)
        return;
    f.run([&] { workingRange->setStart(oldStart); });
    f.run([&] { CommonWordInteractionFunctions::ActiveDocument(ctx)->Bookmarks()->Add(bookmarkName, workingRange); });
}

void FormattedString::removeClosingPeriod()
{
    trap(context(), kModule, "removeClosingPeriod", {}, this, [&] {
        if (!toString().endsWith(QLatin1String(").")))
            return;
        for (int i = mIndex; i >= 1; --i) {
            Phrase& phrase = slotRef(i);
            if (phrase.Text.isEmpty())
                continue;
            if (phrase.Text.endsWith(QLatin1Char('.')))
                phrase.Text.chop(1);
            return;
        }
    });
}

void FormattedString::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mIndex"), mIndex);
    d(QStringLiteral("mPageIndex"), mPageIndex);
}

}  // namespace quillo::reference
