#pragma once
// The MLA section indices, 0 (title page) to 17 (endnotes): the position of
// a section in the start-up dialog's list, the index of the builder's
// `part(i)` and of the page the paper lays for it.
//
//     if (document->part(mla::parts::WorksCited)) ...
#include <QList>
#include <QString>

namespace quillo::mla {

namespace parts {
enum : qint16 {
    TitlePage = 0,
    Approval = 1,
    Abstract = 2,
    Biography = 3,
    CopyrightNotice = 4,
    Dedication = 5,
    Epigraph = 6,
    Contents = 7,
    ListOfFigures = 8,
    ListOfTables = 9,
    Preface = 10,
    Acknowledgements = 11,
    Introduction = 12,
    Appendix = 13,
    Glossary = 14,
    Contributors = 15,
    WorksCited = 16,
    Endnotes = 17,
};
}  // namespace parts

// One entry of the section list: its caption and kind (0 a box with a fixed
// caption; 2 a box whose caption follows the citation option, the captions
// for in-text citations, footnotes and endnotes joined by U+0008).
struct SectionEntry {
    QString caption;
    qint16 kind;
};
// The eighteen sections in index order.
const QList<SectionEntry>& sectionEntries();

}  // namespace quillo::mla
