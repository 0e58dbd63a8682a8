#pragma once

#include "app/InstrumentModels.h"

#include <QString>
#include <optional>

// The checked entry of the Model menu and the protocol generation that goes with it.
class ModelSelection
{
public:
    // Auto Find checked, generation 0: the state before any model was chosen.
    ModelSelection();

    // A click on a model entry: check it and take its generation.
    void choose(int modelIndex);

    // Restore at start from the stored "InstrModel" text (nullopt: the value does not exist).
    // A text that names no model checks Auto Find and leaves the generation as it is.
    void restore(const std::optional<QString> &storedText);

    int checkedIndex() const { return m_checked; }
    const InstrumentModel &checkedModel() const;
    QString registryText() const;
    int protocolGeneration() const { return m_generation; }
    void setProtocolGeneration(int generation) { m_generation = generation; }

    bool isAutoFind() const;
    bool sendButtonAllowed() const { return checkedModel().sendButtonAllowed; }
    bool sendMenuAllowed() const { return checkedModel().sendMenuAllowed; }
    // PV Moduls is offered for the two models that keep a PV module list.
    bool pvModulesAllowed() const;

private:
    int m_checked;
    int m_generation = 0;
};
