#pragma once
// Puts the engine's pagination behind the object model's pagination seam:
// after installPagination(), PAGE and NUMPAGES fields and the other page
// queries of every document are answered from its layout. Needs a
// QGuiApplication (text layout measures with the installed fonts).
namespace quillo::word::layout {

void installPagination();

}  // namespace quillo::word::layout
