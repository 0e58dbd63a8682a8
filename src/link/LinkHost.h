#pragma once

#include "common/InstrumentData.h"

#include <QString>

// What the instrument link needs of the main window: the transfer window with
// its gauges and Cancel flag, message processing, the busy cursor, the Model
// menu, the protocol generation and the identity of the connected instrument.
// The shell implements it; this default does nothing and keeps the state in
// plain members, which is what tools and tests need.
class LinkHost
{
public:
    virtual ~LinkHost() = default;

    // Transfer window: shown non-modally during an exchange.
    virtual void showTransferWindow() {}
    virtual void hideTransferWindow() {}
    // Closes (hides) the window; the shell may treat it like hide.
    virtual void closeTransferWindow() { hideTransferWindow(); }
    virtual void setTransferCaption(const QString &) {}
    virtual void setGauge(int) {}
    virtual void setGaugeVisible(bool) {}
    virtual void setGraphGauge(int) {}
    virtual void setGraphGaugeVisible(bool) {}
    virtual void setCancelButtonVisible(bool) {}

    // The transfer window's Cancel flag.
    virtual bool cancelRequested() const { return m_cancelRequested; }
    virtual void setCancelRequested(bool on) { m_cancelRequested = on; }

    // Lets pending window messages run (the Cancel button among them).
    virtual void processMessages() {}
    // Hourglass while true, the default cursor when false.
    virtual void setBusyCursor(bool) {}

    // Identity of the instrument last identified (the main window's copy).
    virtual TInstrumentData &instrumentData() { return m_instrument; }

    // Protocol generation of the selected model: 0 Auto Find, 1, 2 or 3.
    virtual int protocolGeneration() const { return m_generation; }
    virtual void setProtocolGeneration(int generation) { m_generation = generation; }

    // Model id (menu entry name) of the checked Model-menu entry, "AutoFind" for Auto Find.
    virtual QString checkedModelId() const { return m_checkedModel; }
    // Checks a model entry without saving the choice; unknown ids change nothing.
    virtual void checkModel(const QString &modelId) { m_checkedModel = modelId; }
    // Text the COM port dialog shows for the checked model.
    virtual QString checkedModelCaption() const { return m_checkedModel; }

    // The instrument-data dialog's Send button.
    virtual void setInstrumentSendEnabled(bool) {}

    // The first command-line argument is exactly "debug".
    virtual bool debugLineReads() const { return false; }
    // The edition's application key.
    virtual QString applicationKey() const { return QStringLiteral("Tessaroval - PRO"); }

private:
    bool m_cancelRequested = false;
    TInstrumentData m_instrument;
    int m_generation = 0;
    QString m_checkedModel = QStringLiteral("AutoFind");
};
