// System of two linear equations: Panel4.

#include "app/Unit1.h"
#include "widgets/layout.h"

using namespace widgets;

void TForm1::CreateSystemSection() {}
