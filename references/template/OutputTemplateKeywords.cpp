#include "references/template/OutputTemplateKeywords.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"

#include <algorithm>

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateKeywords");

kwstring::Main2& keywordsStrings() { return kwstring::instanceFor(context()); }

QStringList sortedKeys(const QSet<QString>& set)
{
    QStringList keys(set.cbegin(), set.cend());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

const QStringList& OutputTemplateKeywords::noiseWords()
{
    static const QStringList words = [] {
        QStringList list =
            QStringLiteral("about 1 after 2 all also 3 an 4 and 5 another 6 any 7 are 8 as 9 at 0 be $ because "
                           "been before being between both but by came can come could did do each for from get "
                           "got has had he have her here him himself his how if in into is it like make many me "
                           "might more most much must my never now of on only or other our out over said same see "
                           "should since some still such take than that the their them then there these they "
                           "this those through to too under up very was way we well were what where which while "
                           "who with would you your")
                .split(QLatin1Char(' '));
        // The last entry is the alphabet as one text.
        list << QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z");
        return list;
    }();
    return words;
}

void OutputTemplateKeywords::Initialize(IFormattedStringPtr formattedStr)
{
    Q_UNUSED(formattedStr);  // the template renders without an engine
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        mNoiseWords.clear();
        for (const QString& w : noiseWords())
            mNoiseWords.insert(w);
    });
}

bool OutputTemplateKeywords::hasWords() const
{
    return trap(context(), kModule, "hasWords", {}, this, [&] { return mWords.hasStorage() && !mWords.isEmpty(); });
}

void OutputTemplateKeywords::Reset()
{
    Frame f(context(), kModule, "Reset", {}, this);
    f.run([&] {
        mWords.erase();
        mWordSet = QSet<QString>();
    });
}

bool OutputTemplateKeywords::exists(const QString& str) const
{
    return trap(context(), kModule, "exists", {{"str", str}}, this,
                [&] { return str.size() < 2 || mNoiseWords.contains(str); });
}

bool OutputTemplateKeywords::Add(const QString& str, bool useMinLengthOfKeyword)
{
    return trap(context(), kModule, "Add", {{"str", str}, {"useMinLengthOfKeyword", useMinLengthOfKeyword}}, this, [&] {
        if (!mWordSet)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateKeywords"));
        if ((useMinLengthOfKeyword && str.size() < 3) || exists(str) || mWordSet->contains(str))
            return false;
        mWordSet->insert(str);
        return true;
    });
}

void OutputTemplateKeywords::keepMyRevizeRodeziro(QStringList& phrases, qsizetype& k) const
{
    // "my" alone is a noise word: the user's own database stays one keyword,
    // under either of its names.
    if (k + 1 < phrases.size() && phrases[k] == QLatin1String("my") &&
        (phrases[k + 1] == QLatin1String("revizerodeziro") || phrases[k + 1] == QLatin1String("quillodatabase"))) {
        phrases[k + 1] = kOwnDatabase;
        ++k;
    }
}

void OutputTemplateKeywords::stripOffPunctuation(QString& str, bool keepQuotes) const
{
    while (!str.isEmpty()) {
        const QString lastLetter = str.right(1);
        if (keywordsStrings().isLetter(lastLetter) || vb::IsNumeric(Variant(lastLetter)) ||
            (keepQuotes && lastLetter == QLatin1String("\"")))
            return;
        str.chop(1);
    }
}

void OutputTemplateKeywords::Parse(QString& str, const QString& previousStr)
{
    Frame f(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this);
    f.run([&] { Reset(); });
    f.run([&] {
        // The caller's text stays as it was.
        const QString text = lowerUnits(withoutSpaces(str));
        if (text.isEmpty())
            return;
        const bool keepOrder = previousStr == QLatin1String("KEEP_ORDER");
        const StringArray pieces = keywordsStrings().parseString(text, QStringLiteral(","), -1);
        QStringList kept;
        for (const QString& piece : pieces) {
            if (piece.isEmpty())
                continue;
            QStringList phrases = piece.split(QLatin1Char(' '));
            for (qsizetype k = 0; k < phrases.size(); ++k) {
                if (keepOrder)
                    keepMyRevizeRodeziro(phrases, k);
                stripOffPunctuation(phrases[k], keepOrder);
                if (Add(phrases[k], !keepOrder))
                    kept << phrases[k];
            }
        }
        if (kept.isEmpty())
            return;
        if (!keepOrder)
            std::sort(kept.begin(), kept.end());  // by UTF-16 code unit
        mWords = StringArray::fromList(kept);
    });
}

QString OutputTemplateKeywords::toString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&] { return hasWords() ? mWords.values().join(QLatin1Char(',')) : QString(); });
}

void OutputTemplateKeywords::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] { formattedStr.add(toString(), 0); });
}

void OutputTemplateKeywords::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mWords"), mWords);
    d(QStringLiteral("mWordSet"), mWordSet ? StringArray::fromList(sortedKeys(*mWordSet)) : StringArray());
    d(QStringLiteral("mNoiseWords"), StringArray::fromList(sortedKeys(mNoiseWords)));
}

}  // namespace quillo::template_
