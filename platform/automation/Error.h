#pragma once
// A failure as VB code sees it: a number, a description and the source that
// raised it. Every procedure of the system reports failures by throwing this
// type; the error-trapping layer catches it at procedure boundaries.
#include <QString>
#include <exception>
#include <string>

namespace quillo {

class Error : public std::exception {
public:
    Error(long number, QString description, QString source = {});

    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.c_str(); }

    // VB's own run-time errors, with VB's numbers and texts.
    static Error invalidProcedureCall(const QString& source = {});                 // 5
    static Error overflow(const QString& source = {});                             // 6
    static Error subscriptOutOfRange(const QString& source = {});                  // 9
    static Error divisionByZero(const QString& source = {});                       // 11
    static Error typeMismatch(const QString& source = {});                         // 13
    static Error objectNotSet(const QString& source = {});                         // 91
    static Error objectRequired(const QString& source = {});                       // 424
    static Error cannotCreateObject(const QString& source = {});                   // 429
    static Error notSupported(const QString& member, const QString& source = {});  // 438
    static Error keyAlreadyExists(const QString& source = {});                     // 457

private:
    long number_;
    QString description_;
    QString source_;
    std::string what_;
};

}  // namespace quillo
