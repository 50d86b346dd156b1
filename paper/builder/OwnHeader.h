#pragma once
// Giving a paper section a header or footer of its own, for example
// `takeOwnHeader(section->Headers()->Item(1))` before the section writes
// its running head.
//
// Word starts an unlinked header from a copy of the one the section showed
// so far: the previous section's running head and page number, or the
// user's own header in front of the paper. A paper section writes its own
// running head and page number, so the copied text is emptied; the last
// paragraph mark stays, and with it the copied paragraph format (the right
// tab stop of the running head).
//
//     tabStopAtRightMargin(section, section->Headers()->Item(2));
#include "platform/word/om/Word.h"

namespace quillo::builder {

// Unlinks a header or footer that follows the previous section's and empties
// the copy; true when it did. One the section owns already is left as it is.
bool takeOwnHeader(const word::HeaderFooterPtr& header);

// Readies a header that an earlier build of the paper wrote for a running
// head at the left and the page number after a tab, the number already
// deleted: what is left ends in that tab. The program's placeholder (a
// click-to-type field) is emptied away, so the running head is written once
// again; a running head the student typed over the placeholder stays, its
// tab dropped, and the answer is true: the section then writes no running
// head of its own, only the tab and the number. A header not left so is
// left as it is.
bool keepsTypedRunningHead(const word::HeaderFooterPtr& header);

// Gives a header one right-aligned tab stop at the right margin of the
// section's writing width, where a running head's page number stands; any
// other tab stops of its paragraph go.
void tabStopAtRightMargin(const word::SectionPtr& section, const word::HeaderFooterPtr& header);

}  // namespace quillo::builder
