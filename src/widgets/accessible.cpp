#include "widgets/accessible.h"

#include "widgets/label.h"

#include <QString>

namespace widgets {

void Describe(std::initializer_list<Description> descriptions) {
    for (const Description& description : descriptions) {
        QWidget* control = description.control;
        if (description.caption) {
            description.caption->setBuddy(control);
            control->setAccessibleName(description.caption->text());
            continue;
        }
        control->setAccessibleName(QString::fromUtf8(description.name));
        if (auto* label = qobject_cast<TLabel*>(control)) {
            label->setResultDisplay();
        }
    }
}

} // namespace widgets
