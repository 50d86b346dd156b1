#pragma once
// The Turabian/Chicago paper sequence: its nineteen parts, in the order of
// the start-up dialog's section list, and the four builder sections that
// cover them, each handing its pages, part by part, to the page procedures
// (Pages.h, TitlePage.h).
//
//     parts 0-4    title page to epigraph       no page numbers
//     parts 5-13   contents to abstract         lower Roman numbers
//     part 14      introduction                 Arabic numbers from 1
//     parts 15-18  illustrations to endnotes    Arabic, continued, headers as before,
//                                               a Word section per page
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Variant.h"
#include "styles/interface/PaperSkeleton.h"
#include "styles/interface/StyleModules.h"

#include <QList>
#include <QString>

#include <memory>

namespace quillo::styles {
class Main2;
}

namespace quillo::turabian {

// The part numbers (the indices of the section list and of the user's
// chosen parts).
namespace parts {
enum : qint16 {
    TitlePage = 0,
    BlankPage = 1,
    CopyrightNotice = 2,
    Dedication = 3,
    Epigraph = 4,
    Contents = 5,
    ListOfFigures = 6,
    ListOfTables = 7,
    Preface = 8,
    Acknowledgements = 9,
    Abbreviations = 10,
    Glossary = 11,
    EditorialMethod = 12,
    Abstract = 13,
    Introduction = 14,
    Illustrations = 15,
    Appendix = 16,
    Bibliography = 17,
    Endnotes = 18,
};
}  // namespace parts

// One entry of the section list: its caption and kind (0 box, 1 box that
// depends on the entry before, 2 alternatives joined by U+0008).
struct SectionEntry {
    QString caption;
    qint16 kind;
};
// The nineteen sections, index 0 (title page) to 18 (endnotes).
const QList<SectionEntry>& sectionEntries();

namespace DocumentBuilder {

using SkeletonPtr = std::shared_ptr<styles::IPaperSkeleton>;

// The module every builder procedure (sequence, pages, sample tables)
// reports under; its dump shows the skeleton being filled.
const Module& builderModule();

// The skeleton being filled, held by the library's context; set only while
// InitializeBuilder runs.
SkeletonPtr params();
// The same, error 91 outside InitializeBuilder.
SkeletonPtr requiredParams();

// Fills the skeleton handed to the command (error 91 without one, 438 for
// an object of another kind, reported here).
void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super);
// Each adds its section and fills its pages; false when the builder made no
// section (it has reported why), which ends the sequence.
bool AddBeforeTOCMetadata(const SkeletonPtr& builder);
bool AddBeforeIntroMetadata(const SkeletonPtr& builder);
bool AddIntroMetadata(const SkeletonPtr& builder);
bool AddAfterIntroMetadata(const SkeletonPtr& builder);

}  // namespace DocumentBuilder

}  // namespace quillo::turabian
