#pragma once
// What another program checks before it opens a .docx, asked of zip bytes
// without the engine's package layer: each fault found is one line naming
// the part and what is wrong, so a package other programs open gives none.
// Example: EXPECT_EQ(test::packageFaults(saved), QStringList());
//
// - every XML part (".xml", ".rels", or a content type ending in "xml") is
//   well-formed to a strict parser, with its namespace prefixes declared,
//   and the encoding it declares is the one its bytes are in (no
//   declaration: UTF-8, or UTF-16 with a byte order mark);
// - no two entries have one name in any letter case;
// - every part has a content type, and every override names a part;
// - the ids of a part's relationships are unique, and each target that is
//   not TargetMode="External" names a part of the package;
// - every relationship id an XML part uses (an attribute in the
//   relationships namespace: r:id, r:embed, ...) is one of that part's
//   relationships;
// - comment, footnote and endnote references stand only where the main
//   document has a part of that kind;
// - nothing follows the main document's w:body, and no style is based on
//   itself through its chain of w:basedOn.
#include <QByteArray>
#include <QStringList>

namespace quillo::test {

QStringList packageFaults(const QByteArray& zip);

}  // namespace quillo::test
