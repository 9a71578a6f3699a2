// The hint texts of the main window's controls and the way each one shows (see hinttable.h).

#include "app/hinttable.h"

#include "app/frename.h"
#include "app/programvalues.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace Hints {

// DefaultHint without its trailing space. As strings the two differ, so a test of the hint line
// against DefaultHint does not match after an entry has put this one back.
const QString DefaultNoSpace = u"QuilloraV1.0——操作提示。"_s;
// Has one dash where DefaultHint has two and keeps the trailing space. The seven OptFStyle entries
// of tab 8 restore this text, while their neighbours on the same tab restore DefaultHint.
const QString DefaultOneDash = u"QuilloraV1.0—操作提示。 "_s;
const QString TypeInputRegion =
    u"手工输入的文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符以及汉字等。"_s;

namespace {

// Fills the map it is given, one entry per call. Each method hands back a reference to the stored
// entry, so that buildTable can go on to attach a textOf or after function to it. std::map does
// not move its elements when others are inserted, so such a reference stays good while further
// entries are added.
class Builder {
public:
    // Keeps a reference to the map, not a copy: the map has to outlive the builder, as it does in
    // buildTable, where both are locals and the map is declared first.
    explicit Builder(std::map<QString, HintSpec>& t) : m_t(t) {}
    // The one place that creates entries; the other methods only choose the kind and the default
    // text. operator[] makes an empty entry for a new name. A name added twice ends up with the
    // later kind, text and restore, but keeps any second, textOf or after set by the earlier call.
    HintSpec& add(const QString& name, HintKind kind, const QString& text, const QString& restore) {
        HintSpec& s = m_t[name];
        s.kind = kind;
        s.text = text;
        s.restore = restore;
        return s;
    }
    // The restore text falls back to DefaultHint; a control whose resting text is another one
    // passes it as the third argument.
    HintSpec& capturing(const QString& name, const QString& text, const QString& restore = DefaultHint) {
        return add(name, HintKind::Capturing, text, restore);
    }
    HintSpec& label(const QString& name, const QString& text) {
        return add(name, HintKind::Label, text, DefaultHint);
    }
    // Stores the same as label() apart from the kind, so label and labelStrict entries can be told
    // apart by their kind alone.
    HintSpec& labelStrict(const QString& name, const QString& text) {
        return add(name, HintKind::LabelStrict, text, DefaultHint);
    }
    // The text goes in through add(); the alternative is set afterwards on the stored entry.
    HintSpec& twoText(const QString& name, const QString& text, const QString& second) {
        HintSpec& s = add(name, HintKind::TwoText, text, DefaultHint);
        s.second = second;
        return s;
    }

private:
    std::map<QString, HintSpec>& m_t;
};

// Builds the whole table, grouped by where the controls stand in the window. A key is the
// control's objectName, with "Name_i" for element i of a control array. The compiler does not
// check keys against the widgets, so a control that is renamed needs its key changed with it, and
// the spelling of a key must not be tidied on its own.
std::map<QString, HintSpec> buildTable() {
    std::map<QString, HintSpec> t;
    Builder b(t);

    // ---- Folder, filter, list commands and the count line ---------------------------------------
    b.label(u"LDir"_s, u"用于批量更名/其他批量处理的文件所在的主要目录。 "_s);
    // Label4 and Label13 share one text and differ in kind only, so a change of wording belongs in
    // both entries.
    b.labelStrict(u"Label4"_s,
                  u"选择下拉列表中的文件类型，或人工输入文件类型，必须符合扩展名规则，否则出错。"_s);
    b.label(u"Label13"_s, u"选择下拉列表中的文件类型，或人工输入文件类型，必须符合扩展名规则，否则出错。"_s);
    // LFiles and Label7 carry the same text, as do Label8, LFilesR and Label10 below. The hint
    // therefore reads the same when the pointer crosses from one to its neighbour, as long as the
    // copies are edited together.
    b.labelStrict(u"LFiles"_s, u"如果从列表中删除某些文件，不影响此目录下该类型文件的个数且保持不变。"_s);
    b.labelStrict(u"Label7"_s, u"如果从列表中删除某些文件，不影响此目录下该类型文件的个数且保持不变。"_s);
    b.label(u"Label8"_s, u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s);
    b.label(u"LFilesR"_s, u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s);
    b.label(u"Label10"_s, u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s);
    b.capturing(u"CmdBrowse"_s, u"人工指定待批处理的文件所在的目录。禁止操作系统目录及其子目录。"_s);
    b.capturing(u"CmdDefault"_s, u"将您常批量处理的文件类型设为默认类型，可提高工作效率。 "_s);
    b.capturing(
        u"CmdFileExt"_s,
        u"自动指定或获取未知文件的文件类型及目录，下一步为读入该目录下该类型的所有文件。 禁止操作系统目录下任何文件。 "_s);
    // Goes through add() because no shorthand exists for this kind. The restore text is empty, as
    // this entry has no default hint to bring back.
    b.add(
        u"CmdAddNewFiles"_s, HintKind::NoRestore,
        u"在允许的前提下手工添加任何目录下允许的文件类型的文件，允许全选、框选、连续或非连续多选。禁止操作系统目录下任何文件。"_s,
        QString());
    // With files listed on tab 10, every move over the read button enables the move-down button.
    HintSpec& readFiles = b.capturing(
        u"CmdReadFiles"_s,
        u"在允许的前提下，稍后可使用添加或拖放以添加任何目录文件允许的类型文件。反应不灵敏，建议Alt+T或回车键或多单击几次。 "_s);
    // Tabs count from 0 in the order setupUi adds them, so 10 is the extract tab; a page put in
    // before it would shift this number and the cases of renameButton and tabHeader too. With no
    // files listed the button is left as it is, not disabled.
    readFiles.after = [](FRename& w) {
        if (w.SSTab1->currentIndex() == 10 && w.FileCount != 0) w.CmdDown->setEnabled(true);
    };
    b.capturing(
        u"CmdRefresh"_s,
        u"刷新后方能再次进行更名操作，单击读入该目录下文件按钮，或者变更文件类型等均能对更名后的文件列表实现刷新目的。 "_s);
    b.capturing(
        u"CmdRomoveSelectedFiles"_s,
        u"未更名前，对文件列表中当前行或选中的连续区域一次性删除。与按Delete键等效。按住不放则连续删除当前行。"_s,
        DefaultNoSpace);
    b.capturing(
        u"CmdUp"_s,
        u"将当前行或选中区域整体上移(如果过于灵敏导致多移，请按空格键而非鼠标来单击本按钮)，用于调整顺序，按住不放可连续上移。"_s);
    b.capturing(
        u"CmdDown"_s,
        u"将当前行或选中区域整体下移(如果过于灵敏导致多移，请按空格键而非鼠标来单击本按钮)，用于调整顺序，按住不放可连续下移。"_s);
    b.capturing(u"CmdUndo"_s, u"对刚更名且未刷新的选中的行撤销更名，可勾选撤销所有更名。"_s, DefaultNoSpace);
    // The table of old and new names is saved in the data folder current at the moment.
    HintSpec& snap = b.capturing(u"CmdSnap"_s, QString());
    // The stored text stays empty and the function composes it when called. The table is built
    // once, so a path joined here as plain text would stay at the folder of the first call. With
    // DataFolder "/data" the path shown is "/data/新旧文件名对照.txt".
    snap.textOf = [](const FRename&) -> QString {
        return u"更名后未刷新前将新旧文件名对照保存在："_s + programValues().DataFolder +
               u"/新旧文件名对照.txt中。"_s;
    };

    // ---- Beside the tab strip -------------------------------------------------------------------
    b.capturing(u"UndoAll"_s, u"执行了错误或者不满意的更名操作后，要全部撤销更名，请勾选此。 "_s);
    b.capturing(
        u"TMod"_s,
        u"批量更名完毕后，如果出现异常结果，可在此手工录入修正内容，然后 Ctrl+Q 确认则更正当前异常记录。 "_s);

    // ---- Tab 0 "添加" ---------------------------------------------------------------------------
    b.twoText(u"TAdd"_s, u"禁止出现文件名中禁止出现的字符且禁止录入该类字符，如|*/\\:?<>\"，否则出错！"_s,
              u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！ 不过本软件禁止录入该类字符。"_s);
    b.capturing(u"TAddStartNo"_s, u"起始位不应大于文件名长度，勾选添加在末尾则自身指定的位置失效。 "_s);
    b.capturing(u"ChchAddEnd"_s, u"勾选则忽略添加起始位的指定。 "_s);
    // The number is the index in the ChPlaceTop array, not a tab: elements 2 and 4 of the same
    // array have their entries under tab 6.
    b.capturing(u"ChPlaceTop_3"_s,
                u"在原文件名前面附加上上级文件夹名或整个全路径名使变成“文件夹名_原文件名”样式 "_s);
    b.capturing(u"ChFold_6"_s, u"注意：会在MD5与Sha1码之间切换；内含是否保留原文件名的选择功能。"_s);

    // ---- Tab 1 "删除" ---------------------------------------------------------------------------
    b.label(u"Label17"_s, u"待删除内容不应为空，应存在于文件名中。"_s);
    // Both texts are identical, so the hint reads the same whichever one is chosen. TReplace and
    // TReplaceNew are set up the same way; a change to one of their texts has to be repeated in
    // the other.
    b.twoText(u"TDelete"_s, u"禁止录入此类字符如|*/\\:?<>\"等。 "_s, u"禁止录入此类字符如|*/\\:?<>\"等。 "_s);
    b.label(u"Label16"_s, u"指定删除起始位置，默认为从头开始。起始位不应超过文件名的长度。"_s);
    b.capturing(u"TDeleteStartNo"_s, u"指定删除起始位置，默认为从头开始；起始位不应超过文件名的长度。 "_s);
    b.label(u"Label20"_s, u"终止位不应小于起始位，不应大于文件名长度，否则忽略。"_s);
    b.capturing(
        u"TDeleteEndNo"_s,
        u"指定删除终止位，其长度最大值应为文件名的长度。0代表不指定终止位。指定终止位，则待删除内容无效。 "_s);
    b.capturing(u"ChchTDeleteAll"_s, u"勾选则起始终止位指定无效，待删除内容生效且不应为空。 "_s);
    b.capturing(u"ChDelAllFiles"_s,
                u"将指定文件类型中的文件从列表和硬盘中对应删除。对选择性删除硬盘上某类型文件时适用。 "_s);

    // ---- Tab 2 "替换" ---------------------------------------------------------------------------
    b.label(u"Label19"_s, u"待替换内容应存在于大多数文件名中。"_s);
    b.twoText(u"TReplace"_s, u"大多数文件名中应存在该内容，不应为空，禁止录入该类字符如|*/\\:?<>\"等。 "_s,
              u"大多数文件名中应存在该内容，不应为空，禁止录入该类字符如|*/\\:?<>\"等。 "_s);
    b.label(u"Label22"_s, u"新内容不应太长，禁止出现文件名中禁止出现的字符。"_s);
    b.twoText(
        u"TReplaceNew"_s,
        u"禁止录入该类字符如|*/\\:?<>\"等！内容也不宜太长，如超出五六十或1百个以上字符。当为空时则等于“删除”功能。 "_s,
        u"禁止录入该类字符如|*/\\:?<>\"等！内容也不宜太长，如超出五六十或1百个以上字符。当为空时则等于“删除”功能。 "_s);
    b.label(u"Label18"_s, u"默认从头开始替换，勾选全部替换则起始位指定失效。"_s);
    b.capturing(u"TReplaceStartNo"_s, u"指定替换起始位置，默认为从头开始，不应大于文件名长度。 "_s);
    b.label(u"Label21"_s,
            u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容，替换为框不应为空。"_s);
    b.capturing(u"TReplaceEndNo"_s,
                u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容但替换为框不应为空。 "_s);
    b.capturing(u"ChckTReplaceAll"_s, u"勾选则起止位指定无效，待替换内容框不应为空。 "_s);

    // ---- Tab 3 "音视频" -------------------------------------------------------------------------
    b.capturing(
        u"ChchMP3"_s,
        u"对MP3类等音频文件自动以“歌手—歌名”样式更名。注意：内含【歌手—歌名—专辑】样式和【音轨—标题】样式，请留意提示和选择。 "_s);
    b.capturing(u"ChOutTime"_s,
                u"将列表中的每一个音频视频文件的播放时长(包括本列表总播放时长)批量导出到txt文件中。 "_s);

    // ---- Tab 4 "对调" ---------------------------------------------------------------------------
    b.capturing(u"OptExchangeToken"_s,
                u"将指定对调标记前后的内容前后对调，对调标记应存在于大多数文件名中，一般为1到3个字符。 "_s);
    b.twoText(
        u"TExToken"_s,
        u"对调标记多为一或几个字符(上限20个字符且应存在于大多数文件名中，指定对调标记方式下方可编辑。 "_s,
        u"对调标记多为一或几个字符且应存在于大多数文件名中。"_s);
    // The pointer goes back to the arrow at every move over the box.
    HintSpec& tokenReserved =
        b.capturing(u"ChckTokenReserved"_s, u"默认为保留，不保留则删除之，指定对调标记下有效。"_s);
    // unsetCursor() drops a cursor set on the window itself. A child with a cursor of its own,
    // such as the first panel of StatusBar1 with its pointing hand, keeps it.
    tokenReserved.after = [](FRename& w) { w.unsetCursor(); };
    b.labelStrict(u"Label11"_s, u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。"_s);
    b.labelStrict(u"LExStartNo"_s, u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。"_s);
    b.capturing(u"UpDownLExSN"_s, u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。  "_s);
    b.capturing(u"OptExchangePlace"_s, u"对调时第一/第二起始位/终止位不能对应相同，否则无效。 "_s);
    b.capturing(u"TEx1StartNo"_s,
                u"第一对调起始位，默认为从头开始,不能大于第一终止位，不应大于文件名长度。"_s);
    b.capturing(u"TEx1EndNo"_s, u"第一对调终止位，不应小于第一起始位，不应大于文件名长度。"_s);
    b.capturing(u"TEx2StartNo"_s,
                u"第二对调起始位，应大于第一终止位，不应大于第二终止位，不应大于文件名长度。"_s);
    // Every move over the last position box also refreshes the preview.
    HintSpec& secondEnd =
        b.capturing(u"TEx2EndNo"_s, u"第二对调终止位，不能小于第二对调起始位，不应大于文件名长度。"_s);
    // Calls the change handler directly, because moving the pointer changes no value and so would
    // not make the box run it. The handler is the one of the first start position, although the
    // hint belongs to the second end position. It runs on every move, so work added to that
    // handler is repeated as often.
    secondEnd.after = [](FRename& w) {
        // Without files there is no name to preview, so the panel gets the same placeholder it is
        // built with.
        if (w.FileCount != 0)
            w.swapExtAudio().TEx1StartNo_Change(); // the rule for the first start, the row-1 and row previews
        else
            w.setPreviewText(PreviewPlaceholder);
    };

    // ---- Tab 5 "数字" ---------------------------------------------------------------------------
    b.capturing(
        u"ChckNewFileName"_s,
        u"删除原文件名并按照文件列表的顺序递增全新更名，配合上下移动功能调整文件列表顺序；应指定新文件名。 "_s);
    // The name box explains the role it has now: the example of zero-padding mode, the base name,
    // or the text put before every name.
    HintSpec& newFile = b.add(u"TNewFile"_s, HintKind::HeldShows, QString(), DefaultHint);
    // The order of the tests sets the priority: with both boxes ticked, ChNum wins over
    // ChckNewFileName, and the last text is left for when neither is ticked. The example takes in
    // what the box holds at that moment: "7" gives "123-7.txt", and an empty box gives "123-.txt".
    newFile.textOf = [](const FRename& w) -> QString {
        if (ticked(w.ChNum)) return u"如123-0.txt改为123-"_s + w.TNewFile->text() + u".txt"_s;
        if (ticked(w.ChckNewFileName))
            return u"禁用字符如|*/\\:?<>\"，如确实不需此基准只想保留纯数字系列，请先更名后再执行删除此基准的操作。"_s;
        return u"禁用字符如|*/\\:?<>\"，在此输入的内容将附加到文件名首，20字符以内，等效于“添加”操作，如不需要请保持不变或留空。"_s;
    };
    b.capturing(u"TSeries"_s, u"指定系列更名的起始值，新文件名系列起始值。 "_s);
    b.capturing(u"UpDownNoStart"_s, u"对起始编号微调。"_s, DefaultNoSpace);
    b.capturing(u"UpDownNoStartLargeChange"_s, u"对起始编号快调。"_s, DefaultNoSpace);
    // The step label explains the digit-run number while zero-padding mode is on.
    HintSpec& step = b.labelStrict(u"LStep"_s, QString());
    // Looks at ChNum at call time, the same box that TNewFile tests first, so both hints change
    // over together when it is ticked or unticked.
    step.textOf = [](const FRename& w) -> QString {
        return ticked(w.ChNum)
                   ? u"作用于文件名中的第几个数字，应根据文件名中存在的最大数字个数来确定合适值，过大则默认为最后一个数字。"_s
                   : u"系列变化增量/步长默认为1(建议勿改动)，应根据列表中文件数来确定合适的值，最大编号不能超限32767。"_s;
    };
    b.capturing(u"UpDownStep"_s, u"对增量微调。"_s, DefaultNoSpace);
    b.capturing(u"UpDownLargeStep"_s, u"对增量快调。"_s, DefaultNoSpace);
    b.capturing(u"TNoBits"_s, u"指定系列编号的固定位数长度，最大长度限制为10位；0代表自然编号。 "_s);
    b.capturing(u"ChckBegin"_s, u"将按序变化的系列号置于新文件名的开头，此种方式不美观。 "_s);
    b.capturing(u"ChckDown"_s, u"只对系列更名方式有效，此种方式不常见。 "_s);
    b.capturing(
        u"ChNum"_s,
        u"如1.txt该为0001.txt，123-45.txt改为123-0045.txt或0123-45.txt，123-0.txt改为123-指定的内容或者数字.txt"_s);
    b.capturing(u"ChTxt"_s,
                u"以指定新文件名中的内容为文件名，按递增顺序/固定编号递增顺序批量新建文本文件。"_s);
    b.capturing(
        u"CmdSort_0"_s,
        u"当需要先按文件名中包含的自然数递增排序后方能执行更名操作时先执行本功能，非此目的切勿执行。须先加载文件列表后方启用。"_s);

    // ---- Tab 6 "扩展名" -------------------------------------------------------------------------
    b.twoText(
        u"TNewExt"_s,
        u"须符合扩展名规则，禁止|/\\:?<>\"等字符！该扩展名可实现部分文件类型转换如txt转ini/html/dll/reg/bat等。 "_s,
        u"须符合扩展名的规则，禁止出现的字符，如|/\\:?<>\"，否则出错！ "_s);
    b.capturing(u"ChPlaceTop_2"_s, u"只针对无扩展名的文件类型进行更改扩展名的操作，非此需求请无勾选。 "_s);
    b.capturing(u"ChPlaceTop_4"_s, u"如果文件同名，则更名为“文件名_副本n” "_s);

    // ---- Tab 7 "Word通配符" ---------------------------------------------------------------------
    b.capturing(u"CmdRepl_0"_s, u"指代待查找框中成对小括号中所代表的内容。"_s, DefaultNoSpace);
    b.capturing(u"CmdRepl_1"_s, u"对文件名只进行简单繁简互转而不做其他更改时很适合使用本通配符。"_s,
                DefaultNoSpace);
    b.capturing(
        u"CmdTPFPre"_s,
        u"按照通配符的使用规则设定好查找和替换规则后，须先预览新文件名(符合预期)后方能执行更名操作。  "_s);
    b.capturing(
        u"CmdTPFHelp"_s,
        u"简单地提供了Word的通配符使用说明和帮助，更详细的介绍和使用规则技巧，请参见Word中的通配符使用帮助。"_s);
    b.capturing(u"ChFtoJ"_s,
                u"本机若安装精简版的Office，有可能转换无效；文件名批量更改并附带繁简互转时方勾选之。 "_s);
    b.capturing(
        u"ChJtoF"_s,
        u"当仅单纯地对文件名进行繁简互转而不做通配符更名时请勾选之(忽略待替换和替换为框中的内容)，否则勿勾选。 "_s);
    b.capturing(u"ChFJ"_s, u"预览后发现本机的Word繁简转换功能未安装或失效时，勾选本功能，否则请勿勾选。 "_s);

    // ---- Tab 8 "样式正则" -----------------------------------------------------------------------
    b.capturing(u"OptFStyle_0"_s, u"文件名：“my file 1”转换后形如“My file 1”。 "_s, DefaultOneDash);
    b.capturing(u"OptFStyle_1"_s, u"文件名：“my file 1”转换后形如“My File 1”。 "_s, DefaultOneDash);
    b.capturing(u"OptFStyle_2"_s, u"文件名：“My File 1”转换后形如“mY fILE 1”。 "_s, DefaultOneDash);
    b.capturing(u"OptFStyle_3"_s, u"文件名：“My File 1”转换后形如“my file 1”。 "_s, DefaultOneDash);
    b.capturing(u"OptFStyle_4"_s, u"文件名：“My File 1”转换后形如“MY FILE 1”。 "_s, DefaultOneDash);
    b.capturing(
        u"OptFStyle_5"_s,
        u"保留文件名的大小写原样式时，必须勾选全半角或者繁简转换等中的至少一项方能允许执行更名操作。 "_s,
        DefaultOneDash);
    b.capturing(
        u"OptFStyle_6"_s,
        u"文件名：“文档三万二十一.doc”转换后形如“文档30021.doc”；只转换首次出现的汉字数值，以方便日后文件名排序之用”。 "_s,
        DefaultOneDash);
    b.capturing(u"ChBJ_0"_s, u"文件名：“my ｆｉｌｅ\u3000０１”转换后形如“my file 01”。 "_s);
    b.capturing(u"ChBJ_1"_s, u"文件名：“my file 1”转换后形如“ｍｙ\u3000ｆｉｌｅ\u3000１”。 "_s);
    b.capturing(u"ChBJ_2"_s, u"文件名：“檔案名1”转换后形如“文件名1”。 "_s);
    b.capturing(u"ChBJ_3"_s, u"文件名：“文件名1”转换后形如“檔案名1”。 "_s);
    b.capturing(u"ChBJ_4"_s, u"附带对txt类型的文本文件的内容字形样式转换，无此需求请别随意勾选。 "_s);
    b.capturing(u"ChRen"_s,
                u"转换文本文件内容的同时，如果文件名存在类似的转换，勾选时同时转换内容并重新更名。 "_s);
    b.capturing(
        u"ChRex"_s,
        u"勾选之执行正则表达式更名(只有熟悉正则表达式的前提下方使用本功能，需先预览)，不执行样式更名操作。 "_s);
    b.capturing(u"CmdRex"_s, u"预览正确后方能执行更名操作，如果不正确，请修改查找替换正则表达式！"_s);
    b.capturing(u"ChHanToPY"_s, u"勾选时执行将文件名或者文档中的汉字转换为汉字拼音。 "_s);
    b.capturing(u"ChOnlyPy"_s, u"默认为只显示汉字拼音，取消勾选时，数字、字母、符号等的拼音也显示。 "_s);
    b.capturing(u"ChSeperator"_s, u"各汉字拼音之间默认无分隔符；如需要分隔符，可用一个空格作为分隔符。 "_s);

    // ---- Tab 9 "源匹配" -------------------------------------------------------------------------
    b.labelStrict(
        u"Label50"_s,
        u"txt类型源最易处理，xls可直接另存为txt，dbf/mdb等数据表可将目标字段导出为xls再另存为txt。"_s);
    // The frame does not keep the pointer, so HintFilter reports no move outside it when the
    // pointer leaves. Only moves over the frame itself can change its hint.
    b.add(u"Frame4"_s, HintKind::TopThird, u"先后台自动读入文件后方可根据类型指定源文件。 "_s, DefaultHint);
    b.capturing(
        u"OptTxt"_s,
        u"默认匹配源类型，宜与列表中的文件的新全称名对应的一行一段的样式，其他类型最好转换为此类型。"_s);
    b.capturing(u"OptXls"_s,
                u"建议将代表新文件名全称的数据列/行复制粘贴到“记事本”中保存为txt类型，或另存为txt类型。"_s);
    b.capturing(
        u"OptDbf"_s,
        u"可能需要安装有FoxPro程序方能打开，最好将目标字段导出为xls类型后再另存为txt类型后再处理。"_s);
    b.capturing(
        u"OptAccess"_s,
        u"可能需要安装有MS Access 97-2010程序，最好先将目标字段导出为xls类型再另存为txt类型再处理。"_s);
    b.capturing(
        u"CmdAssign"_s,
        u"指定匹配源供导入，最好先将匹配源数据复制/导出来编辑好并保存为连续的各不相同的一行一段的txt文件。  "_s);
    b.capturing(
        u"CmdInPut"_s,
        u"将指定的匹配源中的文件名全称数据(数据行之间不能有相同的，否则更名时忽略同名后者)导入列表中供后续更名之用。 "_s);
    b.capturing(u"CmdRecover"_s,
                u"由于匹配源数据不规则导致导入时与列表中的文件对应的全称不匹配，则撤销导入恢复原状。 "_s);
    b.capturing(u"ChFtoJ2"_s, u"源文件数据存在繁简转换需求时勾选。 "_s);
    b.capturing(u"ChNew"_s, u"勾选之可只对导入的新文件名列进行顺序调整，则无需再次导入。 "_s);
    b.capturing(u"ChMult"_s, u"当处理其他国家的语言发生乱码时，方启用【多国语言版】。 "_s);
    // Same wording as CmdSort_0 on tab 5, less its last sentence, which says that the list must be
    // loaded before the button is enabled.
    b.capturing(
        u"CmdSort_1"_s,
        u"当需要先按文件名中包含的自然数递增排序后方能执行更名操作时先执行本功能，非此目的切勿执行。"_s);

    return t;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers to entries. Building it on demand also means that, once main() runs, the
// default texts it copies have been initialised. It is const afterwards: a hint that depends on
// the window's state needs a textOf function.
const std::map<QString, HintSpec>& table() {
    static const std::map<QString, HintSpec> t = buildTable();
    return t;
}

// The hint of the rename button, kept out of the table because it depends on the tab. BatchDelete
// matters on tab 1 only and is ignored elsewhere. A tab without a case gives an empty string,
// which callers must expect.
QString renameButton(int Tab, bool BatchDelete) {
    switch (Tab) {
    case 0:
        return u"执行所选的更名处理操作——添加操作！更名后同名或者其他异常错误将标红。"_s;
    case 1:
        // Deleting files in bulk is not a rename, so its text says that files in use are skipped,
        // where the other one says that names in conflict are marked red.
        return BatchDelete ? u"执行所选的批量处理操作——删除操作！正在使用中的目标文件将被忽略不删除。"_s
                           : u"执行所选的更名处理操作——删除操作！更名后同名或者其他异常错误将标红。"_s;
    case 2:
        return u"执行所选的更名处理操作——替换操作！更名后同名或者其他异常错误将标红。"_s;
    case 3:
        return u"执行所选的更名处理操作——自动读取MP3音频文件的Tag信息来重命名为“歌名—歌手”样式的新文件！更名后同名或者其他异常错误将标红。"_s;
    case 4:
        return u"执行所选的更名处理操作——对调操作！更名后同名或者其他异常错误将标红。"_s;
    case 5:
        return u"执行所选的更名处理操作——数字系列重命名操作！特适合于同批数码照片的更名。更名后同名或者其他异常错误将标红。"_s;
    case 6:
        return u"执行所选的更名处理操作——变更文件类型！谨慎使用，变更文件类型可能导致文件打不开。"_s;
    // The name-source tab: the same form as the other rename tabs.
    case 9:
        return u"执行所选的更名处理操作——源匹配操作！更名后同名或者其他异常错误将标红。"_s;
    // Tab 10 has no rename text of its own and shows the default hint, unlike tabs 7 and 8, which
    // fall through to the empty string.
    case 10:
        return DefaultHint;
    default:
        return QString();
    }
}

// The hint of a tab's header. The position in the list is the tab index, 0 to 10, so the entries
// must stay in the order in which setupUi adds the pages. The list is made once and reused, as
// moves over the strip can ask for it often.
QString tabHeader(int Tab) {
    static const QStringList headers = {
        u"针对文件名批量更名，默认加在开头，可指定起始位或勾选加在末尾(则忽略起始位的指定)。"_s,
        u"针对文件名批量更名，默认为从头始只删首次出现的，勾选全部删除(则起止位指定失效)，或指定起止位则指定的待删除内容无效。"_s,
        u"指定替换起止位则待替换内容失效，默认为从头只替换首次出现的，勾选全部替换则起止位无效，终止位0为不指定终止位。"_s,
        u"主要针对常见的mp3/wma/wav等音频文件自动读取Tag信息来更名，仅提供2种常用样式，需要其他样式的请定制。"_s,
        u"将标记前后的内容对调，对调标记应存在，一般为1到3个字符；或者将指定对调位置的对调(后位数须大于前位数)。"_s,
        u"对系列文件批量更名尤为有用，默认为自然编号/递增/末尾；若勾选全新文件名+递增流水号，则忽略最首。"_s,
        u"更改文件扩展名可能会导致文件无法打开或质量变化，强烈建议谨慎使用。特适用于更改扩展名以对文件进行加密。"_s,
        u"支持文件拖放。借用Word的通配符查找替换功能来更名，本机应安装完整版Word方能使用，且使用者必须熟悉Word的通配符查找替换规则技巧。"_s,
        u"借用Word的更改大小写、全半角、繁简转换功能来更名，本机须安装有且宜为完整版Word，支持文件拖放。支持强大的正则表达式功能。"_s,
        u"当文件名的真实全称保存在数据文档中(最好是保存在txt文本文件中)时适用；源数据不能含禁用字符|*/\\:?<>\"。内含重名文件是否换名另存功能。"_s,
        u"抽提txt文本中某行内容作为该文件的新文件名。"_s,
    };
    // value() gives an empty string for an index outside the list, such as the -1 that stands for
    // no tab; operator[] would require a valid index.
    return headers.value(Tab);
}

} // namespace Hints
