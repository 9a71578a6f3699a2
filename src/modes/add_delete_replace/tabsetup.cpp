// The set-ups of the add, delete and replace tabs (0 to 2). Each writes the tab's controls back to
// their starting values (every write that changes a value runs that control's handler), pre-fills
// the main box from the first listed file where the tab has such a rule, selects the main box's
// text and gives it the focus, and writes the first file's sample last, so that the panel keeps it.

#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "app/tabsetuphelpers.h"
#include "engine/enginepart.h"
#include "filelist/fileentry.h"
#include "modes/add_delete_replace/addrule.h"
#include "modes/add_delete_replace/replacerule.h"
#include "platform/numbertext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

const QString AddPlaceholder = QStringLiteral("在此输入待添加的内容");
const QString DeletePlaceholder = QStringLiteral("在此输入待删除的内容");
const QString FindPlaceholder = QStringLiteral("在此输入待替换的内容");
const QString ReplaceWithPlaceholder = QStringLiteral("在此输入替换成的新内容");

// The numeric value of a position box, as a 1-based position in a name of nameLength characters:
// no greater than the position just after the name, and at least 1.
int positionIn(const QString& box, int nameLength) {
    const double value = ReadLeadingNumber(box);
    if (value > nameLength + 1) return nameLength + 1;
    return value < 1 ? 1 : int(value);
}

// The first name less its last character.
QString lessLastChar(const QString& name) {
    return name.left(name.size() - 1);
}

} // namespace

void AddDeleteReplacePart::SetUpTab0() {
    CombAdd->setCurrentIndex(0);
    setTicked(ChFileNameDat, false);
    TAddStartNo->setText(QStringLiteral("1"));
    UpDownTAdd->setValue(1);
    setTicked(ChchAddEnd, false);
    TAdd->setText(AddPlaceholder);
    TabSetup::selectAllText(TAdd);
    TabSetup::trySetFocus(TAdd, IsLoading);
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);

    // The add box keeps its placeholder; the sample puts it in at the start position.
    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    if (name.isEmpty() || FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
    } else {
        setPreviewText(InsertTextAt(name, TAdd->text(), engine().AddSettingsFromControls().startValue));
    }
}

void AddDeleteReplacePart::SetUpTab1() {
    setTicked(ChDelFold, false);
    TSize->setText(QStringLiteral("1"));
    setTicked(ChULCase[0], false);
    TDeleteStartNo->setText(QStringLiteral("1"));
    UpDownTDelete->setValue(1);
    TDeleteEndNo->setText(QStringLiteral("0"));
    UpDownTDelete2->setMin(0);
    UpDownTDelete2->setValue(0);
    setTicked(ChchTDeleteAll, false);
    setTicked(ChDelAllFiles, false);

    // Pre-fill: the first name less its last character, so that the sample shows what is left.
    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    TDelete->setText(name.size() >= 2 ? lessLastChar(name) : DeletePlaceholder);
    TabSetup::selectAllText(TDelete);
    TabSetup::trySetFocus(TDelete, IsLoading);
    TNewExt->setText(CmbFileFilter->currentText());
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);

    if (name.isEmpty() || FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
    } else {
        const int s = positionIn(TDeleteStartNo->text(), int(name.size()));
        setPreviewText(
            ReplaceRule::replaceFirstFrom(name, s, TDelete->text(), QString(), Qt::CaseInsensitive));
    }
}

void AddDeleteReplacePart::SetUpTab2() {
    setTicked(ChULCase[1], false);
    RenameMode = ModeReplace;
    TReplace->setText(FindPlaceholder);
    TReplaceNew->setText(ReplaceWithPlaceholder);
    TReplaceStartNo->setText(QStringLiteral("1"));
    UpDownTReplace->setMin(1);
    UpDownTReplace->setValue(1);
    TReplaceEndNo->setText(QStringLiteral("0"));
    UpDownTReplace2->setMin(0);
    UpDownTReplace2->setValue(0);
    setTicked(ChckTReplaceAll, false);

    // Pre-fill: the first name less its last character (a one-character name itself).
    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    if (FileCount != 0) {
        if (name.size() > 1)
            TReplace->setText(lessLastChar(name));
        else if (name.size() == 1)
            TReplace->setText(name);
        else
            TReplace->setText(FindPlaceholder);
    }
    TabSetup::selectAllText(TReplace);
    TabSetup::trySetFocus(TReplace, IsLoading);
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);

    if (name.isEmpty() || FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
    } else {
        const int s = positionIn(TReplaceStartNo->text(), int(name.size()));
        setPreviewText(ReplaceRule::replaceFirstFrom(name, s, TReplace->text(), TReplaceNew->text(),
                                                     Qt::CaseInsensitive));
    }
}
