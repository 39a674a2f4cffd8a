// Fraction arithmetic: Panel8, with the sub-panels Panel9 to Panel12.

#include "app/Unit1.h"
#include "widgets/layout.h"

using namespace widgets;

void TForm1::CreateFractionsSection() {}
