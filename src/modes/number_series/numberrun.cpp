// The number run of the rename command (tab 5): the separator dialog, then every listed file
// renamed to its serial joined to a new base name or to its kept name; the zero-padding run of
// the N-th number inside the names; and the two row previews of the tab that share their rules.

#include "engine/enginepart.h"
#include "modes/number_series/numberseriespart.h"

#include "engine/renamedecision.h"
#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "modes/number_series/fnumbsplit.h"
#include "modes/number_series/numberseries.h"
#include "platform/numbertext.h"

#include <QCheckBox>

#include <cmath>

namespace {

// A text's numeric value as a whole number.
qint64 WholeValue(const QString& text) {
    const double value = ReadLeadingNumber(text);
    if (!(std::fabs(value) < 9.0e18)) return value < 0 ? -SeriesCeiling : SeriesCeiling;
    return std::llround(value);
}

} // namespace

QString NumberSeriesPart::NumberSeriesPreview(int Row, const QString& Name) const {
    const bool baseName = ticked(ChckNewFileName);
    const SeriesOrder order =
        !baseName && ticked(ChckDown) ? SeriesOrder::Descending : SeriesOrder::Ascending;
    const qint64 serial =
        NumberSeriesPreviewSerial(WholeValue(TSeries->text()), WholeValue(LStep->caption()), Row, order);
    // Natural width only while the width box reads "0" exactly.
    const QString noBits = TNoBits->text();
    const int width = noBits == QStringLiteral("0") ? 0 : int(WholeValue(noBits));
    const NumberNameSettings settings{
        baseName ? NumberNaming::BaseName : NumberNaming::KeptName, TNewFile->text(),
        ticked(ChckBegin) ? SerialPlace::First : SerialPlace::Last, width, QStringLiteral("_")};
    return ComputeNumberName(Name, settings, serial);
}

QString NumberSeriesPart::PaddingPreview(const QString& Name) const {
    const QString padded =
        ComputePaddedName(Name, WholeValue(LStep->caption()), WholeValue(TNoBits->text()), TNewFile->text());
    return padded.isEmpty() ? PreviewPlaceholder : padded;
}

void NumberSeriesPart::RenameByNumberSeries() {
    if (ticked(ChTxt)) {
        CreateNumberedTextFiles();
        return;
    }
    const bool baseName = ticked(ChckNewFileName);
    const SerialPlace place = ticked(ChckBegin) ? SerialPlace::First : SerialPlace::Last;
    {
        // The run goes on however the dialog was closed.
        FNumbSplit dialog(services(),
                          {baseName ? NumberNaming::BaseName : NumberNaming::KeptName, place,
                           TNewFile->text(), TSeries->text(), MSFlexGrid1->textMatrix(1, ColOrgName)},
                          &form());
        services().execDialog(dialog);
        if (const auto stored = dialog.storedSeparator()) FNSpacer = *stored;
    }

    // Nothing can change the tab's values while the run goes on: they are read once.
    const NumberNameSettings settings{baseName ? NumberNaming::BaseName : NumberNaming::KeptName,
                                      TNewFile->text(), place, int(WholeValue(TNoBits->text())), FNSpacer};
    const qint64 start = WholeValue(TSeries->text());
    const qint64 step = WholeValue(LStep->caption());
    const bool descending = !baseName && ticked(ChckDown);
    const bool restartPerFolder = ticked(ChReset);

    qint64 serial = start;
    QString previousFolder;
    RowBatch batch(MSFlexGrid1->list(), ProcCount); // the view learns of the rows before each paint
    for (int row = 1; row <= ProcCount; ++row) {
        const QString folder = MSFlexGrid1->textMatrix(row, ColPath);
        if (restartPerFolder && !previousFolder.isEmpty() && folder != previousFolder) serial = start;
        previousFolder = folder;
        if (!LengthQuestionSkips(row, serial)) {
            const QString newName =
                ComputeNumberName(MSFlexGrid1->textMatrix(row, ColOrgName), settings, serial);
            // A failed row keeps its serial for the next one; only a renamed row spends it.
            if (engine().RenameRowOnDisk(row, newName, MSFlexGrid1->textMatrix(row, ColCurExt).mid(1),
                                         ConflictTrigger::NoPolicyByCause))
                serial += descending ? -step : step;
        }
        batch.rowDone(row);
        engine().AdvanceRunProgress(row);
    }
    batch.finish();
    form().setEnabled(true);
}

bool NumberSeriesPart::LengthQuestionSkips(int Row, qint64 Serial) const {
    // The count takes the old file name (also for a new base name) and the number's width, not
    // the new name itself.
    const bool baseName = ticked(ChckNewFileName);
    const qint64 width = WholeValue(TNoBits->text());
    const QString oldFileName =
        MSFlexGrid1->textMatrix(Row, ColOrgName) + MSFlexGrid1->textMatrix(Row, ColOrgExt).mid(1);
    qint64 total = MSFlexGrid1->textMatrix(Row, ColPath).size() + (baseName && width == 0 ? 2 : 1) +
                   oldFileName.size() + FNSpacer.size() + (width == 0 ? NumberText(Serial, 0).size() : width);
    if (!baseName) total += NumberPrefix(TNewFile->text()).size();
    if (total <= 260) return false;

    QString title = QStringLiteral("出错了 ");
    QString second = QStringLiteral("忽略选择“是”，继续重命名选择“否”。");
    if (baseName && width == 0)
        title = QStringLiteral("出错了");
    else if (baseName)
        second = QStringLiteral("忽略选择“是，继续重命名选择否。");
    const int answer = services().msgBox(
        QStringLiteral("添加内容后导致文件名长度超出260个字符的限制！超出部分将被截掉！\r\n") + second,
        vb::YesNo | vb::Exclamation | vb::DefaultButton1, title);
    return answer == vb::Yes;
}

void NumberSeriesPart::Label24_Click(int Index) {
    if (Index != 6 || !ticked(ChNum) || !IsBusy) return;
    const qint64 n = WholeValue(LStep->caption());
    const qint64 width = WholeValue(TNoBits->text());
    const QString zero = TNewFile->text();
    int unusedCounter = 1;
    RowBatch batch(MSFlexGrid1->list(), ProcCount); // the view learns of the rows before each paint
    for (int row = 1; row <= ProcCount; ++row) {
        const QString name = MSFlexGrid1->textMatrix(row, ColOrgName);
        const QString padded = ComputePaddedName(name, n, width, zero);
        if (padded != name) {
            // The same extension; a failure is written without colour and counts nothing.
            const QString ext = MSFlexGrid1->textMatrix(row, ColOrgExt).mid(1);
            const RowRenameOutcome outcome = renameUnderConflictPolicy(
                MSFlexGrid1->textMatrix(row, ColPath), MSFlexGrid1->list().onDisk(row, name + ext), padded,
                ext, ConflictPolicy::None, ConflictTrigger::NoPolicy, unusedCounter);
            if (outcome.renamed())
                MSFlexGrid1->setTextMatrix(row, ColCurName, padded);
            else
                MSFlexGrid1->setTextMatrix(row, ColInfo, QStringLiteral("更名失败"));
        }
        batch.rowDone(row);
        engine().AdvanceRunProgress(row);
    }
    batch.finish();
    form().setEnabled(true);
}
