#include "styles/interface/Places.h"

#include <QRegularExpression>
#include <QStringList>
#include <QSet>
#include <cstddef>
#include <iterator>

namespace quillo::styles {

namespace {

// A plain array: the table is too long for std::array's deduction, which
// clang expands as one fold expression over every element.
constexpr const char16_t* kTowns[] = {
#include "styles/interface/PlaceNames.inc"
};
constexpr const char16_t* kCities[] = {
#include "styles/interface/CityNames.inc"
};
// The same cities' names in other languages, the form an imprint in the
// city's own language gives ("Wien", "Firenze").
constexpr const char16_t* kAlternateCityNames[] = {
#include "styles/interface/AlternateCityNames.inc"
};
constexpr const char16_t* kFamilyNameTowns[] = {
#include "styles/interface/FamilyNameTowns.inc"
};

// Before this year a book's imprint names its printer or bookseller at
// length, if at all, and catalogues cite it by its place alone; the houses
// named by one family name ("Harper", "Holt") are of the century after.
constexpr int kFirstYearOfPublishingHouses = 1900;

// The states' names, postal codes and traditional abbreviations (Chicago 16,
// 10.28), the District of Columbia's, and the forms of countries imprints
// name after a town.
const QStringList& regions()
{
    static const QStringList forms = {
        QStringLiteral("Alabama"),
        QStringLiteral("AL"),
        QStringLiteral("Ala."),
        QStringLiteral("Alaska"),
        QStringLiteral("AK"),
        QStringLiteral("Arizona"),
        QStringLiteral("AZ"),
        QStringLiteral("Ariz."),
        QStringLiteral("Arkansas"),
        QStringLiteral("AR"),
        QStringLiteral("Ark."),
        QStringLiteral("California"),
        QStringLiteral("CA"),
        QStringLiteral("Calif."),
        QStringLiteral("Colorado"),
        QStringLiteral("CO"),
        QStringLiteral("Colo."),
        QStringLiteral("Connecticut"),
        QStringLiteral("CT"),
        QStringLiteral("Conn."),
        QStringLiteral("Delaware"),
        QStringLiteral("DE"),
        QStringLiteral("Del."),
        QStringLiteral("District of Columbia"),
        QStringLiteral("DC"),
        QStringLiteral("D.C."),
        QStringLiteral("Florida"),
        QStringLiteral("FL"),
        QStringLiteral("Fla."),
        QStringLiteral("Georgia"),
        QStringLiteral("GA"),
        QStringLiteral("Ga."),
        QStringLiteral("Hawaii"),
        QStringLiteral("HI"),
        QStringLiteral("Idaho"),
        QStringLiteral("ID"),
        QStringLiteral("Illinois"),
        QStringLiteral("IL"),
        QStringLiteral("Ill."),
        QStringLiteral("Indiana"),
        QStringLiteral("IN"),
        QStringLiteral("Ind."),
        QStringLiteral("Iowa"),
        QStringLiteral("IA"),
        QStringLiteral("Kansas"),
        QStringLiteral("KS"),
        QStringLiteral("Kans."),
        QStringLiteral("Kentucky"),
        QStringLiteral("KY"),
        QStringLiteral("Ky."),
        QStringLiteral("Louisiana"),
        QStringLiteral("LA"),
        QStringLiteral("La."),
        QStringLiteral("Maine"),
        QStringLiteral("ME"),
        QStringLiteral("Maryland"),
        QStringLiteral("MD"),
        QStringLiteral("Md."),
        QStringLiteral("Massachusetts"),
        QStringLiteral("MA"),
        QStringLiteral("Mass."),
        QStringLiteral("Michigan"),
        QStringLiteral("MI"),
        QStringLiteral("Mich."),
        QStringLiteral("Minnesota"),
        QStringLiteral("MN"),
        QStringLiteral("Minn."),
        QStringLiteral("Mississippi"),
        QStringLiteral("MS"),
        QStringLiteral("Miss."),
        QStringLiteral("Missouri"),
        QStringLiteral("MO"),
        QStringLiteral("Mo."),
        QStringLiteral("Montana"),
        QStringLiteral("MT"),
        QStringLiteral("Mont."),
        QStringLiteral("Nebraska"),
        QStringLiteral("NE"),
        QStringLiteral("Nebr."),
        QStringLiteral("Nevada"),
        QStringLiteral("NV"),
        QStringLiteral("Nev."),
        QStringLiteral("New Hampshire"),
        QStringLiteral("NH"),
        QStringLiteral("N.H."),
        QStringLiteral("New Jersey"),
        QStringLiteral("NJ"),
        QStringLiteral("N.J."),
        QStringLiteral("New Mexico"),
        QStringLiteral("NM"),
        QStringLiteral("N.Mex."),
        QStringLiteral("N.M."),
        QStringLiteral("New York"),
        QStringLiteral("NY"),
        QStringLiteral("N.Y."),
        QStringLiteral("North Carolina"),
        QStringLiteral("NC"),
        QStringLiteral("N.C."),
        QStringLiteral("North Dakota"),
        QStringLiteral("ND"),
        QStringLiteral("N.Dak."),
        QStringLiteral("Ohio"),
        QStringLiteral("OH"),
        QStringLiteral("Oklahoma"),
        QStringLiteral("OK"),
        QStringLiteral("Okla."),
        QStringLiteral("Oregon"),
        QStringLiteral("OR"),
        QStringLiteral("Oreg."),
        QStringLiteral("Pennsylvania"),
        QStringLiteral("PA"),
        QStringLiteral("Pa."),
        QStringLiteral("Rhode Island"),
        QStringLiteral("RI"),
        QStringLiteral("R.I."),
        QStringLiteral("South Carolina"),
        QStringLiteral("SC"),
        QStringLiteral("S.C."),
        QStringLiteral("South Dakota"),
        QStringLiteral("SD"),
        QStringLiteral("S.Dak."),
        QStringLiteral("Tennessee"),
        QStringLiteral("TN"),
        QStringLiteral("Tenn."),
        QStringLiteral("Texas"),
        QStringLiteral("TX"),
        QStringLiteral("Tex."),
        QStringLiteral("Utah"),
        QStringLiteral("UT"),
        QStringLiteral("Vermont"),
        QStringLiteral("VT"),
        QStringLiteral("Vt."),
        QStringLiteral("Virginia"),
        QStringLiteral("VA"),
        QStringLiteral("Va."),
        QStringLiteral("Washington"),
        QStringLiteral("WA"),
        QStringLiteral("Wash."),
        QStringLiteral("West Virginia"),
        QStringLiteral("WV"),
        QStringLiteral("W.Va."),
        QStringLiteral("Wisconsin"),
        QStringLiteral("WI"),
        QStringLiteral("Wis."),
        QStringLiteral("Wyoming"),
        QStringLiteral("WY"),
        QStringLiteral("Wyo."),
        QStringLiteral("England"),
        QStringLiteral("Scotland"),
        QStringLiteral("Wales"),
        QStringLiteral("Ireland"),
        QStringLiteral("UK"),
        QStringLiteral("U.K."),
        QStringLiteral("United Kingdom"),
        QStringLiteral("USA"),
        QStringLiteral("U.S.A."),
        QStringLiteral("Canada"),
        QStringLiteral("Australia"),
        QStringLiteral("New Zealand"),
        QStringLiteral("India"),
        QStringLiteral("Germany"),
        QStringLiteral("France"),
        QStringLiteral("Netherlands"),
        QStringLiteral("Switzerland"),
        QStringLiteral("Italy"),
        QStringLiteral("Spain"),
        QStringLiteral("Sweden"),
        QStringLiteral("Japan"),
        // Canada's provinces: Canada Post's codes and the traditional short
        // forms.
        QStringLiteral("Alberta"),
        QStringLiteral("AB"),
        QStringLiteral("Alta."),
        QStringLiteral("Manitoba"),
        QStringLiteral("MB"),
        QStringLiteral("Man."),
        QStringLiteral("New Brunswick"),
        QStringLiteral("NB"),
        QStringLiteral("N.B."),
        QStringLiteral("Newfoundland"),
        QStringLiteral("NL"),
        QStringLiteral("Nfld."),
        QStringLiteral("Nova Scotia"),
        QStringLiteral("NS"),
        QStringLiteral("N.S."),
        QStringLiteral("Prince Edward Island"),
        QStringLiteral("PE"),
        QStringLiteral("P.E.I."),
        QStringLiteral("Saskatchewan"),
        QStringLiteral("SK"),
        QStringLiteral("Sask."),
        QStringLiteral("Ontario"),
        QStringLiteral("ON"),
        QStringLiteral("Ont."),
        QStringLiteral("Quebec"),
        QStringLiteral("QC"),
        QStringLiteral("Que."),
        QStringLiteral("British Columbia"),
        QStringLiteral("BC"),
        QStringLiteral("B.C."),
    };
    return forms;
}

template <std::size_t N>
QSet<QString> nameSet(const char16_t* const (&names)[N])
{
    QSet<QString> all;
    all.reserve(qsizetype(N));
    for (const char16_t* name : names)
        all.insert(QString::fromUtf16(name));
    return all;
}

bool isTown(const QString& name)
{
    static const QSet<QString> towns = nameSet(kTowns);
    return towns.contains(name);
}

bool isCity(const QString& name)
{
    static const QSet<QString> cities = nameSet(kCities);
    static const QSet<QString> alternates = nameSet(kAlternateCityNames);
    return cities.contains(name) || alternates.contains(name);
}

bool isFamilyNameTown(const QString& name)
{
    static const QSet<QString> towns = nameSet(kFamilyNameTowns);
    return towns.contains(name);
}

// Up to three words, each capitalised or a short joining word ("upon",
// "on", "de"), nothing else.
bool isTownShape(const QString& name)
{
    static const QRegularExpression shape(
        QStringLiteral("^\\p{Lu}[\\p{L}'.-]*(?: (?:\\p{Lu}[\\p{L}'.-]*|upon|on|de|la|le|am|an|sur)){0,2}$"));
    return shape.match(name).hasMatch();
}

QString compact(const QString& text)
{
    QString out = text.simplified();
    while (out.endsWith(QLatin1Char('.')) && !out.endsWith(QStringLiteral(".."))) {
        // "Leeds." ends the facts; "N.J." keeps its period.
        const QString chopped = out.chopped(1);
        if (chopped.contains(QLatin1Char('.')))
            break;
        out = chopped;
    }
    return out;
}

}  // namespace

bool isPlaceOfPublication(const QString& text)
{
    const QString place = compact(text);
    if (place.isEmpty())
        return false;
    if (isTown(place) || isCity(place))
        return true;
    const qsizetype comma = place.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    const QString town = place.left(comma).trimmed();
    QString region = place.mid(comma + 1).trimmed();
    // The entry's closing period went with the text's: a short form that
    // ends in its own ("Conn.", "Alta.") is tried with it again.
    const auto isRegion = [](const QString& form) {
        return regions().contains(form) || regions().contains(form + QLatin1Char('.'));
    };
    if (!isRegion(region) && !isRegion(region.remove(QLatin1Char(' '))))
        return false;
    return isTown(town) || isCity(town) || isTownShape(town);
}

bool isLonePlaceOfPublication(const QString& text, const QString& year)
{
    const QString place = compact(text);
    if (place.isEmpty())
        return false;
    // A town with its state's or country's form is a place whatever its
    // size ("Englewood Cliffs, NJ", "Bury, UK": city, state or country, as
    // imprints name them); with another form after a comma the city before
    // it decides.
    if (place.contains(QLatin1Char(',')))
        return isPlaceOfPublication(place) || isCityOfPublication(place);
    if (isCity(place))
        return true;
    bool known = false;
    const int published = year.trimmed().left(4).toInt(&known);
    const bool beforeHouses = known && published < kFirstYearOfPublishingHouses;
    if (!isTown(place))
        // A book of before 1900 is cited by its place: a one-word name the
        // table lacks is a town in its own language ("Firenze", "Köln").
        return beforeHouses && isTownShape(place) && !place.contains(QLatin1Char(' '));
    if (!isFamilyNameTown(place))
        return true;
    return beforeHouses;
}

bool isCityOfPublication(const QString& text)
{
    const QString place = compact(text);
    // The state's or country's form after the comma may be any ("Conn.",
    // "Alta.", "UK"): the city before it decides.
    const qsizetype comma = place.indexOf(QLatin1Char(','));
    return isCity(comma < 0 ? place : place.left(comma).trimmed());
}

}  // namespace quillo::styles
