#pragma once
// The state that two or more subsystems write. The window holds one FormState; every part reaches
// its fields by reference under the same names, so a handler reads and writes IsBusy or FileCount
// wherever it lives. A flag that only one subsystem uses is a private member of that part instead.

// The values of RenameMode.
enum RenameModeValue : int {
    ModeExtract = -1,
    ModeAdd = 1,
    ModeDelete = 2,
    ModeReplace = 3,
    ModeExtension = 4,
    ModeNumber = 5,
    ModeAudio = 6,
    ModeSwap = 7,
    ModeStart = 8,
    ModeSource = 11,
};

struct FormState {
    bool IsBusy = false;      // a batch runs (the folder tool leaves it set until a refresh)
    int RenameMode = 0;       // RenameModeValue of the current rename mode
    int FileCount = 0;        // files in the list; the caption of LFilesR is its authority
    int ProcCount = 0;        // rows the current batch walks
    int SuccessCount = 0;     // rows renamed by the last run and not yet undone
    int LastRunTotal = 0;     // rows renamed by the last run
    int RunBound = 0;         // rows 1..RunBound belong to the last run
    int WalkMode = 0;         // mode of the folder walks, 1 before every walk
    bool IsLoading = false;   // only while Form_Load runs
    bool TabSyncCall = false; // a list handler runs the tab set-up itself
    bool ReReading = false;   // the folder read re-reads the folder
    bool Refreshing = false;  // refresh, rename or undo calls the folder read
};
