/*
 * Creates the widgets of the area above the tab strip and the name-dump check box, and stores
 * their pointers in the struct for the handlers to use. buildTopArea stacks three lines in the
 * window's column: folder and filter, the list commands, and the counts. The second line mixes in
 * buttons that belong to list editing and the engine, which have to be built before the line is
 * filled. Both builders must run before FileListPart::connectControls, which needs the finished
 * widgets.
 */
#include "filelist/filelistcontrols.h"

#include "engine/enginecontrols.h"
#include "listedit/listeditcontrols.h"
#include "platform/buildkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

namespace {

// The list is built on the first call and then shared. It only offers choices: the box is
// editable, so a type missing here can still be typed.
const QStringList& filterItems() {
    static const QStringList items = {
        u"*.*"_s,    u"*.aam"_s,  u"*.acr"_s,  u"*.adi"_s,  u"*.ai"_s,  u"*.aif"_s, u"*.aiff"_s, u"*.api"_s,
        u"*.avi"_s,  u"*.bmk"_s,  u"*.bmp"_s,  u"*.box"_s,  u"*.bun"_s, u"*.bw"_s,  u"*.bwv"_s,  u"*.byu"_s,
        u"*.c0l"_s,  u"*.cab"_s,  u"*.cad"_s,  u"*.cam"_s,  u"*.cap"_s, u"*.cas"_s, u"*.cch"_s,  u"*.cch"_s,
        u"*.cco"_s,  u"*.cct"_s,  u"*.cda"_s,  u"*.cdr"_s,  u"*.cdx"_s, u"*.cgm"_s, u"*.chm"_s,  u"*.cmf"_s,
        u"*.cmp"_s,  u"*.cmv"_s,  u"*.cmx"_s,  u"*.cpt"_s,  u"*.cpx"_s, u"*.dat"_s, u"*.dbx"_s,  u"*.dib"_s,
        u"*.dig"_s,  u"*.dmf"_s,  u"*.doc"_s,  u"*.dsm"_s,  u"*.dv"_s,  u"*.dwd"_s, u"*.dwg"_s,  u"*.dxf"_s,
        u"*.emf"_s,  u"*.eps"_s,  u"*.epsf"_s, u"*.esps"_s, u"*.fif"_s, u"*.fla"_s, u"*.flc"_s,  u"*.fli"_s,
        u"*.flt"_s,  u"*.fm"_s,   u"*.fp3"_s,  u"*.fpt"_s,  u"*.fpx"_s, u"*.gif"_s, u"*.gt2"_s,  u"*.icb"_s,
        u"*.ilbm"_s, u"*.jpeg"_s, u"*.jpg"_s,  u"*.kfx"_s,  u"*.lbm"_s, u"*.m1v"_s, u"*.m3d"_s,  u"*.m3u"_s,
        u"*.mac"_s,  u"*.mic"_s,  u"*.mid"_s,  u"*.mmm"_s,  u"*.mng"_s, u"*.mov"_s, u"*.mp2"_s,  u"*.mp3"_s,
        u"*.mpa"_s,  u"*.mpe"_s,  u"*.pal"_s,  u"*.pbm"_s,  u"*.pcm"_s, u"*.pcs"_s, u"*.pcx"_s,  u"*.pdd"_s,
        u"*.pdf"_s,  u"*.pgl"_s,  u"*.pgm"_s,  u"*.pic"_s,  u"*.pm6"_s, u"*.pp4"_s, u"*.ppt"_s,  u"*.psd"_s,
        u"*.psp"_s,  u"*.pwp"_s,  u"*.qif"_s,  u"*.qt"_s,   u"*.qti"_s, u"*.qts"_s, u"*.qtx"_s,  u"*.ra"_s,
        u"*.ram"_s,  u"*.rar"_s,  u"*.ras"_s,  u"*.raw"_s,  u"*.rec"_s, u"*.rgb"_s, u"*.rle"_s,  u"*.rm"_s,
        u"*.rtf"_s,  u"*.rtm"_s,  u"*.s3m"_s,  u"*.sf"_s,   u"*.tga"_s, u"*.tif"_s, u"*.tiff"_s, u"*.txt"_s,
        u"*.vda"_s,  u"*.voc"_s,  u"*.vox"_s,  u"*.vst"_s,  u"*.wav"_s, u"*.wmf"_s, u"*.wpg"_s,  u"*.wps"_s,
        u"*.wvl"_s,  u"*.xbm"_s,  u"*.xls"_s,  u"*.zip"_s,
    };
    return items;
}

} // namespace

// Area above the tab strip: folder, filter, list commands and the count line.
void FileListControls::buildTopArea(QWidget* form, QVBoxLayout* main, ListEditControls& listEdit,
                                    EngineControls& engine) {
    auto* r1 = row(main);
    CmdBrowse = newButton(form, u"CmdBrowse"_s, u"浏览(&B)..."_s);
    CmdBrowse->setToolTip(u"人工指定待更名的目录。"_s);
    LDir = newLabel(form, u"LDir"_s, QString());
    LDir->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    shrinkable(LDir);
    Label4 = newLabel(form, u"Label4"_s, u"文件类型："_s);
    CmbFileFilter = new QComboBox(form);
    CmbFileFilter->setObjectName(u"CmbFileFilter"_s);
    CmbFileFilter->setEditable(true);
    // Typed text is a filter, never a new list item, and is not completed while typed.
    CmbFileFilter->setInsertPolicy(QComboBox::NoInsert);
    // Qt installs a default completer when the box becomes editable, so this has to come after
    // setEditable.
    CmbFileFilter->setCompleter(nullptr);
    CmbFileFilter->addItems(filterItems());
    // Filling an empty box selects its first entry, *.*. Clearing the index leaves the start text
    // *.mp3 as plain edit text with no entry selected; currentText() still returns it, and that is
    // what DumpFileNames reads as the filter.
    CmbFileFilter->setCurrentIndex(-1);
    CmbFileFilter->setEditText(u"*.mp3"_s);
    CmbFileFilter->setMinimumContentsLength(8);
    // The width follows the eight-character minimum, not the longest entry, and typing does not
    // change it.
    CmbFileFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setControlTag(CmbFileFilter, QString());
    CmbFileFilter->setToolTip(
        u"下拉列表选择文件类型，如手工输入文件类型，须符合扩展名规则，否则出错，禁止</\"\":?\\|>*等字符。"_s);
    Label13 = newLabel(form, u"Label13"_s, QString());
    CmdDefault = newButton(form, u"CmdDefault"_s, u"设为默认类型(&D)"_s);
    CmdDefault->setToolTip(u"将您常批量更名的文件类型设为默认类型，可提高工作效率。"_s);
    CmdFileExt = newButton(form, u"CmdFileExt"_s, u"文件类型(&G)..."_s);
    CmdAddNewFiles = newButton(form, u"CmdAddNewFiles"_s, u"添加文件(&N)"_s);
    r1->addWidget(CmdBrowse);
    // Only the folder label has a stretch factor, so it takes the spare width of the line.
    r1->addWidget(LDir, 1);
    r1->addWidget(Label4);
    r1->addWidget(CmbFileFilter);
    r1->addWidget(Label13);
    r1->addWidget(CmdDefault);
    r1->addWidget(CmdFileExt);
    r1->addWidget(CmdAddNewFiles);

    auto* r2 = row(main);
    CmdReadFiles = newButton(form, u"CmdReadFiles"_s, u"后台自动读入该目录下该类型的所有文件(&T)"_s);
    CmdRefresh = newButton(form, u"CmdRefresh"_s, u"刷新列表(&K)"_s);
    CmdRefresh->setEnabled(false);
    // These calls fill the pointers that the loop below reads, so they have to stay ahead of it.
    // Build order also sets Qt's default tab order, while the loop alone sets the order on screen.
    listEdit.buildRowCommands(form);
    engine.buildUndoButton(form);
    listEdit.buildSnapButton(form);
    for (QWidget* w : {static_cast<QWidget*>(CmdReadFiles), static_cast<QWidget*>(CmdRefresh),
                       static_cast<QWidget*>(listEdit.CmdRomoveSelectedFiles),
                       static_cast<QWidget*>(listEdit.CmdUp), static_cast<QWidget*>(listEdit.CmdDown),
                       static_cast<QWidget*>(engine.CmdUndo), static_cast<QWidget*>(listEdit.CmdSnap)})
        r2->addWidget(w);
    r2->addStretch(1);

    // The count line: two sentences, the second starting about half way across.
    const QString countTip = u"如果从列表中删除某些文件，不影响此目录下该类型文件的个数且保持不变。"_s;
    const QString listTip = u"由于添加或者删除文件后，最终参与批量处理/更名的有效文件数。"_s;
    // Each sentence is split into three labels so that a count can change without touching the
    // wording: with LFiles set to 12, the first reads 注意：该目录下共有12个供批量自动更名！
    Label3 = newLabel(form, u"Label3"_s, u"注意：该目录下共有"_s);
    LFiles = newLabel(form, u"LFiles"_s, QString());
    Label7 = newLabel(form, u"Label7"_s, u"个供批量自动更名！"_s);
    Label8 = newLabel(form, u"Label8"_s, u"注意：文件列表中现有："_s);
    LFilesR = newLabel(form, u"LFilesR"_s, QString());
    Label10 = newLabel(form, u"Label10"_s, u"个文件接受处理。"_s);
    for (CaptionLabel* l : {Label3, LFiles, Label7})
        l->setToolTip(countTip);
    for (CaptionLabel* l : {Label8, LFilesR, Label10})
        l->setToolTip(listTip);
    LFiles->setAlignment(Qt::AlignCenter);
    LFilesR->setAlignment(Qt::AlignCenter);
    auto* count = new QGridLayout;
    count->setHorizontalSpacing(0);
    auto* left = new QHBoxLayout;
    left->setSpacing(1);
    left->addWidget(Label3);
    left->addWidget(LFiles);
    left->addWidget(Label7);
    left->addStretch(1);
    auto* right = new QHBoxLayout;
    right->setSpacing(1);
    right->addWidget(Label8);
    right->addWidget(LFilesR);
    right->addWidget(Label10);
    right->addStretch(1);
    count->addLayout(left, 0, 0);
    count->addLayout(right, 0, 1);
    // Equal stretch factors give both halves the same share of the spare width, which puts the
    // second sentence near the middle.
    count->setColumnStretch(0, 1);
    count->setColumnStretch(1, 1);
    main->addLayout(count);
}

// Only creates the box, with page as its parent; nothing here puts it into a layout, so that is
// left to the caller.
void FileListControls::buildFileNameDump(QWidget* page) {
    ChFileNameDat =
        newCheck(page, u"ChFileNameDat"_s,
                 u"单击“后台自动...”按钮后提取指定文件夹下指定类型的所有文件的文件名并保存入txt文档中"_s);
}
