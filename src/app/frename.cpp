#include "app/frename.h"
#include "app/hintfilter.h"
#include "filelist/comboboxevents.h"

#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "listedit/listeditpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/number_series/numberseriespart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include "sources/sourcespart.h"
#include "tools/toolspart.h"

#include "app/programvalues.h"
#include "app/systemhelpers.h"
#include "app/wordprobe.h"
#include "filelist/fileentry.h"
#include "platform/envfolders.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QThread>

namespace {

// The held mouse buttons as the handlers count them: 1 left, 2 right, 4 middle.
int heldButtons() {
    return int(QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

// The held modifier keys as the handlers count them: 1 Shift, 2 Ctrl, 4 Alt.
int heldShift() {
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The system colour of button faces as a label's background.
void setButtonFaceBackground(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

FRename::FRename(Services& services, MediaDetailsProvider& media, QWidget* parent)
    : QWidget(parent), m_services(services) {
    // Every box asked from here on, also while the window is first shown, stands above it.
    services.setMainWindow(this);
    setupUi(this);
    m_currentTab = SSTab1->currentIndex();
    m_fileList = std::make_unique<FileListPart>(*this);
    m_engine = std::make_unique<EnginePart>(*this);
    m_addDeleteReplace = std::make_unique<AddDeleteReplacePart>(*this);
    m_numberSeries = std::make_unique<NumberSeriesPart>(*this);
    m_swapExtAudio = std::make_unique<SwapExtAudioPart>(*this, media);
    m_wordStyleRegexPinyin = std::make_unique<WordStyleRegexPinyinPart>(*this);
    m_listEdit = std::make_unique<ListEditPart>(*this);
    m_sources = std::make_unique<SourcesPart>(*this);
    m_tools = std::make_unique<ToolsPart>(*this);
    connectHandlers();
    Form_Initialize();
}

FRename::~FRename() {
    // The controls outlive this part of the object (QWidget deletes them later), and losing the
    // focus while they go can emit signals or events. None may reach a handler any more.
    qDeleteAll(findChildren<HintFilter*>());
    qDeleteAll(findChildren<ComboBoxEvents*>());
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
        child->blockSignals(true);
    }
}

bool ticked(const QCheckBox* box) {
    return box->checkState() != Qt::Unchecked;
}

void setTicked(QCheckBox* box, bool on) {
    box->setChecked(on);
}

bool enabledFlag(const QWidget* w) {
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

bool FRename::inRenamedState() const {
    return enabledFlag(CmdRefresh);
}

QString FRename::PreviewText() const {
    return StatusBar1->panelText(3);
}

void FRename::setPreviewText(const QString& text) {
    StatusBar1->setPanelText(3, text);
}

void FRename::connectHandlers() {
    const auto beeper = [this] { services().beep(); };
    for (TextBox* box : findChildren<TextBox*>())
        box->setBeeper(beeper);

    // Window frame and tab strip.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = m_currentTab;
        m_currentTab = tab;
        SSTab1_Click(previous);
    });

    // Status bars and the hint line.
    StatusBar1->panelWidget(1)->setCursor(Qt::PointingHandCursor);
    connect(StatusBar1, &PanelBar::mouseMoved, this,
            [this](int x, int y) { StatusBar1_MouseMove(heldButtons(), heldShift(), x, y); });
    connect(StatusBar1, &PanelBar::panelClick, this, &FRename::StatusBar1_PanelClick);
    connect(StatusBar1, &PanelBar::panelDblClick, this, &FRename::StatusBar1_PanelDblClick);
    connect(StatusBar2, &PanelBar::mouseMoved, this,
            [this](int x, int y) { StatusBar2_MouseMove(heldButtons(), heldShift(), x, y); });
    connect(StatusBar2Text, &TextBox::mousePressed, this,
            [this](Qt::MouseButton) { StatusBar2Text_MouseDown(heldButtons(), heldShift(), 0, 0); });
    connect(StatusBar2Text, &TextBox::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) StatusBar2Text_Click();
    });
    connect(StatusBar2Text, &TextBox::mouseMoved, this, [this](QPoint pos) {
        StatusBar2Text_MouseMove(heldButtons(), heldShift(), pxToTwips(pos.x()), pxToTwips(pos.y()));
    });

    // Every subsystem wires its own controls.
    fileList().connectControls();
    engine().connectControls();
    addDeleteReplace().connectControls();
    numberSeries().connectControls();
    swapExtAudio().connectControls();
    wordStyleRegexPinyin().connectControls();
    listEdit().connectControls();
    sources().connectControls();
    tools().connectControls();

    // The hover hints watch every control of the hint table.
    connectHintHandlers();
}

void FRename::Form_Initialize() {
    const WordProbeResult probe = probeWord([](const QString& key) { return RegKeyExists(true, key); },
                                            SettingsStore::getSetting, SettingsStore::saveSetting);
    WordInstalled = probe.WordInstalled;
    OfficeVer = probe.OfficeVer;

    // The default working folder.
    EnvFolders::ensureFolder(programValues().DataFolder + QStringLiteral("/ReName"));
}

void FRename::Form_Load() {
    const ProgramValues& pv = programValues();
    if (pv.IsWin7OrAbove) {
        setButtonFaceBackground(LExStartNo);
        setButtonFaceBackground(LStep);
    }
    IsLoading = true;
    WalkMode = 1;
    IsBusy = false;

    // The working folder: the saved one while it exists, else the default folder; on the current
    // system generation always the program's folder below the data home.
    const QString defaultFolder = pv.DataFolder + QStringLiteral("/ReName");
    LDir->setCaption(SettingsStore::getSetting(QStringLiteral("DirDefault"), defaultFolder));
    if (LDir->caption().isEmpty() || !QFileInfo::exists(LDir->caption())) LDir->setCaption(defaultFolder);
    if (pv.IsWin7OrAbove) LDir->setCaption(pv.ProgramDataDir + u'/' + pv.AppFolderName);

    // The saved default type seeds the extension box and two captions only; the filter box itself
    // ends showing "*.jpg".
    CmbFileFilter->setEditText(
        SettingsStore::getSetting(QStringLiteral("FileTypeDefault"), QStringLiteral("*.JPG")));
    const QString filter = CmbFileFilter->currentText();
    TNewExt->setText(filter);
    Label3->setCaption(QStringLiteral("注意：该目录下有") + filter + QStringLiteral("类文件共："));

    SSTab1->setEnabled(true);
    SSTab1->setCurrentIndex(7);
    RenameMode = ModeStart;
    if (pv.IsWin7OrAbove) {
        ChchMP3Default->setText(QStringLiteral("歌名-歌手 样式"));
        ChchMP3->setText(QStringLiteral("歌手-歌名 样式"));
    }
    setControlTag(CmdUndo, QStringLiteral("0"));
    CmbFileFilter->setEnabled(false);
    TabSyncCall = false;

    // The grid: row 1 selected across all columns, the column widths and the header row.
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    static constexpr int widths[] = {2700, 800, 2700, 800, 4300, 1350};
    for (int col = 0; col < 6; ++col)
        MSFlexGrid1->setColWidth(col, widths[col]);
    MSFlexGrid1->setTextMatrix(0, ColOrgName, QStringLiteral("原文件名"));
    MSFlexGrid1->setTextMatrix(0, ColOrgExt, QStringLiteral("原扩展名"));
    MSFlexGrid1->setTextMatrix(0, ColCurName, QStringLiteral("现文件名"));
    MSFlexGrid1->setTextMatrix(0, ColCurExt, QStringLiteral("现扩展名"));
    MSFlexGrid1->setTextMatrix(0, ColPath, QStringLiteral("文件路径"));
    MSFlexGrid1->setTextMatrix(0, ColInfo, QStringLiteral("其他信息"));

    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
    ChDelAllFiles->setText(QStringLiteral("从列表和硬盘中删除所有对应的") + filter + QStringLiteral("文件"));
    CmbFileFilter->setEditText(QStringLiteral("*.jpg"));
    IsLoading = false;
}

void FRename::Form_Unload(bool& Cancel) {
    const int answer =
        services().msgBox(QStringLiteral("确定要退出程序？"),
                          vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer != vb::Yes) {
        Cancel = true;
        return;
    }
    // Ends the program at once: nothing else runs and nothing is saved. (Without a running event
    // loop, as under a test driver, the accepted close is all there is to do.)
    if (thread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void FRename::showEvent(QShowEvent* event) {
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QWidget::showEvent(event);
}

void FRename::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
