// The configuration dialog's margin boxes: a margin in points shown in
// inches with the inch mark, read back into points, checked while the user
// types and when the user leaves a box, and the OK button that stays
// disabled while a box holds no valid margin.
#include "paper/forms/ConfigureForm.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ControlEvents.h"
#include "platform/word/om/Application.h"
#include "services/string/KwString.h"

#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>

#include <cfloat>
#include <cmath>

namespace quillo::paper {

namespace {

const Module kModule("ConfigureForm");

bool isBlank(QChar c) { return c.unicode() < 33; }

}  // namespace

const QString ConfigureForm::kInchMark = QStringLiteral("\"");

QString ConfigureForm::GetMarginString(float value)
{
    QString result;
    Frame f(paper::context(), kModule, "GetMarginString", {{"value", value}});
    f.run([&] {
        const double inches = word::Application::PointsToInches(double(value));
        // Two decimal places, an exact half to the even neighbour.
        const double rounded = vb::roundHalfEven(inches * 100.0) / 100.0;
        QString text = QString::number(rounded, 'f', 2);
        while (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        if (text == QLatin1String("-0"))
            text = QStringLiteral("0");
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
        result = text + kInchMark;
    });
    return result;
}

std::optional<float> ConfigureForm::marginNumber(const QString& text)
{
    // Read by hand rather than by QLocale::toDouble, which also takes
    // thousands separators ("1,5" would read as 15 in an English locale).
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    QStringView s(text);
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    QString plain;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        plain += s[i++];
        while (i < s.size() && isBlank(s[i]))
            ++i;
    } else if (s.startsWith(locale.negativeSign())) {
        plain += u'-';
        i += locale.negativeSign().size();
    }
    int digits = 0;
    auto readDigits = [&] {
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            plain += s[i++];
            ++digits;
        }
    };
    readDigits();
    if (i < s.size() && (s[i] == u'.' || s.mid(i).startsWith(decimal))) {
        i += s[i] == u'.' ? 1 : decimal.size();
        plain += u'.';
        readDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        plain += u'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            plain += s[i++];
        const int mantissaDigits = digits;
        readDigits();
        if (digits == mantissaDigits)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // A number of inches whose points lie beyond the single-precision range
    // is no margin: it could be neither held nor converted.
    if (!ok || !std::isfinite(value) || std::fabs(word::Application::InchesToPoints(value)) > double(FLT_MAX))
        return std::nullopt;
    return float(value);
}

float ConfigureForm::asPoints(QLineEdit* box) const
{
    float points = 0;
    Frame f(paper::context(), kModule, "asPoints");
    f.run([&] {
        // The text has passed the check on leaving, so it ends in the mark.
        const QString number = kwstring::instanceFor(paper::context()).removePostfix(box->text(), kInchMark);
        const std::optional<float> inches = marginNumber(number);
        if (!inches)
            throw Error(13, QStringLiteral("Type mismatch"));
        points = float(word::Application::InchesToPoints(double(*inches)));
    });
    return points;
}

void ConfigureForm::setTextColor(QLineEdit* field, bool red)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    field->setPalette(palette);
}

bool ConfigureForm::ValidateTextFieldSingle(QLineEdit* field, const QString& postFix)
{
    bool valid = false;
    Frame f(paper::context(), kModule, "ValidateTextFieldSingle", {{"postFix", postFix}});
    f.run([&] {
        kwstring::Main2& strings = kwstring::instanceFor(paper::context());
        CommonUIFunctions::PreprocessTextField(paper::context(), field);
        const QString text = field->text();
        QString str = text;
        if (!postFix.isEmpty()) {
            if (strings.endsWith(text, postFix))
                str = strings.removePostfix(text, postFix);
            else
                forms::setText(field, text + postFix);
        }
        // The user's decimal separator and "." are read alike; any other
        // comma (a thousands separator) is refused.
        const std::optional<float> number = marginNumber(str);
        valid = number && *number >= 0;
        if (valid) {
            setTextColor(field, false);
            // A negative zero loses its sign.
            if (str.startsWith(QLatin1Char('-')))
                forms::setText(field, strings.removePrefix(str, QStringLiteral("-")) + postFix);
        } else {
            setTextColor(field, true);
        }
    });
    return valid;
}

bool ConfigureForm::TextFieldSingleChange(QLineEdit* field, const QString& postFix)
{
    bool valid = false;
    Frame f(paper::context(), kModule, "TextFieldSingleChange", {{"postFix", postFix}});
    f.run([&] {
        kwstring::Main2& strings = kwstring::instanceFor(paper::context());
        QString str = field->text();
        if (!postFix.isEmpty() && strings.endsWith(str, postFix))
            str = strings.removePostfix(str, postFix);
        const std::optional<float> number = marginNumber(str);
        if (number && *number >= 0) {
            setTextColor(field, false);
            valid = true;
        }
    });
    return valid;
}

void ConfigureForm::HandleTextFieldChange(QLineEdit* field)
{
    Frame f(paper::context(), kModule, "HandleTextFieldChange");
    f.run([&] {
        if (TextFieldSingleChange(field, kInchMark))
            ToggleOkButton(field);
    });
}

void ConfigureForm::HandleTextFieldExit(QLineEdit* field)
{
    Frame f(paper::context(), kModule, "HandleTextFieldExit");
    f.run([&] {
        if (ValidateTextFieldSingle(field, kInchMark))
            ToggleOkButton(field);
        else
            mOkButton->setEnabled(false);
    });
}

void ConfigureForm::ToggleOkButton(QLineEdit* field)
{
    Frame f(paper::context(), kModule, "ToggleOkButton");
    f.run([&] {
        for (QLineEdit* box : mMargin)
            if (box != field && !ValidateTextFieldSingle(box, kInchMark))
                return;
        mOkButton->setEnabled(true);
    });
}

}  // namespace quillo::paper
