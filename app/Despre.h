#pragma once

#include <QString>

// The free components the program links or ships with, each with its licence, as the about
// window shows them (rich text). New libraries go here when the program starts using them.
QString ComponenteLibere();
