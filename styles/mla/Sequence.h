#pragma once
// The MLA paper's page sequence: four builder sections over the eighteen
// MLA section indices (front matter 0 to 4 without page numbers, the
// preliminary pages 5 to 11 in lower-case roman, the main text 12 to 16
// restarting at 1 under the running header, the endnotes 17 continuing it),
// one page per index in index order, each filled by its page procedure.
//
//     DocumentBuilder::InitializeBuilder(skeleton, entry);   // while it runs, params() is the skeleton
#include "common/errortrap/rirProtector.h"
#include "styles/interface/PaperSkeleton.h"
#include "styles/interface/StyleModules.h"

#include <memory>

namespace quillo::styles {
class Main2;
}

namespace quillo::mla {

using PagePtr = std::shared_ptr<styles::IPaperPage>;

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

// Fills the skeleton handed to the command (error 91 without one, 438 for an
// object of another kind; a run started while another is filling a skeleton
// is refused with error 5): four sections, eighteen pages.
void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super);
// Each adds its section and fills its pages; false when the builder made no
// section (it has reported why), which ends the sequence.
bool AddBeforeDedicationMetadata(const SkeletonPtr& builder);
bool AddBeforeMainTextMetadata(const SkeletonPtr& builder);
bool AddMainTextMetadata(const SkeletonPtr& builder, styles::Main2& super);
bool AddEndnotesMetadata(const SkeletonPtr& builder, styles::Main2& super);

// The running header of the main text: "0" and the author's last name, or
// "1" and a prompt to enter it when no author was typed. The last name is
// the first word when it ends in a comma ("Smith, Jane"), else the last
// word, a generational suffix ("Jr.", "Sr.", "II", ...) passed over for the
// word before it ("Jane Q. Smith Jr." gives "0Smith").
QString header(styles::Main2& super);

// The page every page procedure works on: error 91 when there is none.
void requirePage(const PagePtr& page);

}  // namespace DocumentBuilder

}  // namespace quillo::mla
