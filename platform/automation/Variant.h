#pragma once
// VB's values and arrays.
//
// `Variant` is a VB Variant: exactly one of Empty, Null, Integer (16-bit),
// Long (32-bit), Single, Double, Currency (64-bit, scaled by 10000), Date
// (days since 1899-12-30), String, Object (a reference, possibly Nothing),
// Error (a CVErr code), Boolean, Byte, or an array of one of those. The type
// is never guessed: an Integer 1 and a Long 1 are different values, and an
// Empty is not a Null.
//
// `Array<T>` is a VB array with one or more dimensions, each with its own
// lower and upper bound, or with no storage at all (declared and never
// dimensioned, or erased). Elements are kept in VB's order, the first index
// changing fastest, so `ReDim Preserve` (last dimension only) keeps them in
// place. `StringArray` (Array<QString>) is the common case and costs no more
// than a QStringList.
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <compare>
#include <initializer_list>
#include <memory>
#include <variant>

namespace quillo {

class Variant;

// VB's VarType numbers (vbEmpty ... vbByte); an array's VarType is
// `Array` plus the element type.
enum class VariantType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    DataObject = 13,  // an interface without dispatch ("Unknown")
    Decimal = 14,
    Byte = 17,
    Array = 8192,
};

// The automation type name of a plain type ("Integer", "Variant", ...).
QString variantTypeName(VariantType type);

// A Currency value: a 64-bit integer holding ten-thousandths.
struct Currency {
    qint64 scaled = 0;

    static constexpr qint64 Scale = 10000;
    // Rounds to four places (half to even); error 6 outside Currency's range.
    static Currency fromDouble(double value);
    double toDouble() const { return double(scaled) / Scale; }
    auto operator<=>(const Currency&) const = default;
};

// A Date value: whole days since 1899-12-30, the fraction the time of day
// (for days before that date the fraction still counts forwards: -1.25 is
// 1899-12-29 06:00).
struct DateValue {
    double serial = 0;
    auto operator<=>(const DateValue&) const = default;
};

// A value of VB's Error subtype (CVErr).
struct ErrorValue {
    qint32 code = 0;
    auto operator<=>(const ErrorValue&) const = default;
};

struct NullValue {
    bool operator==(const NullValue&) const { return true; }
};

// An object reference: a dispatch reference (TypeName of the class, or
// "Nothing"), or an interface without dispatch ("Unknown").
struct ObjectRef {
    ObjectPtr object;
    bool dispatch = true;
    bool operator==(const ObjectRef& o) const { return object == o.object && dispatch == o.dispatch; }
};

// An object that tells VB's TypeName its class name ("ErrObject", "Form",
// "Main2"). Objects without it are "Object".
class TypeNamed {
public:
    virtual ~TypeNamed() = default;
    virtual QString vbTypeName() const = 0;
};

// ---------------------------------------------------------------------------
// Array shape: bounds and index arithmetic.

struct Bound {
    qint32 lower = 0;
    qint32 upper = 0;
    qint64 count() const { return qint64(upper) - lower + 1; }
    bool operator==(const Bound&) const = default;
};

class ArrayShape {
public:
    ArrayShape() = default;
    // Error 9 when a dimension has no element (upper below lower) or there
    // are no dimensions; VB's Dim and ReDim refuse those.
    explicit ArrayShape(QList<Bound> bounds);
    // The one-dimension array with no elements (0 To -1) that Split of an
    // empty text and Array() give: it has storage but no element.
    static ArrayShape emptyVector(qint32 lower = 0);

    bool hasStorage() const { return !bounds_.isEmpty(); }
    int dimensions() const { return int(bounds_.size()); }
    const QList<Bound>& bounds() const { return bounds_; }
    // Bounds of dimension `dim` (from 1); error 9 without storage or for a
    // dimension the array does not have.
    qint32 lBound(int dim = 1) const;
    qint32 uBound(int dim = 1) const;
    qsizetype elementCount() const;
    // Position of an element in the storage; error 9 for a wrong number of
    // indices or an index outside its bounds.
    qsizetype offset(std::initializer_list<qint32> index) const;
    qsizetype offset(const QList<qint32>& index) const;
    // The indices of the element at a storage position.
    QList<qint32> indexOf(qsizetype offset) const;

    bool operator==(const ArrayShape&) const = default;

private:
    const Bound& dimension(int dim) const;
    QList<Bound> bounds_;
};

// ---------------------------------------------------------------------------
// Element types.

template <class T>
struct ArrayElement;
template <>
struct ArrayElement<qint16> {
    static constexpr VariantType type = VariantType::Integer;
};
template <>
struct ArrayElement<qint32> {
    static constexpr VariantType type = VariantType::Long;
};
template <>
struct ArrayElement<float> {
    static constexpr VariantType type = VariantType::Single;
};
template <>
struct ArrayElement<double> {
    static constexpr VariantType type = VariantType::Double;
};
template <>
struct ArrayElement<Currency> {
    static constexpr VariantType type = VariantType::Currency;
};
template <>
struct ArrayElement<DateValue> {
    static constexpr VariantType type = VariantType::Date;
};
template <>
struct ArrayElement<QString> {
    static constexpr VariantType type = VariantType::String;
};
template <>
struct ArrayElement<ObjectPtr> {
    static constexpr VariantType type = VariantType::Object;
};
template <>
struct ArrayElement<bool> {
    static constexpr VariantType type = VariantType::Boolean;
};
template <>
struct ArrayElement<quint8> {
    static constexpr VariantType type = VariantType::Byte;
};
template <>
struct ArrayElement<Variant> {
    static constexpr VariantType type = VariantType::Variant;
};

// Conversion of a value to an element type, as VB does when a value is
// stored into a typed array (errors 13 and 6 as VB raises them).
template <class T>
T convertTo(const Variant& v);
template <>
qint16 convertTo<qint16>(const Variant& v);
template <>
qint32 convertTo<qint32>(const Variant& v);
template <>
float convertTo<float>(const Variant& v);
template <>
double convertTo<double>(const Variant& v);
template <>
Currency convertTo<Currency>(const Variant& v);
template <>
DateValue convertTo<DateValue>(const Variant& v);
template <>
QString convertTo<QString>(const Variant& v);
template <>
ObjectPtr convertTo<ObjectPtr>(const Variant& v);
template <>
bool convertTo<bool>(const Variant& v);
template <>
quint8 convertTo<quint8>(const Variant& v);
template <>
Variant convertTo<Variant>(const Variant& v);

// ---------------------------------------------------------------------------
// Typed arrays.

template <class T>
class Array {
public:
    using value_type = T;

    // No storage: LBound and UBound raise error 9.
    Array() = default;
    // Dim a(0 To upper).
    explicit Array(qint32 upper) { reDim(0, upper); }
    // Dim a(lower To upper).
    Array(qint32 lower, qint32 upper) { reDim(lower, upper); }
    // Dim a(l1 To u1, l2 To u2, ...).
    explicit Array(QList<Bound> bounds) { reDim(std::move(bounds)); }

    // A one-dimension array of the values, from `lower`; an empty list gives
    // the array with no elements (lower To lower - 1), as Split("") does.
    static Array fromList(QList<T> values, qint32 lower = 0)
    {
        Array a;
        if (values.isEmpty()) {
            a.shape_ = ArrayShape::emptyVector(lower);
        } else {
            a.shape_ = ArrayShape({Bound{lower, qint32(lower + values.size() - 1)}});
        }
        a.values_ = std::move(values);
        return a;
    }

    bool hasStorage() const { return shape_.hasStorage(); }
    int dimensions() const { return shape_.dimensions(); }
    qint32 lBound(int dim = 1) const { return shape_.lBound(dim); }
    qint32 uBound(int dim = 1) const { return shape_.uBound(dim); }
    qsizetype size() const { return values_.size(); }
    bool isEmpty() const { return values_.isEmpty(); }
    const ArrayShape& shape() const { return shape_; }

    // ReDim: new storage, every element reset.
    void reDim(QList<Bound> bounds)
    {
        ArrayShape s(std::move(bounds));
        QList<T> v(s.elementCount());
        shape_ = std::move(s);
        values_ = std::move(v);
    }
    void reDim(qint32 upper) { reDim({Bound{0, upper}}); }
    void reDim(qint32 lower, qint32 upper) { reDim({Bound{lower, upper}}); }

    // ReDim Preserve: only the upper bound of the last dimension may change
    // (error 9 otherwise); elements that stay within the bounds keep their
    // values. An array without storage is simply dimensioned.
    void reDimPreserve(QList<Bound> bounds)
    {
        if (!hasStorage()) {
            reDim(std::move(bounds));
            return;
        }
        ArrayShape s(std::move(bounds));
        const auto& oldB = shape_.bounds();
        const auto& newB = s.bounds();
        if (oldB.size() != newB.size())
            throw Error::subscriptOutOfRange();
        for (qsizetype i = 0; i < newB.size(); ++i) {
            const bool last = i == newB.size() - 1;
            if (newB[i].lower != oldB[i].lower || (!last && newB[i].upper != oldB[i].upper))
                throw Error::subscriptOutOfRange();
        }
        values_.resize(s.elementCount());
        shape_ = std::move(s);
    }
    void reDimPreserve(qint32 upper) { reDimPreserve({Bound{hasStorage() ? lBound() : 0, upper}}); }
    void reDimPreserve(qint32 lower, qint32 upper) { reDimPreserve({Bound{lower, upper}}); }

    // Erase: back to no storage.
    void erase()
    {
        shape_ = {};
        values_.clear();
    }

    T& operator()(qint32 i) { return values_[shape_.offset({i})]; }
    const T& operator()(qint32 i) const { return values_[shape_.offset({i})]; }
    T& operator()(qint32 i, qint32 j) { return values_[shape_.offset({i, j})]; }
    const T& operator()(qint32 i, qint32 j) const { return values_[shape_.offset({i, j})]; }
    T& at(std::initializer_list<qint32> index) { return values_[shape_.offset(index)]; }
    const T& at(std::initializer_list<qint32> index) const { return values_[shape_.offset(index)]; }

    // The elements in storage order (first index fastest).
    QList<T>& values() { return values_; }
    const QList<T>& values() const { return values_; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const Array& o) const { return shape_ == o.shape_ && values_ == o.values_; }

private:
    ArrayShape shape_;
    QList<T> values_;
};

using StringArray = Array<QString>;
using VariantArray = Array<Variant>;

// ---------------------------------------------------------------------------
// The array inside a Variant, whatever its element type.

class AnyArray {
public:
    virtual ~AnyArray() = default;
    virtual VariantType elementType() const = 0;
    virtual const ArrayShape& shape() const = 0;
    virtual qsizetype size() const = 0;
    // Element by storage position, as a Variant of the element type.
    virtual Variant element(qsizetype offset) const = 0;
    // Stores a value, converted to the element type as VB converts it.
    virtual void setElement(qsizetype offset, const Variant& value) = 0;
    virtual std::shared_ptr<AnyArray> clone() const = 0;
    virtual bool equals(const AnyArray& other) const = 0;

    Variant element(std::initializer_list<qint32> index) const;
};

template <class T>
class ArrayBox final : public AnyArray {
public:
    explicit ArrayBox(Array<T> a) : array(std::move(a)) {}
    VariantType elementType() const override { return ArrayElement<T>::type; }
    const ArrayShape& shape() const override { return array.shape(); }
    qsizetype size() const override { return array.size(); }
    Variant element(qsizetype offset) const override;
    void setElement(qsizetype offset, const Variant& value) override;
    std::shared_ptr<AnyArray> clone() const override { return std::make_shared<ArrayBox>(array); }
    bool equals(const AnyArray& other) const override
    {
        auto* o = dynamic_cast<const ArrayBox*>(&other);
        return o && o->array == array;
    }
    Array<T> array;
};

// ---------------------------------------------------------------------------
// The Variant.

class Variant {
public:
    // The constructors, copies and destructor are defined in Variant.cpp:
    // inline, each would generate std::variant's code for all fourteen kinds
    // in every source that makes or copies a Variant.
    Variant() = default;  // Empty
    Variant(NullValue);
    Variant(qint16 v);
    Variant(qint32 v);
    // C++'s wider integers (error numbers, sizes) become a Long when they
    // fit, as VB's own values of that kind are, else a Double.
    Variant(long v) : Variant(static_cast<long long>(v)) {}
    Variant(long long v);
    Variant(float v);
    Variant(double v);
    Variant(Currency v);
    Variant(DateValue v);
    Variant(const QString& v);
    Variant(QString&& v);
    Variant(const char* utf8) : Variant(QString::fromUtf8(utf8)) {}
    Variant(QLatin1StringView v) : Variant(QString(v)) {}
    Variant(ErrorValue v);
    Variant(bool v);
    Variant(quint8 v);
    Variant(ObjectRef v);
    template <class O, class = std::enable_if_t<std::is_base_of_v<Object, O>>>
    Variant(std::shared_ptr<O> object) : Variant(ObjectRef{std::move(object), true})
    {
    }
    template <class T>
    Variant(Array<T> array) : Variant(std::shared_ptr<AnyArray>(std::make_shared<ArrayBox<T>>(std::move(array))))
    {
    }
    Variant(const Variant& o);
    Variant(Variant&& o) noexcept;
    Variant& operator=(const Variant& o);
    Variant& operator=(Variant&& o) noexcept;
    ~Variant();

    static Variant null() { return Variant(NullValue{}); }
    // An object variable that is not set.
    static Variant nothing() { return Variant(ObjectRef{}); }
    // A reference of an interface type without dispatch (a picture, a stream).
    static Variant unknown(ObjectPtr object) { return Variant(ObjectRef{std::move(object), false}); }

    // The plain type; for an array, VariantType::Array (see elementType()).
    VariantType type() const;
    // An array's element type; the plain type otherwise.
    VariantType elementType() const;

    bool isEmpty() const { return v_.index() == 0; }
    bool isNull() const { return std::holds_alternative<NullValue>(v_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<AnyArray>>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(v_); }
    bool isNothing() const
    {
        auto* ref = std::get_if<ObjectRef>(&v_);
        return ref && !ref->object;
    }
    bool isString() const { return std::holds_alternative<QString>(v_); }
    // Integer, Long, Single, Double, Currency or Byte.
    bool isNumber() const;

    // The value when it holds exactly type T (no conversion), else null.
    template <class T>
    const T* get() const
    {
        return std::get_if<T>(&v_);
    }
    ObjectPtr object() const
    {
        auto* ref = std::get_if<ObjectRef>(&v_);
        return ref ? ref->object : ObjectPtr();
    }

    // The array, or null when the value is no array.
    const AnyArray* array() const
    {
        auto* box = std::get_if<std::shared_ptr<AnyArray>>(&v_);
        return box ? box->get() : nullptr;
    }
    // The array for writing; a copy shared with other Variants is separated first.
    AnyArray* mutableArray();
    // The typed array when the Variant holds an array of exactly T.
    template <class T>
    const Array<T>* arrayOf() const
    {
        auto* box = dynamic_cast<const ArrayBox<T>*>(array());
        return box ? &box->array : nullptr;
    }
    // The same for writing (separated from other Variants first).
    template <class T>
    Array<T>* mutableArrayOf()
    {
        if (!arrayOf<T>())
            return nullptr;
        return &static_cast<ArrayBox<T>*>(mutableArray())->array;
    }
    // The array converted element by element to T (VB's assignment of a
    // Variant array to a typed array variable); error 13 for a value that
    // is no array.
    template <class T>
    Array<T> toArray() const
    {
        if (auto* a = arrayOf<T>())
            return *a;
        const AnyArray* any = array();
        if (!any)
            throw Error::typeMismatch();
        Array<T> out;
        if (any->shape().hasStorage()) {
            if (any->size() == 0)
                out = Array<T>::fromList({}, any->shape().lBound());
            else
                out.reDim(any->shape().bounds());
            for (qsizetype i = 0; i < any->size(); ++i)
                out.values()[i] = convertTo<T>(any->element(i));
        }
        return out;
    }

    // The text VB's CStr gives (Null is error 94, see vb::CStr): what VB does
    // when a Variant is assigned to a String.
    QString toString() const;

    // Same type and same value; arrays compare element by element, objects
    // by identity. This is no VB comparison (see vb::StrComp and friends).
    bool operator==(const Variant& o) const;

    // Bridges for code that carries values as QVariant. Ints become Long,
    // shorts Integer, QStringList a 0-based String() array, QVariantList a
    // 0-based Variant() array, QDateTime and QDate a Date, an invalid
    // QVariant Empty, and std::nullptr_t Null; a QVariant that carries a
    // Variant (asQVariant) gives it back unchanged.
    static Variant fromQVariant(const QVariant& v);
    // The nearest plain Qt value (Integer and Long both become numbers,
    // arrays lists): for code that wants Qt types.
    QVariant toQVariant() const;
    // This Variant itself inside a QVariant, every VB distinction kept (the
    // subtype, Empty versus Null, array bounds): for passing a value through
    // interfaces typed QVariant.
    QVariant asQVariant() const;

private:
    // An array of any element type (the templated constructor's target).
    explicit Variant(std::shared_ptr<AnyArray> array);

    using Storage = std::variant<std::monostate, NullValue, qint16, qint32, float, double, Currency, DateValue, QString,
                                 ObjectRef, ErrorValue, bool, quint8, std::shared_ptr<AnyArray>>;
    Storage v_;
};

template <class T>
Variant ArrayBox<T>::element(qsizetype offset) const
{
    return Variant(array.values().at(offset));
}

template <class T>
void ArrayBox<T>::setElement(qsizetype offset, const Variant& value)
{
    if (offset < 0 || offset >= array.size())
        throw Error::subscriptOutOfRange();
    array.values()[offset] = convertTo<T>(value);
}

inline Variant AnyArray::element(std::initializer_list<qint32> index) const { return element(shape().offset(index)); }

// ---------------------------------------------------------------------------
// VB's functions on values.

namespace vb {

// TypeName: "Integer", "Long", "String", "Empty", "Null", "Nothing",
// "Object" (or the object's own class name), "Unknown", "String()",
// "Variant()", ...
QString TypeName(const Variant& v);
// VarType: vbInteger 2 ... ; an array gives 8192 plus its element type.
int VarType(const Variant& v);

inline bool IsEmpty(const Variant& v) { return v.isEmpty(); }
inline bool IsNull(const Variant& v) { return v.isNull(); }
inline bool IsArray(const Variant& v) { return v.isArray(); }
inline bool IsObject(const Variant& v) { return v.isObject(); }
inline bool IsError(const Variant& v) { return v.get<ErrorValue>() != nullptr; }
inline Variant CVErr(qint32 code) { return Variant(ErrorValue{code}); }

// LBound and UBound of an array held in a Variant: error 13 when it holds
// none, error 9 when the array has no storage or not that dimension.
qint32 LBound(const Variant& v, int dim = 1);
qint32 UBound(const Variant& v, int dim = 1);
template <class T>
qint32 LBound(const Array<T>& a, int dim = 1)
{
    return a.lBound(dim);
}
template <class T>
qint32 UBound(const Array<T>& a, int dim = 1)
{
    return a.uBound(dim);
}

// Array(a, b, ...): a 0-based Variant() array.
VariantArray MakeArray(QList<Variant> values);

}  // namespace vb

}  // namespace quillo
