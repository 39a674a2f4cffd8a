// Linear equation: Panel3.

#include "app/Unit1.h"
#include "widgets/layout.h"

using namespace widgets;

void TForm1::CreateLinearSection() {}
