/*
 * Creates the tool options page by page and stores each in the member or array slot that the click
 * handlers use. The arrays cut across pages: the ChPlaceTop boxes are spread over the form, the
 * add tab and the extension tab. All these builders must therefore run before connectControls,
 * which connects the ChPlaceTop slots without a null test.
 */
#include "tools/toolscontrols.h"

#include "platform/buildkit.h"

#include <QCheckBox>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void ToolsControls::buildWindowOptions(QWidget* form) {
    ChPlaceTop[0] = newCheck(form, arrayName("ChPlaceTop", 0), u"窗体置顶"_s);
    ChPlaceTop[1] = newCheck(form, arrayName("ChPlaceTop", 1), u"包含子文件夹"_s);
}

void ToolsControls::buildAddTabOptions(QWidget* page) {
    ChFold[0] = newCheck(page, arrayName("ChFold", 0), u"改文件夹"_s);
    ChPlaceTop[3] = newCheck(page, arrayName("ChPlaceTop", 3), u"将文件夹名附加到文件名前"_s);
    ChFold[6] = newCheck(page, arrayName("ChFold", 6), u"在文件尾添加MD5校验码"_s);
    // ChFold_Click rewrites this tag from the caption at each toggle; until the first one, the tag
    // set here has to agree with the caption above.
    setControlTag(ChFold[6], u"MD5"_s);
    ChFold[6]->setToolTip(u"注意：会在MD5码与Sha1码之间切换。内含是否保留原文件名的选择功能。"_s);
    ChDelOri = newCheck(page, u"ChDelOri"_s, u"保留原文件名"_s);
    // ChFold_Click enables it only while the checksum box is ticked.
    ChDelOri->setEnabled(false);
}

void ToolsControls::buildDeleteTabOptions(QWidget* page) {
    ChDelAllFiles = newCheck(page, u"ChDelAllFiles"_s, u"删除jpg类型文件"_s);
    ChDelFold = newCheck(page, u"ChDelFold"_s, u"删除指定文件夹下大小  <="_s);
    TSize = newTextBox(page, u"TSize"_s, u"1"_s);
    fitDigits(TSize, 6);
    Label24[5] = newLabel(page, arrayName("Label24", 5), u"M的文件夹。"_s);
    ChFold[1] = newCheck(page, arrayName("ChFold", 1), u"改文件夹"_s);
}

void ToolsControls::buildReplaceTabOptions(QWidget* page) {
    ChFold[2] = newCheck(page, arrayName("ChFold", 2), u"改文件夹"_s);
}

void ToolsControls::buildMediaTabOptions(QWidget* page) {
    ChNumPhoto = newCheck(page, u"ChNumPhoto"_s, u"数码照片/视频用拍摄日期智能更名"_s);
    ChOutTime = newCheck(page, u"ChOutTime"_s, u"导出音视频文件播放时长"_s);
}

void ToolsControls::buildSwapTabOptions(QWidget* page) {
    ChFold[3] = newCheck(page, arrayName("ChFold", 3), u"改文件夹"_s);
}

void ToolsControls::buildNumberTabOptions(QWidget* page) {
    ChFold[4] = newCheck(page, arrayName("ChFold", 4), u"改文件夹"_s);
    ChFold[4]->setVisible(false);
}

void ToolsControls::buildExtensionTabOptions(QWidget* page) {
    ChPlaceTop[2] = newCheck(page, arrayName("ChPlaceTop", 2), u"修改无扩展名的文件"_s);
    ChPlaceTop[4] =
        newCheck(page, arrayName("ChPlaceTop", 4),
                 u"搜索指定主目录下指定类型的所有文件并复制到指定文件夹下，且对同名文件智能更名"_s);
    // The bare prefix is 6 characters long, so SearchCopyRun reads an empty folder from it and
    // copies nothing until ChooseGatherOutput has added one.
    Label2[2] = newLabel(page, arrayName("Label2", 2), u"输出文件夹："_s);
    Label2[2]->setVisible(false);
    shrinkable(Label2[2]);
    keepRoom(Label2[2]);
}

void ToolsControls::buildSourceTabOptions(QWidget* page) {
    ChMult = newCheck(page, u"ChMult"_s, u"多国语言版"_s);
    ChMult->setToolTip(u"处理世界各国的语言，解决乱码不识别的问题。"_s);
}
