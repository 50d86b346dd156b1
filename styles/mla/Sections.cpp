#include "styles/mla/Sections.h"

namespace quillo::mla {

const QList<SectionEntry>& sectionEntries()
{
    static const QList<SectionEntry> entries = {
        {QStringLiteral("Title Page"), 0},
        {QStringLiteral("Approval"), 0},
        {QStringLiteral("Abstract"), 0},
        {QStringLiteral("Biography"), 0},
        {QStringLiteral("Generate \u00A9 notice"), 0},
        {QStringLiteral("Dedication"), 0},
        {QStringLiteral("Epigraph"), 0},
        {QStringLiteral("Table of Contents"), 0},
        {QStringLiteral("List of Figures"), 0},
        {QStringLiteral("List of Tables"), 0},
        {QStringLiteral("Preface"), 0},
        {QStringLiteral("Acknowledgements"), 0},
        {QStringLiteral("Introduction"), 0},
        {QStringLiteral("Appendix"), 0},
        {QStringLiteral("Glossary"), 0},
        {QStringLiteral("Contributors"), 0},
        {QStringLiteral("Works Cited\u0008Bibliography\u0008Bibliography"), 2},
        {QStringLiteral("Endnotes"), 0},
    };
    return entries;
}

}  // namespace quillo::mla
