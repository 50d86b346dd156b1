#pragma once
// Tells a place of publication from a publisher's name where a pasted
// reference's facts hold one of them alone ("Leeds, 1896." against "Harbour
// Press, 2000."): a place is a town of the checked-in table of towns
// (styles/interface/PlaceNames.inc, made by scripts/make-places.mjs from
// GeoNames), alone or with its state's or country's form after a comma, or
// any capitalised name of up to three words before such a form (the table
// holds no village, and "Englewood Cliffs, N.J." is still a place).
//
//   isPlaceOfPublication("Leeds")                   -> true
//   isPlaceOfPublication("Salisbury")               -> true
//   isPlaceOfPublication("Englewood Cliffs, N.J.")  -> true
//   isPlaceOfPublication("Harbour Press")           -> false
//   isPlaceOfPublication("N.p.")                    -> false
//
// isCityOfPublication is the stricter test for a name that stands alone in
// the facts, where a publisher's name is as likely ("Harper; 2015." against
// "Oxford; 1896."): the town before any state's or country's form is a city
// of 100,000 people or more (styles/interface/CityNames.inc, made by the
// same script), the kind of place an imprint names on its own.
//
//   isCityOfPublication("Oxford")                -> true
//   isCityOfPublication("New Haven, Conn.")      -> true
//   isCityOfPublication("Harper")                -> false  (a town of 30,000)
#include <QString>

namespace quillo::styles {

bool isPlaceOfPublication(const QString& text);
bool isCityOfPublication(const QString& text);

}  // namespace quillo::styles
