/*
 * Appends an extension pattern, less its first character, to a name.
 */
#include "modes/swap_ext_audio/extensionrule.h"

ExtensionName ComputeExtensionName(const QString& name, const QString& newExtText) {
    // "a" with "*.txt" gives "a.txt"; an empty text adds nothing.
    return {name + newExtText.mid(1), newExtText};
}
