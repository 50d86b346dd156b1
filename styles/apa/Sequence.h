#pragma once
// The APA paper's skeleton: three builder sections over the fourteen APA
// section indices (the preliminaries 0 to 4, the main text 5 to 10 and the
// back matter 11 to 13), all with Arabic page numbers running on under the
// same running head, one page per index in index order, each filled by its
// page procedure. The title page has a header of its own, where the running
// head follows its label "Running head: ".
//
//     DocumentBuilder::InitializeBuilder(skeleton, entry);   // while it runs, params() is the skeleton
#include "common/errortrap/rirProtector.h"
#include "styles/interface/PaperSkeleton.h"
#include "styles/interface/StyleModules.h"

#include <memory>

namespace quillo::styles {
class Main2;
}

namespace quillo::apa {

using PagePtr = std::shared_ptr<styles::IPaperPage>;

namespace DocumentBuilder {

using SkeletonPtr = std::shared_ptr<styles::IPaperSkeleton>;

// The module every builder procedure reports under; its dump shows the
// skeleton being filled.
const Module& builderModule();

// The skeleton being filled, held by the library's context; set only while
// InitializeBuilder runs.
SkeletonPtr params();
// The same, error 91 outside InitializeBuilder.
SkeletonPtr requiredParams();

// Fills the skeleton handed to the command (error 91 without one, 438 for an
// object of another kind): three sections, fourteen pages. The skeleton is
// let go of on every path.
void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& theParam, styles::Main2& super);
// Each adds its section and fills its pages; a section the builder did not
// make (it has reported why) ends that adder.
void AddPreliminariesMetadata(const SkeletonPtr& builder, styles::Main2& super);
void AddMainTextMetadata(const SkeletonPtr& builder, styles::Main2& super);
void AddBackMatter(const SkeletonPtr& builder, styles::Main2& super);

// The running head: the trimmed title's first 36 characters in capitals,
// cut at a word, or the capitalised prompt to enter one when the title is
// empty.
QString runningHeadTitle();
// "Running head: " and the running head, as the title page's header gives
// it.
QString runningHead();
// The page header of every page after the title page: code 2
// (left-justified text) and the running head without its label, or code 3
// (left-justified click-to-type) when no title was typed.
QString header(styles::Main2& super);
// The title page's header: the same, the label in front of the running head.
QString titlePageHeader(styles::Main2& super);

// The page every page procedure works on: error 91 when there is none.
void requirePage(const PagePtr& page);

}  // namespace DocumentBuilder

}  // namespace quillo::apa
