#pragma once
// The APA section indices, 0 (title page) to 13 (appendix): the position of
// a section in the start-up dialog's list, the index of the builder's
// `part(i)` and of the page the paper lays for it.
//
//     if (document->part(apa::parts::References)) ...
#include <QList>
#include <QString>

namespace quillo::apa {

namespace parts {
enum : qint16 {
    TitlePage = 0,
    Contents = 1,
    ListOfTables = 2,
    ListOfFigures = 3,
    Abstract = 4,
    Body = 5,
    Introduction = 6,
    Method = 7,
    Results = 8,
    Discussion = 9,
    References = 10,
    Tables = 11,
    Figures = 12,
    Appendix = 13,
};
}  // namespace parts

// One entry of the section list: its caption and kind (0 a box the user
// sees; 3 a box that is never shown and keeps the tick the defaults give it:
// the four parts of the main text, written or not with "Body of the paper").
struct SectionEntry {
    QString caption;
    qint16 kind;
};
// The fourteen sections in index order.
const QList<SectionEntry>& sectionEntries();

}  // namespace quillo::apa
