/*
 * Lets the instrument link drive the main window without knowing its widgets. Calls for the
 * transfer window go through onTransferWindow, which skips them while there is no such window.
 * Cancelling works by polling: a running transfer has events processed, and the flag in the
 * transfer window is read through cancelRequested. Model, protocol generation and instrument data
 * are read from and written to the main window directly, so the link and the menus see the same
 * values.
 */
#include "app/integration/ShellLinkHost.h"

#include "app/EditionConstants.h"
#include "app/InstrumentModels.h"
#include "app/MainForm.h"
#include "app/Transfering.h"
#include "results/markup/MarkupParser.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The transfer window exists from start-up on; before that the link's calls change nothing.
template<typename Change>
void onTransferWindow(TfrmMainForm &main, Change change)
{
    // The change runs at once, inside this call, so the callers' lambdas may capture their
    // arguments by reference.
    if (TfrmTransfering *window = main.transferWindow())
        change(*window);
}

}

void ShellLinkHost::showTransferWindow()
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.show(); });
}

void ShellLinkHost::hideTransferWindow()
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.hide(); });
}

void ShellLinkHost::setTransferCaption(const QString &text)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.lbDownLoading->setText(text); });
}

void ShellLinkHost::setGauge(int percent)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.Gauge->setValue(percent); });
}

void ShellLinkHost::setGaugeVisible(bool visible)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.Gauge->setVisible(visible); });
}

void ShellLinkHost::setGraphGauge(int percent)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.GaugeGr->setValue(percent); });
}

void ShellLinkHost::setGraphGaugeVisible(bool visible)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.GaugeGr->setVisible(visible); });
}

void ShellLinkHost::setCancelButtonVisible(bool visible)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.btnCancel->setVisible(visible); });
}

bool ShellLinkHost::cancelRequested() const
{
    // Without a transfer window there is no flag to read, and the answer is "not cancelled".
    const TfrmTransfering *w = m_main.transferWindow();
    return w && w->CancelRequested;
}

void ShellLinkHost::setCancelRequested(bool on)
{
    onTransferWindow(m_main, [&](TfrmTransfering &w) { w.CancelRequested = on; });
}

void ShellLinkHost::processMessages()
{
    // Besides repainting the gauges, this delivers user input in the middle of a transfer. Menu
    // commands can therefore run from inside this call, which is why ShellLinkActions guards its
    // transfers with a flag.
    QApplication::processEvents();
}

void ShellLinkHost::setBusyCursor(bool busy)
{
    // The two directions are not symmetrical. Each true pushes one more cursor on Qt's stack,
    // while a single false removes all of them, including any set elsewhere: after three calls
    // with true, one with false brings back the normal cursor.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

TInstrumentData &ShellLinkHost::instrumentData()
{
    return m_main.InstrumentData;
}

int ShellLinkHost::protocolGeneration() const
{
    return m_main.ProtocolGeneration();
}

void ShellLinkHost::setProtocolGeneration(int generation)
{
    m_main.Model.setProtocolGeneration(generation);
}

QString ShellLinkHost::checkedModelId() const
{
    return QString::fromLatin1(m_main.Model.checkedModel().menuName);
}

void ShellLinkHost::checkModel(const QString &modelId)
{
    // An id that matches no menu name leaves the model, the generation and the menu as they were.
    const int index = InstrumentModels::indexOfMenuName(modelId);
    if (index < 0)
        return;
    // The generation is saved and put back around choose, so that selecting a model here leaves
    // the generation in use unchanged.
    const int generation = m_main.Model.protocolGeneration();
    m_main.Model.choose(index);
    m_main.Model.setProtocolGeneration(generation); // the caller sets the generation itself
    m_main.checkModel(index);
}

QString ShellLinkHost::checkedModelCaption() const
{
    const QString id = checkedModelId();
    // The model's menu name serves also as the key of its action; if there is no such action, the
    // id itself is returned as the caption.
    const QAction *entry = m_main.action(id);
    return entry ? entry->text() : id;
}

QString ShellLinkHost::applicationKey() const
{
    return Edition::AppKey;
}

TfrmChildForm *ShellLinkHost::createDocumentWindow(const QString &path, const QString &title)
{
    return m_main.CreateDocumentWindow(path, title);
}

int ShellLinkHost::nextDownloadNumber()
{
    // Raised before it is returned, so a counter at 0 numbers the first download 1.
    return ++m_main.DownloadCounter;
}

void ShellLinkHost::updateActionStates()
{
    m_main.UpdateActionStates();
}

void ShellLinkHost::disableTransferButtons()
{
    // Either button may be missing from the main window and is then passed over. The buttons stay
    // disabled until other code, such as an update of the action states, enables them.
    for (const char *name : {"tbnDownLoad", "tbnSend"})
        if (QAction *button = m_main.action(QString::fromLatin1(name)))
            button->setEnabled(false);
}

QString ShellLinkHost::nameRowText(const QString &row) const
{
    const TParsedRow parsed = ParseMarkupRow(row, MarkupMode::Write);
    // Only a row of kind "N" gives a text, that of its first run; for a row of another kind the
    // caller gets an empty text.
    return parsed.RowProps.Kind == QLatin1String("N") ? parsed.firstRunText() : QString();
}
