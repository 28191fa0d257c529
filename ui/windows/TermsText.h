#pragma once
// The terms of use shown in the terms window: a heading and three paragraphs, stored
// broken into lines as the window shows them.
#include <QStringList>

namespace gibomer {

QStringList TermsOfUseLines();

} // namespace gibomer
