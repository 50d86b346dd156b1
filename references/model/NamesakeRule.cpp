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

}  // namespace

QString firstGivenName(const QString& given)
{
    const QString trimmed = given.trimmed();
    return trimmed.section(QLatin1Char(' '), 0, 0);
}

QHash<QString, CitationNaming> namesakeNamings(const QList<CitedWork>& works)
{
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
