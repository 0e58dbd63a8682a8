/*
 * Keeps an index into InstrumentModels::all() and, separately, a protocol generation; choose sets
 * both, while falling back to Auto Find in restore changes only the index.
 */
#include "app/ModelSelection.h"

ModelSelection::ModelSelection()
    : m_checked(InstrumentModels::autoFindIndex())
{
}

void ModelSelection::choose(int modelIndex)
{
    // An index outside the table changes nothing. The check matters because checkedModel indexes
    // without one.
    if (modelIndex < 0 || modelIndex >= static_cast<int>(InstrumentModels::all().size()))
        return;
    m_checked = modelIndex;
    m_generation = checkedModel().protocolGeneration;
}

void ModelSelection::restore(const std::optional<QString> &storedText)
{
    const int index = storedText ? InstrumentModels::indexOfRegistryText(*storedText) : -1;
    if (index < 0 || index == InstrumentModels::autoFindIndex()) {
        m_checked = InstrumentModels::autoFindIndex();
        return;
    }
    choose(index);
}

const InstrumentModel &ModelSelection::checkedModel() const
{
    return InstrumentModels::all()[static_cast<std::size_t>(m_checked)];
}

QString ModelSelection::registryText() const
{
    return QString::fromLatin1(checkedModel().registryText);
}

bool ModelSelection::isAutoFind() const
{
    return m_checked == InstrumentModels::autoFindIndex();
}

bool ModelSelection::pvModulesAllowed() const
{
    // Compares menu names and not indexes, so reordering the model table doesn't affect the
    // result.
    const QString name = QString::fromLatin1(checkedModel().menuName);
    return name == QLatin1String("VQ2718") || name == QLatin1String("VQ2719");
}
