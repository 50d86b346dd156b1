#pragma once
// The AMA section indices, 0 (title page) to 6 (tables): the position of a
// section in the start-up dialog's list and the index of the page the paper
// lays for it; a page is built only when its section is ticked.
//
//     sectionCaptions().at(ama::parts::References);   // "References"
#include <QList>
#include <QString>

namespace quillo::ama {

namespace parts {
enum : qint16 {
    TitlePage = 0,
    Abstract = 1,
    Body = 2,
    Acknowledgements = 3,
    Appendix = 4,
    References = 5,
    Tables = 6,
};
}  // namespace parts

// The seven section captions in index order; each is a plain check box
// (instruction kind 0) in the start-up dialog.
const QList<QString>& sectionCaptions();

}  // namespace quillo::ama
