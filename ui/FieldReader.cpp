/*
 * Turns an edit field into a number source that can be called repeatedly.
 */
#include "FieldReader.h"

#include "NumberText.h"

#include <QLineEdit>

namespace gibomer {

NumberReader FieldReader(const QLineEdit* field, const DecimalSeparator& separator)
{
    // Both are captured by address, so they must outlive the reader.
    return [field, &separator] {
        return TextToNumber(field->text().toStdString(), separator.Get());
    };
}

} // namespace gibomer
