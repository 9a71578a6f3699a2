#pragma once
// The extension tab's rule: the name followed by the new extension.

#include <QString>

struct ExtensionName {
    QString fileName; // the name, ".", the extension
    QString extCell;  // the new extension cell, "*." and the extension
};

// newExtText is the text of TNewExt ("*.txt"); its first character (the "*") is dropped for the file name.
ExtensionName ComputeExtensionName(const QString& name, const QString& newExtText);
