#pragma once
// The one red of the windows: every result, the weight page's panel titles and density field,
// and the red buttons' captions ("Закрыть", the first sub-page's "Развертка").
#include <QColor>

namespace gibomer {

inline const QColor Red(255, 0, 0);

} // namespace gibomer
