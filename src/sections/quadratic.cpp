// Quadratic equation: Panel2, with the incomplete-equation form Panel5 inside it.

#include "app/Unit1.h"
#include "widgets/layout.h"

using namespace widgets;

void TForm1::CreateQuadraticSection() {}
