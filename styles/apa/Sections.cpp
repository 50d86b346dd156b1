#include "styles/apa/Sections.h"

namespace quillo::apa {

const QList<SectionEntry>& sectionEntries()
{
    static const QList<SectionEntry> entries = {
        {QStringLiteral("Title Page"), 0},     {QStringLiteral("Table of Contents"), 0},
        {QStringLiteral("List of Tables"), 0}, {QStringLiteral("List of Figures"), 0},
        {QStringLiteral("Abstract"), 0},       {QStringLiteral("Body of the paper"), 0},
        {QStringLiteral("Introduction"), 3},   {QStringLiteral("Method"), 3},
        {QStringLiteral("Results"), 3},        {QStringLiteral("Discussion"), 3},
        {QStringLiteral("References"), 0},     {QStringLiteral("Tables"), 0},
        {QStringLiteral("Figures"), 0},        {QStringLiteral("Appendix"), 0},
    };
    return entries;
}

}  // namespace quillo::apa
