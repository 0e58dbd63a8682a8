/*
 * Gives New a minimal effect: a numbered window.
 */
#include "app/commands/EmptyDocumentActions.h"

#include "app/EditionConstants.h"
#include "app/MainForm.h"

void EmptyDocumentActions::newStructure()
{
    // Raised before use: from 2, the name starts with "Structure3".
    ++m_mainForm.NewStructureCounter;
    m_mainForm.CreateDocumentWindow(QStringLiteral("Structure%1.%2")
                                        .arg(m_mainForm.NewStructureCounter)
                                        .arg(Edition::DocumentExtension));
    m_mainForm.UpdateActionStates();
}
