#pragma once
// The variables an object lists in its error dump, by name, as text: how a
// test reads state that a class keeps to itself (stored options, parse
// state) without a getter made for the test. Values without a text form
// (arrays, objects) are left out.
//
//     EXPECT_EQ(moduleState(authors)["mAndSeparator"], " and ");
#include "common/errortrap/StateDump.h"
#include "common/errortrap/rirProtector.h"

#include <QMap>
#include <QString>

namespace quillo::test {

inline QMap<QString, QString> moduleState(const ModuleVariables& object)
{
    DumpVariables d;
    object.dumpModuleVariables(d);
    QMap<QString, QString> state;
    for (const DumpVariables::Entry& e : d.entries()) {
        try {
            state[e.name] = e.value.toString();
        } catch (const Error&) {
            // A value without a text form is left out (see above).
        }
    }
    return state;
}

}  // namespace quillo::test
