#include "references/model/NamesakeRule.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace quillo::reference {

namespace {

// "M." of "Mary", "J.-P." stays "J.".
QString initialOf(const QString& given)
{
    const QString first = firstGivenName(given);
    return first.isEmpty() ? QString() : first.left(1).toUpper() + QLatin1Char('.');
}

// Whether two first given names may be one person's: the same name, or an
// initial and a name it begins ("M." and "Mary").
bool mayBeOnePerson(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    const auto isInitial = [](const QString& n) { return n.size() == 2 && n.endsWith(QLatin1Char('.')); };
    if (isInitial(a) || isInitial(b))
        return !a.isEmpty() && !b.isEmpty() && a.at(0).toUpper() == b.at(0).toUpper();
    return false;
}

// One person (one name list) of a group and their works.
struct Person {
    QString names;
    QString given;
    QStringList keys;
};

// The letters of initials, for comparing them as typed ("M.W.", "M. W."
// and "MW" are alike).
QString initialLetters(const QString& initials)
{
    QString letters;
    for (const QChar c : initials)
        if (c.isLetter())
            letters += c.toUpper();
    return letters;
}

// Whether `a` and `b` may be one person's given names: word by word the
// same, or an initial and a name it begins ("M. W." and "Mary
// Wollstonecraft"; not "Mary" and "Mary Wollstonecraft").
bool mayBeOnePersonsGivenNames(const QString& a, const QString& b)
{
    const QStringList as = a.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList bs = b.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (as.size() != bs.size())
        return false;
    for (qsizetype i = 0; i < as.size(); ++i)
        if (!mayBeOnePerson(as.at(i), bs.at(i)))
            return false;
    return true;
}

// Whether the first authors' given names `a` and `b` are one person's, as
// the style tells people apart.
bool onePerson(NamesakeNaming naming, const QString& a, const QString& b)
{
    if (naming == NamesakeNaming::AllInitials)
        return initialLetters(allInitials(a)) == initialLetters(allInitials(b));
    return mayBeOnePersonsGivenNames(a, b);
}

// What a citation of a first author of `given` adds, among `people` (the
// given names of the family's first authors, one of them the person's).
QString firstAuthorsGiven(NamesakeNaming naming, const QString& given, const QStringList& people)
{
    if (given.isEmpty())
        return QString();
    if (naming == NamesakeNaming::AllInitials)
        return allInitials(given);
    const QString initial = initialOf(given);
    const bool initialShared = std::any_of(people.cbegin(), people.cend(), [&](const QString& other) {
        return !onePerson(naming, other, given) && initialOf(other) == initial;
    });
    return initialShared ? given.simplified() : initial;
}

// Author-date styles (and a style that adds nothing): the works grouped by their first author's family name,
// each group's people told apart by their given names.
QHash<QString, CitationNaming> firstAuthorNamings(const QList<CitedWork>& works, NamesakeNaming naming)
{
    QHash<QString, qsizetype> worksOfNames;
    QHash<QString, QStringList> families;
    for (const CitedWork& work : works) {
        ++worksOfNames[work.names];
        if (work.family.isEmpty())
            continue;
        QStringList& people = families[work.family];
        const QString given = work.firstGiven.trimmed();
        if (std::none_of(people.cbegin(), people.cend(),
                         [&](const QString& other) { return onePerson(naming, other, given); }))
            people << given;
    }
    QHash<QString, CitationNaming> namings;
    for (const CitedWork& work : works) {
        CitationNaming one;
        one.withTitle = worksOfNames.value(work.names) > 1;
        const QStringList people = families.value(work.family);
        if (people.size() > 1 && naming != NamesakeNaming::None)
            one.given = firstAuthorsGiven(naming, work.firstGiven.trimmed(), people);
        namings.insert(work.key, one);
    }
    return namings;
}

}  // namespace

QString firstGivenName(const QString& given)
{
    const QString trimmed = given.trimmed();
    return trimmed.section(QLatin1Char(' '), 0, 0);
}

QString allInitials(const QString& given)
{
    const QString trimmed = given.simplified();
    // Typed initials have no lower-case letter and stay as typed.
    if (trimmed == trimmed.toUpper())
        return trimmed;
    QStringList initials;
    for (const QString& word : trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QStringList parts;
        for (const QString& part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
            parts << part.left(1).toUpper() + QLatin1Char('.');
        if (!parts.isEmpty())
            initials << parts.join(QLatin1Char('-'));
    }
    return initials.join(QLatin1Char(' '));
}

QStringList givenNameForms(const QString& given)
{
    const QString trimmed = given.simplified();
    QStringList forms{QString()};
    if (!trimmed.isEmpty())
        forms << initialOf(trimmed) << allInitials(trimmed) << firstGivenName(trimmed) << trimmed;
    forms.removeDuplicates();
    return forms;
}

QHash<QString, CitationNaming> namesakeNamings(const QList<CitedWork>& works, NamesakeNaming naming)
{
    // A style that adds nothing still cites an author's works by title
    // where it names titles at all.
    if (naming != NamesakeNaming::InitialOrFirstName)
        return firstAuthorNamings(works, naming);
    // The groups by printed author, each person once, in the list's order.
    QHash<QString, QList<Person>> groups;
    for (const CitedWork& work : works) {
        if (work.printed.isEmpty())
            continue;
        QList<Person>& people = groups[work.printed];
        auto same = std::find_if(people.begin(), people.end(), [&](const Person& p) { return p.names == work.names; });
        if (same == people.end())
            people << Person{work.names, work.given.trimmed(), {work.key}};
        else
            same->keys << work.key;
    }
    QHash<QString, CitationNaming> namings;
    for (const QList<Person>& people : std::as_const(groups)) {
        for (const Person& person : people) {
            CitationNaming naming;
            naming.withTitle = person.keys.size() > 1;
            if (people.size() > 1) {
                const QString first = firstGivenName(person.given);
                const QString initial = initialOf(person.given);
                bool initialShared = false, nameShared = false;
                for (const Person& other : people) {
                    if (&other == &person)
                        continue;
                    const QString otherFirst = firstGivenName(other.given);
                    // A group or several authors have no given name to
                    // tell them apart: they share every form.
                    initialShared =
                        initialShared || initial.isEmpty() || otherFirst.isEmpty() || initialOf(other.given) == initial;
                    nameShared =
                        nameShared || first.isEmpty() || otherFirst.isEmpty() || mayBeOnePerson(first, otherFirst);
                }
                if (!first.isEmpty())
                    naming.given = !initialShared ? initial : first;
                // Where the first name is shared too, the initial tells the
                // person from the others, the title from their namesake.
                if (nameShared) {
                    naming.withTitle = true;
                    bool initialSeparates = false;
                    for (const Person& other : people)
                        if (&other != &person && !firstGivenName(other.given).isEmpty() &&
                            initialOf(other.given) != initial)
                            initialSeparates = true;
                    naming.given = initialSeparates && !first.isEmpty() ? initial : QString();
                }
            }
            for (const QString& key : person.keys)
                namings.insert(key, naming);
        }
    }
    return namings;
}

}  // namespace quillo::reference
