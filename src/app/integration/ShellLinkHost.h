#pragma once

#include "link/download/DownloadHost.h"

class TfrmMainForm;

// The main window's side of the instrument link: the transfer window with its gauges and
// Cancel flag, the Model menu, the protocol generation and the last instrument's identity;
// for the Download command also the document-window factory, the download counter and
// the transfer buttons.
class ShellLinkHost : public DownloadHost
{
public:
    ShellLinkHost(TfrmMainForm &mainForm, bool debugLineReads)
        : m_main(mainForm), m_debugLineReads(debugLineReads) {}

    void showTransferWindow() override;
    void hideTransferWindow() override;
    void setTransferCaption(const QString &text) override;
    void setGauge(int percent) override;
    void setGaugeVisible(bool visible) override;
    void setGraphGauge(int percent) override;
    void setGraphGaugeVisible(bool visible) override;
    void setCancelButtonVisible(bool visible) override;
    bool cancelRequested() const override;
    void setCancelRequested(bool on) override;
    void processMessages() override;
    void setBusyCursor(bool busy) override;
    TInstrumentData &instrumentData() override;
    int protocolGeneration() const override;
    void setProtocolGeneration(int generation) override;
    QString checkedModelId() const override;
    void checkModel(const QString &modelId) override;
    QString checkedModelCaption() const override;
    bool debugLineReads() const override { return m_debugLineReads; }
    QString applicationKey() const override;

    TfrmChildForm *createDocumentWindow(const QString &path, const QString &title) override;
    int nextDownloadNumber() override;
    void updateActionStates() override;
    void disableTransferButtons() override;
    QString nameRowText(const QString &row) const override;

private:
    TfrmMainForm &m_main;
    bool m_debugLineReads;
};
