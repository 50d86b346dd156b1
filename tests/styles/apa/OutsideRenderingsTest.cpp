// Real works this project did not write (outside-works.txt), written through
// the style from their source fields in every form the independent renderer
// wrote them in, and compared with the renderer's text: each difference is a
// departure of the renderer from the edition or a form the product writes on
// purpose, named once in outside-departures.txt, or the test fails.
#include "styles/apa/Main2.h"
#include "tests/support/OutsideRenderings.h"

using namespace quillo;
using namespace quillo::test;

TEST(ApaOutsideRenderings, WhatTheStyleWritesDiffersFromTheRendererOnlyWhereATableRowSaysWhy)
{
    checkOutsideRenderings(std::make_shared<apa::Main2>(), QStringLiteral(QUILLO_APA_OUTSIDE_WORKS),
                           QStringLiteral(QUILLO_APA_OUTSIDE_DEPARTURES), "APA");
}
