#include "styles/interface/Encodings.h"

#include "platform/automation/Error.h"

#include <QStringList>

namespace quillo::styles {

QString buildInstruction(const QString& caption, qint16 instruction) { return QString::number(instruction) + caption; }

QString buildPageHeader(const QString& caption, qint16 instruction) { return QString::number(instruction) + caption; }

QString buildStyle(const HeadingFlags& flags) { return encodeHeading(flags); }

SectionInstruction parseInstruction(const QString& instruction)
{
    if (instruction.isEmpty() || !instruction.at(0).isDigit())
        throw Error::typeMismatch();
    return {instruction.at(0).digitValue(), instruction.mid(1)};
}

QString SectionInstruction::captionFor(int citationOption) const
{
    if (kind != 2)
        return caption;
    const QStringList parts = caption.split(kFlagSeparator);
    if (citationOption < 0 || citationOption >= parts.size())
        throw Error::subscriptOutOfRange();
    return parts.at(citationOption);
}

void setDefaultMetadataSettings(Dictionary& metadata)
{
    const QString margin = QStringLiteral("72");
    for (const char* key :
         {"MarginTopStart", "MarginTop", "MarginBottom", "MarginLeft", "MarginLeftPostgrad", "MarginRight"})
        metadata.Add(Variant(QString::fromLatin1(key)), Variant(margin));
    const std::pair<qint32, const char*> flags[] = {
        {kPageNumberingCentered, "True"},  {kPageCanBeCentered, "False"},         {kPageCanBeAtBottom, "False"},
        {kDoubleSpaceQuotations, "False"}, {kDoubleSpaceReferences, "False"},     {kSpaceBeforeReferences, "True"},
        {kSpaceAfterReferences, "True"},   {kUpdateTOCWithChapterNames, "False"}, {kCenterFrontMatter, "True"},
    };
    for (const auto& [key, value] : flags)
        metadata.Add(Variant(key), Variant(QString::fromLatin1(value)));
}

void setMetadata(Dictionary& metadata, const Variant& key, const Variant& value) { metadata.setItem(key, value); }

bool metadataFlag(const Dictionary& metadata, const Variant& key)
{
    const Variant v = metadata.Item(key);
    return v.isString() && v.toString() == QLatin1String("True");
}

}  // namespace quillo::styles
