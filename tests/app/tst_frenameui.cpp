// The main window's widget tree: every control exists once, with its kind and design state.
#include "app/frenameui.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The text a control shows as its caption or contents.
QString shownText(QWidget* w) {
    // The casts exclude one another, so their order does not matter. Spinners, panel bars, the
    // grid, the progress bar and the tab widget fall through to a null string, which compares
    // equal to the empty text in their table rows.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return QString();
}

// Keeps the order and any duplicates, since listItems checks both.
QStringList itemsOf(const QComboBox* c) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// Off and On equal the integer value of isChecked(), so the two can be compared directly. NoValue
// marks a control that cannot be checked at all.
enum Check { NoValue = -1, Off = 0, On = 1 };

} // namespace

// The form is built once and shared by the tests that only read it. Tests that click, type or
// switch controls build their own, so they cannot spoil the design state for the others.
class TstFRenameUi : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> form;
    // Holds pointers to widgets that belong to form, so they must not be used once cleanupTestCase
    // has deleted it.
    FRenameUi ui;

private slots:
    void initTestCase();
    void cleanupTestCase() { form.reset(); }

    void controls_data();
    void controls();
    void everyNamedWidgetIsInTheTable();
    void tabCaptions();
    void listItems();
    void tags_data();
    void tags();
    void spinners_data();
    void spinners();
    void textBoxLimits_data();
    void textBoxLimits();
    void optionGroupsAreSeparate();
    void buddyShowsSpinnerValue();
    void filterBoxKeepsItsList();
    void sharedControlsSurviveDisabledTabs();
    void gridDesign();
    void statusBars();
};

// Only the bare widget tree is set up here, without an FRename, so the values are those before any
// loading code has run. The form has to be really shown, because later tests read positions and
// sizes.
void TstFRenameUi::initTestCase() {
    form = std::make_unique<QWidget>();
    ui.setupUi(form.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), u"QuilloraV1.0"_s);
}

// Every control of the window with its kind and design state, as the window's documents list them.
struct Design {
    // The object name, which is also the row name in the test output. Elements of a control array
    // carry their index: ChFold[0] is "ChFold_0".
    QString name;
    // The exact class name from the meta-object. A TextBox must therefore report "TextBox" and not
    // the name of its base class.
    QByteArray kind;
    QString text;
    bool enabled;
    // Visibility relative to the control's own parent, not whether it can be seen on the screen.
    bool visible;
    // One of the Check values.
    int checked;
    QString tip;
};

// The expected state of the whole window, grouped by place. When a control is added, renamed or
// removed in the window, its line here has to follow, or everyNamedWidgetIsInTheTable fails.
static QList<Design> designTable() {
    QList<Design> table;
    // The defaults describe the usual control: enabled, visible, not checkable and without a tip.
    // A line therefore spells out arguments only as far as its last unusual one.
    const auto add = [&table](const QString& name, const QByteArray& kind, const QString& text,
                              bool enabled = true, bool visible = true, int checked = NoValue,
                              const QString& tip = QString()) {
        table.append({name, kind, text, enabled, visible, checked, tip});
    };
    const QByteArray label = "CaptionLabel", button = "QPushButton", check = "QCheckBox",
                     option = "QRadioButton", box = "TextBox", spin = "UpDown", combo = "QComboBox",
                     frame = "QGroupBox";
    // The argument order differs from add: the check value comes before enabled and visible. In
    // tick(name, text, Off, false) the false means disabled, not unticked.
    const auto tick = [&](const QString& name, const QString& text, int value = Off, bool enabled = true,
                          bool visible = true, const QString& tip = QString()) {
        add(name, check, text, enabled, visible, value, tip);
    };
    // A spinner has no text of its own and is always expected to be visible, so only its enabled
    // state and tip can vary.
    const auto spinner = [&](const QString& name, bool enabled = true, const QString& tip = QString()) {
        add(name, spin, QString(), enabled, true, NoValue, tip);
    };

    // Above the tab strip.
    const QString countTip = u"如果从列表中删除某些文件，不影响此目录下该类型文件的个数且保持不变。"_s;
    const QString listTip = u"由于添加或者删除文件后，最终参与批量处理/更名的有效文件数。"_s;
    add(u"LDir"_s, label, QString());
    add(u"CmdBrowse"_s, button, u"浏览(&B)..."_s, true, true, NoValue, u"人工指定待更名的目录。"_s);
    add(u"Label4"_s, label, u"文件类型："_s);
    add(u"Label13"_s, label, QString());
    // This is the design value. A loaded window shows "*.jpg" here instead.
    add(u"CmbFileFilter"_s, combo, u"*.mp3"_s, true, true, NoValue,
        u"下拉列表选择文件类型，如手工输入文件类型，须符合扩展名规则，否则出错，禁止</\"\":?\\|>*等字符。"_s);
    add(u"CmdDefault"_s, button, u"设为默认类型(&D)"_s, true, true, NoValue,
        u"将您常批量更名的文件类型设为默认类型，可提高工作效率。"_s);
    add(u"CmdFileExt"_s, button, u"文件类型(&G)..."_s);
    add(u"CmdReadFiles"_s, button, u"后台自动读入该目录下该类型的所有文件(&T)"_s);
    add(u"CmdAddNewFiles"_s, button, u"添加文件(&N)"_s);
    // This button and the next few that work on listed files start disabled, since the fresh grid
    // holds no files yet.
    add(u"CmdRefresh"_s, button, u"刷新列表(&K)"_s, false);
    add(u"CmdRomoveSelectedFiles"_s, button, u"移出选中的文件(&M)"_s, false, true, NoValue,
        u"与Delete等效；未更名前，对文件列表中当前行或选中的连续区域一次性删除。按住2秒后不动则自动依次删除当前行"_s);
    add(u"CmdUp"_s, button, u"上移(&I)"_s, false, true, NoValue,
        u"将当前行或选中区域整体上移，仅对新文件名_递增流水号方式有效。"_s);
    add(u"CmdDown"_s, button, u"下移(&V)"_s, false, true, NoValue,
        u"将当前行或选中区域整体下移，仅对新文件名_递增流水号方式有效。"_s);
    add(u"CmdUndo"_s, button, u"撤销(&W)"_s, false);
    add(u"CmdSnap"_s, button, u"保存新旧文件名"_s, false);
    add(u"Label3"_s, label, u"注意：该目录下共有"_s, true, true, NoValue, countTip);
    add(u"LFiles"_s, label, QString(), true, true, NoValue, countTip);
    add(u"Label7"_s, label, u"个供批量自动更名！"_s, true, true, NoValue, countTip);
    add(u"Label8"_s, label, u"注意：文件列表中现有："_s, true, true, NoValue, listTip);
    add(u"LFilesR"_s, label, QString(), true, true, NoValue, listTip);
    add(u"Label10"_s, label, u"个文件接受处理。"_s, true, true, NoValue, listTip);
    add(u"SSTab1"_s, "QTabWidget", QString());

    // Tab 0.
    add(u"Label14"_s, label, u"待添加内容：            添加起始位："_s);
    // No text is expected because nothing is chosen in the list yet; listItems checks the index -1
    // behind it.
    add(u"CombAdd"_s, combo, QString());
    add(u"TAdd"_s, box, u"在此输入待添加的内容"_s, true, true, NoValue,
        u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！也不应太长，如超出五六十或1百个以上字符。"_s);
    add(u"TAddStartNo"_s, box, u"1"_s, true, true, NoValue,
        u"指定添加起始位置，默认为开头；应指定在有效文件名长度范围内。"_s);
    spinner(u"UpDownTAdd"_s, true, u"添加起始位默认为开头即1，指定时，不应大于文件名长度(大于则被忽略)。"_s);
    tick(u"ChchAddEnd"_s, u"添加在末尾"_s, Off, true, true, u"勾选则添加起始位功能无效。"_s);
    tick(u"ChFileNameDat"_s,
         u"单击“后台自动...”按钮后提取指定文件夹下指定类型的所有文件的文件名并保存入txt文档中"_s);
    tick(u"ChFold_0"_s, u"改文件夹"_s);
    tick(u"ChPlaceTop_3"_s, u"将文件夹名附加到文件名前"_s);
    tick(u"ChFold_6"_s, u"在文件尾添加MD5校验码"_s, Off, true, true,
         u"注意：会在MD5码与Sha1码之间切换。内含是否保留原文件名的选择功能。"_s);
    // The only tick box of this tab that starts disabled.
    tick(u"ChDelOri"_s, u"保留原文件名"_s, Off, false);

    // Tab 1.
    const QString delStartTip = u"指定删除起始位置，默认为从头开始。起始位不应超过文件名的长度。"_s;
    add(u"Label17"_s, label, u"待删除内容："_s, true, true, NoValue,
        u"待删除内容不应为空，应存在于文件名中。"_s);
    add(u"TDelete"_s, box, u"在此输入待删除的内容"_s);
    add(u"Label16"_s, label, u"删除起始位："_s, true, true, NoValue, delStartTip);
    add(u"TDeleteStartNo"_s, box, u"1"_s, true, true, NoValue, delStartTip);
    spinner(u"UpDownTDelete"_s);
    add(u"Label20"_s, label, u"删除终止位："_s, true, true, NoValue,
        u"终止位不应小于起始位，不应大于文件名长度，否则忽略。"_s);
    add(u"TDeleteEndNo"_s, box, u"0"_s, true, true, NoValue,
        u"指定删除终止位，其长度最大值应为文件名的长度。0代表不指定终止位。指定终止位，则待删除内容无效。"_s);
    spinner(u"UpDownTDelete2"_s);
    tick(u"ChchTDeleteAll"_s, u"全部删除"_s, Off, true, true,
         u"勾选则起始终止位指定无效，待删除内容生效。"_s);
    tick(u"ChULCase_0"_s, u"区分大小写"_s);
    tick(u"ChSpe"_s, u"特殊删除"_s);
    add(u"CombDel"_s, combo, QString(), false);
    // The fixed type in this text is a placeholder of the design; loading replaces it with the
    // default file type.
    tick(u"ChDelAllFiles"_s, u"删除jpg类型文件"_s);
    tick(u"ChDelFold"_s, u"删除指定文件夹下大小  <="_s);
    add(u"TSize"_s, box, u"1"_s);
    add(u"Label24_5"_s, label, u"M的文件夹。"_s);
    tick(u"ChFold_1"_s, u"改文件夹"_s);

    // Tab 2.
    add(u"Label19"_s, label, u"待替换内容："_s, true, true, NoValue, u"待替换内容应存在。"_s);
    add(u"TReplace"_s, box, u"在此输入待替换的内容"_s);
    add(u"Label22"_s, label, u"替换为："_s);
    add(u"TReplaceNew"_s, box, u"在此输入替换成的新内容"_s, true, true, NoValue,
        u"禁止出现文件名中禁止出现的字符，如|.?*/\\:?<>\"，否则出错！也不应太长，如超出五六十或1百个以上字符。"_s);
    add(u"Label18"_s, label, u"替换起始位："_s, true, true, NoValue,
        u"默认从头开始，勾选全部替换则起始位指定失效。"_s);
    add(u"TReplaceStartNo"_s, box, u"1"_s, true, true, NoValue,
        u"指定替换起始位置，默认为从头开始，不应大于文件名长度。"_s);
    spinner(u"UpDownTReplace"_s);
    add(u"Label21"_s, label, u"替换终止位："_s, true, true, NoValue,
        u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容，替换为框不应为空。"_s);
    add(u"TReplaceEndNo"_s, box, u"0"_s, true, true, NoValue,
        u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容但替换为框不应为空。"_s);
    spinner(u"UpDownTReplace2"_s);
    tick(u"ChckTReplaceAll"_s, u"全部替换"_s);
    tick(u"ChULCase_1"_s, u"区分字母大小写"_s);
    tick(u"ChFold_2"_s, u"改文件夹"_s);

    // Tab 3.
    tick(u"ChchMP3"_s, u"歌手—歌名 样式"_s, Off, true, true,
         u"对MP3类等音频文件自动以“歌手—歌名”样式更名。"_s);
    tick(u"ChchMP3Default"_s, u"歌名—歌手 样式"_s, On);
    tick(u"ChNumPhoto"_s, u"数码照片/视频用拍摄日期智能更名"_s);
    tick(u"ChOutTime"_s, u"导出音视频文件播放时长"_s);
    // Exists but is hidden. It still needs its line, because hidden widgets are found by name like
    // visible ones.
    tick(u"ChFileInfo"_s, u"查看/导出文件信息"_s, Off, true, false);

    // Tab 4.
    const QString exStartTip = u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。"_s;
    // Swapping by token is the option chosen at the start. That is why the token's spinner is
    // enabled below, while the four spinners of the swap by position are disabled.
    add(u"OptExchangeToken"_s, option, u"指定对调标记："_s, true, true, On,
        u"对调标记多为一或几个字符且应存在于大多数文件名中。"_s);
    add(u"TExToken"_s, box, u"_"_s, true, true, NoValue,
        u"对调标记多为一或几个字符(上限20个字符且应存在于大多数文件名中。"_s);
    tick(u"ChckTokenReserved"_s, u"保留对调标记"_s, On, true, true,
         u"默认为保留，不保留则删除之，指定对调标记下有效。"_s);
    add(u"Label11"_s, label, u"标记起始位："_s, true, true, NoValue, exStartTip);
    add(u"LExStartNo"_s, label, u"1"_s, true, true, NoValue, exStartTip);
    spinner(u"UpDownLExSN"_s, true, exStartTip);
    add(u"OptExchangePlace"_s, option, u"指定对调位置：  从第："_s, true, true, Off,
        u"对调时第一/第二起始位/终止位不能对应相同。"_s);
    add(u"TEx1StartNo"_s, box, u"1"_s, true, true, NoValue, u"第一对调起始位，默认为从头开始。"_s);
    spinner(u"UpDownBeginEx"_s, false);
    add(u"TEx1EndNo"_s, box, u"1"_s, true, true, NoValue,
        u"第一对调终止位，不应大于文件名长度，不应小于第一起始位"_s);
    spinner(u"UpDownEndEx"_s, false);
    add(u"TEx2StartNo"_s, box, u"2"_s, true, true, NoValue, u"指定对调第二起始位，须大于第一终止位。"_s);
    spinner(u"UpDownExBegin"_s, false);
    add(u"TEx2EndNo"_s, box, u"2"_s, true, true, NoValue,
        u"第二对调终止位，不应大于文件名长度，不应小于第二起始位。"_s);
    spinner(u"UpDownExEnd"_s, false);
    tick(u"ChFold_3"_s, u"改文件夹"_s);

    // Tab 5.
    tick(u"ChckNewFileName"_s, u"新文件名_递增流水号 起始编号："_s, Off, true, true,
         u"按照文件列表的顺序递增全新更名，配合上下移动功能调整文件列表顺序。"_s);
    add(u"Label32"_s, label, u"指定新文件名："_s);
    add(u"TNewFile"_s, box, u"在此输入新文件名的基准"_s, true, true, NoValue,
        u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！"_s);
    add(u"TSeries"_s, box, u"1"_s, true, true, NoValue, u"指定系列更名的起始值，新文件名系列起始值。"_s);
    // Two spinners serve one number, a fine and a coarse one. For the start number they step by 1
    // and 500, for the increment by 1 and 100; see spinners_data.
    spinner(u"UpDownNoStart"_s, true, u"对起始编号微调。"_s);
    spinner(u"UpDownNoStartLargeChange"_s, true, u"对起始编号快调。"_s);
    add(u"LStep"_s, label, u"1"_s);
    spinner(u"UpDownStep"_s, true, u"对增量微调。"_s);
    spinner(u"UpDownLargeStep"_s, true, u"对增量快调。"_s);
    add(u"Label24_6"_s, label, u"编号位数："_s);
    add(u"TNoBits"_s, box, u"0"_s);
    spinner(u"UpDownNoBits"_s);
    tick(u"ChckBegin"_s, u"最首"_s);
    tick(u"ChckDown"_s, u"递减"_s);
    tick(u"ChNum"_s, u"数字用0补足位数"_s);
    tick(u"ChReset"_s, u"重置"_s);
    tick(u"ChTxt"_s, u"批量文本，共"_s);
    add(u"TxtNo"_s, box, u"100"_s);
    add(u"CmdSort_0"_s, button, u"自然递增排序.."_s);
    tick(u"ChFold_4"_s, u"改文件夹"_s, Off, true, false);

    // Tab 6.
    add(u"Label2_1"_s, label, u"新扩展名："_s);
    add(u"TNewExt"_s, box, u"*.mp3"_s, true, true, NoValue,
        u"须符合扩展名的规则，禁止出现的字符，如|/\\:?<>\"\"，否则出错！"_s);
    tick(u"ChPlaceTop_2"_s, u"修改无扩展名的文件"_s);
    tick(u"ChPlaceTop_4"_s,
         u"搜索指定主目录下指定类型的所有文件并复制到指定文件夹下，且对同名文件智能更名"_s);
    // Hidden until it has an output folder to show, but not disabled.
    add(u"Label2_2"_s, label, u"输出文件夹："_s, true, false);

    // Tab 7.
    add(u"TReplace2"_s, box, QString());
    add(u"TReplaceNew2"_s, box, QString());
    add(u"FrmFind"_s, frame, u"向待替换内容框中插入通配符"_s);
    // The position in this list is the index in the object name: the first text belongs to
    // CmdFind_0, the last to CmdFind_10. Reordering the texts would pair them with the wrong
    // buttons.
    const QStringList find = {u"任意字符 ?"_s,     u"范围内字符 [-]"_s,  u"起始标记内容 <"_s,
                              u"结尾标记内容 >"_s, u"表达式 ()"_s,       u"非 [!]"_s,
                              u"字频数  {,}"_s,    u"前1或多个字符 @"_s, u"0或多个字符 *"_s,
                              u"空格 ^s"_s,        u"转义控制符 \\"_s};
    for (int i = 0; i < find.size(); ++i)
        add(u"CmdFind_"_s + QString::number(i), button, find[i]);
    // The frame is hidden, yet controls inside a hidden frame are still listed as visible, because
    // visibility is measured against the direct parent. The same goes for Frame6 and FrmHtoPy on
    // tab 8.
    add(u"FrmRep"_s, frame, u"向替换为框中插入通配符"_s, true, false);
    add(u"CmdRepl_0"_s, button, u"要查找的表达式 \\n"_s);
    add(u"CmdRepl_1"_s, button, u"待查找内容 ^＆"_s);
    add(u"CmdRepl_2"_s, button,
        u"要查找的表达式(其中n为数字1,2,3等，1对应待替换内容框中的第一对(),详情见帮助说明。"_s);
    add(u"CmdTPFPre"_s, button, u"试预览"_s, false);
    add(u"CmdTPFHelp"_s, button, u"帮助..."_s);
    tick(u"ChFtoJ"_s, u"繁→简"_s);
    tick(u"ChJtoF"_s, u"简→繁"_s);
    tick(u"ChFJ"_s, u"繁→简"_s);

    // Tab 8.
    add(u"Frame8"_s, frame, u"样式功能选项"_s);
    const QStringList styles = {u"文件名首字母大写"_s, u"单词首字母大写"_s, u"大小写颠倒"_s, u"全小写"_s,
                                u"全大写"_s,           u"保留原样"_s,       u"五→5"_s};
    // Index 5, which keeps the name as it is, is the only style chosen at the start.
    for (int i = 0; i < styles.size(); ++i)
        add(u"OptFStyle_"_s + QString::number(i), option, styles[i], true, true, i == 5 ? On : Off);
    // These are tick boxes rather than options, so they do not exclude one another. Index 2 is the
    // one that starts ticked.
    const QStringList conversions = {u"半角"_s, u"全角"_s, u"繁→简"_s, u"简→繁"_s, u"转换文本文件内容"_s};
    for (int i = 0; i < conversions.size(); ++i)
        tick(u"ChBJ_"_s + QString::number(i), conversions[i], i == 2 ? On : Off);
    tick(u"ChRen"_s, u"以相同设置同时转换文件名"_s, Off, false);
    tick(u"ChRex"_s, u"正则更名"_s);
    tick(u"ChHanToPY"_s, u"汉字转拼音"_s);
    add(u"Label23_0"_s, label, u"查找："_s);
    add(u"TS"_s, box, QString());
    add(u"Label23_1"_s, label, u"替换："_s);
    add(u"TR"_s, box, QString());
    add(u"CmdRex"_s, button, u"预览"_s, false);
    add(u"Frame6"_s, frame, QString(), true, false);
    tick(u"ChRexCase"_s, u"区分大小写"_s);
    tick(u"ChRnd_0"_s, u"删除文首随机数"_s);
    tick(u"ChRnd_1"_s, u"删除文尾随机数"_s);
    tick(u"ChFirst_0"_s, u"第一个命中"_s);
    tick(u"ChFirst_1"_s, u"第末个命中"_s);
    tick(u"ChRexFJ"_s, u"繁→简"_s);
    add(u"CmdHelpRex"_s, button, u"正则帮助..."_s);
    add(u"FrmHtoPy"_s, frame, u"汉字转拼音设置"_s, true, false);
    add(u"OptFilename"_s, option, u"转文件名"_s, true, true, On);
    add(u"OptDocument"_s, option, u"转文档"_s, true, true, Off,
        u"转换txt或doc文档内容中的汉字为汉字拼音。"_s);
    // The three document settings start disabled, in line with OptFilename being the chosen target
    // above.
    tick(u"ChHtoPYTxt"_s, u"txt文件"_s, Off, false);
    tick(u"ChHtoPYDoc"_s, u"Doc文档"_s, Off, false);
    tick(u"ChOverWr"_s, u"覆盖原文件"_s, Off, false);
    tick(u"ChOnlyPy"_s, u"只显示汉字拼音"_s, Off, true, true,
         u"默认为只显示汉字拼音；取消则显示汉字、数字、字母、符号等的拼音。"_s);
    tick(u"ChSeperator"_s, u"拼音分隔符"_s, Off, true, true, u"默认为无分隔符；常用一个空格作为分隔符。"_s);
    add(u"CmbSeparator"_s, combo, QString(), false);
    tick(u"ChShowNotation"_s, u"显示注音符号"_s, Off, true, true,
         u"取消则不显示一二三四声注音符号的显示。"_s);
    tick(u"ChShowInitialOnly"_s, u"仅显示首字母"_s);
    tick(u"ChShowOnlyOneChar"_s, u"仅显示拼音首字母"_s);
    add(u"CmdHtoPYPre"_s, button, u"预 览"_s, true, true, NoValue, u"转换文件名时可预览效果。"_s);
    add(u"CmdHtoPYDo"_s, button, u"转换"_s, true, false);
    add(u"CmdFStyle"_s, button, u"执行更名"_s, true, false);

    // Tab 9.
    add(u"Label50"_s, label,
        u"为保证数据源中的新文件名跟列表中的在顺序和数量上一一对应，请先对源文件的数据在数量和顺序上进行编排好."_s +
            QString(57, u' ') + u"匹配源："_s);
    add(u"LFSource"_s, label, u"未指定，切记须指定文件名来源"_s);
    add(u"Frame4"_s, frame, u"源文件类型"_s);
    // None of the four source types is chosen at the start, unlike in the other option groups. The
    // buttons that assign and import a source are disabled accordingly.
    add(u"OptTxt"_s, option, u"*.txt(文本文件)"_s, true, true, Off);
    add(u"OptXls"_s, option, u"*.xls(电子表)"_s, true, true, Off);
    add(u"OptDbf"_s, option, u"*.dbf(VF数据表)"_s, true, true, Off);
    add(u"OptAccess"_s, option, u"*.mdb(数据表)"_s, true, true, Off);
    add(u"CmdAssign"_s, button, u"指定..."_s, false);
    add(u"CmdInPut"_s, button, u"导入.."_s, false);
    add(u"CmdRecover"_s, button, u"还原"_s, false);
    tick(u"ChFtoJ2"_s, u"繁→简"_s);
    tick(u"ChNew"_s, u"仅移动新文件名列"_s);
    add(u"CmdSort_1"_s, button, u"自然递增排序..."_s);
    tick(u"ChMult"_s, u"多国语言版"_s, Off, true, true, u"处理世界各国的语言，解决乱码不识别的问题。"_s);

    // Tab 10.
    const QString lineTip = u"数值不宜过大，否则将无命中行"_s;
    add(u"FrmFileName"_s, frame, u"txt文件的新文件名来源："_s);
    add(u"OptName_0"_s, option, u"最首非空行"_s, true, true, On);
    add(u"OptName_1"_s, option, u"末尾非空行"_s, true, true, Off);
    add(u"OptName_2"_s, option, u"从首起第"_s, true, true, Off);
    add(u"TNameLineNo_0"_s, box, u"3"_s, true, true, NoValue, lineTip);
    add(u"L31"_s, label, u"非空行"_s);
    add(u"OptName_3"_s, option, u"从尾起倒数第"_s, true, true, Off);
    add(u"TNameLineNo_1"_s, box, u"3"_s, true, true, NoValue, lineTip);
    add(u"L32"_s, label, u"非空行。"_s);
    tick(u"ChAppend"_s, u"附加在后"_s, Off, true, true, u"将提取出来的内容附加在原文件名之前或之后"_s);
    add(u"CmdTxtRename"_s, button, u"更名"_s, true, false);

    // Hint line, grid, status bar.
    add(u"StatusBar2"_s, "PanelBar", QString());
    // A separate text box laid over StatusBar2. The design hint is in the box, while the bar
    // beneath it has no text.
    add(u"StatusBar2Text"_s, box, u"批量更名功能操作提示。"_s);
    add(u"MSFlexGrid1"_s, "FileGrid", QString());
    add(u"StatusBar1"_s, "PanelBar", QString());

    // Beside the tab strip.
    add(u"CmdReName"_s, button, u"更名(&R)"_s, false);
    add(u"CmdRename2"_s, button, u"更名(&R)"_s, true, false);
    tick(u"ChSame"_s, u"覆盖同名"_s, Off, true, true, u"注意：会在覆盖同名与智能更名之间切换"_s);
    tick(u"UndoAll"_s, u"撤销所有更名"_s, Off, false);
    add(u"TMod"_s, box, u"手工修改当前选中的异常记录"_s, false, true, NoValue,
        u"批量更名完毕后，如果出现异常结果，可在此手工录入修正内容，然后 Ctrl+Q 确认则更正当前异常记录。"_s);
    add(u"Label6_1"_s, label, u"新文件名："_s, true, false);
    add(u"ProgressBar1"_s, "QProgressBar", QString());
    tick(u"ChPlaceTop_0"_s, u"窗体置顶"_s);
    tick(u"ChPlaceTop_1"_s, u"包含子文件夹"_s);
    return table;
}

// Makes one row per control, so a failure names the control and the others are still checked.
void TstFRenameUi::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("tip");
    for (const Design& d : designTable())
        QTest::newRow(d.name.toUtf8().constData())
            << d.name << d.kind << d.text << d.enabled << d.visible << d.checked << d.tip;
}

void TstFRenameUi::controls() {
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, checked);
    QFETCH(QString, tip);

    // findChildren is used rather than findChild, which would return the first match and miss a
    // second control with the same name.
    const QList<QWidget*> found = form->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    QCOMPARE(QByteArray(w->metaObject()->className()), kind);
    QCOMPARE(shownText(w), text);
    // isEnabled() also takes the parents into account, so this shows as well that no page or frame
    // around an enabled control is disabled.
    QCOMPARE(w->isEnabled(), enabled);
    // Plain isVisible() would be false for controls on the tabs that are not in front. Asking
    // relative to the parent gives the control's own setting on any tab.
    QCOMPARE(w->isVisibleTo(w->parentWidget()), visible);
    auto* b = qobject_cast<QAbstractButton*>(w);
    // A widget that is no button gives false on the left, so labels and boxes must have NoValue. A
    // push button passes as well, because it is a button that cannot be checked.
    QCOMPARE(b && b->isCheckable(), checked != NoValue);
    if (b && b->isCheckable()) QCOMPARE(int(b->isChecked()), checked);
    QCOMPARE(w->toolTip(), tip);
}

// No control is missing from the table and no stray widget carries a name.
void TstFRenameUi::everyNamedWidgetIsInTheTable() {
    const QList<Design> table = designTable();
    QSet<QString> expected;
    for (const Design& d : table)
        expected.insert(d.name);
    // The set drops repeated names, so equal sizes show that the table lists no control twice.
    QCOMPARE(expected.size(), table.size());
    QSet<QString> named;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Qt names some of its internal widgets with the prefix "qt_", such as the page stack
        // inside a tab widget; these are no controls of the window.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) continue;
        bool insideControl = false;
        // Starts at the parent, so a combo box itself counts as a control while the parts inside
        // it do not. Since StatusBar2Text is in the table, it must not become a child of
        // StatusBar2, or it would be skipped here.
        for (QWidget* p = w->parentWidget(); p && p != form.get(); p = p->parentWidget())
            if (qobject_cast<PanelBar*>(p) || qobject_cast<FileGrid*>(p) || qobject_cast<QComboBox*>(p) ||
                qobject_cast<UpDown*>(p) || qobject_cast<QLineEdit*>(p) || qobject_cast<QTabBar*>(p))
                insideControl = true;
        if (!insideControl) named.insert(w->objectName());
    }
    // The two differences are compared separately: the first shows names missing from the table,
    // the second shows table lines without a widget.
    QCOMPARE(named - expected, QSet<QString>());
    QCOMPARE(expected - named, QSet<QString>());
}

void TstFRenameUi::tabCaptions() {
    const QStringList captions = {u"添加"_s,     u"删除"_s,   u"替换"_s,   u"音视频"_s,
                                  u"对调"_s,     u"数字"_s,   u"扩展名"_s, u"Word通配符"_s,
                                  u"样式正则"_s, u"源匹配"_s, u"抽提"_s};
    QCOMPARE(ui.SSTab1->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(ui.SSTab1->tabText(i), captions[i]);
    // The tab in front before loading; a loaded window starts on index 7.
    QCOMPARE(ui.SSTab1->currentIndex(), 5);
    // Each tab's controls are on its own page.
    QVERIFY(ui.SSTab1->widget(0)->isAncestorOf(ui.CombAdd));
    // One sample control is tested on each of some pages. A control created with the wrong parent
    // would still pass the name checks but fail here.
    QVERIFY(ui.SSTab1->widget(4)->isAncestorOf(ui.UpDownLExSN));
    QVERIFY(ui.SSTab1->widget(8)->isAncestorOf(ui.FrmHtoPy));
    QVERIFY(ui.SSTab1->widget(10)->isAncestorOf(ui.CmdTxtRename));
}

void TstFRenameUi::listItems() {
    QStringList filters = itemsOf(ui.CmbFileFilter);
    QCOMPARE(filters.size(), 132);
    QCOMPARE(filters.first(), u"*.*"_s);
    QCOMPARE(filters.last(), u"*.zip"_s);
    // "*.cch" is in the list twice, first at index 22. This pins the list as it is, so removing
    // the double entry shifts the later indexes and fails the test.
    QCOMPARE(filters.count(u"*.cch"_s), 2);
    QCOMPARE(filters.indexOf(u"*.cch"_s), 22);
    QCOMPARE(filters.at(79), u"*.mp3"_s);
    // The call returns how many entries it removed. A result of 1 shows that "*.cch" is the only
    // repeated one; as it changes the list, it has to come after the index checks.
    QCOMPARE(filters.removeDuplicates(), 1);
    QVERIFY(ui.CmbFileFilter->isEditable());

    const QStringList kinds = {u"普通添加"_s,
                               u"添加当前日期YYYY-MM-DD"_s,
                               u"添加当前日期MM-DD-YYYY"_s,
                               u"添加当前日期YYYYMMDD"_s,
                               u"添加当前日期MMDDYYYY"_s,
                               u"添加修改日期时间"_s,
                               u"添加指定长度的数字随机数"_s,
                               u"添加指定长度的大写字母随机字符串"_s,
                               u"添加指定长度的小写字母随机字符串"_s,
                               u"添加指定长度的大小写字母混合随机字符串"_s,
                               u"添加指定长度的大写字母数字混合随机字符串"_s,
                               u"添加指定长度的小写字母数字混合随机字符串"_s,
                               u"添加指定长度的大小写字母数字混合随机字符串"_s};
    // The full list is compared in order, so inserting a kind in the middle fails as well as a
    // changed text.
    QCOMPARE(itemsOf(ui.CombAdd), kinds);
    QCOMPARE(itemsOf(ui.CombDel),
             QStringList({u"除汉字外"_s, u"除数字外"_s, u"除字母外"_s, u"除数字字母外"_s, u"仅删汉字"_s,
                          u"仅删数字"_s, u"仅删字母"_s, u"仅删数字字母"_s}));
    // Several entries look alike but are different separators: the single and the double long
    // dash, and the ASCII and the full-width comma. They must not be merged.
    QCOMPARE(itemsOf(ui.CmbSeparator),
             QStringList({u"无"_s, u"'"_s, u"空格"_s, u"|"_s, u"＂"_s, u"〃"_s, u"#"_s, u"$"_s,
                          u"%"_s,  u"*"_s, u":"_s,    u"/"_s, u"\\"_s, u">"_s,  u"-"_s, u"——"_s,
                          u"—"_s,  u"_"_s, u"="_s,    u"."_s, u","_s,  u"，"_s, u"。"_s}));
    // Drop-down lists: no typing, and nothing chosen until the program chooses.
    for (QComboBox* c : {ui.CombAdd, ui.CombDel, ui.CmbSeparator}) {
        QVERIFY(!c->isEditable());
        QCOMPARE(c->currentIndex(), -1);
    }
}

void TstFRenameUi::tags_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    // These tags are set while the widgets are built, so they are there before any handler runs.
    QTest::newRow("ChFold_6") << u"ChFold_6"_s << u"MD5"_s;
    QTest::newRow("CmdRex") << u"CmdRex"_s << u"0"_s;
    // For this label and for TNewFile the tag repeats the text from the design table, so the
    // original text stays known after the control shows something else.
    QTest::newRow("LFSource") << u"LFSource"_s << u"未指定，切记须指定文件名来源"_s;
    QTest::newRow("TNewFile") << u"TNewFile"_s << u"在此输入新文件名的基准"_s;
    QTest::newRow("ChSame") << u"ChSame"_s << QString();
    QTest::newRow("ChAppend") << u"ChAppend"_s << QString();
    QTest::newRow("CmbFileFilter") << u"CmbFileFilter"_s << QString();
    // A control whose tag was never set gives an empty string. Loading later writes "0" to this
    // one, which tst_frename.cpp checks.
    QTest::newRow("never written") << u"CmdUndo"_s << QString();
}

void TstFRenameUi::tags() {
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QObject* w = form->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(controlTag(w), tag);
}

void TstFRenameUi::spinners_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("value");
    // The name serves twice, as the row's title and as the object name to look up.
    const auto add = [](const char* name, int min, int max, int inc, int value) {
        QTest::newRow(name) << QString::fromLatin1(name) << min << max << inc << value;
    };
    add("UpDownTAdd", 1, 255, 1, 1);
    add("UpDownTDelete", 1, 255, 1, 1);
    // The end positions may go down to 0, which stands for "no end position" according to the tips
    // of their boxes. Start positions begin at 1.
    add("UpDownTDelete2", 0, 255, 1, 0);
    add("UpDownTReplace", 1, 255, 1, 1);
    add("UpDownTReplace2", 0, 255, 1, 0);
    add("UpDownLExSN", 1, 255, 1, 1);
    add("UpDownBeginEx", 1, 255, 1, 1);
    add("UpDownEndEx", 1, 255, 1, 1);
    // The second range starts at 2 because it has to lie after the first one, whose smallest
    // position is 1. The design values 1 to 1 and 2 to 2 are therefore a valid pair.
    add("UpDownExBegin", 2, 255, 1, 2);
    add("UpDownExEnd", 2, 255, 1, 2);
    // The upper bound is the largest 32-bit signed integer. The spinner starts at 0 although the
    // box TSeries shows 1, so its value and the box are not equal at the start.
    add("UpDownNoStart", 0, 2147483647, 1, 0);
    add("UpDownNoStartLargeChange", 0, 2147483647, 500, 0);
    add("UpDownStep", 1, 2147483647, 1, 1);
    add("UpDownLargeStep", 1, 2147483647, 100, 1);
    add("UpDownNoBits", 0, 10, 1, 0);
}

void TstFRenameUi::spinners() {
    QFETCH(QString, name);
    auto* s = form->findChild<UpDown*>(name);
    QVERIFY(s);
    // QTEST compares with the column of that name in the current row, so the four numbers need no
    // QFETCH.
    QTEST(s->min(), "min");
    QTEST(s->max(), "max");
    QTEST(s->increment(), "increment");
    QTEST(s->value(), "value");
}

void TstFRenameUi::textBoxLimits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<bool>("locked");
    const auto add = [](const char* name, int maxChars, bool locked) {
        QTest::newRow(name) << QString::fromLatin1(name) << maxChars << locked;
    };
    // A limit of 0 does not mean an empty box: TAdd has it and shows a text of ten characters.
    add("TAdd", 0, false);
    // Three characters are enough for 255, the largest value of the position spinners. The last
    // argument locks this box, while the start boxes of the delete and replace tabs are not
    // locked.
    add("TAddStartNo", 3, true);
    add("TDelete", 0, false);
    add("TDeleteStartNo", 3, false);
    add("TDeleteEndNo", 3, false);
    add("TSize", 0, false);
    add("TReplaceStartNo", 3, false);
    add("TReplaceEndNo", 3, false);
    add("TExToken", 20, false);
    add("TEx1StartNo", 3, true);
    add("TEx1EndNo", 3, true);
    add("TEx2StartNo", 3, true);
    add("TEx2EndNo", 3, true);
    add("TNewFile", 20, false);
    // Ten characters hold 2147483647, the upper bound of the two start number spinners.
    add("TSeries", 10, false);
    // Two characters hold 10, the largest value of UpDownNoBits.
    add("TNoBits", 2, true);
    add("TxtNo", 5, false);
    add("TNewExt", 12, false);
    add("TReplace2", 0, false);
    // TS and TR both start locked, at a time when the regex box ChRex is still unticked.
    add("TS", 0, true);
    add("TR", 0, true);
    add("TNameLineNo_0", 5, false);
    add("TNameLineNo_1", 5, false);
    add("TMod", 100, false);
    add("StatusBar2Text", 0, false);
}

void TstFRenameUi::textBoxLimits() {
    QFETCH(QString, name);
    auto* b = form->findChild<TextBox*>(name);
    QVERIFY(b);
    QTEST(b->maxChars(), "maxChars");
    QTEST(b->locked(), "locked");
    // Expected for all rows: no box has a key filter before the program code sets one.
    QCOMPARE(b->keyFilter(), TextBox::NoFilter);
}

// Each container's options exclude one another, and only one another.
void TstFRenameUi::optionGroupsAreSeparate() {
    // A form of its own, since the choices made here would otherwise change the design state that
    // controls() expects.
    QWidget local;
    FRenameUi u;
    u.setupUi(&local);
    u.OptExchangePlace->setChecked(true);
    QVERIFY(!u.OptExchangeToken->isChecked());
    u.OptFStyle[0]->setChecked(true);
    QVERIFY(!u.OptFStyle[5]->isChecked());
    u.OptDocument->setChecked(true);
    QVERIFY(!u.OptFilename->isChecked());
    // No source type is chosen at the start, so one is ticked first to give the second tick
    // something to clear.
    u.OptXls->setChecked(true);
    u.OptTxt->setChecked(true);
    QVERIFY(!u.OptXls->isChecked());
    u.OptName[3]->setChecked(true);
    QVERIFY(!u.OptName[0]->isChecked());
    // Every choice above survived the later ones in other containers.
    for (QRadioButton* o : {u.OptExchangePlace, u.OptFStyle[0], u.OptDocument, u.OptTxt, u.OptName[3]})
        QVERIFY2(o->isChecked(), qPrintable(o->objectName()));
    for (QButtonGroup* g :
         {u.swapOptions, u.styleOptions, u.pinyinOptions, u.sourceOptions, u.extractOptions})
        QVERIFY(g->exclusive());
    // The sizes match the table: seven styles, four source types and four name sources. An option
    // left out of its group would not be cleared by the others.
    QCOMPARE(u.styleOptions->buttons().size(), 7);
    QCOMPARE(u.sourceOptions->buttons().size(), 4);
    QCOMPARE(u.extractOptions->buttons().size(), 4);
}

// The bound spinner shows its value as the label's caption, and the caption's change handler has
// run by the time the spinner's own handler sees the click.
void TstFRenameUi::buddyShowsSpinnerValue() {
    QWidget local;
    FRenameUi u;
    u.setupUi(&local);
    QStringList order;
    // Both handlers write to one list, which records the order in which they ran as well as the
    // caption that the second one found.
    QObject::connect(u.LExStartNo, &CaptionLabel::captionChanged, &local, [&] { order << u"caption"_s; });
    QObject::connect(u.UpDownLExSN, &UpDown::change, &local,
                     [&] { order << u"change:"_s + u.LExStartNo->caption(); });
    u.UpDownLExSN->clickUp();
    QCOMPARE(u.LExStartNo->caption(), u"2"_s);
    // Exactly two entries: the click from 1 to 2 changes the caption first, and the spinner's own
    // handler already reads 2. Code that reads the label in that handler depends on this order.
    QCOMPARE(order, QStringList({u"caption"_s, u"change:2"_s}));
    // A code write of the value shows nothing and runs nothing.
    order.clear();
    u.UpDownLExSN->setValue(7);
    QCOMPARE(u.LExStartNo->caption(), u"2"_s);
    QVERIFY(order.isEmpty());
    // The spinner counts from its own value 7, not from the caption 2, so the caption jumps
    // straight to 6.
    u.UpDownLExSN->clickDown();
    QCOMPARE(u.LExStartNo->caption(), u"6"_s);
}

// Typed text is a filter, not a new item, and typing is not completed from the list.
void TstFRenameUi::filterBoxKeepsItsList() {
    QWidget local;
    FRenameUi u;
    u.setupUi(&local);
    local.show();
    // Focus and key events need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&local));
    u.CmbFileFilter->setFocus();
    // The box starts with "*.mp3"; without clearing it, the typed keys would be added to that
    // text.
    u.CmbFileFilter->lineEdit()->clear();
    QTest::keyClicks(u.CmbFileFilter, u"*.j"_s);
    QCOMPARE(u.CmbFileFilter->currentText(), u"*.j"_s);
    // By default an editable combo box adds the typed text to its items on Return. The unchanged
    // count of 132 shows that this is switched off.
    QTest::keyClick(u.CmbFileFilter, Qt::Key_Return);
    QCOMPARE(u.CmbFileFilter->count(), 132);
    QCOMPARE(u.CmbFileFilter->currentText(), u"*.j"_s);
}

// The controls shared by all tabs stay usable while the tab strip is disabled; the two rename
// buttons take turns in one spot.
void TstFRenameUi::sharedControlsSurviveDisabledTabs() {
    QWidget local;
    FRenameUi u;
    u.setupUi(&local);
    local.show();
    QVERIFY(QTest::qWaitForWindowExposed(&local));
    const QList<QWidget*> shared = {u.CmdReName, u.CmdRename2,   u.ChSame,        u.UndoAll,      u.TMod,
                                    u.Label6[1], u.ProgressBar1, u.ChPlaceTop[0], u.ChPlaceTop[1]};
    // Some of these start disabled or hidden. Switching all of them on first makes sure that a
    // control found disabled below was disabled by the tab strip.
    for (QWidget* w : shared) {
        w->setEnabled(true);
        w->setVisible(true);
    }
    u.SSTab1->setEnabled(false);
    // Disabling a widget disables its children too, so a shared control must not be placed inside
    // SSTab1. The program can then lock the tabs and still use these controls.
    for (QWidget* w : shared)
        QVERIFY2(w->isEnabled() && !u.SSTab1->isAncestorOf(w), qPrintable(w->objectName()));

    // The loop above made both buttons visible, so this one is hidden again before the place of
    // the other is read.
    u.CmdRename2->setVisible(false);
    const QRect spot = u.CmdReName->geometry();
    u.CmdReName->setVisible(false);
    u.CmdRename2->setVisible(true);
    // The layout moves the newly shown button only when events are handled; its geometry would be
    // out of date without this call.
    QCoreApplication::processEvents();
    QCOMPARE(u.CmdRename2->geometry(), spot);
}

void TstFRenameUi::gridDesign() {
    FileGrid* g = ui.MSFlexGrid1;
    QCOMPARE(g->cols(), 6);
    QCOMPARE(g->rows(), 16);
    const int widths[] = {2700, 800, 2700, 800, 4300, 1350};
    const QStringList headers = {u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                                 u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
    for (int c = 0; c < 6; ++c) {
        // Both sides are turned into pixels, because the grid keeps whole pixels and the exact
        // twips may be lost.
        QCOMPARE(twipsToPx(g->colWidth(c)), twipsToPx(widths[c]));
        QCOMPARE(g->textMatrix(0, c), headers[c]);
    }
    QCOMPARE(g->oleDropMode(), 1);
    // The grid takes the room the window gains.
    const int before = g->height();
    // The full 100 pixels must go to the grid, so no other row of the form may stretch with the
    // window's height.
    form->resize(form->width(), form->height() + 100);
    QCoreApplication::processEvents();
    QCOMPARE(g->height(), before + 100);
    // The form is shared, so it gets its old size back for the tests that follow.
    form->resize(form->width(), form->height() - 100);
}

void TstFRenameUi::statusBars() {
    // Panels are counted from 1, not from 0, in the calls of PanelBar.
    PanelBar* bar = ui.StatusBar1;
    QCOMPARE(bar->panelCount(), 7);
    QCOMPARE(bar->panelText(1), u"详情请参见集成版《Boxwell》"_s);
    QCOMPARE(bar->panelText(2), u"新文件名预览："_s);
    QCOMPARE(bar->panelText(3), u"此处显示文件列表中第一个文件名的更名样式预览。"_s);
    QCOMPARE(bar->panelText(6), u"翻页"_s);
    QCOMPARE(bar->panelText(7), u"置顶"_s);
    for (int p = 1; p <= 5; ++p)
        QVERIFY(bar->panelEnabled(p));
    // For panels 6 and 7, enabled means that the mode is on. Page mode and keep-on-top are both
    // off at first, and a double-click in the loaded window switches them.
    QVERIFY(!bar->panelEnabled(6));
    QVERIFY(!bar->panelEnabled(7));
    // Only the presence of a text is checked for panels 4 and 5, so what they show may vary.
    QVERIFY(!bar->panelText(4).isEmpty());
    QVERIFY(!bar->panelText(5).isEmpty());
    // Panel 3 holds the preview of a file name and must be wider than each of the others.
    for (int p = 1; p <= 7; ++p)
        if (p != 3) QVERIFY(bar->panelWidget(3)->width() > bar->panelWidget(p)->width());

    QCOMPARE(ui.StatusBar2->panelCount(), 1);
    QCOMPARE(ui.StatusBar2->panelText(1), QString());
    // The hint text box lies over the hint bar, above the grid and below the tab strip.
    QVERIFY(ui.StatusBar2->geometry().contains(ui.StatusBar2Text->geometry()));
    // The positions can be compared because they are relative to the same parent. bottom() is the
    // last pixel row inside a widget, so the strict comparison allows the two to touch but not to
    // overlap.
    QVERIFY(ui.StatusBar2Text->geometry().top() > ui.SSTab1->geometry().bottom());
    QVERIFY(ui.StatusBar2Text->geometry().bottom() < ui.MSFlexGrid1->geometry().top());
    QVERIFY(ui.MSFlexGrid1->geometry().bottom() < ui.StatusBar1->geometry().top());
}

QTEST_MAIN(TstFRenameUi)
#include "tst_frenameui.moc"
