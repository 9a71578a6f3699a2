#pragma once
// The window's parts, one per subsystem folder; each is defined in its own folder's header.

class FileListPart;
class EnginePart;
class AddDeleteReplacePart;
class NumberSeriesPart;
class SwapExtAudioPart;
class WordStyleRegexPinyinPart;
class ListEditPart;
class SourcesPart;
class ToolsPart;
