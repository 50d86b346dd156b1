#pragma once
// Array types on the library's interface: one-dimension, lower bound 0.
// An empty list stands for an array without storage.
#include <QStringList>
#include <QVariantList>

namespace kwstring {

using TextArray = QStringList;
using VariantArray = QVariantList;

}  // namespace kwstring
