// Greatest common divisor and least common multiple: Panel6.

#include "app/Unit1.h"
#include "widgets/layout.h"

using namespace widgets;

void TForm1::CreateGcdSection() {}
