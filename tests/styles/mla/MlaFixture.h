#pragma once
// What the MLA library's tests share: the style's paper fixture over an MLA
// entry object (today pinned to 5 March 2009), a check that no failure
// reached the error layer, a readable form of a record's fields, and a
// readable form of a metadata dictionary (MetadataEntries.h).
#include "platform/automation/VbDate.h"
#include "styles/mla/Main2.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"
#include "tests/support/MetadataEntries.h"

#include <QMap>
#include <QStringList>

#include <string>

namespace quillo::test {

struct MlaFixture : StyleSkeletonFixture<mla::Main2> {
    // Today for the submission date and the copyright year.
    vb::ScopedNow now{QDateTime(QDate(2009, 3, 5), QTime(10, 0))};

    // Fails the test once for each failure that reached the error layer.
    void failOnErrorsReached() const
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                          << q.procedure.toStdString();
    }
};

// A record's fields as "name=value" lines in name order, for comparing two
// records with a readable difference.
inline std::string fieldLines(const QMap<QString, QString>& fields)
{
    QStringList lines;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    return lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace quillo::test
