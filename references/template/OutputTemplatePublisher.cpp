#include "references/template/OutputTemplatePublisher.h"

#include "platform/automation/Error.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplatePublisher");

kwstring::Main2& publisherStrings() { return kwstring::instanceFor(context()); }

// The state table: codes and names in the same order.
constexpr const char* kStateCodes[56] = {
    "AL", "AK", "AS", "AZ", "AR", "CA", "CZ", "CO", "CT", "DE", "DC", "FL", "GA", "GU", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND",
    "OH", "OK", "OR", "PA", "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "VI", "WA", "WV", "WI", "WY"};
constexpr const char* kStateNames[56] = {"Alabama",
                                         "Alaska",
                                         "American Samoa",
                                         "Arizona",
                                         "Arkansas",
                                         "California",
                                         "Canal Zone",
                                         "Colorado",
                                         "Connecticut",
                                         "Delaware",
                                         "District of Columbia",
                                         "Florida",
                                         "Georgia",
                                         "Guam",
                                         "Hawaii",
                                         "Idaho",
                                         "Illinois",
                                         "Indiana",
                                         "Iowa",
                                         "Kansas",
                                         "Kentucky",
                                         "Louisiana",
                                         "Maine",
                                         "Maryland",
                                         "Massachusetts",
                                         "Michigan",
                                         "Minnesota",
                                         "Mississippi",
                                         "Missouri",
                                         "Montana",
                                         "Nebraska",
                                         "Nevada",
                                         "New Hampshire",
                                         "New Jersey",
                                         "New Mexico",
                                         "New York",
                                         "North Carolina",
                                         "North Dakota",
                                         "Ohio",
                                         "Oklahoma",
                                         "Oregon",
                                         "Pennsylvania",
                                         "Puerto Rico",
                                         "Rhode Island",
                                         "South Carolina",
                                         "South Dakota",
                                         "Tennessee",
                                         "Texas",
                                         "Utah",
                                         "Vermont",
                                         "Virginia",
                                         "Virgin Islands",
                                         "Washington",
                                         "West Virginia",
                                         "Wisconsin",
                                         "Wyoming"};

StringArray stringArrayOf(const char* const (&texts)[56])
{
    QList<QString> list;
    list.reserve(56);
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return StringArray::fromList(list);
}

// Whether text holds " " + piece (any letter case) that ends the text or is
// followed by a character that is no letter or digit: "Penguin UK" holds
// "UK", "Boston Mathematical Society" does not hold "ma".
bool namesPiece(const QString& text, const QString& piece)
{
    const QString needle = QLatin1Char(' ') + piece;
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + needle.size();
        if (after >= text.size() || !text.at(after).isLetterOrNumber())
            return true;
    }
    return false;
}

}  // namespace

StringArray OutputTemplatePublisher::DefaultAbbreviations() { return stringArrayOf(kStateCodes); }

StringArray OutputTemplatePublisher::States() { return stringArrayOf(kStateNames); }

void OutputTemplatePublisher::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(std::move(formattedStr));
    });
    f.run([&] {
        mStates = States();
        mDefaultAbbreviations = DefaultAbbreviations();
    });
}

void OutputTemplatePublisher::Add(int index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(QStringLiteral("OutputTemplatePublisher"));
    mOutputTemplate->Add(index, isFormatted, isChecking, separators);
}

void OutputTemplatePublisher::Reset(const PublisherTemplateOptions& options)
{
    Frame f(context(), kModule, "Reset",
            {{"useAdvancedOptions", options.useAdvancedOptions},
             {"usePublisherUnknown", options.usePublisherUnknown},
             {"repeatLocationIfInPublisherName", options.repeatLocationIfInPublisherName},
             {"expandAbbreviations", options.expandAbbreviations},
             {"shortenUniversityAndPress", options.shortenUniversityAndPress}},
            this);
    f.run([&] {
        mSupportAdvancedOptions = options.useAdvancedOptions;
        mRepeatLocationIfInPublisherName = options.repeatLocationIfInPublisherName;
        mExpandAbbreviations = options.expandAbbreviations;
        mShortenUniversityAndPress = options.shortenUniversityAndPress;
        mPublisherUnknown = options.usePublisherUnknown ? QStringLiteral("Publisher unknown") : QStringLiteral("n.p.");
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplatePublisher"));
        mOutputTemplate->Reset(1);
        // Imprint and publisher joined by "-", the same row for notes and
        // bibliography entries.
        Add(0, false, false, {QString(), QStringLiteral("-"), QString()});
        Add(1, false, false, {QString(), QString()});
    });
}

void OutputTemplatePublisher::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplatePublisher"));
        mOutputTemplate->ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote);
    });
}

QString OutputTemplatePublisher::toString(bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    QString result;
    f.run([&] {
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplatePublisher"));
        result = mOutputTemplate->toString(*this, shortenedVersion, isFootnote);
    });
    return result;
}

bool OutputTemplatePublisher::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                    QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        switch (mPublisherType) {
        case reference::NormalPublisher:
            plainItem(items, 0) = SecondaryPublisher();
            plainItem(items, 1) = Publisher();
            break;
        case reference::PublisherUnknown:
            plainItem(items, 1) = mPublisherUnknown;
            break;
        case reference::ManuscriptSubmitted:
            plainItem(items, 1) = QStringLiteral("Manuscript submitted for publication");
            break;
        case reference::ByTheAuthor:
            plainItem(items, 1) = QStringLiteral("Author");
            break;
        default:
            break;  // an unknown type renders nothing
        }
    });
    return false;
}

bool OutputTemplatePublisher::expandStateAbbreviation(QString& str) const
{
    return trap(context(), kModule, "expandStateAbbreviation", {{"str", str}}, this, [&] {
        if (str.size() != 2)
            return false;
        for (qint32 i = 0; i < qint32(mDefaultAbbreviations.size()); ++i) {
            if (mDefaultAbbreviations(i) == str) {
                str = mStates(i);
                return true;
            }
        }
        return false;
    });
}

QString OutputTemplatePublisher::Place(const QString& placeStr, const QString& publisherStr)
{
    StringArray words;
    Frame f(context(), kModule, "Place", {{"placeStr", placeStr}, {"publisherStr", publisherStr}}, this);
    f.locals({{"words", words}});
    QString result = placeStr;
    f.run([&] {
        words = publisherStrings().parseString(placeStr, QStringLiteral(","), 2);
        QString& state = words(1);
        if (state.isEmpty())
            return;
        if (expandStateAbbreviation(state) && mExpandAbbreviations) {
            result = words(0) + QStringLiteral(", ") + state;
            return;
        }
        // A state the publisher's name already holds is left out.
        if (!mRepeatLocationIfInPublisherName && namesPiece(publisherStr, state))
            result = words(0);
    });
    return result;
}

void OutputTemplatePublisher::parseAndRemovePublisherType(const QString& str)
{
    Frame f(context(), kModule, "parseAndRemovePublisherType", {{"str", str}}, this);
    f.run([&] {
        if (str == QLatin1String("Author") || str == QLatin1String("by the author"))
            mPublisherType = reference::ByTheAuthor;
        else if (str == QLatin1String("Manuscript submitted for publication") || str == QLatin1String("forthcoming"))
            mPublisherType = reference::ManuscriptSubmitted;
        else if (str == QLatin1String("Publisher unknown") || str == QLatin1String("n.p.") ||
                 str == QLatin1String("N.p."))
            mPublisherType = reference::PublisherUnknown;
        else
            mPublisherType = reference::NormalPublisher;
    });
}

void OutputTemplatePublisher::Parse(QString& str, const QString& previousStr)
{
    StringArray words;
    Frame f(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this);
    f.locals({{"words", words}});
    f.run([&] { setSecondaryPublisher(QString()); });
    f.run([&] { str = publisherStrings().trimSpaces(str); });
    f.run([&] { parseAndRemovePublisherType(str); });
    f.run([&] {
        if (mPublisherType != reference::NormalPublisher) {
            setPublisher(QString());
            return;
        }
        words = publisherStrings().parseString(str, QStringLiteral("-"), 2);
        if (!words(1).isEmpty()) {
            setSecondaryPublisher(words(0));
            setPublisher(words(1));
        } else {
            setPublisher(str);
        }
    });
}

QString OutputTemplatePublisher::Publisher()
{
    return trap(context(), kModule, "Publisher", {}, this, [&] { return targetedReplace(mPublisher); });
}

void OutputTemplatePublisher::setPublisher(const QString& value)
{
    trap(context(), kModule, "Publisher", {{"value", value}}, this, [&] { mPublisher = targetedExpansion(value); });
}

QString OutputTemplatePublisher::SecondaryPublisher()
{
    return trap(context(), kModule, "SecondaryPublisher", {}, this,
                [&] { return targetedReplace(mSecondaryPublisher); });
}

void OutputTemplatePublisher::setSecondaryPublisher(const QString& value)
{
    trap(context(), kModule, "SecondaryPublisher", {{"value", value}}, this,
         [&] { mSecondaryPublisher = targetedExpansion(value); });
}

QString OutputTemplatePublisher::targetedExpansion(const QString& str)
{
    return trap(context(), kModule, "targetedExpansion", {{"str", str}}, this, [&] {
        QString out = targetedReplaceImpl(str, QStringLiteral("UP"), QStringLiteral("University Press"));
        out = targetedReplaceImpl(out, QStringLiteral("U"), QStringLiteral("University"));
        return targetedReplaceImpl(out, QStringLiteral("P"), QStringLiteral("Press"));
    });
}

QString OutputTemplatePublisher::targetedReplace(const QString& str)
{
    return trap(context(), kModule, "targetedReplace", {{"str", str}}, this, [&] {
        if (!mShortenUniversityAndPress)
            return str;
        QString out = targetedReplaceImpl(str, QStringLiteral("University Press"), QStringLiteral("UP"));
        out = targetedReplaceImpl(out, QStringLiteral("University"), QStringLiteral("U"));
        return targetedReplaceImpl(out, QStringLiteral("Press"), QStringLiteral("P"));
    });
}

QString OutputTemplatePublisher::targetedReplaceImpl(const QString& str, const QString& find, const QString& theReplace)
{
    return trap(context(), kModule, "targetedReplaceImpl", {{"str", str}, {"find", find}, {"theReplace", theReplace}},
                this, [&] {
                    const QString space = QStringLiteral(" ");
                    if (publisherStrings().startsWith(str, find + space))
                        return theReplace + str.mid(find.size());
                    if (publisherStrings().endsWith(str, space + find))
                        return str.left(str.size() - find.size()) + theReplace;
                    const qsizetype inner = str.indexOf(space + find + space);
                    if (inner >= 0)
                        return str.left(inner + 1) + theReplace + str.mid(inner + 1 + find.size());
                    return str;
                });
}

void OutputTemplatePublisher::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("PublisherType"), mPublisherType);
    d(QStringLiteral("mSupportAdvancedOptions"), mSupportAdvancedOptions);
    d(QStringLiteral("mPublisher"), mPublisher);
    d(QStringLiteral("mSecondaryPublisher"), mSecondaryPublisher);
    d(QStringLiteral("mStates"), mStates);
    d(QStringLiteral("mDefaultAbbreviations"), mDefaultAbbreviations);
    d(QStringLiteral("mExpandAbbreviations"), mExpandAbbreviations);
    d(QStringLiteral("mShortenUniversityAndPress"), mShortenUniversityAndPress);
    d(QStringLiteral("mRepeatLocationIfInPublisherName"), mRepeatLocationIfInPublisherName);
    d(QStringLiteral("mPublisherUnknown"), mPublisherUnknown);
    d(QStringLiteral("mOutputTemplate"),
      mOutputTemplate ? QStringLiteral("OutputTemplate") : QStringLiteral("Nothing"));
}

}  // namespace quillo::template_
