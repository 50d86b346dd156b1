#include "platform/automation/Variant.h"

#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"

#include <QDateTime>

#include <cmath>

namespace quillo {

QString variantTypeName(VariantType type)
{
    switch (type) {
    case VariantType::Empty:
        return QStringLiteral("Empty");
    case VariantType::Null:
        return QStringLiteral("Null");
    case VariantType::Integer:
        return QStringLiteral("Integer");
    case VariantType::Long:
        return QStringLiteral("Long");
    case VariantType::Single:
        return QStringLiteral("Single");
    case VariantType::Double:
        return QStringLiteral("Double");
    case VariantType::Currency:
        return QStringLiteral("Currency");
    case VariantType::Date:
        return QStringLiteral("Date");
    case VariantType::String:
        return QStringLiteral("String");
    case VariantType::Object:
        return QStringLiteral("Object");
    case VariantType::Error:
        return QStringLiteral("Error");
    case VariantType::Boolean:
        return QStringLiteral("Boolean");
    case VariantType::Variant:
        return QStringLiteral("Variant");
    case VariantType::DataObject:
        return QStringLiteral("Unknown");
    case VariantType::Decimal:
        return QStringLiteral("Decimal");
    case VariantType::Byte:
        return QStringLiteral("Byte");
    case VariantType::Array:
        break;
    }
    return QStringLiteral("Variant");
}

Currency Currency::fromDouble(double value)
{
    const double scaled = vb::roundHalfEven(value * Scale);
    // 2^63 is exactly representable; anything at or beyond it overflows.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
        throw Error::overflow();
    return Currency{qint64(scaled)};
}

// ---------------------------------------------------------------------------

ArrayShape::ArrayShape(QList<Bound> bounds) : bounds_(std::move(bounds))
{
    if (bounds_.isEmpty())
        throw Error::subscriptOutOfRange();
    qint64 total = 1;
    for (const Bound& b : bounds_) {
        if (b.count() < 1)
            throw Error::subscriptOutOfRange();
        total *= b.count();
        if (total > (qint64(1) << 31))
            throw Error(7, QStringLiteral("Out of memory"));
    }
}

ArrayShape ArrayShape::emptyVector(qint32 lower)
{
    ArrayShape s;
    s.bounds_ = {Bound{lower, lower - 1}};
    return s;
}

const Bound& ArrayShape::dimension(int dim) const
{
    if (dim < 1 || dim > bounds_.size())
        throw Error::subscriptOutOfRange();
    return bounds_[dim - 1];
}

qint32 ArrayShape::lBound(int dim) const { return dimension(dim).lower; }
qint32 ArrayShape::uBound(int dim) const { return dimension(dim).upper; }

qsizetype ArrayShape::elementCount() const
{
    if (bounds_.isEmpty())
        return 0;
    qsizetype n = 1;
    for (const Bound& b : bounds_)
        n *= qsizetype(std::max<qint64>(b.count(), 0));
    return n;
}

qsizetype ArrayShape::offset(std::initializer_list<qint32> index) const
{
    if (qsizetype(index.size()) != bounds_.size())
        throw Error::subscriptOutOfRange();
    qsizetype offset = 0;
    qsizetype stride = 1;
    auto b = bounds_.begin();
    for (qint32 i : index) {
        if (i < b->lower || i > b->upper)
            throw Error::subscriptOutOfRange();
        offset += qsizetype(i - b->lower) * stride;
        stride *= qsizetype(b->count());
        ++b;
    }
    return offset;
}

qsizetype ArrayShape::offset(const QList<qint32>& index) const
{
    if (index.size() != bounds_.size())
        throw Error::subscriptOutOfRange();
    qsizetype offset = 0;
    qsizetype stride = 1;
    for (qsizetype d = 0; d < index.size(); ++d) {
        const Bound& b = bounds_[d];
        if (index[d] < b.lower || index[d] > b.upper)
            throw Error::subscriptOutOfRange();
        offset += qsizetype(index[d] - b.lower) * stride;
        stride *= qsizetype(b.count());
    }
    return offset;
}

QList<qint32> ArrayShape::indexOf(qsizetype offset) const
{
    if (offset < 0 || offset >= elementCount())
        throw Error::subscriptOutOfRange();
    QList<qint32> index;
    index.reserve(bounds_.size());
    for (const Bound& b : bounds_) {
        const qsizetype n = qsizetype(b.count());
        index.append(qint32(b.lower + offset % n));
        offset /= n;
    }
    return index;
}

// ---------------------------------------------------------------------------

template <>
qint16 convertTo<qint16>(const Variant& v)
{
    return vb::CInt(v);
}
template <>
qint32 convertTo<qint32>(const Variant& v)
{
    return vb::CLng(v);
}
template <>
float convertTo<float>(const Variant& v)
{
    return vb::CSng(v);
}
template <>
double convertTo<double>(const Variant& v)
{
    return vb::CDbl(v);
}
template <>
Currency convertTo<Currency>(const Variant& v)
{
    return vb::CCur(v);
}
template <>
DateValue convertTo<DateValue>(const Variant& v)
{
    return vb::CDate(v);
}
template <>
QString convertTo<QString>(const Variant& v)
{
    return vb::CStr(v);
}
template <>
bool convertTo<bool>(const Variant& v)
{
    return vb::CBool(v);
}
template <>
quint8 convertTo<quint8>(const Variant& v)
{
    return vb::CByte(v);
}
template <>
Variant convertTo<Variant>(const Variant& v)
{
    return v;
}
template <>
ObjectPtr convertTo<ObjectPtr>(const Variant& v)
{
    if (!v.isObject())
        throw Error::objectRequired();
    return v.object();
}

// ---------------------------------------------------------------------------

Variant::Variant(NullValue) : v_(NullValue{}) {}
Variant::Variant(qint16 v) : v_(v) {}
Variant::Variant(qint32 v) : v_(v) {}
Variant::Variant(float v) : v_(v) {}
Variant::Variant(double v) : v_(v) {}
Variant::Variant(Currency v) : v_(v) {}
Variant::Variant(DateValue v) : v_(v) {}
Variant::Variant(const QString& v) : v_(v) {}
Variant::Variant(QString&& v) : v_(std::move(v)) {}
Variant::Variant(ErrorValue v) : v_(v) {}
Variant::Variant(bool v) : v_(v) {}
Variant::Variant(quint8 v) : v_(v) {}
Variant::Variant(ObjectRef v) : v_(std::move(v)) {}
Variant::Variant(std::shared_ptr<AnyArray> array) : v_(std::move(array)) {}
Variant::Variant(const Variant& o) = default;
Variant::Variant(Variant&& o) noexcept = default;
Variant& Variant::operator=(const Variant& o) = default;
Variant& Variant::operator=(Variant&& o) noexcept = default;
Variant::~Variant() = default;

Variant::Variant(long long v)
{
    if (v >= INT32_MIN && v <= INT32_MAX)
        v_ = qint32(v);
    else
        v_ = double(v);
}

VariantType Variant::type() const
{
    static constexpr VariantType byIndex[] = {
        VariantType::Empty,  VariantType::Null,     VariantType::Integer, VariantType::Long,   VariantType::Single,
        VariantType::Double, VariantType::Currency, VariantType::Date,    VariantType::String, VariantType::Object,
        VariantType::Error,  VariantType::Boolean,  VariantType::Byte,    VariantType::Array,
    };
    static_assert(std::size(byIndex) == std::variant_size_v<Storage>);
    const VariantType t = byIndex[v_.index()];
    if (t == VariantType::Object && !std::get<ObjectRef>(v_).dispatch)
        return VariantType::DataObject;
    return t;
}

VariantType Variant::elementType() const
{
    if (const AnyArray* a = array())
        return a->elementType();
    return type();
}

bool Variant::isNumber() const
{
    switch (type()) {
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Single:
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::Byte:
        return true;
    default:
        return false;
    }
}

AnyArray* Variant::mutableArray()
{
    auto* p = std::get_if<std::shared_ptr<AnyArray>>(&v_);
    if (!p)
        return nullptr;
    if (p->use_count() > 1)
        *p = (*p)->clone();
    return p->get();
}

QString Variant::toString() const { return vb::CStr(*this); }

bool Variant::operator==(const Variant& o) const
{
    if (v_.index() != o.v_.index())
        return false;
    if (isArray()) {
        const AnyArray* a = array();
        const AnyArray* b = o.array();
        return a == b || a->equals(*b);
    }
    return v_ == o.v_;
}

QVariant Variant::asQVariant() const { return QVariant::fromValue(*this); }

Variant Variant::fromQVariant(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.metaType() == QMetaType::fromType<Variant>())
        return v.value<Variant>();
    switch (v.typeId()) {
    case QMetaType::Nullptr:
        return null();
    case QMetaType::Bool:
        return Variant(v.toBool());
    case QMetaType::Short:
        return Variant(qint16(v.value<short>()));
    case QMetaType::UChar:
        return Variant(quint8(v.value<uchar>()));
    case QMetaType::Int:
        return Variant(qint32(v.toInt()));
    case QMetaType::Float:
        return Variant(v.toFloat());
    case QMetaType::Double:
        return Variant(v.toDouble());
    case QMetaType::QString:
        return Variant(v.toString());
    case QMetaType::QDate:
        return Variant(vb::fromQDate(v.toDate()));
    case QMetaType::QDateTime:
        return Variant(vb::fromQDateTime(v.toDateTime()));
    case QMetaType::QStringList:
        return Variant(StringArray::fromList(v.toStringList()));
    case QMetaType::QVariantList: {
        QList<Variant> values;
        for (const QVariant& e : v.toList())
            values.append(fromQVariant(e));
        return Variant(VariantArray::fromList(values));
    }
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        // VB has no 64-bit type: a value that fits is a Long, else a Double.
        const qint64 n = v.toLongLong();
        if (v.typeId() != QMetaType::ULongLong && n >= INT32_MIN && n <= INT32_MAX)
            return Variant(qint32(n));
        return Variant(v.toDouble());
    }
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<ObjectPtr>())
        return Variant(v.value<ObjectPtr>());
    if (v.canConvert<QString>())
        return Variant(v.toString());
    throw Error::typeMismatch();
}

QVariant Variant::toQVariant() const
{
    switch (type()) {
    case VariantType::Empty:
        return {};
    case VariantType::Null:
        return QVariant::fromValue(nullptr);
    case VariantType::Integer:
        return QVariant::fromValue(short(*get<qint16>()));
    case VariantType::Long:
        return QVariant(int(*get<qint32>()));
    case VariantType::Single:
        return QVariant(*get<float>());
    case VariantType::Double:
        return QVariant(*get<double>());
    case VariantType::Currency:
        return QVariant(get<Currency>()->toDouble());
    case VariantType::Date:
        return QVariant(vb::toQDateTime(*get<DateValue>()));
    case VariantType::String:
        return QVariant(*get<QString>());
    case VariantType::Object:
    case VariantType::DataObject:
        return QVariant::fromValue(object());
    case VariantType::Error:
        return QVariant(int(get<ErrorValue>()->code));
    case VariantType::Boolean:
        return QVariant(*get<bool>());
    case VariantType::Byte:
        return QVariant::fromValue(uchar(*get<quint8>()));
    case VariantType::Array: {
        if (auto* s = arrayOf<QString>())
            return QVariant(QStringList(s->values()));
        QVariantList list;
        const AnyArray* a = array();
        for (qsizetype i = 0; i < a->size(); ++i)
            list.append(a->element(i).toQVariant());
        return list;
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------

namespace vb {

QString TypeName(const Variant& v)
{
    switch (v.type()) {
    case VariantType::Array:
        return variantTypeName(v.elementType()) + QStringLiteral("()");
    case VariantType::DataObject:
        return v.object() ? QStringLiteral("Unknown") : QStringLiteral("Nothing");
    case VariantType::Object: {
        const ObjectPtr o = v.object();
        if (!o)
            return QStringLiteral("Nothing");
        if (auto* named = dynamic_cast<const TypeNamed*>(o.get()))
            return named->vbTypeName();
        return QStringLiteral("Object");
    }
    default:
        return variantTypeName(v.type());
    }
}

int VarType(const Variant& v)
{
    if (v.isArray())
        return int(VariantType::Array) + int(v.elementType());
    return int(v.type());
}

qint32 LBound(const Variant& v, int dim)
{
    const AnyArray* a = v.array();
    if (!a)
        throw Error::typeMismatch();
    return a->shape().lBound(dim);
}

qint32 UBound(const Variant& v, int dim)
{
    const AnyArray* a = v.array();
    if (!a)
        throw Error::typeMismatch();
    return a->shape().uBound(dim);
}

VariantArray MakeArray(QList<Variant> values) { return VariantArray::fromList(std::move(values)); }

}  // namespace vb

}  // namespace quillo
