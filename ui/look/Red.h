#pragma once
// The one red of the windows: every result, the weight page's panel titles and density field,
// and the red buttons' captions ("Закрыть", the first sub-page's "Развертка").
//
// A shade darker than the screen's pure red (255, 0, 0): pure red on the light grey face
// stands out only 3.5 : 1, too faint to read a result at a glance; this red reaches 5 : 1 on
// the face and 5.5 : 1 on the density field's cream, and still reads as the shop's red.
#include <QColor>

namespace gibomer {

inline const QColor Red(208, 0, 0);

} // namespace gibomer
