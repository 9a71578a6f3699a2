// Wires the controls of this subsystem to their handlers.

#include "filelist/filelistpart.h"

#include "filelist/comboboxevents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

// Call this once, after the controls are built: a second call would connect the lambdas again, and
// one click would run its handler twice.
void FileListPart::connectControls() {
    connect(LDir, &CaptionLabel::captionChanged, this, &FileListPart::LDir_Change);
    connect(LFiles, &CaptionLabel::captionChanged, this, &FileListPart::LFiles_Change);
    connect(LFilesR, &CaptionLabel::captionChanged, this, &FileListPart::LFilesR_Change);
    connect(CmbFileFilter, &QComboBox::editTextChanged, this, &FileListPart::CmbFileFilter_Change);
    // activated reports the user's own choice, even of the entry already current; an index set by
    // code does not raise it.
    connect(CmbFileFilter, &QComboBox::activated, this, [this] { CmbFileFilter_Click(); });
    // QComboBox has no signals for focus, validation or keys, so these arrive as callbacks. The
    // cancel flag and the typed character go by reference, which lets a handler change them.
    auto* filterEvents = new ComboBoxEvents(CmbFileFilter);
    filterEvents->gotFocus = [this] { CmbFileFilter_GotFocus(); };
    filterEvents->validate = [this](bool& cancel) { CmbFileFilter_Validate(cancel); };
    filterEvents->lostFocus = [this] { CmbFileFilter_LostFocus(); };
    filterEvents->keyDown = [this](int keyCode, int shift) { CmbFileFilter_KeyDown(keyCode, shift); };
    filterEvents->keyPress = [this](int& keyAscii) { CmbFileFilter_KeyPress(keyAscii); };

    connect(CmdDefault, &QPushButton::clicked, this, [this] { CmdDefault_Click(); });
    connect(CmdBrowse, &QPushButton::clicked, this, [this] { CmdBrowse_Click(); });
    connect(CmdReadFiles, &QPushButton::clicked, this, [this] { CmdReadFiles_Click(); });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { CmdRefresh_Click(); });
    // toggled also reports a tick changed by code, which clicked would not.
    connect(ChFileNameDat, &QCheckBox::toggled, this, [this] { ChFileNameDat_Click(); });
    connectGridHandlers();
}
