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
// same script), the kind of place an imprint names on its own, under its
// main name or a name of its own language ("Wien", "Firenze":
// styles/interface/AlternateCityNames.inc, from the same gazetteer's other
// names, less the commonest family names). Such a name is a place for
// isPlaceOfPublication too.
//
//   isCityOfPublication("Oxford")                -> true
//   isCityOfPublication("New Haven, Conn.")      -> true
//   isCityOfPublication("Harper")                -> false  (a town of 30,000)
//
// isLonePlaceOfPublication decides the name that stands alone before the year
// in a book's facts ("Salisbury; 1766." against "Harper; 2015."), read with
// the year it stands before: a place is
//   - a city of isCityOfPublication, alone or with any form after a comma
//     ("Oxford", "New Haven, Conn.");
//   - any name of isPlaceOfPublication with its state's or country's form
//     ("Englewood Cliffs, NJ", "Bury, UK": city, state or country);
//   - a town of the towns table that no family is named after ("Annapolis",
//     "Pisa": styles/interface/FamilyNameTowns.inc lists the towns that are
//     also family names of the 1990 US census, made by the same script);
//   - a town that is a family name only in a book of before 1900, when
//     imprints were cited by their place and no house was named by one
//     family name alone ("Salisbury; 1766." against "Holt; 1990."); for
//     the same reason, in such a book, a one-word name the tables lack, a
//     smaller town in its own language.
// Every other name is the publisher's.
//
//   isLonePlaceOfPublication("Pisa", "1987")       -> true
//   isLonePlaceOfPublication("Salisbury", "1766")  -> true
//   isLonePlaceOfPublication("Salisbury", "1990")  -> false
//   isLonePlaceOfPublication("Harbour Press", "1766") -> false
//   isLonePlaceOfPublication("Bury, UK", "1990")   -> true
//   isLonePlaceOfPublication("Firenze", "1990")    -> true
#include <QString>

namespace quillo::styles {

bool isPlaceOfPublication(const QString& text);
bool isCityOfPublication(const QString& text);
bool isLonePlaceOfPublication(const QString& text, const QString& year);

}  // namespace quillo::styles
