#pragma once
// The rules of importing new names on the name-source tab: the import flags the import dialogs
// share, how one source value is placed into a row's current name, the checks of a chosen source
// file, and the caption rule of a box that names one of two sides (the direction boxes, the extract
// tab's ChAppend).

#include "sources/workbook.h"

#include <QString>

#include <functional>
#include <optional>

class AccessReader;

// The flags the import dialogs set and the import command reads (never the rename run).
struct ImportFlags {
    bool AttachBefore = false; // the value goes in front of the row's current name
    bool AttachAfter = false;  // the value goes behind the row's current name
    bool ImportGoBack = false; // the text import was abandoned in its option dialog
    bool ImportDone = false;   // a walk wrote at least one row
};

// Where a value goes relative to the row's current name.
enum class AttachPlacement { Alone, Before, After };
AttachPlacement AttachPlacementOf(const ImportFlags& flags);

// When a value loses its spaces (U+0020 at both ends): after the nine characters are removed
// (text files, dBase tables), before they are removed (spreadsheets), or never (Access tables).
enum class ValueTrim { AfterRemoval, BeforeRemoval, None };

// The script mapping of a direction box; empty while the box is unticked.
using ScriptMapping = std::function<QString(const QString&)>;
// The mapping a direction box asks for: none while unticked; else the character mapping toward
// traditional script when the caption is "简→繁", toward simplified script for any other caption.
ScriptMapping ScriptMappingOfBox(bool ticked, const QString& caption);

// The value without the nine characters no file name may hold: < > ? / | \ * : "
QString RemoveForbiddenNameChars(const QString& value);

// The new current name of a row when value is imported into it: the nine characters removed, the
// script mapped, trimmed as trim says, then written alone, or joined to currentName by one space.
QString PlaceImportedName(const QString& currentName, const QString& value, const ScriptMapping& mapping,
                          AttachPlacement placement, ValueTrim trim = ValueTrim::AfterRemoval);

// The caption of a box that names one of two sides, `first` and `second`, after its value changed
// to checked: a checked box keeps `first` when it shows it and otherwise shows `second`; an
// unchecked one offers the other side (`first` when it showed `second`, else `second`).
QString TwoSidedCaptionAfterClick(bool checked, const QString& caption, const QString& first,
                                  const QString& second);

// The caption of a direction box (ChFtoJ2) after its value changed to ticked: a ticked box keeps
// the direction it shows, an unticked one offers the other direction.
QString DirectionCaptionAfterClick(bool ticked, const QString& caption);

// The kind of a name source.
enum class SourceType { Text, Excel, Access, DBase };
// True when a chosen text file of length bytes is plainly too small for fileCount listed files: it
// has fewer bytes than there are files. Workbooks, Access files and dBase tables are never refused
// by their size: what they hold decides (WorkbookSourceRefusal, AccessSourceRefusal,
// DbfTable::checkSource).
bool IsSourceTooSmall(SourceType type, qint64 length, qint64 fileCount);

// Why a chosen source file is refused (None: it is accepted). Empty: it holds nothing, or too little
// for the list, or is a database or table without a record, or a workbook none of whose sheets holds
// a value; Damaged: its bytes are no database, table or workbook of its type, or a damaged one;
// Unreadable: it cannot be opened or read (no permission to read it, a read error), whatever it holds.
enum class SourceRefusal { None, Empty, Damaged, Unreadable };
// The notice of a refused source of `type` (a "提 醒" box): each source type's wording of a damaged
// file lives here, so that every refusal of tab 9 reads alike.
QString SourceRefusalNotice(SourceType type, SourceRefusal refusal);
// Whether a chosen Access file is refused, whatever its size: Unreadable when it cannot be opened
// or its first byte read; Empty when it is a file of no bytes or none of its user tables holds a
// record; Damaged when the reader cannot open it or read its tables. A file the reader cannot read
// is still accepted when its header says it has a database password, and so is any file when the
// reader cannot be started: the import dialog then says which.
SourceRefusal AccessSourceRefusal(AccessReader& reader, const QString& path);
// Whether a chosen workbook is refused, whatever its size and its name: it is read by the reader its
// bytes call for (openworkbook.h). Unreadable when it cannot be opened or read (a folder or a path
// with no file included); Empty when it is a file of no bytes, or a workbook none of whose sheets
// holds a value (the import lets the user pick the sheet); Damaged when its bytes are no workbook the
// readers can read. A workbook saved with a password, and a file too large to be read, are accepted:
// the import says why it cannot read them. When read is given, it receives the workbook of an
// accepted file that could be read (else std::nullopt), so that the import need not read it again.
SourceRefusal WorkbookSourceRefusal(const QString& path, std::optional<Workbook>* read = nullptr);
