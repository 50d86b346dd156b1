#pragma once
// Helpers of the string library's tests: readable QString output, arrays as
// lists, and the failures that reach the error-trapping layer.
#include "platform/automation/Variant.h"
#include "tests/support/FakeErrorReport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? " | " : "") << '"' << l[i].toStdString() << '"';
    *os << ']';
}
QT_END_NAMESPACE

// A QString from a UTF-16 literal, for texts with characters beyond ASCII.
inline QString U(const char16_t* s) { return QString::fromUtf16(s); }

// The elements of a one-dimension array that must start at index 0.
inline QStringList zeroBased(const quillo::StringArray& a)
{
    if (!a.hasStorage()) {
        ADD_FAILURE() << "array without storage";
        return {};
    }
    EXPECT_EQ(a.dimensions(), 1);
    EXPECT_EQ(a.lBound(), 0);
    return a.values();
}

inline quillo::StringArray arrayOf(const QStringList& values) { return quillo::StringArray::fromList(values); }

using Asked = quillo::test::FakeErrorReport::Question;

// Runs `call` with a fake error-report object in place and returns the
// failures the layer asked it about. The fake answers `answers` in turn,
// then 0, with which the failing procedure returns the result it holds.
template <class F>
QList<Asked> failuresOf(F&& call, QList<qint16> answers = {})
{
    quillo::test::FakeErrorReport::Installation fake;
    fake->answers = std::move(answers);
    call();
    return fake->questions;
}

// Whether exactly one failure with this number reached the layer, from
// this module and procedure of the string library.
inline ::testing::AssertionResult askedOnce(const QList<Asked>& asked, qint32 number, const char* module,
                                            const char* procedure)
{
    if (asked.size() != 1)
        return ::testing::AssertionFailure() << asked.size() << " failures reached the layer";
    const Asked& a = asked.first();
    if (a.number != number || a.project != "KwString" || a.source != QLatin1String(module) ||
        a.procedure != QLatin1String(procedure))
        return ::testing::AssertionFailure() << "asked about " << a.number << " from " << a.project.toStdString() << "/"
                                             << a.source.toStdString() << "." << a.procedure.toStdString();
    return ::testing::AssertionSuccess();
}
