// A place of publication is told from a publisher's name: a town of the
// table made from GeoNames, alone or with its state's or country's form, or
// a smaller town's name with such a form; a publisher's name, a placeholder
// or a small town that shares a publisher's name alone is no place.
#include "styles/interface/Places.h"

#include <gtest/gtest.h>

using quillo::styles::isPlaceOfPublication;

TEST(Places, ATownOrANameWithItsRegionIsAPlaceAndAPublisherIsNot)
{
    const struct {
        const char* text;
        bool place;
    } cases[] = {
        {"Leeds", true},
        {"Leeds.", true},
        {"Salisbury", true},
        {"New York", true},
        {"Tübingen", true},
        {"Leeds, England", true},
        {"Englewood Cliffs, N.J.", true},
        {"Englewood Cliffs, NJ", true},
        {"New Haven, Conn.", true},
        {"Edmonton, Alta.", true},
        {"Halifax, NS", true},
        {"Washington, D. C.", true},
        {"Upper Saddle River, New Jersey", true},
        {"Harbour Press", false},
        {"Marine Board Press", false},
        {"Penguin", false},
        {"N.p.", false},
        {"", false},
        {"Harbour Press, 2000", false},
        {"the quay and its harbour, England", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlaceOfPublication(QString::fromUtf8(c.text)), c.place) << c.text;
}

// A name that stands alone in the facts is a place only when it is a city of
// 100,000 people or more: a smaller town's name alone is as often a
// publisher's. The state's or country's form after it does not decide.
TEST(Places, ANameAloneIsAPlaceOnlyWhenItIsACity)
{
    const struct {
        const char* text;
        bool city;
    } cases[] = {
        {"Oxford", true},
        {"Oxford.", true},
        {"New Haven, Conn.", true},
        {"Edmonton, Alta.", true},
        {"Leeds, England", true},
        {"Harper", false},
        {"Dover", false},
        {"Norton", false},
        {"Bury, UK", false},
        {"Harbour Press", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quillo::styles::isCityOfPublication(QString::fromUtf8(c.text)), c.city) << c.text;
}

// A name alone before the year: a city, a town no family is named after, or a
// town that is a family name in a book of before 1900 is the place; so is any
// town with its state's or country's form, and in a book of before 1900 any
// one-word name (a town in its own language).
TEST(Places, ALoneNameIsAPlaceByItsNameAndItsYear)
{
    const struct {
        const char* text;
        const char* year;
        bool place;
    } cases[] = {
        {"Oxford", "1990", true},
        {"Ravenna", "1990", true},
        {"Ravenna.", "2001", true},
        {"Winchester", "1790", true},
        {"Winchester", "1899", true},
        {"Winchester", "1900", false},
        {"Winchester", "", false},
        {"Harper", "2015", false},
        {"New Haven, Conn.", "1988", true},
        {"Harbour Press", "1790", false},
        {"", "1790", false},
        // A town of any size with its state's or country's form.
        {"Englewood Cliffs, NJ", "1990", true},
        {"Bury, UK", "1990", true},
        {"Tewkesbury, England", "1990", true},
        {"Harbour Press, Inc.", "1990", false},
        // A name the towns table lacks: a place only in a book of before 1900.
        {"Saltmarsh", "1790", true},
        {"Saltmarsh", "1990", false},
        {"Marsh Brothers", "1790", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quillo::styles::isLonePlaceOfPublication(QString::fromUtf8(c.text), QString::fromUtf8(c.year)),
                  c.place)
            << c.text << " " << c.year;
}

// A city named in its own language is a place alone as under its main name,
// in a book of any year; the names publishers bear stay as they were read
// before, a family name alone after 1900 the publisher's.
TEST(Places, ACityInItsOwnLanguageIsAPlace)
{
    const struct {
        const char* text;
        const char* year;
        bool place;
    } cases[] = {
        {"Firenze", "1549", true},
        {"Firenze", "1990", true},
        {"Wien", "1990", true},
        {"Praha", "2004", true},
        {"Köln", "1975", true},
        {"Sevilla", "1990", true},
        {"Den Haag", "1990", true},
        {"München", "1990", true},
        {"Wien, Österreich", "1990", true},
        // An airport's code, a name in another script's transliteration of
        // no imprint, a publisher's family name.
        {"VIE", "1990", false},
        {"Harper", "1990", false},
        {"Norton", "1990", false},
        {"Holt", "1990", false},
        {"Holt", "1850", true},
        {"Wiley", "1990", false},
        {"Harbour Press", "1990", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quillo::styles::isLonePlaceOfPublication(QString::fromUtf8(c.text), QString::fromUtf8(c.year)),
                  c.place)
            << c.text << " " << c.year;
    for (const char* city : {"Wien", "Praha", "Den Haag", "Firenze"})
        EXPECT_TRUE(quillo::styles::isCityOfPublication(QString::fromUtf8(city))) << city;
}
