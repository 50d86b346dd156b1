#pragma once
// The reflection helper behind a library's state dump.
//
// When the user asks to report a failure, the failing procedure writes the
// state of its library: its parameters and locals, the variables of its
// module and the library's globals, each part under a banner. This header
// holds the pieces a module uses to list its variables:
//
//     d("mSite", state.mSite)("mCallback", state.mCallback);   // declaration order
//
// The list is written values first, then object references, each group in
// the order given; a record is written field by field through its dumper
// (a function `rirReport(DumpVariables&, const QString& prefix, const R&,
// qint32 indent)` found by argument-dependent lookup).
#include "common/errortrap/IErrorReport.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <concepts>
#include <memory>
#include <type_traits>

namespace quillo {

class LibraryContext;
class DumpVariables;

// Banners that open each part of a dump.
QString rirLocalBanner();
QString rirModuleBanner();
QString rirGlobalBanner();

// ---- Values as the dump hands them over ---------------------------------

// A variable's value with its declared type (Integer, Long, String, ...).
inline Variant toDumpValue(const Variant& v) { return v; }
inline Variant toDumpValue(const QString& v) { return v; }
inline Variant toDumpValue(const char* v) { return Variant(v); }
inline Variant toDumpValue(bool v) { return v; }
inline Variant toDumpValue(qint16 v) { return v; }
inline Variant toDumpValue(qint32 v) { return v; }
inline Variant toDumpValue(quint32 v) { return static_cast<qint32>(v); }
inline Variant toDumpValue(quint8 v) { return v; }
inline Variant toDumpValue(float v) { return v; }
inline Variant toDumpValue(double v) { return v; }
inline Variant toDumpValue(Currency v) { return v; }
inline Variant toDumpValue(DateValue v) { return v; }
inline Variant toDumpValue(ErrorValue v) { return v; }
// Qt values through the model's bridge (a QStringList is a 0-based String()).
inline Variant toDumpValue(const QVariant& v) { return Variant::fromQVariant(v); }
inline Variant toDumpValue(const QStringList& v) { return StringArray::fromList(v); }
template <class T>
Variant toDumpValue(const Array<T>& a)
{
    return Variant(a);
}
// An object reference; an empty pointer is Nothing.
template <class T>
requires std::is_base_of_v<Object, T> Variant toDumpValue(const std::shared_ptr<T>& p)
{
    return p ? Variant(ObjectPtr(p)) : Variant::nothing();
}
// An object held through one of its interfaces (a style's IPaperPage):
// dumped as the object it is.
template <class T>
requires(!std::is_base_of_v<Object, T> && std::is_polymorphic_v<T>) Variant toDumpValue(const std::shared_ptr<T>& p)
{
    return toDumpValue(std::dynamic_pointer_cast<Object>(p));
}
template <class E>
requires std::is_enum_v<E> Variant toDumpValue(E v) { return static_cast<qint32>(v); }

// True when the value is an object reference (empty or not).
bool isObjectValue(const Variant& v);

// A record type with a dumper of its own.
template <class T>
concept DumpRecord = requires(DumpVariables& d, const QString& prefix, const T& r, qint32 indent)
{
    rirReport(d, prefix, r, indent);
};

// ---- The list of variables of one dump part ----------------------------

class DumpVariables {
public:
    struct Entry {
        QString name;
        Variant value;
        qint32 indent = 0;
    };

    // Adds one variable: a record through its dumper, anything else as one
    // entry.
    template <class T>
    DumpVariables& operator()(const QString& name, const T& value)
    {
        if constexpr (DumpRecord<T>)
            rirReport(*this, name, value, 0);
        else
            add(name, toDumpValue(value), 0);
        return *this;
    }

    void add(const QString& name, const Variant& value, qint32 indent) { entries_.append({name, value, indent}); }
    const QList<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }

    // Hands every entry to the error-report object: values first, then object
    // references.
    void write(LibraryContext& ctx) const;

private:
    QList<Entry> entries_;
};

// A field of a record, named prefix + "." + field.
template <class T>
void rirReportField(DumpVariables& d, const QString& prefix, const char* field, const T& value, qint32 indent)
{
    const QString name = prefix + QLatin1Char('.') + QLatin1String(field);
    if constexpr (DumpRecord<T>)
        rirReport(d, name, value, indent);
    else
        d.add(name, toDumpValue(value), indent);
}

// ---- One variable of a procedure, by reference --------------------------

// Names a parameter or local of a procedure so that the entry trace and a
// dump can read its value when they need it, not before. It refers to the
// variable: it must outlive the frame it is given to (a temporary cannot be
// named).
class Var {
public:
    Var() = default;  // names nothing
    template <class T>
    Var(const char* name, const T& value)
        : name_(name), value_(&value), write_([](DumpVariables& d, const char* n, const void* p) {
              d(QLatin1String(n), *static_cast<const T*>(p));
          }),
          variant_([](const void* p) -> Variant {
              if constexpr (!DumpRecord<T>)
                  return toDumpValue(*static_cast<const T*>(p));
              else
                  return {};
          })
    {
    }
    template <class T>
    Var(const char*, const T&&) = delete;

    const char* name() const { return name_; }
    // Adds the variable (or the record's fields) to a dump list.
    void write(DumpVariables& d) const
    {
        if (write_)
            write_(d, name_, value_);
    }
    // The value as the parameter text needs it (Empty for a record).
    Variant value() const { return variant_ ? variant_(value_) : Variant(); }

private:
    const char* name_ = "";
    const void* value_ = nullptr;
    void (*write_)(DumpVariables&, const char*, const void*) = nullptr;
    Variant (*variant_)(const void*) = nullptr;
};

// ---- Records of the platform that dumps know ----------------------------

struct RECT {
    qint32 left = 0, top = 0, right = 0, bottom = 0;
};
struct FORMATETC {
    qint16 cfFormat = 0;
    qint32 pDVTARGETDEVICE = 0, dwAspect = 0, lindex = 0, TYMED = 0;
};
struct STGMEDIUM {
    qint32 TYMED = 0, data = 0, pUnkForRelease = 0;
};
struct SAFEARRAY1D {
    qint16 cDims = 0, fFeatures = 0;
    qint32 cbElements = 0, cLocks = 0, pvData = 0, cElements1D = 0, lLbound1D = 0;
};

void rirReport(DumpVariables& d, const QString& prefix, const RECT& r, qint32 indent);
void rirReport(DumpVariables& d, const QString& prefix, const FORMATETC& r, qint32 indent);
void rirReport(DumpVariables& d, const QString& prefix, const STGMEDIUM& r, qint32 indent);
void rirReport(DumpVariables& d, const QString& prefix, const SAFEARRAY1D& r, qint32 indent);

}  // namespace quillo
