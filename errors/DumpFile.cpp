#include "errors/DumpFile.h"

#include "common/errortrap/IErrorReport.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"

#include <QStringList>

#include <cstring>

namespace quillo::errors {

namespace {

QString tabs(qint32 n) { return QString(qMax(0, n), QLatin1Char('\t')); }

// "(0 To 2,1 To 3)": the bounds of every dimension.
QString boundsText(const ArrayShape& shape)
{
    QStringList parts;
    for (const Bound& b : shape.bounds())
        parts.append(QStringLiteral("%1 To %2").arg(b.lower).arg(b.upper));
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString indexText(const QList<qint32>& index)
{
    QStringList parts;
    for (qint32 i : index)
        parts.append(QString::number(i));
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The system's message for an error code, as the error block shows it.
QString systemMessage(qint32 code)
{
    char buffer[512] = {};
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text ? QString::fromLocal8Bit(text) : QString();
}

const Error dumpFileError(const QString& path) { return Error(75, QStringLiteral("Path/File access error"), path); }

}  // namespace

QString dumpString(const QString& text)
{
    if (text.endsWith(QLatin1Char('}')))
        return text;
    QString s = text;
    if (s.size() > 128) {
        const bool crlf = s.at(127) == QLatin1Char('\r') && s.at(128) == QLatin1Char('\n');
        s = s.left(crlf ? 129 : 128) + QStringLiteral("{...}");
    }
    s.replace(QLatin1String("\r\n"), QLatin1String("<CrLf>"));
    s.replace(QLatin1Char('\r'), QLatin1String("<Cr>"));
    s.replace(QLatin1Char('\n'), QLatin1String("<Lf>"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString valueText(const Variant& value)
{
    if (value.isEmpty() || value.isNull())
        return {};
    return vb::CStr(value);
}

void DumpFile::rirOpenDumpFile()
{
    if (fileName_.isEmpty())
        throw dumpFileError(fileName_);
    if (file_.isOpen())
        file_.close();
    file_.setFileName(fileName_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw dumpFileError(fileName_);
    ++fileNumber_;
}

void DumpFile::rirCloseDumpFile()
{
    if (file_.isOpen())
        file_.close();
}

void DumpFile::rirReportToFile(const QString& line)
{
    if (fileNumber_ == 0)
        rirOpenDumpFile();
    if (!file_.isOpen()) {
        // The file was closed: open it again and append the line.
        try {
            rirOpenDumpFile();
        } catch (const Error&) {
            return;
        }
    }
    writeLine(line);
}

void DumpFile::writeLine(const QString& line)
{
    file_.write((line + QStringLiteral("\r\n")).toUtf8());
    file_.flush();
}

void DumpFile::reportValueLine(const QString& name, const Variant& value, qint32 tab)
{
    QString text;
    QString type;
    if (value.isString()) {
        text = dumpString(*value.get<QString>());
        type = QStringLiteral("String");
    } else if (value.isObject()) {
        text = value.isNothing() ? QStringLiteral("Nothing") : QStringLiteral("{Instantiated}");
        type = QStringLiteral("Object");
    } else {
        text = valueText(value);
        type = vb::TypeName(value);
    }
    rirReportToFile(tabs(tab) + name + QStringLiteral(" = ") + text + QStringLiteral(" (") + type + QLatin1Char(')'));
}

void DumpFile::rirReportVariable(const QString& name, const Variant& value, qint32 tab)
{
    try {
        if (const AnyArray* array = value.array()) {
            const ArrayShape& shape = array->shape();
            const int dims = shape.dimensions();
            const QString type = vb::TypeName(value);
            if (dims < 1 || dims > 4) {
                rirReportToFile(tabs(tab) + QStringLiteral("Array ") + name + QStringLiteral("() not processed: ") +
                                QString::number(dims) + QStringLiteral(" dimensions"));
                return;
            }
            rirReportToFile(tabs(tab) + QStringLiteral("Array ") + name + boundsText(shape) + QStringLiteral(" As ") +
                            type);
            // Storage order is VB's: the first index changes fastest.
            for (qsizetype i = 0; i < array->size(); ++i)
                rirReportVariable(name + indexText(shape.indexOf(i)), array->element(i), tab + 1);
            return;
        }
        if (value.isObject() && value.get<ObjectRef>()->dispatch) {
            rirReportObject(name, value.object(), tab);
            return;
        }
        reportValueLine(name, value, tab);
    } catch (...) {
        rirReportToFile(tabs(tab) + name + QStringLiteral(" = {Variable Dumping Error}"));
    }
}

void DumpFile::rirReportObject(const QString& name, const ObjectPtr& object, qint32 tab)
{
    try {
        if (object && vb::TypeName(Variant(object)) == QLatin1String("ErrObject")) {
            rirReportToFile(QString());
            rirReportToFile(QStringLiteral("**** ErrObject Err ****"));
            reportValueLine(QStringLiteral("Err.Number"), Variant(saved_.Number), 0);
            reportValueLine(QStringLiteral("Err.Source"), Variant(saved_.Source), 0);
            reportValueLine(QStringLiteral("Err.Description"), Variant(saved_.Description), 0);
            reportValueLine(QStringLiteral("Err.HelpContext"), Variant(saved_.HelpContext), 0);
            reportValueLine(QStringLiteral("Err.HelpFile"), Variant(saved_.HelpFile), 0);
            if (saved_.LastDllError == 0) {
                reportValueLine(QStringLiteral("Err.LastDllError"), Variant(qint32(0)), 0);
            } else {
                const QString message = systemMessage(saved_.LastDllError);
                if (message.isEmpty())
                    reportValueLine(QStringLiteral("Err.LastDllError"), Variant(saved_.LastDllError), 0);
                else
                    reportValueLine(QStringLiteral("Err.LastDllError"),
                                    Variant(QStringLiteral("%1 (%2)").arg(saved_.LastDllError).arg(message)), 0);
            }
            return;
        }
        if (auto* form = dynamic_cast<const DumpForm*>(object.get())) {
            rirReportToFile(QStringLiteral("Form ") + name);
            try {
                for (const auto& [controlName, control] : form->formControls())
                    rirReportObject(controlName, control, 1);
            } catch (...) {
                // The form's controls are left out of the dump: a dump that fails part
                // way still writes the rest of the report.
            }
            return;
        }
        rirReportVariable(name, Variant(object ? QStringLiteral("{Instantiated}") : QStringLiteral("{Nothing}")), tab);
    } catch (...) {
        rirReportToFile(tabs(tab) + name + QStringLiteral(".Value = {No Value Property}"));
    }
}

QString DumpFile::rirReportParameter(const QString& name, const Variant& v)
{
    try {
        if (const AnyArray* array = v.array()) {
            if (array->shape().dimensions() >= 1)
                return name + boundsText(array->shape());
            return name + QStringLiteral("(Undimensioned Array)");
        }
        if (v.isObject()) {
            // Objects here have no default property; a form is known by its
            // name. Anything else is the dumping-error text below.
            if (auto* form = dynamic_cast<const DumpForm*>(v.object().get()))
                return vb::TypeName(v) + QLatin1Char(' ') + name + QStringLiteral(" = ") + form->formName();
            throw Error::notSupported(QStringLiteral("Value"));
        }
        if (v.isString())
            return name + QStringLiteral(" = ") + dumpString(*v.get<QString>());
        return name + QStringLiteral(" = ") + valueText(v);
    } catch (...) {
        return name + QStringLiteral(" = {") + vb::TypeName(v) + QStringLiteral(": Parameter Dumping Error}");
    }
}

}  // namespace quillo::errors
