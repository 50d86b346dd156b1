#pragma once
// The AMA paper's page sequence: three builder sections over the seven AMA
// section indices (the title page and the abstract without page numbers;
// the body, acknowledgements, appendix and references restarting at 1; the
// tables continuing that numbering), one page per index in index order,
// each filled by its page procedure. The builder writes only the pages of
// ticked sections.
//
//     DocumentBuilder::InitializeBuilder(skeleton, entry);   // while it runs, params() is the skeleton
#include "common/errortrap/rirProtector.h"
#include "styles/interface/PaperSkeleton.h"
#include "styles/interface/StyleModules.h"

#include <memory>

namespace quillo::styles {
class Main2;
}

namespace quillo::ama {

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
// is refused with error 5): three sections, seven pages.
void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super);
// Each adds its section and fills its pages; false when the builder made no
// section (it has reported why), which ends the sequence.
bool AddFrontMatterMetadata(const SkeletonPtr& builder);
bool AddMainTextMetadata(const SkeletonPtr& builder);
bool AddTablesIndex(const SkeletonPtr& builder);

// The page every page procedure works on: error 91 when there is none.
void requirePage(const PagePtr& page);

}  // namespace DocumentBuilder

}  // namespace quillo::ama
