#pragma once
// Characters that the mainland standard reads one way in words and another, colloquially, when
// they are used on their own: 剥 bō in 剥削, bāo in 剥橘子. The standard is the 普通话异读词审音表
// (Table of Putonghua words of variant readings, published in December 1985 by the State Language
// Commission, the State Education Commission and the Ministry of Radio, Film and Television),
// which marks such readings (语), colloquial, against the (文), literary, of words; singleuse.cpp
// gives its entry for each character.

#include <QStringView>

// The reading of a character (in simplified script) used on its own, in no word of any list,
// where the standard gives it a colloquial one; empty for any other character.
QStringView singleUseReading(char32_t c);
